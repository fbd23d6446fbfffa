/*
 * Checks which voice the catalog names for a tag, whether that voice is installed, and whether
 * espeak-ng or flite's English voice speaks it.
 */
#include "speech/speaker_catalog.h"

#include "speech/desktop_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lumble {
namespace {

TEST(SpeakerCatalogTest, NamesTheVoiceOfEachLanguageAndWhetherOneIsInstalled)
{
    struct Case {
        const char* tag;
        const char* name; // how the voice's name begins
        bool installed;
        bool espeak; // false: flite's English voice
    };
    // A French desktop; no case below is empty, so the desktop decides none of them.
    const SpeakerCatalog catalog(desktopIn("fr_FR.UTF-8"));
    for (const Case& language :
         {Case{"en", "English (America)", true, false}, Case{"EN_gb", "English (America)", true, false},
          Case{"fr", "French (France)", true, true}, Case{"fr-BE", "French (Belgium)", true, true},
          Case{"de", "German", true, true}, Case{"es", "Spanish (Spain)", true, true},
          Case{"pt", "Portuguese (Portugal)", true, true}, Case{"pt_BR", "Portuguese (Brazil)", true, true},
          Case{"IT", "Italian", true, true}, Case{"tlh", "English (America)", false, false},
          Case{"x-unknown", "English (America)", false, false}}) {
        const SpokenLanguage spoken = catalog.speakerFor(language.tag);
        // The tag comes back exactly as asked, even "EN_gb" or an unknown one.
        EXPECT_EQ(spoken.language, language.tag);
        EXPECT_TRUE(spoken.name.starts_with(language.name)) << language.tag << ": " << spoken.name;
        EXPECT_EQ(spoken.installed, language.installed) << language.tag;
        // An empty espeak speaker marks flite's English voice, used for every English tag and as
        // the fallback for unknown ones, which is also why "EN_gb" and the unknown tags are named
        // English (America).
        EXPECT_EQ(!spoken.espeakSpeaker.empty(), language.espeak) << language.tag;
    }
}

TEST(SpeakerCatalogTest, AnEmptyLanguageIsTheDesktops)
{
    const SpokenLanguage german = SpeakerCatalog(desktopIn("de_DE.UTF-8")).speakerFor("");
    // The empty tag is replaced by the desktop's language in its hyphenated form.
    EXPECT_EQ(german.language, "de-DE");
    EXPECT_TRUE(german.name.starts_with("German")) << german.name;
    EXPECT_TRUE(german.installed);

    const SpeakerCatalog unknown(desktopIn("tlh"));
    // A desktop language with no voice is still passed on, just marked as not installed.
    EXPECT_EQ(unknown.speakerFor("").language, "tlh");
    EXPECT_FALSE(unknown.speakerFor("").installed);
}

} // namespace
} // namespace lumble
