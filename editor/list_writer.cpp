#include "editor/list_writer.h"

#include "editor/in_quotes.h"

#include "game/word_voice.h"
#include "library/picture_licences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble {

namespace {

// A descriptor closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string reason()
{
    return std::strerror(errno);
}

int openFolderBeneath(int parent, const std::string& name)
{
    return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const auto written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// What the writer has made so far inside the library, taken away again if the
// list cannot be finished: only what it made, last made first, each through
// the folder it was made in, so that no path is walked again.
class MadeEntries {
public:
    MadeEntries() = default;
    ~MadeEntries()
    {
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            if (!kept_)
                ::unlinkat(made->folder, made->name.c_str(), made->isFolder ? AT_REMOVEDIR : 0);
            ::close(made->folder);
        }
    }
    MadeEntries(const MadeEntries&) = delete;
    MadeEntries& operator=(const MadeEntries&) = delete;

    void made(int folder, std::string name, bool isFolder)
    {
        made_.push_back({::fcntl(folder, F_DUPFD_CLOEXEC, 0), std::move(name), isFolder});
    }
    void keep() { kept_ = true; }

private:
    struct Made {
        int folder;
        std::string name;
        bool isFolder;
    };
    std::vector<Made> made_;
    bool kept_ = false;
};

// Makes the file `name` in `folder` (never over another) with the bytes read
// from `from`, or with `text`, and flushes it to the disk.
bool writeFile(int folder, const std::string& name, int from, const std::string& text)
{
    const Descriptor to(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!to.valid())
        return false;
    if (from < 0)
        return writeAll(to.get(), text.data(), text.size()) && ::fsync(to.get()) == 0;
    char buffer[65536];
    for (;;) {
        const auto got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return ::fsync(to.get()) == 0;
        if (!writeAll(to.get(), buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

// Renames the made list into place unless something of that name exists. A
// file system without RENAME_NOREPLACE gets a look first, then a plain rename,
// which still never replaces a folder that holds anything.
int renameIntoPlace(int library, const std::string& from, const std::string& to)
{
    if (::renameat2(library, from.c_str(), library, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    struct stat existing {};
    if (::fstatat(library, to.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(library, from.c_str(), library, to.c_str());
}

std::string existsSentence(const std::filesystem::path& library, const std::string& name)
{
    return "a list named " + inQuotes(name) + " is already in " + library.string() +
           "; it is left as it is, so give the new list another name";
}

std::string writeProblem(const std::filesystem::path& library)
{
    return "cannot write the list in " + library.string() + ": " + reason();
}

} // namespace

std::string listBlocked(const std::filesystem::path& library, const std::string& name)
{
    const Descriptor folder(::open(library.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return "cannot open the word library " + library.string() + ": " + reason();
    struct stat existing {};
    if (::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return existsSentence(library, name);
    if (::faccessat(folder.get(), ".", W_OK, AT_EACCESS) != 0)
        return "cannot write in the word library " + library.string() + ": " + reason();
    return {};
}

std::string writeList(const std::filesystem::path& library, const NewList& list)
{
    const Descriptor folder(::open(library.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return "cannot open the word library " + library.string() + ": " + reason();
    // Hidden while it is made, so the game never offers half a list; the
    // process's number keeps two writers, or a crashed one, apart.
    const std::string making = "." + list.name + ".new-" + std::to_string(::getpid());
    MadeEntries made;
    if (::mkdirat(folder.get(), making.c_str(), 0755) != 0)
        return writeProblem(library);
    made.made(folder.get(), making, true);
    const Descriptor madeList(openFolderBeneath(folder.get(), making));
    if (!madeList.valid() || ::mkdirat(madeList.get(), list.group.c_str(), 0755) != 0)
        return writeProblem(library);
    made.made(madeList.get(), list.group, true);
    const Descriptor group(openFolderBeneath(madeList.get(), list.group));
    if (!group.valid())
        return writeProblem(library);
    for (const auto& item : list.items) {
        const Descriptor picture(::open(item.picture.c_str(), O_RDONLY | O_CLOEXEC));
        if (!picture.valid())
            return "cannot read the picture " + item.picture.string() + ": " + reason();
        const bool written = writeFile(group.get(), item.name, picture.get(), {});
        made.made(group.get(), item.name, false);
        if (!written)
            return writeProblem(library);
    }
    const std::pair<std::string, std::string> listFiles[] = {{speechFileName, list.language + "\n"},
                                                             {pictureLicencesFileName, list.licences}};
    for (const auto& [name, text] : listFiles) {
        const bool written = writeFile(madeList.get(), name, -1, text);
        made.made(madeList.get(), name, false);
        if (!written)
            return writeProblem(library);
    }
    if (::fsync(group.get()) != 0 || ::fsync(madeList.get()) != 0)
        return writeProblem(library);
    if (renameIntoPlace(folder.get(), making, list.name) != 0)
        return errno == EEXIST || errno == ENOTEMPTY ? existsSentence(library, list.name)
                                                     : writeProblem(library);
    made.keep();
    ::fsync(folder.get());
    return {};
}

} // namespace lumble
