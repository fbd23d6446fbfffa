#include "app/desktop_sound.h"

#include "sound/voice_plugin_loader.h"

#include <QApplication>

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
          [this, programFolder] {
              return loadVoicePlugin(programFolder,
                                     [this](const std::string& problem) { tellVoiceProblem(problem); });
          },
          soundPlayer_)
{
}

void DesktopSound::tellVoiceProblem(const std::string& problem)
{
    onUserInterfaceThread([this, problem] {
        if (voiceProblem_)
            voiceProblem_(problem);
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

void DesktopSound::prepare(const Voice& voice)
{
    voicePlayer_.prepare(voice);
}

void DesktopSound::prepareVoicesIf(std::function<bool()> wanted)
{
    voicePlayer_.prepareIf(std::move(wanted));
}

void DesktopSound::setVoiceProblemHandler(std::function<void(const std::string&)> handler)
{
    voiceProblem_ = std::move(handler);
}

} // namespace lumble
