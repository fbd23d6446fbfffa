// HEIF and AVIF word items, made by heif-enc at run time, through the same
// entry the game opens every word item with.
#include "pictures/qt_image.h"
#include "pictures/word_picture.h"
#include "qt/heif_bytes.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

namespace lumble::testing {
namespace {

// Half size is 60 × 40, so expectQuadrants samples (15, 10), (45, 10), (15, 30) and (45, 30), well
// inside each quadrant.
constexpr int width = 120;
constexpr int height = 80;

struct Quadrants {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

// Lossy coding blurs the colours a little, never from one quadrant's to another's.
bool near(QColor shown, QColor wanted)
{
    // Any two of red, green, blue and white differ by 255 in some channel, so a tolerance under 48
    // cannot mistake one for another.
    return std::abs(shown.red() - wanted.red()) < 48 && std::abs(shown.green() - wanted.green()) < 48 &&
           std::abs(shown.blue() - wanted.blue()) < 48;
}

// Samples only the centre of each quadrant, away from the borders between colours.
void expectQuadrants(const QImage& shown, const Quadrants& wanted, const std::string& what)
{
    const int w = shown.width();
    const int h = shown.height();
    const std::pair<QPoint, QColor> centres[] = {{{w / 4, h / 4}, wanted.topLeft},
                                                 {{3 * w / 4, h / 4}, wanted.topRight},
                                                 {{w / 4, 3 * h / 4}, wanted.bottomLeft},
                                                 {{3 * w / 4, 3 * h / 4}, wanted.bottomRight}};
    for (const auto& [centre, colour] : centres)
        EXPECT_TRUE(near(shown.pixelColor(centre), colour))
            << what << ": at " << centre.x() << "," << centre.y() << " "
            << shown.pixelColor(centre).name().toStdString() << ", wanted " << colour.name().toStdString();
}

// The order in which quadrants() fills them: top left, top right, bottom left, bottom right.
const Quadrants asDrawn{Qt::red, Qt::green, Qt::blue, Qt::white};

// Opens a file holding `bytes` as the game does and renders it at half its size,
// `ratio` image pixels to each; a null image for a placeholder.
QImage shownAt(TempLibrary& folder, const std::string& name, const std::string& bytes, Size* size = nullptr,
               qreal ratio = 1.0)
{
    const FolderEntry item{folder.addFile(name, bytes), name, true};
    // A null result means the game shows a placeholder, so shownAt returns a null image.
    auto picture = WordPicture::open(item, PLUGIN_FOLDER);
    if (!picture)
        return {};
    // The picture's full size, before halving.
    if (size)
        *size = picture->size();
    // With ratio 2 the render is expected at twice the requested size, e.g. 120 × 80 for a request
    // of 60 × 40.
    return toQImage(picture->render({picture->size().width / 2, picture->size().height / 2}, ratio));
}

TEST(HeifPicture, HeicAndAvifDecodeAtTheSizeAskedWhateverTheirNames)
{
    const std::string heic = heifBytes({quadrants(width, height)}, "heic");
    const std::string avif = heifBytes({quadrants(width, height)}, "avif");
    // Names with wrong or no extensions are expected to give the same result, so the format must
    // come from the contents.
    const std::pair<const char*, const std::string&> files[] = {
        {"photo.heic", heic},      {"photo.HEIF", heic},         {"picture.avif", avif},
        {"phone photo.jpg", heic}, {"saved from web.png", avif}, {"no extension", heic},
    };
    TempLibrary folder;
    for (const auto& [name, bytes] : files) {
        Size size;
        const QImage shown = shownAt(folder, name, bytes, &size);
        ASSERT_FALSE(shown.isNull()) << name;
        EXPECT_EQ(size, (Size{width, height})) << name;
        EXPECT_EQ(shown.size(), QSize(width / 2, height / 2)) << name;
        EXPECT_EQ(shown.depth(), 32) << name;
        expectQuadrants(shown, asDrawn, name);
    }
    // On a screen of two image pixels to each of the layout's.
    const QImage sharp = shownAt(folder, "sharp.heic", heic, nullptr, 2.0);
    EXPECT_EQ(sharp.size(), QSize(width, height));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    expectQuadrants(sharp, asDrawn, "sharp.heic");
}

TEST(HeifPicture, StoredTurnsAndMirrorsStandThePictureAsTaken)
{
    // Each case pairs a stored transformation with the full size it should report and the colours
    // expected at each quadrant's centre.
    const struct {
        Transformation transformation;
        Size size;
        Quadrants shown;
    } cases[] = {
        {Transformation::turnQuarterAnticlockwise,
         {height, width},
         {Qt::green, Qt::white, Qt::red, Qt::blue}},
        {Transformation::turnHalf, {width, height}, {Qt::white, Qt::blue, Qt::green, Qt::red}},
        {Transformation::turnQuarterClockwise, {height, width}, {Qt::blue, Qt::red, Qt::white, Qt::green}},
        {Transformation::mirrorLeftToRight, {width, height}, {Qt::green, Qt::red, Qt::white, Qt::blue}},
    };
    const std::string heic = heifBytes({quadrants(width, height)}, "heic");
    TempLibrary folder;
    for (const auto& turned : cases) {
        // The label is the enum's integer, 0 to 3 in declaration order.
        const std::string what = "transformation " + std::to_string(static_cast<int>(turned.transformation));
        Size size;
        const QImage shown =
            shownAt(folder, "turned.heic", withTransformation(heic, turned.transformation), &size);
        ASSERT_FALSE(shown.isNull()) << what;
        EXPECT_EQ(size, turned.size) << what;
        EXPECT_EQ(shown.size(), QSize(turned.size.width / 2, turned.size.height / 2)) << what;
        expectQuadrants(shown, turned.shown, what);
    }
}

TEST(HeifPicture, TheFilesPrimaryImageIsShownWhereverItLies)
{
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(64, 48, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // Two images in one file, the red one first and therefore primary.
    const std::string both = heifBytes({red, blue}, "heic");
    TempLibrary folder;
    const QImage first = shownAt(folder, "first.heic", both);
    ASSERT_FALSE(first.isNull());
    // (16, 12) is the centre of the 32 × 24 half-size render.
    EXPECT_TRUE(near(first.pixelColor(16, 12), Qt::red));
    // Only pitm changes: the blue image becomes primary without moving in the file.
    const QImage last = shownAt(folder, "last.heic", withLastImagePrimary(both));
    ASSERT_FALSE(last.isNull());
    EXPECT_TRUE(near(last.pixelColor(16, 12), Qt::blue));
}

TEST(HeifPicture, BrokenOrEnormousFilesAreNotPictures)
{
    const std::string heic = heifBytes({quadrants(width, height)}, "heic");
    const std::string avif = heifBytes({quadrants(width, height)}, "avif");
    // Each entry must reach the placeholder: cut short, not HEIF at all, or claiming a size that
    // is refused.
    const std::pair<const char*, std::string> broken[] = {
        {"truncated.heic", heic.substr(0, heic.size() / 2)},
        {"truncated.avif", avif.substr(0, avif.size() / 2)},
        {"only its type box.heic", heic.substr(0, 40)},
        {"zero bytes.avif", ""},
        {"text.heic", "just some text\n"},
        // libheif's limit on a side refuses it while reading the file.
        {"claims 60000 x 60000.heic", withClaimedSize(heic, 60000, 60000)},
        {"claims 60000 x 60000.avif", withClaimedSize(avif, 60000, 60000)},
        // Each side within libheif's limit, but 900 megapixels in all.
        {"claims 30000 x 30000.heic", withClaimedSize(heic, 30000, 30000)},
        {"claims 0 x 0.heic", withClaimedSize(heic, 0, 0)},
    };
    TempLibrary folder;
    for (const auto& [name, bytes] : broken)
        EXPECT_TRUE(shownAt(folder, name, bytes).isNull()) << name;
}

} // namespace
} // namespace lumble::testing
