#pragma once

#include "platform/pcm.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumble::testing {

// A way phones and computers save sound, and how ffmpeg (and sox, for AMR) makes it.
struct SoundFormat {
    std::string name;
    // ffmpeg's output options, with the container named: files are saved
    // without an extension, so that the decoder finds the format from the content.
    std::string options;
    int rate = 48000; // the sample rate the format is recorded at
    int channels = 1;
};

// Every format a recording may come in.
const std::vector<SoundFormat>& soundFormats();
const SoundFormat& soundFormat(const std::string& name);

// Runs ffmpeg quietly with `arguments`, writing `output`.
void ffmpeg(const std::string& arguments, const std::filesystem::path& output);

// Writes a sine tone of `hertz` whose peak is `dbfs`, or silence when `hertz`
// is 0, with `silence` seconds of digital silence before and after it.
void makeTone(const std::filesystem::path& file, const SoundFormat& format, double hertz, double seconds,
              double dbfs = -6.0, double silence = 0);

// Encodes what ffmpeg reads with the options `input` in `format`.
void encode(const std::string& input, const SoundFormat& format, const std::filesystem::path& file);

// The tone's pitch, from the zero crossings of its middle (its ends may fade
// in and out, and room noise or silence may lie around it).
double pitch(const Pcm& pcm);
double seconds(const Pcm& pcm);
// The highest sample, in dBFS.
double peak(const Pcm& pcm);

} // namespace lumble::testing
