#pragma once

#include "platform/problem_log.h"

namespace lumble {

// Standard error, each line after the program's name, as a desktop's journal
// or a terminal shows it.
class StderrProblemLog : public ProblemLog {
public:
    void write(const std::string& problem) override;
};

} // namespace lumble
