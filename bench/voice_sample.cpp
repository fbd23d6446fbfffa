// Writes what one engine's voice says of each text as FOLDER/TEXT.wav, 16-bit,
// at the pace the game speaks, so that voices can be compared by ear or by a recogniser.
// Usage: voice_sample FOLDER flite kal|kal16|slt|rms|awb TEXT...
//        voice_sample FOLDER espeak VOICE TEXT...        (VOICE as espeak-ng -v takes it)
//        voice_sample FOLDER lumble LANGUAGE TEXT...     (the game's own choice)
#include "sound/wav.h"
#include "speech/computer_voice.h"
#include "speech/espeak_speakers.h"
#include "speech/flite_speaker.h"
#include "speech/pace.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

extern "C" {
cst_voice_struct* register_cmu_us_kal(const char*);
cst_voice_struct* register_cmu_us_kal16(const char*);
cst_voice_struct* register_cmu_us_slt(const char*);
cst_voice_struct* register_cmu_us_rms(const char*);
cst_voice_struct* register_cmu_us_awb(const char*);
}

namespace {

using lumble::Pcm;

bool writeWav(const std::filesystem::path& path, const Pcm& sound)
{
    const auto bytes = lumble::wavBytes(sound);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Says each text in turn with one voice, which is made once.
using Speaker = std::function<std::optional<Pcm>(const std::string&)>;

Speaker speaker(const std::string& engine, const std::string& voice)
{
    if (engine == "flite") {
        const std::map<std::string, lumble::FliteSpeaker::Register> voices{{"kal", register_cmu_us_kal},
                                                                           {"kal16", register_cmu_us_kal16},
                                                                           {"slt", register_cmu_us_slt},
                                                                           {"rms", register_cmu_us_rms},
                                                                           {"awb", register_cmu_us_awb}};
        const auto known = voices.find(voice);
        if (known == voices.end())
            return {};
        auto flite = std::make_shared<lumble::FliteSpeaker>(known->second, lumble::fliteDurationStretch);
        return [flite](const std::string& text) { return flite->say(text); };
    }
    if (engine == "espeak") {
        auto espeak = std::make_shared<lumble::EspeakSpeakers>();
        return [espeak, voice](const std::string& text) {
            return espeak->say(text, voice, lumble::espeakWordsPerMinute);
        };
    }
    if (engine == "lumble") {
        auto game = std::make_shared<lumble::ComputerVoice>();
        return [game, voice](const std::string& text) { return game->synthesize({voice, text, {}}); };
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: voice_sample FOLDER flite|espeak|lumble VOICE TEXT...\n";
        return 2;
    }
    const Speaker say = speaker(argv[2], argv[3]);
    if (!say) {
        std::cerr << "voice_sample: no voice " << argv[2] << " " << argv[3] << "\n";
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        const auto sound = say(argv[i]);
        if (!sound || !writeWav(std::filesystem::path(argv[1]) / (std::string(argv[i]) + ".wav"), *sound)) {
            std::cerr << "voice_sample: " << argv[2] << " " << argv[3] << " could not say " << argv[i]
                      << "\n";
            return 1;
        }
    }
    return 0;
}
