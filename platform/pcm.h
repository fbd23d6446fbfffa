#pragma once

#include <vector>

namespace lumble {

// Sound as the loudspeaker takes it: one channel of samples between -1 and 1.
struct Pcm {
    int sampleRate = 0;
    std::vector<float> samples;
};

} // namespace lumble
