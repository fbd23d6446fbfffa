#include "app/desktop_sound.h"

#include <QApplication>

namespace lumble {

namespace {

// Runs `work` on the user-interface thread, after the handler that is running.
template <typename Work> void onUserInterfaceThread(Work work)
{
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

} // namespace

DesktopSound::DesktopSound()
    // Rung on the user-interface thread, where Qt's X connection lives. Only
    // where the sound was not played: Metacity turns an X bell into the
    // theme's bell as well, and the child would hear two.
    : soundPlayer_([] { onUserInterfaceThread([] { QApplication::beep(); }); }),
      computerVoice_([this](const std::string& problem) { tellVoiceProblem(problem); }),
      voicePlayer_(&computerVoice_, soundPlayer_,
                   [this](const std::string& problem) { tellVoiceProblem(problem); })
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

void DesktopSound::setVoiceProblemHandler(std::function<void(const std::string&)> handler)
{
    voiceProblem_ = std::move(handler);
}

} // namespace lumble
