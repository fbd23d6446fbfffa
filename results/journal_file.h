#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumble {

// One player's journal file inside the library's .results folder, on disk.
// Nothing inside the folder is followed as a link; the file is created
// readable and writable by its owner and the folder's group only, whatever the
// umask. Not thread-safe: one thread owns it.
class JournalFile {
public:
    // `folder` is the .results folder (itself possibly a link), `name` the file's name in it.
    JournalFile(std::filesystem::path folder, std::string name);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    enum class Presence { absent, usable, unusable };
    // Looks at the folder and, if it is there, at the file: can rows be added?
    // `problem` says why not when unusable.
    Presence open(std::string& problem);

    // Appends one row (header first into an empty file) and flushes it to the
    // disk. A torn last line left by an earlier cut is cut off first, so it never
    // lands in the middle of the file. Another program appending to the same
    // file waits its turn. Returns the problem, if any.
    std::optional<std::string> append(const std::string& header, const std::string& row);

    std::filesystem::path path() const { return folder_ / name_; }

private:
    std::optional<std::string> openFile(bool create);
    std::optional<std::string> mendTornEnd();
    std::string failure(const std::string& what) const;

    std::filesystem::path folder_;
    std::string name_;
    int folderFd_ = -1;
    int fileFd_ = -1;
    bool checkedWhole_ = false; // the whole file was read once for a torn end
};

} // namespace lumble
