#include "audio/tones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace lumble::testing {

namespace {

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

std::string quoted(const std::filesystem::path& file)
{
    return "'" + file.string() + "'";
}

} // namespace

void ffmpeg(const std::string& arguments, const std::filesystem::path& output)
{
    run("ffmpeg -nostdin -v error -y " + arguments + " " + quoted(output));
}

const std::vector<SoundFormat>& soundFormats()
{
    static const std::vector<SoundFormat> formats{
        {"m4a_aac", "-c:a aac -b:a 96k -f ipod"},
        {"mp3", "-c:a libmp3lame -b:a 96k -f mp3", 44100, 2},
        {"ogg_vorbis", "-c:a libvorbis -f ogg", 44100},
        {"opus", "-c:a libopus -f opus"},
        {"ogg_opus", "-c:a libopus -f ogg"},
        {"webm_opus", "-c:a libopus -f webm", 48000, 2},
        {"wav_8bit", "-c:a pcm_u8 -f wav", 22050},
        {"wav_16bit", "-c:a pcm_s16le -f wav", 44100, 2},
        {"wav_24bit", "-c:a pcm_s24le -f wav", 96000},
        {"wav_float", "-c:a pcm_f32le -f wav"},
        {"flac", "-c:a flac -f flac", 44100},
        // ffmpeg has no AMR encoder: sox makes these from a WAV at AMR's own rate.
        {"amr", "amr", 8000},
        {"3gp_amr", "3gp", 8000},
    };
    return formats;
}

const SoundFormat& soundFormat(const std::string& name)
{
    const auto& formats = soundFormats();
    return *std::find_if(formats.begin(), formats.end(),
                         [&](const auto& format) { return format.name == name; });
}

void makeTone(const std::filesystem::path& file, const SoundFormat& format, double hertz, double seconds,
              double dbfs)
{
    // ffmpeg's sine source peaks at 1/8 of full scale.
    const std::string source =
        hertz > 0
            ? "sine=frequency=" + std::to_string(hertz) + ":sample_rate=" + std::to_string(format.rate) +
                  ":duration=" + std::to_string(seconds) + " -af volume=" + std::to_string(dbfs + 18.0618) +
                  "dB"
            : "anullsrc=sample_rate=" + std::to_string(format.rate) + " -t " + std::to_string(seconds);
    const std::string input = "-f lavfi -i " + source + " -ac " + std::to_string(format.channels) + " ";
    if (format.options != "amr" && format.options != "3gp") {
        ffmpeg(input + format.options, file);
        return;
    }
    const auto wav = std::filesystem::path(file).concat(".wav");
    const auto amr = std::filesystem::path(file).concat(".amr");
    ffmpeg(input + "-f wav", wav);
    run("sox " + quoted(wav) + " -t amr-nb " + quoted(format.options == "amr" ? file : amr));
    if (format.options == "3gp")
        ffmpeg("-i " + quoted(amr) + " -c:a copy -f 3gp", file);
    std::filesystem::remove(wav);
    std::filesystem::remove(amr);
}

double pitch(const Pcm& pcm)
{
    const std::size_t begin = pcm.samples.size() / 10;
    const std::size_t end = pcm.samples.size() - begin;
    // A crossing counts once the wave has gone past a small margin on the other side.
    constexpr float margin = 0.001f;
    int crossings = 0;
    bool above = pcm.samples[begin] > 0;
    for (std::size_t i = begin; i < end; ++i) {
        const float sample = pcm.samples[i];
        if ((above && sample < -margin) || (!above && sample > margin)) {
            above = !above;
            ++crossings;
        }
    }
    return crossings / 2.0 * pcm.sampleRate / static_cast<double>(end - begin);
}

double seconds(const Pcm& pcm)
{
    return static_cast<double>(pcm.samples.size()) / pcm.sampleRate;
}

double peak(const Pcm& pcm)
{
    float highest = 0;
    for (const float sample : pcm.samples)
        highest = std::max(highest, std::abs(sample));
    return 20 * std::log10(highest);
}

} // namespace lumble::testing
