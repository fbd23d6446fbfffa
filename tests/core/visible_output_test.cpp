/*
 * Checks that while a VisibleControls wraps a stream, control characters written to it arrive as
 * \xNN text, with newline passed as it is. The same output must result whether the text is written
 * whole or a byte at a time. Other UTF-8 passes unchanged, including a lead byte left at the very
 * end.
 */
#include "check/visible_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lumble {
namespace {

struct ShownCase {
    std::string written;
    std::string shown;
};

TEST(VisibleOutput, ControlCharactersReachTheTerminalAsText)
{
    // A two-byte C1 control comes out as a single \x9b escape of its code point. Other two-byte
    // characters pass untouched.
    const ShownCase cases[] = {
        {"cat\n", "cat\n"},
        {"\x1b[2Jcat", "\\x1b[2Jcat"},
        {"bell\a tab\t", "bell\\x07 tab\\x09"},
        {"del\x7f", "del\\x7f"},
        {"csi\xC2\x9b"
         "2J",
         "csi\\x9b2J"},
        {"caf\xC3\xA9 \xC2\xA0", "caf\xC3\xA9 \xC2\xA0"},
        {"ends in a lead \xC2", "ends in a lead \xC2"},
    };
    for (const auto& [written, shown] : cases) {
        // Whole, and one byte at a time: a C1 control split across writes is still seen.
        for (const bool byBytes : {false, true}) {
            std::ostringstream terminal;
            {
                // Kept in its own scope so the wrapper is destroyed before the stream's text is
                // compared.
                const VisibleControls visible(terminal);
                if (byBytes) {
                    for (const char c : written)
                        terminal.put(c);
                } else {
                    terminal << written;
                }
            }
            EXPECT_EQ(terminal.str(), shown) << written << (byBytes ? " by bytes" : "");
        }
    }
}

} // namespace
} // namespace lumble
