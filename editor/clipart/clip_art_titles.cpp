/*
 * Reads the title and author from the metadata of every SVG beneath a folder and keeps the result
 * in a cache file. The cache is keyed by the folder and by the modification time of the package's
 * file list. cachedClipArtTitles builds the key and returns the cache's drawings when its key line
 * matches. Otherwise it scans the folder with readClipArtTitles and rewrites the cache through a
 * partial file. Without a key, as when the file list is missing, it returns no drawings and leaves
 * the cache alone.
 */
#include "editor/clipart/clip_art_titles.h"

#include <QFile>
#include <QXmlStreamReader>

#include <fstream>
#include <set>
#include <sstream>

namespace lumble {

namespace {

constexpr QStringView dublinCore = u"http://purl.org/dc/elements/1.1/";

// The drawing's own dc:title and its creator's, within its metadata only:
// the drawing itself can be megabytes of paths.
ClipArt titleOf(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty title, which the caller skips.
    ClipArt drawing;
    QFile svg(QString::fromStdString(file.string()));
    if (!svg.open(QIODevice::ReadOnly))
        return drawing;
    QXmlStreamReader reader(&svg);
    bool inCreator = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Stopping at the end of the metadata means the drawing's paths are never parsed.
        if (reader.isEndElement() && reader.name() == u"metadata")
            break;
        if (!reader.isStartElement() || reader.namespaceUri() != dublinCore)
            continue;
        // From the first creator element on, every title counts as the author's; only the first
        // title of each kind is kept.
        if (reader.name() == u"creator") {
            inCreator = true;
        } else if (reader.name() == u"title") {
            auto& field = inCreator ? drawing.author : drawing.title;
            if (field.empty())
                field =
                    reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified().toStdString();
        }
    }
    return drawing;
}

std::string keyOf(const std::filesystem::path& folder, const std::filesystem::path& packageFiles)
{
    std::error_code error;
    // The file list's time changes with the package, so a cache made from older drawings no longer
    // matches its key.
    const auto date = std::filesystem::last_write_time(packageFiles, error);
    if (error)
        return {};
    return "openclipart-svg titles of " + folder.string() + " as of " +
           std::to_string(date.time_since_epoch().count());
}

std::string textOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const std::filesystem::path& cache, const std::string& text)
{
    std::error_code error;
    // A failure here surfaces when the write below cannot open its file, and the old cache then
    // stays as it was.
    std::filesystem::create_directories(cache.parent_path(), error);
    auto partial = cache;
    partial += ".partial";
    {
        // The text goes to a .partial file that is then renamed over the cache, so an interrupted
        // write never leaves a truncated file under the real name.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return;
    }
    std::filesystem::rename(partial, cache, error);
}

} // namespace

std::vector<ClipArt> readClipArtTitles(const std::filesystem::path& folder)
{
    std::vector<ClipArt> drawings;
    std::set<std::string> names;
    std::error_code error;
    // An error while walking the folders ends the scan with the drawings found so far.
    for (std::filesystem::recursive_directory_iterator file(folder, error), end; !error && file != end;
         file.increment(error)) {
        // Links and non-SVG files are skipped. So is any file whose name was already seen in
        // another folder, which means the first one the walk meets is kept.
        if (!file->is_regular_file(error) || file->is_symlink(error) || file->path().extension() != ".svg" ||
            !names.insert(file->path().filename().string()).second)
            continue;
        auto drawing = titleOf(file->path());
        // Drawings without a title are left out, since the index finds drawings only by title.
        if (drawing.title.empty())
            continue;
        drawing.file = file->path().lexically_relative(folder).string();
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

std::vector<ClipArt> cachedClipArtTitles(const std::filesystem::path& folder,
                                         const std::filesystem::path& packageFiles,
                                         const std::filesystem::path& cache)
{
    const auto key = keyOf(folder, packageFiles);
    if (key.empty())
        return {};
    if (auto cached = readClipArtCache(textOf(cache), key))
        return *std::move(cached);
    auto drawings = readClipArtTitles(folder);
    write(cache, clipArtCacheText(key, drawings));
    return drawings;
}

} // namespace lumble
