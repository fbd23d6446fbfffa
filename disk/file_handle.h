#pragma once

#include <string_view>

namespace lumble {

// An open file descriptor that closes itself; -1 when nothing is open.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // The descriptor, now the caller's to close.
    int release();

private:
    int fd_ = -1;
};

// Writes all of `bytes`, however many calls it takes; false on a failure, with errno set.
bool writeAll(int fd, std::string_view bytes);

} // namespace lumble
