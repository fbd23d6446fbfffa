#include "system/program_folder.h"

namespace lumble {

std::filesystem::path programFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc (a bare chroot), the working folder is the best guess left.
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

} // namespace lumble
