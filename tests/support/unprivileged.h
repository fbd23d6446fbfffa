#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

namespace lumble::testing {

// Permissions bind only users who cannot override them: run as root, the test
// acts as the unprivileged user "nobody" while the object lives.
class Unprivileged {
public:
    static constexpr uid_t nobody = 65534;
    Unprivileged()
    {
        if (geteuid() == 0)
            dropped_ = setegid(nobody) == 0 && seteuid(nobody) == 0;
    }
    ~Unprivileged()
    {
        if (dropped_ && (seteuid(0) != 0 || setegid(0) != 0))
            ADD_FAILURE() << "cannot become root again";
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool dropped_ = false;
};

} // namespace lumble::testing
