#include "sound/sound_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace lumble::testing {
namespace {

// libcanberra takes its backend from CANBERRA_DRIVER when set; one that does
// not exist stands for a machine where no sound can be played.
class NoSoundBackend : public ::testing::Test {
protected:
    void SetUp() override { setenv("CANBERRA_DRIVER", "lumble-no-such-backend", 1); }
    void TearDown() override { unsetenv("CANBERRA_DRIVER"); }
};

TEST_F(NoSoundBackend, EverySoundNotPlayedIsReportedOnceOffTheCallersThread)
{
    std::mutex mutex;
    std::vector<std::thread::id> reporters;
    {
        SoundPlayer sound([&] {
            std::lock_guard lock(mutex);
            reporters.push_back(std::this_thread::get_id());
        });
        for (int i = 0; i < 3; ++i)
            sound.ringBell();
    } // the sounds already asked for are still tried before it goes
    ASSERT_EQ(reporters.size(), 3u);
    for (const auto& reporter : reporters)
        EXPECT_NE(reporter, std::this_thread::get_id()) << "the key press waited for the sound";
}

TEST_F(NoSoundBackend, NothingIsReportedWithoutAPlay)
{
    int reports = 0;
    {
        SoundPlayer sound([&] { ++reports; });
    }
    EXPECT_EQ(reports, 0);
}

} // namespace
} // namespace lumble::testing
