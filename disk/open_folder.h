#pragma once

#include "disk/file_handle.h"

#include <fcntl.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumble {

// Opens `path` for reading if it is a regular file: whatever the path turns out
// to be, opening it neither waits (a FIFO without a writer) nor makes a
// terminal ours. For paths the program found by listing the library itself.
// A descriptor for the caller to close, or -1 with errno set.
int openRegularFile(const std::filesystem::path& path);

// A folder of the library, held open. Every name reached through it must be one
// plain name, is looked up in this folder, and is never followed as a link, so
// whatever is reached lies beneath it, however names change meanwhile. This is
// how a name read from a file becomes a file. Failures leave errno set (EINVAL
// for a name that is not plain, ELOOP for a link).
class OpenFolder {
public:
    // The folder at `path`, which may itself lie behind links (a library on a share).
    static std::optional<OpenFolder> open(const std::filesystem::path& path);

    // The folder `name` in this one.
    std::optional<OpenFolder> folder(std::string_view name) const;
    // The folder `name`, made with `mode` first when it is absent.
    std::optional<OpenFolder> madeFolder(std::string_view name, mode_t mode) const;
    // The regular file `name`, opened with `flags` (O_RDONLY, O_RDWR | O_APPEND...).
    FileHandle file(std::string_view name, int flags = O_RDONLY) const;
    // A file `name` made now, never one that was there before (EEXIST).
    FileHandle newFile(std::string_view name, mode_t mode, int flags = O_WRONLY) const;
    // Every name in the folder, hidden ones too, in no order; nothing when it cannot be listed.
    std::optional<std::vector<std::string>> names() const;
    // Gives `from` the name `to`, which must be free: nothing is replaced.
    bool renameFree(std::string_view from, std::string_view to) const;
    // Gives `from` the name `to` in one step, replacing the file or link `to` was, never a folder.
    bool replace(std::string_view from, std::string_view to) const;
    // Swaps the names of `one` and `other` in one step; fails with EINVAL where the file system cannot.
    bool exchange(std::string_view one, std::string_view other) const;
    // Removes `name` and, for a folder, everything in it; links are removed, not followed.
    bool removeAll(std::string_view name) const;
    // Copies the regular file `name` of `from` to a new file `as` here, flushed to the disk.
    bool copyFile(const OpenFolder& from, std::string_view name, std::string_view as) const;
    bool copyFile(const OpenFolder& from, std::string_view name) const { return copyFile(from, name, name); }
    // A new file `name` holding `text`, flushed to the disk.
    bool writeFile(std::string_view name, std::string_view text) const;
    // Flushes the folder's own entries (names made, renamed or removed) to the disk.
    bool flush() const;

    int fd() const { return fd_.get(); }

private:
    explicit OpenFolder(FileHandle fd) : fd_(std::move(fd)) {}
    static std::optional<OpenFolder> openAt(int at, const char* name, int flags);

    FileHandle fd_;
};

} // namespace lumble
