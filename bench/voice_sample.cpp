// Writes what one engine's voice says of each text as FOLDER/TEXT.wav, 16-bit,
// at the pace the game speaks, so that voices can be compared by ear or by a recogniser.
// Usage: voice_sample FOLDER flite kal|kal16|slt|rms|awb TEXT...
//        voice_sample FOLDER espeak VOICE TEXT...        (VOICE as espeak-ng -v takes it)
//        voice_sample FOLDER lumble LANGUAGE TEXT...     (the game's own choice)
#include "speech/computer_voice.h"
#include "speech/espeak_voices.h"
#include "speech/flite_voice.h"
#include "speech/pace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& path, const Pcm& sound)
{
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    out << "RIFF";
    put(out, 36 + data, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // integer samples
    put(out, 1, 2); // one channel
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, data, 4);
    for (float sample : sound.samples)
        put(out, static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)), 2);
    return static_cast<bool>(out);
}

// Says each text in turn with one voice, which is made once.
using Speaker = std::function<std::optional<Pcm>(const std::string&)>;

Speaker speaker(const std::string& engine, const std::string& voice)
{
    if (engine == "flite") {
        const std::map<std::string, lumble::FliteVoice::Register> voices{{"kal", register_cmu_us_kal},
                                                                         {"kal16", register_cmu_us_kal16},
                                                                         {"slt", register_cmu_us_slt},
                                                                         {"rms", register_cmu_us_rms},
                                                                         {"awb", register_cmu_us_awb}};
        const auto known = voices.find(voice);
        if (known == voices.end())
            return {};
        auto flite = std::make_shared<lumble::FliteVoice>(known->second, lumble::fliteDurationStretch);
        return [flite](const std::string& text) { return flite->say(text); };
    }
    if (engine == "espeak") {
        auto espeak = std::make_shared<lumble::EspeakVoices>();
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
