// Any bytes go through the entry the game opens every word item with: a
// picture or nothing, never a crash or a leak, and a picture rendered is
// always the size asked.
#include "fuzz/require.h"
#include "pictures/qt_image.h"
#include "pictures/word_picture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lumble::fuzzing::require;

// The game opens word items by path: one file in memory, rewritten for every input.
int wordItemFile()
{
    static const int file = memfd_create("word item", MFD_CLOEXEC);
    require(file >= 0);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int file = wordItemFile();
    require(ftruncate(file, 0) == 0);
    require(pwrite(file, data, size, 0) == static_cast<ssize_t>(size));
    const std::string path = "/proc/self/fd/" + std::to_string(file);
    auto picture = lumble::WordPicture::open({path, "photo.jpg", true}, PLUGIN_FOLDER);
    if (!picture)
        return 0;
    const lumble::Size full = picture->size();
    require(full.width >= 1 && full.height >= 1);
    // A small well keeps each run about decoding, not scaling.
    const lumble::Size shown{std::min(full.width, 160), std::min(full.height, 120)};
    const QImage image = lumble::toQImage(picture->render(shown, 1.0));
    if (!image.isNull())
        require(image.size() == QSize(shown.width, shown.height) && image.depth() == 32);
    return 0;
}
