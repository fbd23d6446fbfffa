/*
 * Opens without waiting, then checks the opened descriptor itself, so what was checked is what is
 * returned; anything else is closed.
 */
#include "disk/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble {

int openRegularFile(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace lumble
