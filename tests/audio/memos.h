#pragma once

#include "platform/pcm.h"

#include "audio/tones.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace lumble::testing {

// What a stretch of a phone memo holds, over the room's noise.
enum class Sound {
    room,  // the room alone
    vowel, // a voiced sound: a tone
    hiss,  // a soft "s", "f" or "h": noise a little above the room's
    click, // a tap on the phone: 5 ms, loud
};

struct Stretch {
    Sound sound;
    double seconds;
    double dbfs = 0; // its power, as every level here
    double hertz = 220;
};

struct Memo {
    std::optional<double> roomDbfs; // nothing: digital silence
    std::vector<Stretch> stretches;
    double roomWaver = 0; // dB the room's noise rises and falls, four times a second
};

// The memo as recorded, at playRate; the same each time.
Pcm recorded(const Memo& memo);

// Where the memo's stretches of `sounds` begin and end, in seconds.
std::pair<double, double> extent(const Memo& memo, std::initializer_list<Sound> sounds);

// Saves the memo as a phone would in `format`.
void makeMemo(const std::filesystem::path& file, const SoundFormat& format, const Memo& memo);

} // namespace lumble::testing
