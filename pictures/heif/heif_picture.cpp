#include "pictures/heif/heif_picture.h"

#include "pictures/heif/colour_planes.h"

#include <libheif/heif.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

namespace lumble {

namespace {

// Larger than any phone's photo or panorama, and no more than Qt's own
// allocation limit lets the other formats decode (256 MB at 4 bytes a pixel).
constexpr qint64 maximumPixels = 64LL * 1024 * 1024;
// libheif refuses larger sides while it reads the file, before any pixel.
constexpr int maximumSide = 32768;

QFile& fileOf(void* userdata)
{
    return *static_cast<QFile*>(userdata);
}

// libheif reads through the file the game opened, not by name again. Later
// libheif versions add members for range requests; left empty, they are unused.
heif_reader makeFileReader()
{
    heif_reader reader{};
    reader.reader_api_version = 1;
    reader.get_position = [](void* file) -> int64_t { return fileOf(file).pos(); };
    reader.read = [](void* data, size_t size, void* file) {
        const auto wanted = static_cast<qint64>(size);
        return fileOf(file).read(static_cast<char*>(data), wanted) == wanted ? 0 : 1;
    };
    reader.seek = [](int64_t position, void* file) { return fileOf(file).seek(position) ? 0 : 1; };
    reader.wait_for_file_size = [](int64_t size, void* file) {
        return size <= fileOf(file).size() ? heif_reader_grow_status_size_reached
                                           : heif_reader_grow_status_size_beyond_eof;
    };
    return reader;
}

const heif_reader fileReader = makeFileReader();

// libheif loads its decoder plugins once, under its own lock; every picture has
// a context of its own, and pictures are decoded on the user-interface thread.
void initialiseLibheifOnce()
{
    [[maybe_unused]] static const heif_error initialised = heif_init(nullptr);
}

struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

struct OptionsRelease {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

QImage::Format qtFormatOf(const heif_image_handle& handle)
{
    if (!heif_image_handle_has_alpha_channel(&handle))
        return QImage::Format_RGB32;
    return heif_image_handle_is_premultiplied_alpha(&handle) ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_ARGB32;
}

// The decoded image's red, green, blue and, when it has one, alpha planes.
std::vector<ColourPlane> planesOf(const heif_image& image)
{
    std::vector<ColourPlane> planes;
    for (const heif_channel channel : {heif_channel_R, heif_channel_G, heif_channel_B, heif_channel_Alpha}) {
        int bytesPerLine = 0;
        const uint8_t* samples = heif_image_get_plane_readonly(&image, channel, &bytesPerLine);
        if (samples)
            planes.push_back({samples, bytesPerLine, heif_image_get_bits_per_pixel_range(&image, channel)});
        else if (channel != heif_channel_Alpha)
            return {};
    }
    return planes;
}

// The primary image decoded by libheif and scaled smoothly to `target` pixels.
QImage decodedAt(const heif_image_handle& primary, Size target)
{
    const std::unique_ptr<heif_decoding_options, OptionsRelease> options(heif_decoding_options_alloc());
    options->ignore_transformations = false; // the stored rotation and mirroring stand the photo upright
    heif_image* decoded = nullptr;
    // Plane by plane, as libheif converts colours anyway: asking for interleaved
    // pixels would cost one more full-size copy.
    if (heif_decode_image(&primary, &decoded, heif_colorspace_RGB, heif_chroma_444, options.get()).code !=
        heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);
    const auto planes = planesOf(*image);
    const Size full{heif_image_get_width(image.get(), heif_channel_R),
                    heif_image_get_height(image.get(), heif_channel_R)};
    if (planes.empty() || full.width < 1 || full.height < 1 || target.width < 1 || target.height < 1)
        return {};
    // Shrunk by whole blocks to between one and two times the target, then smoothly to it.
    const int factor = std::max(1, std::min(full.width / target.width, full.height / target.height));
    return shrunkByBlocks(planes, full, factor, qtFormatOf(primary))
        .scaled(target.width, target.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// "avif" for AV1 pictures, by the file's main brand; "heic" for the rest.
QByteArray formatOf(QIODevice& file)
{
    const QByteArray start = file.peek(12);
    const heif_brand2 brand =
        heif_read_main_brand(reinterpret_cast<const uint8_t*>(start.data()), static_cast<int>(start.size()));
    const bool av1 = brand == heif_fourcc_to_brand("avif") || brand == heif_fourcc_to_brand("avis");
    return av1 ? "avif" : "heic";
}

} // namespace

void LibheifPicture::Release::operator()(heif_context* context) const
{
    heif_context_free(context);
}

void LibheifPicture::Release::operator()(const heif_image_handle* handle) const
{
    heif_image_handle_release(handle);
}

bool LibheifDecoder::recognises(QIODevice& file) const
{
    const QByteArray start = file.peek(12);
    return start.size() == 12 && heif_check_filetype(reinterpret_cast<const uint8_t*>(start.data()),
                                                     static_cast<int>(start.size())) != heif_filetype_no;
}

std::unique_ptr<HeifPicture> LibheifDecoder::open(std::unique_ptr<QFile> file) const
{
    initialiseLibheifOnce();
    QByteArray format = formatOf(*file);
    LibheifPicture::Context context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), maximumSide);
    if (heif_context_read_from_reader(context.get(), &fileReader, file.get(), nullptr).code != heif_error_Ok)
        return nullptr;
    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
        return nullptr;
    LibheifPicture::Handle handle(primary);
    const qint64 width = heif_image_handle_get_width(primary);
    const qint64 height = heif_image_handle_get_height(primary);
    if (width < 1 || height < 1 || width * height > maximumPixels)
        return nullptr;
    return std::unique_ptr<HeifPicture>(
        new LibheifPicture(std::move(file), std::move(format), std::move(context), std::move(handle)));
}

LibheifPicture::LibheifPicture(std::unique_ptr<QFile> file, QByteArray format, Context context,
                               Handle primary)
    : file_(std::move(file)), format_(std::move(format)), context_(std::move(context)),
      primary_(std::move(primary))
{
}

Size LibheifPicture::size() const
{
    return {heif_image_handle_get_width(primary_.get()), heif_image_handle_get_height(primary_.get())};
}

QImage LibheifPicture::render(Size target) const
{
    QImage shown = decodedAt(*primary_, target);
    // The decoders' threads free their full-size frames into malloc arenas of
    // their own, which keep them; handing them back now keeps a game of twenty
    // photos to the memory of one.
    malloc_trim(0);
    return shown;
}

} // namespace lumble
