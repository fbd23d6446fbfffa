/*
 * Writes the benchmarks' input photos: a synthetic photo-like image saved through Qt, and HEIC or
 * AVIF files made from one by the external heif-enc encoder. Any failure to write throws
 * std::runtime_error naming the path.
 */
#include "bench/bench_inputs.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace lumble::bench {

void writePhoto(const QString& path, int width, int height, const char* format)
{
    QImage photo(width, height, QImage::Format_RGB32);
    // A fixed seed, so every call with the same size writes the same pixels and runs compare.
    std::mt19937 noise(42);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Red rises across the image and green down it, blue steps in bands that give edges;
            // the clamps keep the added noise within 0 to 255.
            const int red = 60 + 150 * x / width + grain(noise);
            const int green = 90 + 120 * y / height + grain(noise);
            const int blue = 140 + ((x / 97 + y / 61) % 7) * 12 + grain(noise);
            row[x] = qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
        }
    }
    // 90 is the quality passed to lossy formats such as JPEG.
    if (!photo.save(path, format, 90))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeHeifPhoto(const QString& path, int width, int height)
{
    // The intermediate PNG lives in a temporary folder that is removed when this function returns.
    QTemporaryDir folder;
    const QString png = folder.filePath("photo.png");
    writePhoto(png, width, height, "PNG");
    QProcess encoder;
    // Files about as large as a phone's 12-megapixel photos (2 to 3 MB); AV1 at
    // its fastest setting, minutes less to make and the same work to decode.
    const bool avif = path.endsWith(".avif");
    QStringList arguments{"--quality", avif ? "80" : "50", png, "--output", path};
    if (avif)
        arguments << "-p"
                  << "speed=9";
    encoder.start("heif-enc", arguments);
    // waitForFinished(-1) waits with no time limit; a crash and a nonzero exit code both count as
    // failure.
    if (!encoder.waitForFinished(-1) || encoder.exitStatus() != QProcess::NormalExit ||
        encoder.exitCode() != 0)
        throw std::runtime_error("heif-enc cannot write " + path.toStdString());
}

} // namespace lumble::bench
