#pragma once

#include "platform/qt/alert_sound.h"
#include "platform/system_services.h"

namespace lumble {

// The desktop's services through Qt: the sound theme's bell for a beep (the X
// bell where no sound can be played), the event loop's exit for quitting, the
// first screen for the layout.
class QtSystemServices : public SystemServices {
public:
    // `applicationFolder` overrides the executable's folder (tests use a temporary one).
    explicit QtSystemServices(std::filesystem::path applicationFolder = {});

    void beep() override;
    void quit(int exitStatus) override;
    Size mainScreenSize() const override;
    std::filesystem::path applicationFolder() const override;
    // On stderr, after the program's name.
    void report(const std::string& problem) override;

private:
    std::filesystem::path applicationFolder_;
    AlertSound alertSound_;
};

} // namespace lumble
