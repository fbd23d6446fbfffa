// Word advance's picture path against the decoders' own floor, on 24-megapixel
// JPEG and PNG photos and on 12-megapixel HEIC and AVIF ones, as phones take them.
#include "bench/bench_inputs.h"
#include "bench/libheif_floor.h"
#include "layout/page_layouts.h"
#include "pictures/word_picture.h"
#include "platform/control_design.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Shared by every benchmark, so each format's photo is written once per program run; QTemporaryDir
// removes it when the program exits.
QTemporaryDir folder;

bool isHeif(const char* format)
{
    return QString(format) == "heic" || QString(format) == "avif";
}

// HEIC and AVIF get 4000 x 3000, which is 12 megapixels; JPEG and PNG get 6000 x 4000, which is 24
// megapixels.
lumble::Size photoSize(const char* format)
{
    return isHeif(format) ? lumble::Size{4000, 3000} : lumble::Size{6000, 4000};
}

// Writes the photo only on the first request for a format and returns the existing path after
// that; every benchmark asks before its timed loop, so writing is never measured.
QString photo(const char* format)
{
    const QString path = folder.filePath(QString("photo.") + format);
    const auto size = photoSize(format);
    if (QFile::exists(path))
        return path;
    if (isHeif(format))
        lumble::bench::writeHeifPhoto(path, size.width, size.height);
    else
        lumble::bench::writePhoto(path, size.width, size.height, format);
    return path;
}

// What the word page shows a photo of this format at.
lumble::Size displaySize(const char* format)
{
    // Uses the whole panel as the page's area and the photo's own size; the WordDisplay size that
    // comes back is the size the picture is drawn at.
    const auto layout = lumble::wordPageLayout(
        {{0, 0, lumble::panelSize.width, lumble::panelSize.height}, photoSize(format), 1000, 1000, 1000});
    return {layout.WordDisplay.width, layout.WordDisplay.height};
}

void wordPicture(benchmark::State& state, const char* format, qreal devicePixelRatio)
{
    const lumble::FolderEntry item{photo(format).toStdString(), "photo", true};
    for (auto _ : state) {
        // Opening, layout and rendering all sit inside the loop, so each iteration pays for
        // opening the file, laying out the page and rendering.
        auto picture = lumble::WordPicture::open(item, PLUGIN_FOLDER);
        benchmark::DoNotOptimize(picture->render(displaySize(format), devicePixelRatio));
    }
}

void naiveDecodeThenScale(benchmark::State& state, const char* format)
{
    const QString path = photo(format);
    const auto size = displaySize(format);
    for (auto _ : state) {
        QImageReader reader(path);
        // Zero turns off QImageReader's allocation limit, so no photo is refused for its size.
        reader.setAllocationLimit(0);
        // Decodes at full size, then smooth-scales to the display size without keeping the aspect
        // ratio: the simple route the JPEG path is set against.
        benchmark::DoNotOptimize(
            reader.read().scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void plainDecode(benchmark::State& state, const char* format)
{
    const QString path = photo(format);
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        benchmark::DoNotOptimize(reader.read());
    }
}

void libheifDecode(benchmark::State& state, const char* format)
{
    // Converted once, outside the loop, so the UTF-8 conversion is not timed and constData stays
    // valid throughout.
    const QByteArray path = photo(format).toUtf8();
    for (auto _ : state)
        lumble::bench::decodeWithLibheif(path.constData());
}

// Each format pairs the game's path with a floor: decode-then-scale for JPEG, a bare Qt decode for
// PNG, and libheif for HEIC and AVIF.
BENCHMARK_CAPTURE(wordPicture, jpeg, "jpg", 1.0)->Unit(benchmark::kMillisecond);
// A screen of two device pixels to each of the layout's: 1400 x 934 pixels shown.
BENCHMARK_CAPTURE(wordPicture, jpeg_ratio_2, "jpg", 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(naiveDecodeThenScale, jpeg, "jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordPicture, png, "png", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainDecode, png, "png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordPicture, heic, "heic", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libheifDecode, heic, "heic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordPicture, avif, "avif", 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libheifDecode, avif, "avif")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication exists, so Qt starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The script times djpeg on the same photo.
    if (qEnvironmentVariableIsSet("LUMBLE_BENCH_KEEP"))
        QFile::copy(photo("jpg"), qEnvironmentVariable("LUMBLE_BENCH_KEEP"));
    return 0;
}
