// Preloaded into lumble (LD_PRELOAD) to stand for a share that stops
// answering: every look at a path beneath LUMBLE_HANG_PATH (listing it, or
// asking about an entry of it) blocks for good, after touching the file
// LUMBLE_HANG_SEEN so that the test knows a thread is stuck there.
//
// No system header that declares these functions is included: their own
// declarations differ in exception specifications between releases, and the
// shim only passes the arguments through.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void blockIfHung(const char* path)
{
    const char* const hung = std::getenv("LUMBLE_HANG_PATH");
    if (path == nullptr || hung == nullptr || std::strncmp(path, hung, std::strlen(hung)) != 0)
        return;
    if (const char* const seen = std::getenv("LUMBLE_HANG_SEEN"))
        if (std::FILE* file = std::fopen(seen, "w"))
            std::fclose(file);
    while (true)
        pause();
}

template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

#define LUMBLE_PASS_THROUGH(name, signature, call)                                                           \
    extern "C" __attribute__((visibility("default"))) int name signature                                     \
    {                                                                                                        \
        blockIfHung(path);                                                                                   \
        static const auto real = next<int(*) signature>(#name);                                              \
        return real call;                                                                                    \
    }

LUMBLE_PASS_THROUGH(stat, (const char* path, void* info), (path, info))
LUMBLE_PASS_THROUGH(stat64, (const char* path, void* info), (path, info))
LUMBLE_PASS_THROUGH(lstat, (const char* path, void* info), (path, info))
LUMBLE_PASS_THROUGH(lstat64, (const char* path, void* info), (path, info))
LUMBLE_PASS_THROUGH(fstatat, (int folder, const char* path, void* info, int flags),
                    (folder, path, info, flags))
LUMBLE_PASS_THROUGH(fstatat64, (int folder, const char* path, void* info, int flags),
                    (folder, path, info, flags))
LUMBLE_PASS_THROUGH(statx, (int folder, const char* path, int flags, unsigned mask, void* info),
                    (folder, path, flags, mask, info))

extern "C" __attribute__((visibility("default"))) void* opendir(const char* path)
{
    blockIfHung(path);
    static const auto real = next<void* (*)(const char*)>("opendir");
    return real(path);
}
