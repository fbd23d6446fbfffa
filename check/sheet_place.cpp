#include "check/sheet_place.h"

#include <fstream>

namespace lumble {

namespace {

bool isBelow(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const auto relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

bool liesWithin(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code error;
    const auto absoluteFile = std::filesystem::absolute(file, error).lexically_normal();
    const auto absoluteFolder = std::filesystem::absolute(folder, error).lexically_normal();
    if (isBelow(absoluteFile, absoluteFolder))
        return true;
    // Links resolved: a sheet named through a link into the library, or a library reached through one.
    const auto realFile = std::filesystem::weakly_canonical(absoluteFile, error);
    const auto realFolder = error ? realFile : std::filesystem::weakly_canonical(absoluteFolder, error);
    // Where that cannot be told, the answer is the safe one.
    return error || isBelow(realFile, realFolder);
}

bool writeSheet(const std::filesystem::path& file, const std::string& page)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(page.data(), static_cast<std::streamsize>(page.size()));
    out.close();
    return !out.fail();
}

} // namespace lumble
