#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace lumble::testing {

// `pictures` encoded by libheif's own heif-enc into one file, the first of them
// primary: HEVC when `extension` is "heic", AV1 when it is "avif".
std::string heifBytes(const std::vector<QImage>& pictures, const char* extension);

// A picture of four quadrants: red top left, green top right, blue bottom left,
// white bottom right, so that any turn or mirror shows.
QImage quadrants(int width, int height);

// The property a camera stores to have its photo turned or mirrored for showing.
enum class Transformation {
    turnQuarterAnticlockwise, // irot 1
    turnHalf,                 // irot 2
    turnQuarterClockwise,     // irot 3
    mirrorLeftToRight,        // imir, axis 1 in libheif's reading
};

// The file with the transformation added to its primary image, as a camera writes it.
std::string withTransformation(std::string heif, Transformation transformation);

// The file with every image's size property claiming `width` × `height`.
std::string withClaimedSize(std::string heif, std::uint32_t width, std::uint32_t height);

// The file with its last image made the primary one.
std::string withLastImagePrimary(std::string heif);

} // namespace lumble::testing
