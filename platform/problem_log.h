#pragma once

#include <string>

namespace lumble {

// Where the desktop keeps the lines a program writes for the adult who looks
// after it: one line per problem.
class ProblemLog {
public:
    virtual ~ProblemLog() = default;
    virtual void write(const std::string& problem) = 0;
};

} // namespace lumble
