/*
 * Turns the recorder plugin into the window's microphone, with each problem given as a translated
 * message. input() loads the plugin on first need and keeps either the recorder or the reason it
 * failed, and problem(), start() and stop() all go through that one lazily held recorder. The
 * callback given to the recorder at start turns a recording that ends by itself into the ended
 * signal.
 */
#include "editor/window/microphone.h"

#include "editor/microphone/audio_input.h"
#include "system/plugin.h"
#include "system/program_folder.h"

namespace lumble {

namespace {

// An empty message stands for no problem, which is how callers of problem() and start() tell
// success from failure.
QString said(AudioInput::Problem problem)
{
    switch (problem) {
    case AudioInput::Problem::none:
        return {};
    case AudioInput::Problem::noMicrophone:
        return Microphone::tr("no microphone found, or no sound server running");
    case AudioInput::Problem::noFormat:
        return Microphone::tr("the microphone offers no sound format to record in");
    case AudioInput::Problem::cannotOpen:
        return Microphone::tr("the microphone cannot be opened");
    case AudioInput::Problem::stopped:
        return Microphone::tr("the microphone stopped recording");
    }
    return {};
}

} // namespace

Microphone::Microphone(QObject* parent) : QObject(parent) {}

Microphone::~Microphone() = default;

AudioInput* Microphone::input()
{
    // A failed load is not tried again: once loadProblem_ holds a reason, later calls return null
    // with that same reason.
    if (!input_ && loadProblem_.isEmpty()) {
        std::string problem;
        input_.reset(callPlugin<AudioInputPluginEntry>(programFolder() / audioInputPluginFile,
                                                       audioInputPluginEntry, problem));
        if (!input_)
            loadProblem_ = tr("the recorder cannot be loaded: %1").arg(QString::fromStdString(problem));
    }
    return input_.get();
}

QString Microphone::problem()
{
    auto* recorder = input();
    return recorder ? said(recorder->available()) : loadProblem_;
}

QString Microphone::start()
{
    auto* recorder = input();
    if (!recorder)
        return loadProblem_;
    // The callback may run after start() has returned, so it reports through the ended signal
    // rather than a return value.
    return said(recorder->start([this](AudioInput::Problem problem) { emit ended(said(problem)); }));
}

bool Microphone::recording() const
{
    return input_ && input_->recording();
}

Pcm Microphone::stop()
{
    return input_ ? input_->stop() : Pcm{};
}

} // namespace lumble
