#include "app/desktop_sound.h"

#include "sound/voice_plugin_loader.h"

#include <QApplication>

#include <utility>

namespace lumble {

namespace {

// Runs `work` on the user-interface thread, after the handler that is running.
template <typename Work> void onUserInterfaceThread(Work work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

} // namespace

DesktopSound::DesktopSound(const std::filesystem::path& programFolder)
    // Rung on the user-interface thread, where Qt's X connection lives. Only
    // where the sound was not played: Metacity turns an X bell into the
    // theme's bell as well, and the child would hear two.
    : soundPlayer_([] { onUserInterfaceThread([] { QApplication::beep(); }); }),
      voicePlayer_(
          [this, way = problemWay_, programFolder] {
              return loadVoicePlugin(programFolder,
                                     [this, way](const std::string& problem) { way->tell(this, problem); });
          },
          soundPlayer_)
{
}

DesktopSound::~DesktopSound()
{
    std::lock_guard lock(problemWay_->mutex);
    problemWay_->open = false;
}

void DesktopSound::ProblemWay::tell(DesktopSound* sound, const std::string& problem)
{
    std::lock_guard lock(mutex);
    if (telling == Telling::now)
        post(sound, problem);
    else if (telling == Telling::held)
        held.push_back(problem);
}

void DesktopSound::ProblemWay::post(DesktopSound* sound, const std::string& problem)
{
    // Posted while open, it runs (if ever) on the user-interface thread while the sound is still there.
    if (open)
        onUserInterfaceThread([sound, problem] {
            if (sound->voiceProblem_)
                sound->voiceProblem_(problem);
        });
}

void DesktopSound::beep()
{
    soundPlayer_.ringBell();
}

void DesktopSound::say(const Voice& voice)
{
    voicePlayer_.say(voice);
}

void DesktopSound::stopVoice()
{
    voicePlayer_.stop();
}

void DesktopSound::play(std::shared_ptr<const Pcm> sound)
{
    // A voice still being made would otherwise follow it.
    voicePlayer_.stop();
    soundPlayer_.playVoice(std::move(sound));
}

void DesktopSound::prepare(const Voice& voice)
{
    voicePlayer_.prepare(voice);
}

void DesktopSound::prepareVoicesFor(std::function<VoicesWanted()> wanted)
{
    // The way is shared: the voices' thread may still be asking when this goes.
    voicePlayer_.prepareIf([this, way = problemWay_, wanted = std::move(wanted)] {
        const VoicesWanted asked = wanted();
        std::lock_guard lock(way->mutex);
        way->telling = asked == VoicesWanted::words ? ProblemWay::Telling::now : ProblemWay::Telling::never;
        if (asked == VoicesWanted::words)
            for (const auto& problem : std::exchange(way->held, {}))
                way->post(this, problem);
        return asked != VoicesWanted::none;
    });
}

void DesktopSound::holdVoiceProblems()
{
    std::lock_guard lock(problemWay_->mutex);
    problemWay_->telling = ProblemWay::Telling::held;
}

void DesktopSound::setVoiceProblemHandler(std::function<void(const std::string&)> handler)
{
    voiceProblem_ = std::move(handler);
}

} // namespace lumble
