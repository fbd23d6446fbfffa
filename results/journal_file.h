#pragma once

#include "disk/open_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lumble {

// One player's journal file inside the library's .results folder, on disk.
// Nothing inside the folder is followed as a link, and a file another user
// owns is not written. The file is made so that its owner reads and writes it,
// its group may only read it, and others get nothing, whatever the umask; a
// default ACL on the folder decides who that group and any teacher are. Not
// thread-safe: one thread owns it.
class JournalFile {
public:
    // `folder` is the .results folder (itself possibly a link), `name` the file's name in it.
    JournalFile(std::filesystem::path folder, std::string name);

    enum class Presence { absent, usable, unusable };
    // Looks at the folder and, if it is there, at the file: can rows be added?
    // `problem` says why not when unusable.
    Presence open(std::string& problem);

    // Appends one row (header first into an empty file) in one write and
    // flushes it to the disk. Another program appending to the same file waits
    // its turn. Only what follows the file's last line end can be a torn row: a
    // whole row there is ended and kept, anything else is cut, and nothing is
    // cut when the file cannot be locked. Returns the problem, if any.
    std::optional<std::string> append(const std::string& header, const std::string& row);

    std::filesystem::path path() const { return folderPath_ / name_; }

private:
    std::optional<std::string> openFile();
    std::optional<std::string> endOfTornTail(const std::string& header, bool locked, std::string& lineEnd);
    std::string failure(const std::string& what) const;

    std::filesystem::path folderPath_;
    std::string name_;
    std::optional<OpenFolder> folder_;
    FileHandle file_;
};

} // namespace lumble
