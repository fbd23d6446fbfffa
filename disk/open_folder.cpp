/*
 * Reaches library files through folders held open as descriptors, so each name is looked up in a
 * known folder rather than along a path. Every name first passes refusedName, and then an *at call
 * runs on the folder's descriptor. Opens by name add O_NOFOLLOW, and file() keeps a descriptor
 * only once fstat shows it regular. Renames, copies and removals stay among one folder's names.
 */
#include "disk/open_folder.h"

#include "text/plain_name.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace lumble {

namespace {

// O_DIRECTORY makes the open fail with ENOTDIR on anything but a folder.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// No waiting on a FIFO, no terminal made ours, whatever lies there.
constexpr int guardFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool refusedName(std::string_view name)
{
    if (isPlainName(name))
        return false;
    errno = EINVAL;
    return true;
}

// `fd` when it is a regular file, made blocking again for what follows; else closed.
int keptIfRegular(int fd, int flags)
{
    struct stat facts {};
    // An fd below 0 passes through untouched, with errno from the open. F_SETFL keeps only the
    // O_APPEND bit of `flags`, which clears the O_NONBLOCK the open needed: for O_RDWR | O_APPEND,
    // only O_APPEND stays set.
    if (fd >= 0 && (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode) ||
                    ::fcntl(fd, F_SETFL, flags & O_APPEND) != 0)) {
        const int why = S_ISDIR(facts.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

} // namespace

int openRegularFile(const std::filesystem::path& path)
{
    return keptIfRegular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), O_RDONLY);
}

std::optional<OpenFolder> OpenFolder::openAt(int at, const char* name, int flags)
{
    // `flags` is 0 for a path given by the caller and O_NOFOLLOW for a name in a held folder.
    int fd = ::openat(at, name, folderFlags | flags);
    // A folder the user may pass through but not list (a drop box) is still a way to its files.
    if (fd < 0 && errno == EACCES)
        fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC | flags);
    if (fd < 0)
        return std::nullopt;
    return OpenFolder(FileHandle(fd));
}

std::optional<OpenFolder> OpenFolder::open(const std::filesystem::path& path)
{
    return openAt(AT_FDCWD, path.c_str(), 0);
}

std::optional<OpenFolder> OpenFolder::folder(std::string_view name) const
{
    if (refusedName(name))
        return std::nullopt;
    // A link named `name` fails here rather than leading out of this folder.
    return openAt(fd(), std::string(name).c_str(), O_NOFOLLOW);
}

std::optional<OpenFolder> OpenFolder::madeFolder(std::string_view name, mode_t mode) const
{
    if (refusedName(name))
        return std::nullopt;
    // EEXIST is tolerated, and folder() then fails if what exists is a file or a link.
    if (::mkdirat(fd(), std::string(name).c_str(), mode) != 0 && errno != EEXIST)
        return std::nullopt;
    return folder(name);
}

FileHandle OpenFolder::file(std::string_view name, int flags) const
{
    if (refusedName(name))
        return FileHandle();
    // guardFlags keeps the open from waiting or following a link whatever `flags` asks, and
    // keptIfRegular then drops O_NONBLOCK again.
    return FileHandle(keptIfRegular(::openat(fd(), std::string(name).c_str(), flags | guardFlags), flags));
}

FileHandle OpenFolder::newFile(std::string_view name, mode_t mode, int flags) const
{
    if (refusedName(name))
        return FileHandle();
    // O_EXCL fails on any existing entry, a link included, so the file returned is always the one
    // made here.
    return FileHandle(
        ::openat(fd(), std::string(name).c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
}

std::optional<std::vector<std::string>> OpenFolder::names() const
{
    // The listing gets a fresh descriptor: fdopendir takes it over and closedir closes it, leaving
    // fd_ open.
    const int listing = ::openat(fd(), ".", folderFlags);
    DIR* const folder = listing < 0 ? nullptr : ::fdopendir(listing);
    if (folder == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return std::nullopt;
    }
    std::vector<std::string> found;
    // readdir returns null both at the end and on failure, and only errno set to 0 beforehand
    // tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            found.emplace_back(name);
    }
    const int failure = errno;
    ::closedir(folder);
    errno = failure;
    if (failure != 0)
        return std::nullopt;
    return found;
}

bool OpenFolder::renameFree(std::string_view from, std::string_view to) const
{
    if (refusedName(from) || refusedName(to))
        return false;
    const std::string fromName(from);
    const std::string toName(to);
    if (::renameat2(fd(), fromName.c_str(), fd(), toName.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the file system lacks the no-replace flag; any other errno is a real
    // failure.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace flag (some shares): look first.
    struct stat facts {};
    // With AT_SYMLINK_NOFOLLOW, a link at `to`, even a broken one, counts as taken.
    if (::fstatat(fd(), toName.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fd(), fromName.c_str(), fd(), toName.c_str()) == 0;
}

bool OpenFolder::replace(std::string_view from, std::string_view to) const
{
    if (refusedName(from) || refusedName(to))
        return false;
    const std::string fromName(from);
    const std::string toName(to);
    return ::renameat(fd(), fromName.c_str(), fd(), toName.c_str()) == 0;
}

bool OpenFolder::exchange(std::string_view one, std::string_view other) const
{
    if (refusedName(one) || refusedName(other))
        return false;
    const std::string oneName(one);
    const std::string otherName(other);
    return ::renameat2(fd(), oneName.c_str(), fd(), otherName.c_str(), RENAME_EXCHANGE) == 0;
}

bool OpenFolder::removeAll(std::string_view name) const
{
    if (refusedName(name))
        return false;
    const std::string file(name);
    struct stat facts {};
    if (::fstatat(fd(), file.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    // A file or a link is unlinked itself, so a link to a folder is never entered.
    if (!S_ISDIR(facts.st_mode))
        return ::unlinkat(fd(), file.c_str(), 0) == 0;
    const auto inner = folder(name);
    const auto innerNames = inner ? inner->names() : std::nullopt;
    if (!innerNames)
        return false;
    for (const auto& innerName : *innerNames) {
        // Each inner entry is removed through its own held folder; the first failure stops the
        // walk, and what was removed stays removed.
        if (!inner->removeAll(innerName))
            return false;
    }
    return ::unlinkat(fd(), file.c_str(), AT_REMOVEDIR) == 0;
}

bool OpenFolder::copyFile(const OpenFolder& from, std::string_view name, std::string_view as) const
{
    const FileHandle source = from.file(name);
    if (!source)
        return false;
    const FileHandle copy = newFile(as, 0644);
    if (!copy)
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        // At the end of the source, fsync makes the copy durable before success is reported.
        if (got == 0)
            return ::fsync(copy.get()) == 0;
        if (!writeAll(copy.get(), std::string_view(buffer, static_cast<std::size_t>(got))))
            return false;
    }
}

bool OpenFolder::writeFile(std::string_view name, std::string_view text) const
{
    const FileHandle file = newFile(name, 0644);
    return file && writeAll(file.get(), text) && ::fsync(file.get()) == 0;
}

bool OpenFolder::flush() const
{
    return ::fsync(fd()) == 0;
}

} // namespace lumble
