#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace lumble::testing {

// libcanberra takes its backend from CANBERRA_DRIVER when set; one that does
// not exist stands for a machine where no sound can be played.
class NoSoundBackend : public ::testing::Test {
protected:
    void SetUp() override { setenv("CANBERRA_DRIVER", "lumble-no-such-backend", 1); }
    void TearDown() override { unsetenv("CANBERRA_DRIVER"); }
};

} // namespace lumble::testing
