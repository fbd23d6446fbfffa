/*
 * Checks how ClipArtIndex picks a drawing for a word from the titles, and how text written by
 * clipArtCacheText is read back by readClipArtCache. The cache is read only under the key it was
 * written with, and only when every file path stays inside the folder.
 */
#include "editor/clip_art_index.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

// Four drawings whose titles share words, so each pick below has a rival: "street" is in two
// titles and cats are in two files.
const std::vector<ClipArt> drawings{
    {"signs/street_sign.svg", "Street Sign", "Gerald G."},
    {"buildings/street.svg", "A quiet street in the evening", ""},
    {"animals/cat_01.svg", "Cat", "someone"},
    {"animals/cats.svg", "two cats", ""},
};

TEST(ClipArtIndex, findsTheDrawingTitledByTheWord)
{
    const ClipArtIndex index(drawings);
    // Each word with the file it must pick. An empty file means find returns null.
    const std::pair<const char*, const char*> picks[] = {
        {"street", "buildings/street.svg"}, // its head noun, not the sign's modifier
        {"sign", "signs/street_sign.svg"},  {"CAT", "animals/cat_01.svg"},
        {"cats", "animals/cat_01.svg"}, // the singular's title is shorter
        {"two", "animals/cats.svg"},        {"dog", ""},
    };
    for (const auto& [word, file] : picks) {
        const auto* found = index.find(word);
        EXPECT_EQ(found ? found->file : "", file) << word;
    }
}

TEST(ClipArtIndex, readsBackOnlyTheCacheOfItsKey)
{
    auto odd = drawings;
    odd.push_back({"a/b.svg", "a title\twith a tab\nand a line", ""});
    // The extra drawing has a tab and a newline in its title. These would split the cache's fields
    // and lines, so they are read back as spaces.
    const auto text = clipArtCacheText("key 1", odd);
    const auto read = readClipArtCache(text, "key 1");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), odd.size());
    EXPECT_EQ((*read)[0], drawings[0]);
    EXPECT_EQ(read->back().title, "a title with a tab and a line");
    // A different key or empty text gives nothing, so a cache written under another key is never
    // used.
    EXPECT_FALSE(readClipArtCache(text, "key 2"));
    EXPECT_FALSE(readClipArtCache("", "key 1"));
}

TEST(ClipArtIndex, refusesACacheThatLeadsOutOfTheFolder)
{
    // The paths climb out, are absolute, have an empty or "." part, or are empty. Any one of these
    // makes readClipArtCache refuse the whole text.
    for (const char* file : {"../etc/passwd.svg", "/etc/passwd", "a//b.svg", "a/./b.svg", ""}) {
        const std::string text = "key\n" + std::string(file) + "\ttitle\tauthor\n";
        EXPECT_FALSE(readClipArtCache(text, "key")) << file;
    }
    // A line without the three tab-separated fields is refused as well.
    EXPECT_FALSE(readClipArtCache("key\nonly one field\n", "key"));
}

} // namespace
} // namespace lumble
