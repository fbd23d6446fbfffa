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

// The owner writes; the group, which a default ACL on the folder may take away
// or give to a teacher, only reads. Nobody else gets anything.
constexpr mode_t journalMode = 0640;
// Past this, what follows the last line end is no row: it is cut unread.
constexpr off_t longestRow = 64 * 1024;

// Holds another program's hands off the file while a row goes in, where the
// file system can lock at all.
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
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

bool readAll(int fd, off_t from, std::string& text)
{
    std::size_t got = 0;
    while (got < text.size()) {
        const auto now = ::pread(fd, text.data() + got, text.size() - got, from + static_cast<off_t>(got));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        got += static_cast<std::size_t>(now);
    }
    return true;
}

// Just after the last line end of the file's first `size` bytes; 0 when there is none.
std::optional<off_t> afterLastLineEnd(int fd, off_t size)
{
    std::string chunk;
    for (off_t end = size; end > 0;) {
        const off_t from = std::max<off_t>(end - longestRow, 0);
        chunk.resize(static_cast<std::size_t>(end - from));
        if (!readAll(fd, from, chunk))
            return std::nullopt;
        if (const auto at = chunk.rfind('\n'); at != std::string::npos)
            return from + static_cast<off_t>(at) + 1;
        end = from;
    }
    return 0;
}

} // namespace

JournalFile::JournalFile(std::filesystem::path folder, std::string name)
    : folderPath_(std::move(folder)), name_(std::move(name))
{
}

std::string JournalFile::failure(const std::string& what) const
{
    return what + ": " + std::strerror(errno);
}

JournalFile::Presence JournalFile::open(std::string& problem)
{
    // The folder itself may be a link to a share; what lies inside it is not followed.
    folder_ = OpenFolder::open(folderPath_);
    if (!folder_) {
        if (errno == ENOENT)
            return Presence::absent;
        problem = failure("cannot open the folder " + folderPath_.string());
        return Presence::unusable;
    }
    if (::faccessat(folder_->fd(), ".", W_OK, AT_EACCESS) != 0) {
        problem = failure("cannot write into the folder " + folderPath_.string());
        return Presence::unusable;
    }
    file_ = folder_->file(name_, O_RDWR | O_APPEND);
    if (!file_ && errno != ENOENT) {
        problem = failure("cannot open " + path().string());
        return Presence::unusable;
    }
    if (file_) {
        if (auto failed = openFile()) {
            problem = *failed;
            return Presence::unusable;
        }
    }
    return Presence::usable;
}

std::optional<std::string> JournalFile::openFile()
{
    bool created = false;
    if (!file_) {
        file_ = folder_->newFile(name_, journalMode, O_RDWR | O_APPEND);
        created = static_cast<bool>(file_);
        if (!file_ && errno == EEXIST)
            file_ = folder_->file(name_, O_RDWR | O_APPEND);
        if (!file_)
            return failure("cannot open " + path().string());
    }
    struct stat facts {};
    if (::fstat(file_.get(), &facts) != 0)
        return failure("cannot look at " + path().string());
    // Another pupil's file put in this one's place would take this one's rows.
    if (facts.st_uid != ::geteuid()) {
        file_ = FileHandle();
        return "cannot use " + path().string() + ": it belongs to another user";
    }
    // The umask may have taken the group's reading; a file found open to others or
    // to the group's writing is closed to them again.
    const mode_t wanted = created ? journalMode : facts.st_mode & 0740;
    if ((created || (facts.st_mode & 07777) != wanted) && ::fchmod(file_.get(), wanted) != 0) {
        const auto problem = failure("cannot keep " + path().string() + " to its player");
        file_ = FileHandle();
        return problem;
    }
    return std::nullopt;
}

std::optional<std::string> JournalFile::endOfTornTail(const std::string& header, bool locked,
                                                      std::string& lineEnd)
{
    struct stat facts {};
    if (::fstat(file_.get(), &facts) != 0)
        return failure("cannot look at " + path().string());
    char last = '\n';
    if (facts.st_size > 0 && ::pread(file_.get(), &last, 1, facts.st_size - 1) != 1)
        return failure("cannot read " + path().string());
    if (last == '\n')
        return std::nullopt;
    const auto tailStart = afterLastLineEnd(file_.get(), facts.st_size);
    if (!tailStart)
        return failure("cannot read " + path().string());
    // A whole row saved without its line end, by an editor or a spreadsheet, is kept.
    if (facts.st_size - *tailStart <= longestRow) {
        std::string tail(static_cast<std::size_t>(facts.st_size - *tailStart), '\0');
        if (!readAll(file_.get(), *tailStart, tail))
            return failure("cannot read " + path().string());
        const auto cells = singleRecord(tail);
        if (cells && cells->size() == singleRecord(header).value_or(std::vector<std::string>{}).size()) {
            lineEnd = "\r\n";
            return std::nullopt;
        }
    }
    // Unlocked, the tail may be another program's row still on its way: it stays,
    // and the new row starts on a line of its own.
    if (!locked) {
        lineEnd = "\r\n";
        return std::nullopt;
    }
    if (::ftruncate(file_.get(), *tailStart) != 0)
        return failure("cannot mend the torn last line of " + path().string());
    return std::nullopt;
}

std::optional<std::string> JournalFile::append(const std::string& header, const std::string& row)
{
    if (!folder_)
        return "cannot open the folder " + folderPath_.string();
    if (!file_) {
        if (auto failed = openFile())
            return failed;
    }
    const FileLock lock(file_.get());
    std::string text;
    if (auto failed = endOfTornTail(header, lock.locked(), text))
        return failed;
    struct stat facts {};
    if (::fstat(file_.get(), &facts) != 0)
        return failure("cannot look at " + path().string());
    if (facts.st_size == 0)
        text += header;
    text += row;
    // One write for the whole row, so that a second program's rows never come between its cells.
    if (!writeAll(file_.get(), text) || ::fdatasync(file_.get()) != 0)
        return failure("cannot write " + path().string());
    return std::nullopt;
}

} // namespace lumble
