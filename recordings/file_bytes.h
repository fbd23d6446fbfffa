#pragma once

#include "recordings/byte_source.h"

#include <filesystem>
#include <string>

namespace lumble {

// A recording's file, opened only if it is a regular file: a FIFO, a device
// or a folder is turned away at once, with the reason.
class FileBytes final : public ByteSource {
public:
    explicit FileBytes(const std::filesystem::path& file);
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Why the file cannot be read, for the adult; empty when it is open.
    const std::string& problem() const { return problem_; }

    long readAt(std::int64_t offset, std::uint8_t* buffer, std::size_t size) override;
    std::int64_t size() const override { return size_; }

private:
    int fd_ = -1;
    std::int64_t size_ = 0;
    std::string problem_;
};

// Why a file could not be read, for the adult: "cannot be read: permission denied".
std::string unreadable(int error);

} // namespace lumble
