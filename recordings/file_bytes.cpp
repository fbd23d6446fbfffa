/*
 * Opens a recording's file and reads it with pread at each asked offset, so no shared file
 * position is kept. When opening fails, the constructor keeps a reason for the adult: stat names a
 * folder or other non-regular file, and otherwise the system's error text is used.
 */
#include "recordings/file_bytes.h"

#include "disk/open_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace lumble {

std::string unreadable(int error)
{
    // The system's words for the error, as a phrase.
    std::string text = std::strerror(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return "cannot be read: " + text;
}

namespace {

std::string whyNotOpened(const std::filesystem::path& file, int error)
{
    struct stat facts {};
    if (::stat(file.c_str(), &facts) == 0) {
        if (S_ISDIR(facts.st_mode))
            return "a folder, not a sound recording";
        if (!S_ISREG(facts.st_mode))
            return "not a regular file (a device, a pipe or a socket)";
    }
    return unreadable(error);
}

} // namespace

FileBytes::FileBytes(const std::filesystem::path& file) : fd_(openRegularFile(file))
{
    if (fd_ < 0) {
        // errno is passed before whyNotOpened's stat can change it.
        problem_ = whyNotOpened(file, errno);
        return;
    }
    struct stat facts {};
    // Should fstat fail, size_ stays 0 while the file is open.
    if (::fstat(fd_, &facts) == 0)
        size_ = facts.st_size;
}

FileBytes::~FileBytes()
{
    if (fd_ >= 0)
        ::close(fd_);
}

long FileBytes::readAt(std::int64_t offset, std::uint8_t* buffer, std::size_t size)
{
    if (fd_ < 0)
        return -EBADF;
    for (;;) {
        const ssize_t count = ::pread(fd_, buffer, size, offset);
        if (count >= 0)
            return static_cast<long>(count);
        if (errno != EINTR)
            return -errno;
    }
}

} // namespace lumble
