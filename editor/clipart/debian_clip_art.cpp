/*
 * Adds Debian's clip art to a picture finder when the package's folder exists, with titles cached
 * under the user's generic cache folder. For a language other than English it also passes CLDR's
 * English emoji names; for English the list is empty, sparing a second read of CLDR.
 */
#include "editor/clipart/debian_clip_art.h"

#include "editor/cldr/cldr_annotations.h"
#include "editor/clipart/clip_art_titles.h"
#include "speech/language_tag.h"

#include <QFile>
#include <QStandardPaths>

namespace lumble {

void addDebianClipArt(PictureFinder& pictures, std::string_view language)
{
    if (!std::filesystem::is_directory(debianClipArt))
        return;
    const auto english = primaryLanguage(language) == "en" ? std::vector<EmojiAnnotation>{}
                                                           : readEmojiAnnotations(debianCldr, "en");
    const auto cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const std::filesystem::path file = QFile::encodeName(cache + "/lumble/clipart-titles.tsv").toStdString();
    pictures.addClipArt(ClipArtIndex(cachedClipArtTitles(debianClipArt, debianClipArtFiles, file)),
                        debianClipArt, english);
}

} // namespace lumble
