#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lumble {

// Where a recording's bytes come from: a file for the game, memory for the
// fuzzer. Reads name their place, so the decoder may seek freely.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to `size` bytes from `offset` into `buffer`: how many were
    // copied (0 at the end), or -errno when they cannot be read.
    virtual long readAt(std::int64_t offset, std::uint8_t* buffer, std::size_t size) = 0;
    virtual std::int64_t size() const = 0;
};

// Bytes already in memory, which must outlive it.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    long readAt(std::int64_t offset, std::uint8_t* buffer, std::size_t size) override
    {
        if (offset < 0 || offset >= this->size())
            return 0;
        const auto rest = bytes_.subspan(static_cast<std::size_t>(offset));
        const auto count = std::min(size, rest.size());
        std::copy_n(rest.begin(), count, buffer);
        return static_cast<long>(count);
    }
    std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }

private:
    std::span<const std::uint8_t> bytes_;
};

} // namespace lumble
