#pragma once

#include "platform/screen.h"

namespace lumble {

// The first screen Qt knows, where the window is shown.
class QtScreen : public Screen {
public:
    Size mainScreenSize() const override;
};

} // namespace lumble
