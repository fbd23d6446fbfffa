/*
 * Table test for isPlainName: a name counts only if it is one path step. It must not be empty, .
 * or .., and must hold no slash or control character.
 */
#include "text/plain_name.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

struct NameCase {
    std::string name;
    bool plain;
};

TEST(PlainName, OnlyOneStepOfAPath)
{
    const NameCase cases[] = {
        {"cat.png", true},
        {"I can see a ship.ship.svg", true},
        {"Zo\xC3\xAB", true},
        {".voice", true},
        {"...", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"/", false},
        {std::string("a\0b", 3), false},
        {"tab\there", false},
        {"esc\x1b[2J", false},
        {"del\x7f", false},
        {"c1\xC2\x9b", false},
        {"nbsp\xC2\xA0", true},
    };
    // Names made only of dots, or starting with one, pass; only . and .. are refused.
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(isPlainName(name), plain) << name;
}

} // namespace
} // namespace lumble
