/*
 * Owns one descriptor, closing it when destroyed or replaced, and writes byte strings fully
 * despite short writes.
 */
#include "disk/file_handle.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace lumble {

FileHandle::~FileHandle()
{
    // Closing must not hide why the caller's last call failed.
    const int saved = errno;
    if (fd_ >= 0)
        ::close(fd_);
    errno = saved;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        // The old descriptor moves into a temporary that closes it at the end of this block.
        FileHandle old(std::exchange(fd_, other.release()));
    }
    return *this;
}

int FileHandle::release()
{
    return std::exchange(fd_, -1);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the write is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace lumble
