#pragma once

namespace lumble {

// Ends the program once the handler that asks has returned.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void quit(int exitStatus) = 0;
};

} // namespace lumble
