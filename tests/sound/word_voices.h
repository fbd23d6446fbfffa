#pragma once

#include "sound/voice_player.h"
#include "voices/word_voice_maker.h"

#include <memory>

namespace lumble::testing {

// The voice player's maker as the plugin gives it, speaking with `speech`.
inline VoicePlayer::MakerLoader wordVoices(SpeechSynthesizer* speech, VoiceProblemReport report)
{
    return [speech, report] { return std::make_unique<WordVoiceMaker>(speech, report); };
}

} // namespace lumble::testing
