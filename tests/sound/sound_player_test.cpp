/*
 * Checks SoundPlayer where no sound can be played. Failures are reported on the player's own
 * thread, never the caller's. Bells asked for while a report is still running are merged into one
 * more attempt, and no report is made if nothing was played.
 */
#include "sound/sound_player.h"

#include "sound/no_sound_backend.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lumble::testing {
namespace {

TEST_F(NoSoundBackend, BellsAskedForWhileThePlayerIsBusyFailAsOneOffTheCallersThread)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::thread::id> reporters;
    bool released = false;
    {
        // The first report holds the player's thread, as a slow sound server would.
        SoundPlayer sound([&] {
            std::unique_lock lock(mutex);
            reporters.push_back(std::this_thread::get_id());
            changed.notify_all();
            // The report blocks the player's thread until the test sets released.
            changed.wait(lock, [&] { return released; });
        });
        sound.ringBell();
        {
            std::unique_lock lock(mutex);
            // Waiting here ensures the first report is under way, so the next three bells arrive
            // while the player is busy.
            changed.wait(lock, [&] { return !reporters.empty(); });
        }
        for (int i = 0; i < 3; ++i)
            sound.ringBell();
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    } // the bells already asked for are still tried before it goes
    // Two reports: one for the first bell and one for the three that piled up.
    ASSERT_EQ(reporters.size(), 2u) << "the three bells that piled up ring once";
    for (const auto& reporter : reporters)
        EXPECT_NE(reporter, std::this_thread::get_id()) << "the key press waited for the sound";
}

TEST_F(NoSoundBackend, NothingIsReportedWithoutAPlay)
{
    int reports = 0;
    {
        SoundPlayer sound([&] { ++reports; });
    }
    // Building and destroying a player without ringing or playing reports nothing.
    EXPECT_EQ(reports, 0);
}

} // namespace
} // namespace lumble::testing
