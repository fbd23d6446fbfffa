/*
 * Turns mono float sound into the bytes of a 16-bit integer WAV file: a fixed 44-byte header, then
 * each sample as a little-endian 16-bit value. Writer fills a buffer already sized to the whole
 * file, so each write only moves its position forward.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>

namespace lumble {

namespace {

// Writes fields in order, little-endian, into a buffer of the file's size.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void number(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void tag(const char (&tag)[5])
    {
        for (int i = 0; i < 4; ++i)
            bytes_[at_++] = static_cast<std::uint8_t>(tag[i]);
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::uint8_t> wavBytes(const Pcm& pcm)
{
    constexpr std::uint32_t headerSize = 44;
    constexpr std::uint32_t sampleBytes = 2;
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    const auto dataSize = static_cast<std::uint32_t>(pcm.samples.size() * sampleBytes);
    std::vector<std::uint8_t> bytes(headerSize + dataSize);
    Writer out(bytes);
    out.tag("RIFF");
    // The RIFF size counts everything after its own first eight bytes: 1000 samples give 2000 data
    // bytes and 36 + 2000 = 2036.
    out.number(headerSize - 8 + dataSize, 4);
    out.tag("WAVE");
    out.tag("fmt ");
    out.number(16, 4); // the size of this chunk
    out.number(1, 2);  // integer samples
    out.number(1, 2);  // one channel
    out.number(rate, 4);
    out.number(rate * sampleBytes, 4);
    out.number(sampleBytes, 2); // bytes in a frame
    out.number(8 * sampleBytes, 2);
    out.tag("data");
    out.number(dataSize, 4);
    for (const float sample : pcm.samples) {
        // Clamped first, so a loud sample saturates instead of wrapping: 0.5 becomes
        // lround(16383.5) = 16384, and -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        out.number(static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

} // namespace lumble
