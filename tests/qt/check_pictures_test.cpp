// lumble-check opens pictures with the game's decoder and puts them on its sheet.
#include "check/qt/qt_picture_probe.h"
#include "check/qt/sheet.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "qt/heif_bytes.h"
#include "qt/picture_bytes.h"
#include "support/temp_library.h"
#include "support/unprivileged.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumble::testing {
namespace {

namespace fs = std::filesystem;
using Kind = PictureFacts::Kind;

// An item's file name and bytes, with the facts the probe must report. These are the kind and, for
// a picture, the format the decoder named and its size.
struct ProbeCase {
    const char* name;
    std::string bytes;
    PictureFacts facts;
};

// The format comes from the bytes, not from the extension: "named wrongly.png" holds a JPEG and is
// reported as JPEG. An empty file has a kind of its own, apart from bytes that decode to nothing.
std::vector<ProbeCase> probeCases()
{
    // One PNG is reused: its first half becomes the truncated case, which must be refused as not a
    // picture.
    const std::string png = pictureBytes(64, 48, "PNG");
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    return {
        {"photo.png", png, {Kind::picture, "PNG", {64, 48}}},
        {"photo.jpg", pictureBytes(300, 200, "JPEG"), {Kind::picture, "JPEG", {300, 200}}},
        {"named wrongly.png", pictureBytes(30, 20, "JPEG"), {Kind::picture, "JPEG", {30, 20}}},
        {"phone photo.heic", heifBytes({photo}, "heic"), {Kind::picture, "HEIC", {40, 30}}},
        {"saved from the web.avif", heifBytes({photo}, "avif"), {Kind::picture, "AVIF", {40, 30}}},
        {"drawing.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'><rect width='300' height='150' "
         "fill='teal'/></svg>",
         {Kind::picture, "SVG", {300, 150}}},
        {"enormous photo.jpg", greyJpeg(20000, 20000), {Kind::picture, "JPEG", {20000, 20000}}},
        {"text.png", "just some text\n", {Kind::notAPicture}},
        {"truncated.png", png.substr(0, png.size() / 2), {Kind::notAPicture}},
        {"empty.png", "", {Kind::emptyFile}},
    };
}

TEST(QtPictureProbe, OpensEachItemAsTheGameWould)
{
    TempLibrary library;
    // With false the probe makes no thumbnails, so the expected facts can leave them empty.
    QtPictureProbe probe(false, PLUGIN_FOLDER);
    for (const auto& probeCase : probeCases()) {
        SCOPED_TRACE(probeCase.name);
        // addFile returns the full path, and the probe gets that path together with the name as
        // shown.
        const auto path = library.addFile(probeCase.name, probeCase.bytes);
        EXPECT_EQ(probe.probe({path, probeCase.name}), probeCase.facts) << "thumbnails only for a sheet";
    }
}

TEST(QtPictureProbe, EntriesThatAreNoFilesAreToldApart)
{
    TempLibrary library;
    library.addFolder("a folder.png");
    fs::create_symlink("gone.png", library.root() / "dangling.png");
    fs::create_symlink("loop.png", library.root() / "loop.png");
    ASSERT_EQ(mkfifo((library.root() / "pipe.png").c_str(), 0644), 0);
    // A folder, a link to a missing file, a link to itself and a named pipe are each reported as
    // notAFile. None of them is reported as unreadable or as not a picture.
    QtPictureProbe probe(false, PLUGIN_FOLDER);
    for (const char* name : {"a folder.png", "dangling.png", "loop.png", "pipe.png"})
        EXPECT_EQ(probe.probe({library.root() / name, name}).kind, Kind::notAFile) << name;
}

TEST(QtPictureProbe, AFileNobodyMayReadIsUnreadable)
{
    TempLibrary library;
    // The root is opened to everyone, so only the locked file's own mode can stop the read.
    fs::permissions(library.root(), fs::perms::all);
    const auto locked = library.addFile("locked.png", pictureBytes(10, 10, "PNG"));
    chmod(locked.c_str(), 0);
    Unprivileged unprivileged;
    // If the file still opens, permissions do not bind this process and the kind cannot be tested,
    // so the test is skipped.
    if (const int fd = open(locked.c_str(), O_RDONLY); fd >= 0) {
        close(fd);
        GTEST_SKIP() << "this process reads files whatever their permissions";
    }
    EXPECT_EQ(QtPictureProbe(false, PLUGIN_FOLDER).probe({locked, "locked.png"}).kind, Kind::unreadableFile);
}

TEST(QtPictureProbe, ThumbnailsAreSmallUprightJpegsOfThePicture)
{
    TempLibrary library;
    // A 300 by 900 red picture, taller than it is wide, so its thumbnail must be fitted by height.
    QImage tall(300, 900, QImage::Format_RGB32);
    tall.fill(QColor(200, 30, 30));
    const auto path = library.root() / "tall.png";
    ASSERT_TRUE(tall.save(QString::fromStdString(path.string()), "PNG"));
    QtPictureProbe probe(true, PLUGIN_FOLDER);
    const auto facts = probe.probe({path, "tall.png"});
    EXPECT_EQ(facts.size, (Size{300, 900}));
    const QImage thumbnail = QImage::fromData(QByteArray::fromStdString(facts.thumbnail), "JPEG");
    ASSERT_FALSE(thumbnail.isNull());
    // The box is 150 high, so the picture shrinks by 900/150 = 6, giving a width of 300/6 = 50.
    EXPECT_EQ(thumbnail.size(), QSize(50, 150));
    // The centre colour is allowed to drift by 8 for JPEG loss and shows the thumbnail is of this
    // picture.
    const QColor centre = thumbnail.pixelColor(25, 75);
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 30, 8);
}

TEST(ThumbnailSize, FitsTheBoxKeepingTheShapeAndNeverEnlarges)
{
    // The box is 200 by 150. 4000x3000 scales by 200/4000 to 200x150, and 3000x4000 scales by
    // 150/4000 to 112.5 wide, given as 112. 5000x1 keeps one row, and 100x50 already fits, so it
    // stays.
    const struct {
        Size picture;
        Size thumbnail;
    } cases[] = {
        {{4000, 3000}, {200, 150}}, {{3000, 4000}, {112, 150}}, {{100, 50}, {100, 50}},
        {{5000, 1}, {200, 1}},      {{1, 1}, {1, 1}},           {{400, 150}, {200, 75}},
    };
    for (const auto& fit : cases)
        EXPECT_EQ(thumbnailSize(fit.picture), fit.thumbnail)
            << fit.picture.width << "x" << fit.picture.height;
}

// Every name on the sheet is text, never markup, whatever bytes it holds.
TEST(Sheet, EscapesEveryNameAndLoadsNothing)
{
    TempLibrary library;
    const std::string png = pictureBytes(40, 30, "PNG");
    const std::string list = "<b>Bold<b> & \"Co\"";
    const std::string group = "it's <i>";
    // Both items sit in one group of one list, and the names of both are themselves markup.
    library.addFile("words/" + list + "/" + group + "/<script>alert(1)<script>.png", png);
    library.addFile("words/" + list + "/" + group + "/Tom & Jerry.Tom & Jerry.png", png);
    // The list, the group and the item here hold bytes that are not valid UTF-8, so the sheet must
    // show each such byte as U+FFFD.
    library.addFile("words/Caf\xE9/g\xFF/d\xE9j\xE0 vu.png", "not a picture");
    library.addFile("words/<img src=x>.png", png);
    QtPictureProbe pictures(true, PLUGIN_FOLDER);
    // The sheet is built from a check of the whole library, with pictures probed with thumbnails
    // on.
    const auto check =
        checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), &pictures, nullptr);
    const QString html = sheetHtml(check);

    for (const char* raw : {"<b>", "<i>", "<script>", "<img src=x>", "Tom & Jerry", "\"Co\""})
        EXPECT_EQ(html.indexOf(QString::fromUtf8(raw)), -1) << raw;
    for (const char* shown : {"&lt;b&gt;Bold&lt;b&gt; &amp; &quot;Co&quot;", "it's &lt;i&gt;",
                              "&lt;script&gt;alert(1)&lt;script&gt;.png", "&lt;img src=x&gt;.png",
                              "Tom &amp; Jerry", "Caf\uFFFD", "g\uFFFD", "d\uFFFDj\uFFFD vu.png"})
        EXPECT_NE(html.indexOf(QString::fromUtf8(shown)), -1) << shown;

    // There are exactly three article elements, so markup inside a name adds none.
    EXPECT_EQ(html.count("<article"), 3);
    // Pictures only from inside the page, and a policy that forbids anything else.
    const QRegularExpression source(R"((?:src|href)\s*=\s*"([^"]*))");
    // Every src or href value must be an inline base64 JPEG, so nothing on the sheet points to a
    // file or an address.
    for (auto match = source.globalMatch(html); match.hasNext();)
        EXPECT_TRUE(match.next().captured(1).startsWith("data:image/jpeg;base64,"));
    // The page's content policy allows images only from data URLs, and no CSS url( appears
    // anywhere.
    EXPECT_NE(html.indexOf("content=\"default-src 'none'; img-src data:;"), -1);
    EXPECT_EQ(html.indexOf("url("), -1);
}

} // namespace
} // namespace lumble::testing
