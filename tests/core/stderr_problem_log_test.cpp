/*
 * Checks that StderrProblemLog writes each problem to standard error as its own line, after the
 * program's name and a colon.
 */
#include "system/stderr_problem_log.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace lumble {
namespace {

TEST(StderrProblemLog, WritesEachProblemAsALineAfterTheProgramsName)
{
    StderrProblemLog log;
    std::ostringstream captured;
    // Sends std::cerr into a string during the writes and restores the old buffer before checking.
    std::streambuf* const saved = std::cerr.rdbuf(captured.rdbuf());
    log.write("cannot read the folder /home/ann/words/Locked");
    log.write("The word list Zoo has no pictures to play.");
    std::cerr.rdbuf(saved);
    EXPECT_EQ(captured.str(), "lumble: cannot read the folder /home/ann/words/Locked\n"
                              "lumble: The word list Zoo has no pictures to play.\n");
}

} // namespace
} // namespace lumble
