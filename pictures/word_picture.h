#pragma once

#include "pictures/heif_decoder.h"
#include "platform/picture_source.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <memory>
#include <utility>

namespace lumble {

// One word item's picture: its size read from the file's header, then decoded
// straight to the size the word page shows it at. Decoding at that size, and not
// at the photo's full size, keeps a 50-megapixel photo quick and memory small.
class WordPicture : public Picture {
public:
    // Nothing when the entry is not a regular file that Qt, or for HEIF and
    // AVIF the decoder's plugin in `pluginFolder`, can read as a picture.
    static std::unique_ptr<WordPicture> open(const FolderEntry& item,
                                             const std::filesystem::path& pluginFolder);

    Size size() const override { return size_; }
    // The file's format as Qt's readers name it: "png", "jpeg", "svg", ...,
    // and "heic" or "avif".
    QByteArray format() { return heif_ ? heif_->format() : reader_.format(); }
    Image render(Size target, double devicePixelRatio) override;

private:
    WordPicture(std::unique_ptr<QFile> file, Size size);
    explicit WordPicture(std::unique_ptr<HeifPicture> heif);
    QImage renderWithQt(Size pixels);

    std::unique_ptr<QFile> file_;
    QImageReader reader_;
    Size size_;
    std::unique_ptr<HeifPicture> heif_; // read by the HEIF decoder instead of Qt when set
};

// Word items opened by Qt's image readers, and HEIF and AVIF by the decoder's
// plugin in `pluginFolder` (the program's own).
class QtPictureSource : public PictureSource {
public:
    explicit QtPictureSource(std::filesystem::path pluginFolder) : pluginFolder_(std::move(pluginFolder)) {}
    std::unique_ptr<Picture> open(const FolderEntry& item) const override
    {
        return WordPicture::open(item, pluginFolder_);
    }

private:
    std::filesystem::path pluginFolder_;
};

// The neutral picture shown for a word item that is not a picture.
QImage placeholderPicture(Size size);

} // namespace lumble
