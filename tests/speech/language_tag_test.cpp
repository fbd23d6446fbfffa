/*
 * Each case gives a tag, its lowercase form with '_' turned into '-', and its primary subtag;
 * "fr_" keeps its trailing hyphen, and "-x" shows that an empty first subtag gives an empty
 * primary.
 */
#include "speech/language_tag.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

TEST(LanguageTagTest, ComparesWithoutCaseOrTheLocalesUnderscore)
{
    struct Case {
        const char* tag;
        const char* comparable;
        const char* primary;
    };
    for (const Case& tag : {Case{"en", "en", "en"}, Case{"EN", "en", "en"}, Case{"pt_BR", "pt-br", "pt"},
                            Case{"pt-BR", "pt-br", "pt"}, Case{"zh-Hant-TW", "zh-hant-tw", "zh"},
                            Case{"fr_", "fr-", "fr"}, Case{"", "", ""}, Case{"-x", "-x", ""}}) {
        EXPECT_EQ(comparableTag(tag.tag), tag.comparable) << tag.tag;
        EXPECT_EQ(primaryLanguage(tag.tag), tag.primary) << tag.tag;
    }
}

} // namespace
} // namespace lumble
