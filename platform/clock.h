#pragma once

#include <chrono>

namespace lumble {

// The wall clock, as a service, so that a game's times can be given in a test.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

} // namespace lumble
