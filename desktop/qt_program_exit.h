#pragma once

#include "platform/program_exit.h"

namespace lumble {

// Leaves Qt's event loop, which ends the program with the given status.
class QtProgramExit : public ProgramExit {
public:
    void quit(int exitStatus) override;
};

} // namespace lumble
