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
        FileHandle old(std::exchange(fd_, other.release()));
    }
    return *this;
}

int FileHandle::release()
{
    return std::exchange(fd_, -1);
}

} // namespace lumble
