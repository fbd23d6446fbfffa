/*
 * Turns a voice into sound: a recording is decoded, or speech is synthesised when a synthesiser
 * exists, and the result is levelled before it is returned. A decoding problem is reported once
 * per file.
 */
#include "voices/word_voice_maker.h"

#include "recordings/loudness.h"
#include "recordings/recording_decoder.h"

#include <utility>

namespace lumble {

WordVoiceMaker::WordVoiceMaker(SpeechSynthesizer* speech, VoiceProblemReport report)
    : speech_(speech), report_(std::move(report))
{
}

void WordVoiceMaker::prepare()
{
    if (speech_)
        speech_->prepare();
}

std::optional<Pcm> WordVoiceMaker::decoded(const Recording& recording)
{
    DecodedRecording decoded = decodeRecordingFile(recording.file);
    // insert's second is false for a file already in the set, so each failing file is reported
    // only on its first attempt.
    if (!decoded.problem.empty() && reported_.insert(recording.file).second)
        report_("recording not played (" + decoded.problem + "): " + recording.file.string());
    return std::move(decoded.pcm);
}

std::optional<Pcm> WordVoiceMaker::make(const Voice& voice)
{
    std::optional<Pcm> pcm;
    if (const auto* recording = std::get_if<Recording>(&voice))
        pcm = decoded(*recording);
    else if (speech_)
        pcm = speech_->synthesize(std::get<Speech>(voice));
    if (!pcm || pcm->samples.empty() || pcm->sampleRate <= 0 || !loudness(*pcm))
        return std::nullopt;
    normaliseLoudness(*pcm);
    return pcm;
}

} // namespace lumble
