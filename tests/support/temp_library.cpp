/*
 * Creates a uniquely named temporary folder for tests to fill with folders and files, then removes
 * the whole tree. Free helpers read a file's bytes and a folder's sorted names back for checks.
 */
#include "support/temp_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lumble::testing {

TempLibrary::TempLibrary()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the string must be writable and afterwards
    // holds the created folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumble-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
}

TempLibrary::~TempLibrary()
{
    // Every filesystem call below takes this error code, so the destructor never throws and each
    // failure is passed over.
    std::error_code ignored;
    // Tests may take read permission away; give it back so the folder can go.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Symlinks are skipped so that permissions change only on folders inside the library,
        // never on a link's target elsewhere.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path TempLibrary::addFolder(const std::filesystem::path& relative)
{
    const auto path = root_ / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path TempLibrary::addFile(const std::filesystem::path& relative, std::string_view contents)
{
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the bytes exactly, with no newline translation, and an existing file is
    // truncated.
    std::ofstream out(path, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Without an error code this iterator throws when the folder cannot be opened, and it never
    // yields "." or "..".
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The iterator gives no fixed order, so names are sorted to compare against fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lumble::testing
