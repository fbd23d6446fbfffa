#pragma once

#include "platform/geometry.h"

namespace lumble {

// The screen the game is laid out for.
class Screen {
public:
    virtual ~Screen() = default;
    virtual Size mainScreenSize() const = 0;
};

} // namespace lumble
