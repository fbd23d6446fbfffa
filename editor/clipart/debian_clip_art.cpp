#include "editor/clipart/debian_clip_art.h"

#include "editor/clipart/clip_art_titles.h"

#include <QFile>
#include <QStandardPaths>

namespace lumble {

void addDebianClipArt(PictureFinder& pictures, const std::vector<EmojiAnnotation>& english)
{
    if (!std::filesystem::is_directory(debianClipArt))
        return;
    const auto cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const std::filesystem::path file = QFile::encodeName(cache + "/lumble/clipart-titles.tsv").toStdString();
    pictures.addClipArt(ClipArtIndex(cachedClipArtTitles(debianClipArt, debianClipArtFiles, file)),
                        debianClipArt, english);
}

} // namespace lumble
