/*
 * Writes each problem to standard error as one prefixed line.
 */
#include "system/stderr_problem_log.h"

#include <iostream>

namespace lumble {

void StderrProblemLog::write(const std::string& problem)
{
    std::cerr << "lumble: " << problem << '\n';
}

} // namespace lumble
