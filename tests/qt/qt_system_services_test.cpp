/*
 * Checks that each report goes to standard error as its own line, after the program's name and a
 * colon.
 */
#include "platform/qt/qt_system_services.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace lumble::testing {
namespace {

TEST(QtSystemServices, ReportsEachProblemOnStderrAsALineAfterTheProgramsName)
{
    QtSystemServices system("/tmp");
    std::ostringstream captured;
    // cerr is pointed at a string buffer and put back before the check, so a failing expectation
    // still prints to the real stream.
    std::streambuf* const saved = std::cerr.rdbuf(captured.rdbuf());
    system.report("cannot read the folder /home/ann/words/Locked");
    system.report("The word list Zoo has no pictures to play.");
    std::cerr.rdbuf(saved);
    EXPECT_EQ(captured.str(), "lumble: cannot read the folder /home/ann/words/Locked\n"
                              "lumble: The word list Zoo has no pictures to play.\n");
}

} // namespace
} // namespace lumble::testing
