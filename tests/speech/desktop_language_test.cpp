/*
 * Checks that desktopLanguage turns locale variables into a hyphenated language tag, dropping the
 * codeset after '.' and the modifier after '@'. The cases show LANGUAGE taken before LANG, LC_ALL
 * before LC_MESSAGES and LC_MESSAGES before LANG; empty values, and empty entries in LANGUAGE's
 * colon list, are passed over. With nothing set, or with "C" or "POSIX" found first, the result is
 * "en".
 */
#include "speech/desktop_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lumble {
namespace {

struct Case {
    std::map<std::string, std::string> environment;
    std::string language;
};

class DesktopLanguageTest : public testing::TestWithParam<Case> {};

TEST_P(DesktopLanguageTest, ComesFromTheFirstVariableSet)
{
    const auto& variables = GetParam().environment;
    // Adapts the case's map to an Environment: nullptr for an unset name, and pointers into
    // strings that live as long as the parameter.
    const Environment environment = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(desktopLanguage(environment), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLanguageTest,
    testing::Values(
        Case{{}, "en"}, Case{{{"LANG", "fr_FR.UTF-8"}}, "fr-FR"}, Case{{{"LANG", "de"}}, "de"},
        Case{{{"LANGUAGE", "pt_BR:pt"}, {"LANG", "en_US.UTF-8"}}, "pt-BR"},
        Case{{{"LANGUAGE", ":es"}, {"LANG", "fr_FR.UTF-8"}}, "es"},
        Case{{{"LC_ALL", "es_ES@euro"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "es-ES"},
        Case{{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "fr_FR"}}, "it-IT"},
        Case{{{"LC_MESSAGES", "sr_RS.UTF-8@latin"}}, "sr-RS"},
        Case{{{"LANGUAGE", ":"}, {"LANG", "nl_NL.UTF-8"}}, "nl-NL"}, Case{{{"LANG", "C.UTF-8"}}, "en"},
        Case{{{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, "en"}));

} // namespace
} // namespace lumble
