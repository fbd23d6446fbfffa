#include "editor/emoji_index.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

// A few of CLDR's English annotations, with the kinds of name that mislead.
std::vector<EmojiAnnotation> englishEmoji()
{
    return {
        {"⛹", "person bouncing ball", {"ball", "person bouncing ball"}},
        {"⛹🏻", "person bouncing ball: light skin tone", {"ball", "light skin tone"}},
        {"🎊", "confetti ball", {"ball", "celebration", "confetti"}},
        {"⚽", "soccer ball", {"ball", "football", "soccer"}},
        {"🎅", "Santa Claus", {"Christmas", "father", "santa"}},
        {"🎅🏻", "Santa Claus: light skin tone", {"father", "light skin tone"}},
        {"🐃", "water buffalo", {"buffalo", "water"}},
        {"🚰", "potable water", {"drinking", "potable", "water"}},
        {"🤣", "rolling on the floor laughing", {"face", "floor", "laugh"}},
        {"🍙", "rice ball", {"ball", "Japanese", "rice"}},
        {"🐏", "ram", {"Aries", "male", "sheep"}},
        {"🐑", "ewe", {"female", "sheep"}},
        {"🥀", "wilted flower", {"flower", "wilted"}},
        {"🌼", "blossom", {"flower"}},
        {"💮", "white flower", {"flower", "white"}},
        {"👋", "waving hand", {"hand", "wave"}},
        {"👋🏻", "waving hand: light skin tone", {"hand", "light skin tone"}},
        {"🍥", "fish cake with swirl", {"cake", "fish"}},
        {"🎂", "birthday cake", {"birthday", "cake"}},
        {"🌽", "ear of corn", {"corn", "ear"}},
        {"🌈", "rainbow", {"rain", "rainbow"}},
        {"🌧", "cloud with rain", {"cloud", "cloud with rain", "rain"}},
        {"☔", "umbrella with rain drops", {"drop", "rain", "umbrella", "umbrella with rain drops"}},
        {"🍕", "pizza", {"cheese", "pizza", "slice"}},
        {"🧀", "cheese wedge", {"cheese"}},
        {"⛄", "snowman without snow", {"cold", "snow", "snowman"}},
        {"❄", "snowflake", {"cold", "snow", "snowflake"}},
    };
}

struct Pick {
    const char* word;
    const char* name; // empty: no emoji shows it
};

TEST(EmojiIndex, picksTheEmojiThatShowsTheWord)
{
    const EmojiIndex index(englishEmoji(), "en");
    const Pick picks[] = {
        {"ball", "soccer ball"},    // its head noun, and "football" is made of it; not a scene
        {"balls", "soccer ball"},   // the plural
        {"father", ""},             // a person only for the word their name holds
        {"water", "potable water"}, // the head noun before a modifier
        {"buffalo", "water buffalo"},
        {"floor", ""},                     // a scene shows no floor
        {"sheep", "ewe"},                  // a keyword, of no one culture's sign
        {"flower", "white flower"},        // its head noun, not in a wilted state
        {"hand", "waving hand"},           // the plain emoji, not a skin tone
        {"cake", "birthday cake"},         // the shorter name
        {"corn", "ear of corn"},           // the noun after "of" is what is shown
        {"swirl", "fish cake with swirl"}, // only mentioned: "with" ends the head
        {"rain", "cloud with rain"},       // a keyword its name holds too, not only a keyword
        {"cheese", "cheese wedge"},        // the same in its head noun
        {"snow", "snowflake"},             // not the emoji whose name says it has none
        {"Santa Claus", "Santa Claus"},
    };
    for (const auto& pick : picks) {
        const auto* found = index.find(pick.word);
        EXPECT_EQ(found ? found->name : "", pick.name) << pick.word;
    }
}

TEST(EmojiIndex, putsTheHeadNounFirstInFrench)
{
    const EmojiIndex index({{"📕", "livre fermé", {"livre", "livre fermé"}},
                            {"🚰", "eau potable", {"eau", "eau potable"}},
                            {"🌊", "vague d’eau", {"eau", "vague"}},
                            {"⚜", "fleur de lys", {"fleur de lys"}},
                            {"💮", "fleur blanche", {"fleur", "fleur blanche"}}},
                           "fr");
    const Pick picks[] = {{"eau", "eau potable"},
                          {"livre", "livre fermé"},
                          {"ferme", ""},
                          {"fermé", "livre fermé"},
                          {"fleur", "fleur blanche"}}; // CLDR does not call the lily a "fleur"
    for (const auto& pick : picks) {
        const auto* found = index.find(pick.word);
        EXPECT_EQ(found ? found->name : "", pick.name) << pick.word;
    }
}

} // namespace
} // namespace lumble
