#include "results/journal_file.h"

#include "results/format/csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble {

namespace {

constexpr mode_t journalMode = 0660;
// How far back from a torn end the last whole row is looked for.
constexpr off_t longestMend = 1 << 20;

// Holds another program's hands off the file while a row goes in.
class FileLock {
public:
    explicit FileLock(int fd) : fd_(fd) { locked_ = flock(fd_, LOCK_EX) == 0; }
    ~FileLock()
    {
        if (locked_)
            flock(fd_, LOCK_UN);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
    bool locked_ = false;
};

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const auto now = ::write(fd, text.data() + written, text.size() - written);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        written += static_cast<std::size_t>(now);
    }
    return true;
}

// The bytes from `from` to `to`.
std::optional<std::string> readRange(int fd, off_t from, off_t to)
{
    std::string text(static_cast<std::size_t>(to - from), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const auto now = ::pread(fd, text.data() + got, text.size() - got, from + static_cast<off_t>(got));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return std::nullopt;
        got += static_cast<std::size_t>(now);
    }
    return text;
}

} // namespace

JournalFile::JournalFile(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name))
{
}

JournalFile::~JournalFile()
{
    if (fileFd_ >= 0)
        ::close(fileFd_);
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

std::string JournalFile::failure(const std::string& what) const
{
    return what + ": " + std::strerror(errno);
}

JournalFile::Presence JournalFile::open(std::string& problem)
{
    // The folder itself may be a link to a share; what lies inside it is not followed.
    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        if (errno == ENOENT)
            return Presence::absent;
        problem = failure("cannot open the folder " + folder_.string());
        return Presence::unusable;
    }
    if (::faccessat(folderFd_, ".", W_OK, AT_EACCESS) != 0) {
        problem = failure("cannot write into the folder " + folder_.string());
        return Presence::unusable;
    }
    if (const auto failed = openFile(false)) {
        problem = *failed;
        return Presence::unusable;
    }
    return Presence::usable;
}

std::optional<std::string> JournalFile::openFile(bool create)
{
    // O_NONBLOCK: a FIFO put in the file's place fails below instead of hanging the open.
    constexpr int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    bool created = false;
    fileFd_ = ::openat(folderFd_, name_.c_str(), flags);
    if (fileFd_ < 0 && errno == ENOENT) {
        if (!create)
            return std::nullopt;
        fileFd_ = ::openat(folderFd_, name_.c_str(), flags | O_CREAT | O_EXCL, journalMode);
        created = fileFd_ >= 0;
        if (fileFd_ < 0 && errno == EEXIST)
            fileFd_ = ::openat(folderFd_, name_.c_str(), flags);
    }
    if (fileFd_ < 0)
        return failure("cannot open " + path().string());
    struct stat facts {};
    if (::fstat(fileFd_, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fileFd_);
        fileFd_ = -1;
        errno = EINVAL;
        return "cannot use " + path().string() + ": not a regular file";
    }
    // The umask may have taken the group's rights; a child's results are never everybody's,
    // also in a file that was there before.
    if ((created && ::fchmod(fileFd_, journalMode) != 0) ||
        ((facts.st_mode & S_IRWXO) != 0 && ::fchmod(fileFd_, facts.st_mode & 07770) != 0) ||
        ::fcntl(fileFd_, F_SETFL, O_APPEND) != 0) {
        const auto problem = failure("cannot keep " + path().string() + " to its player and group");
        ::close(fileFd_);
        fileFd_ = -1;
        return problem;
    }
    return std::nullopt;
}

std::optional<std::string> JournalFile::mendTornEnd()
{
    struct stat facts {};
    if (::fstat(fileFd_, &facts) != 0)
        return failure("cannot look at " + path().string());
    if (facts.st_size == 0)
        return std::nullopt;
    // Every row ends in CRLF. A file that ends so is whole, unless a cut fell just
    // after a line break inside a quoted name: that is looked for once, at the first
    // row, in what an earlier run left.
    char end[2] = {};
    if (::pread(fileFd_, end, 2, facts.st_size - std::min<off_t>(facts.st_size, 2)) < 1)
        return failure("cannot read " + path().string());
    if (checkedWhole_ && end[0] == '\r' && end[1] == '\n')
        return std::nullopt;
    // A journal is read whole to find where its last row ends; past a megabyte only
    // its end is read, where rows end in CRLF.
    const off_t from = std::max<off_t>(facts.st_size - longestMend, 0);
    const auto text = readRange(fileFd_, from, facts.st_size);
    if (!text)
        return failure("cannot read " + path().string());
    checkedWhole_ = true;
    const auto lastEnd = text->rfind("\r\n");
    if (from > 0 && lastEnd == std::string::npos)
        return "cannot mend " + path().string() + ": its last line is torn and longer than a megabyte";
    const off_t whole = from + static_cast<off_t>(from == 0 ? endOfLastRecord(*text) : lastEnd + 2);
    if (whole != facts.st_size && ::ftruncate(fileFd_, whole) != 0)
        return failure("cannot mend the torn last line of " + path().string());
    return std::nullopt;
}

std::optional<std::string> JournalFile::append(const std::string& header, const std::string& row)
{
    if (folderFd_ < 0)
        return "cannot open the folder " + folder_.string();
    if (fileFd_ < 0) {
        if (auto failed = openFile(true))
            return failed;
    }
    const FileLock lock(fileFd_);
    if (auto failed = mendTornEnd())
        return failed;
    struct stat facts {};
    if (::fstat(fileFd_, &facts) != 0)
        return failure("cannot look at " + path().string());
    // One write for the whole row, so that a second program's rows never come between its cells.
    const std::string text = facts.st_size == 0 ? header + row : row;
    if (!writeAll(fileFd_, text) || ::fdatasync(fileFd_) != 0)
        return failure("cannot write " + path().string());
    return std::nullopt;
}

} // namespace lumble
