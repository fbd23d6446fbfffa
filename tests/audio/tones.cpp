/*
 * Produces test recordings by running ffmpeg, and sox for AMR, through the shell, and measures
 * decoded sound. soundFormats is the table of output formats. makeTone builds an ffmpeg lavfi
 * source for a tone or silence and hands it to encode. encode adds the format's rate and channel
 * count, then either lets ffmpeg write the file or goes through a temporary WAV for sox. pitch,
 * seconds and peak read a Pcm back.
 */
#include "audio/tones.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace lumble::testing {

namespace {

void run(const std::string& command)
{
    // Any nonzero status, including a shell that failed to start, throws with the command in the
    // message.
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
    // -nostdin keeps ffmpeg from reading the terminal, and -y overwrites an existing output.
    run("ffmpeg -nostdin -v error -y " + arguments + " " + quoted(output));
}

const std::vector<SoundFormat>& soundFormats()
{
    // Entries without a rate record at 48 kHz; entries without a channel count record in mono.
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
        // As phones' recorders and messengers save.
        {"m4a_alac", "-c:a alac -f ipod"},
        {"m4a_brand_3gp4", "-c:a aac -b:a 128k -f mp4 -brand 3gp4", 48000, 2},
        {"ogg_opus_16khz", "-c:a libopus -b:a 24k -f ogg", 16000},
        {"wav_8khz", "-c:a pcm_s16le -f wav", 8000},
    };
    return formats;
}

const SoundFormat& soundFormat(const std::string& name)
{
    const auto& formats = soundFormats();
    // The name must be in the table, since the found entry is dereferenced unchecked.
    return *std::find_if(formats.begin(), formats.end(),
                         [&](const auto& format) { return format.name == name; });
}

void makeTone(const std::filesystem::path& file, const SoundFormat& format, double hertz, double seconds,
              double dbfs, double silence)
{
    // ffmpeg's sine source peaks at 1/8 of full scale.
    const std::string source =
        hertz > 0
            ? "sine=frequency=" + std::to_string(hertz) + ":sample_rate=" + std::to_string(format.rate) +
                  ":duration=" + std::to_string(seconds) + " -af volume=" + std::to_string(dbfs + 18.0618) +
                  "dB,adelay=" + std::to_string(silence * 1000) +
                  ":all=1,apad=pad_dur=" + std::to_string(silence)
            : "anullsrc=sample_rate=" + std::to_string(format.rate) + " -t " +
                  std::to_string(seconds + 2 * silence);
    // With a dbfs of -6, the volume filter adds 12.06 dB to the sine's -18.06 dB peak. adelay
    // holds every channel back by silence in milliseconds, and apad adds the same silence after.
    encode("-f lavfi -i " + source, format, file);
}

void encode(const std::string& input, const SoundFormat& format, const std::filesystem::path& file)
{
    const std::string converted =
        input + " -ar " + std::to_string(format.rate) + " -ac " + std::to_string(format.channels) + " ";
    // amr and 3gp are tags for the sox path, not ffmpeg options.
    if (format.options != "amr" && format.options != "3gp") {
        ffmpeg(converted + format.options, file);
        return;
    }
    const auto wav = std::filesystem::path(file).concat(".wav");
    const auto amr = std::filesystem::path(file).concat(".amr");
    ffmpeg(converted + "-f wav", wav);
    // For amr, sox writes AMR-NB straight to the file; for 3gp, it writes a side file that ffmpeg
    // then copies into a 3GP container.
    run("sox " + quoted(wav) + " -t amr-nb " + quoted(format.options == "amr" ? file : amr));
    if (format.options == "3gp")
        ffmpeg("-i " + quoted(amr) + " -c:a copy -f 3gp", file);
    // remove returns false without throwing for a path that was never made, as the .amr side path
    // is in the amr case.
    std::filesystem::remove(wav);
    std::filesystem::remove(amr);
}

double pitch(const Pcm& pcm)
{
    // The tone is where the sound comes within 20 dB of its peak; a room's
    // noise or a codec's ringing may lie around it.
    const auto loud = static_cast<float>(std::pow(10.0, peak(pcm) / 20) / 10);
    const auto isLoud = [&](float sample) { return std::abs(sample) >= loud; };
    const auto first = static_cast<std::size_t>(std::find_if(pcm.samples.begin(), pcm.samples.end(), isLoud) -
                                                pcm.samples.begin());
    const auto last = static_cast<std::size_t>(
        pcm.samples.rend() - std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), isLoud));
    // The middle 80% is measured: with first at 1000 and last at 11000, that is samples 2000 to
    // 10000.
    const std::size_t begin = first + (last - first) / 10;
    const std::size_t end = last - (last - first) / 10;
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
    // Two crossings make a cycle: 146 crossings over 8000 samples at 48 kHz give 73 cycles in 1/6
    // s, which is 438 Hz.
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
    // All-zero samples give negative infinity.
    return 20 * std::log10(highest);
}

} // namespace lumble::testing
