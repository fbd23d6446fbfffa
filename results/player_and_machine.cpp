/*
 * Looks up the login and host names, each replaced by a fixed word when the system gives none.
 */
#include "results/player_and_machine.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace lumble {

std::string loginName()
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    return "player";
}

std::string hostName()
{
    char name[256] = {};
    // One byte less than the zeroed buffer keeps a terminator even when the name is cut short.
    if (gethostname(name, sizeof name - 1) == 0 && name[0] != '\0')
        return name;
    return "machine";
}

} // namespace lumble
