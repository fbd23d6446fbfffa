#pragma once

#include "platform/folder_lister.h"
#include "platform/text_file_reader.h"

#include <map>
#include <set>

namespace lumble::testing {

// Folders held in memory, for tests of the game rather than of the disk: a
// fuzz run plays thousands of games a second, far more than a library on disk
// would allow. Entries list in byte order of their names, which is the disk
// lister's order for the plain names the tests use.
class InMemoryLister : public FolderLister {
public:
    // Creates the folder and its parents.
    void addFolder(const std::filesystem::path& folder);
    // Creates the file and its parent folders.
    void addFile(const std::filesystem::path& file) { addFile(file.parent_path(), file.filename().string()); }
    // A file whose name is any bytes, as a file system may hold.
    void addFile(const std::filesystem::path& folder, const std::string& rawName);
    // Removes the entry and everything below it.
    void remove(const std::filesystem::path& entry);

    FolderListing list(const std::filesystem::path& folder) const override;

private:
    void addEntry(const std::filesystem::path& folder, const std::string& rawName);

    std::map<std::filesystem::path, std::vector<FolderEntry>> folders_;
    std::set<std::filesystem::path> files_;
};

// Text files held in memory as their lines; a file not held cannot be opened.
class InMemoryReader : public TextFileReader {
public:
    std::map<std::filesystem::path, std::vector<std::string>> files;

    std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) const override;
};

} // namespace lumble::testing
