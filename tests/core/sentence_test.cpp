/*
 * Tests Sentence, which fills a pattern's numbered places with its parts in a single pass. A part
 * once filled in is never scanned for places again. A place with no matching part, or a % with no
 * digit, is left as written.
 */
#include "text/sentence.h"

#include <gtest/gtest.h>

namespace lumble {
namespace {

TEST(SentenceTest, PartsGoWhereTheirNumbersStandAndAreNeverReadAgain)
{
    struct Case {
        std::string pattern;
        std::vector<std::string> parts;
        std::string english;
    };
    const Case cases[] = {
        {"no parts", {}, "no parts"},
        {"a list named %1 is already in %2",
         {"\"Farm\"", "/home/words"},
         "a list named \"Farm\" is already in /home/words"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A name the adult typed may hold what looks like a number's place.
        {"%1: %2", {"\"100%2\"", "why"}, "\"100%2\": why"},
        {"%3 has no part", {"one"}, "%3 has no part"},
        {"a lone % and a last %", {"one"}, "a lone % and a last %"},
    };
    for (const auto& c : cases) {
        // The parentheses keep the macro from splitting the braced initializer at its comma.
        EXPECT_EQ((Sentence{c.pattern, c.parts}.english()), c.english) << c.pattern;
    }
}

} // namespace
} // namespace lumble
