/*
 * Produces HEIF and AVIF files for tests by running heif-enc on PNGs, then edits the encoded
 * bytes. It finds boxes by walking their size fields, takes the meta box and its pitm, iloc, iprp,
 * ipco and ipma children, and rewrites fields in place. Inserting a property grows every box that
 * encloses it and every item-data offset in iloc by the inserted length. Box positions from metaOf
 * hold only for the unedited file, so all of them are read before any insert.
 */
#include "qt/heif_bytes.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace lumble::testing {

namespace {

// Most significant byte first: bytes 00 00 01 02 read with width 4 give 258. std::string::at
// throws when the field runs past the end.
std::uint64_t readBigEndian(const std::string& bytes, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Keeps only the low `width` bytes of value, most significant first; higher bits are dropped.
void writeBigEndian(std::string& bytes, std::size_t at, std::uint64_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes.at(at + i) = static_cast<char>(value >> (8 * (width - 1 - i)) & 0xFF);
}

// One box of the ISO base media file format that HEIF and AVIF are made of.
struct Box {
    // Offset of the box's first byte.
    std::size_t start; // its size field
    std::size_t body;  // after its size and type
    // One past its last byte: start plus the box's own size.
    std::size_t end;
};

constexpr std::size_t fullBoxHeader = 4; // a version byte and three bytes of flags

// Walks sibling boxes from `from` up to `to` and returns those of `type`, or every box when type
// is empty.
std::vector<Box> boxesBetween(const std::string& file, std::size_t from, std::size_t to,
                              std::string_view type = {})
{
    std::vector<Box> boxes;
    // Stops once fewer than 8 bytes remain, too few for a size and a type.
    while (from + 8 <= to) {
        std::uint64_t size = readBigEndian(file, from, 4);
        std::size_t header = 8;
        // A size of 1 means a 64-bit size follows the type, making a 16-byte header. A size of 0
        // means the box runs to `to`.
        if (size == 1) {
            size = readBigEndian(file, from + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = to - from;
        }
        if (type.empty() || file.compare(from + 4, 4, type) == 0)
            boxes.push_back({from, from + header, from + size});
        from += size;
    }
    return boxes;
}

// Throws unless exactly one box of that type lies between the bounds, so a missing or repeated box
// stops the edit.
Box onlyBox(const std::string& file, std::size_t from, std::size_t to, std::string_view type)
{
    const auto boxes = boxesBetween(file, from, to, type);
    if (boxes.size() != 1)
        throw std::runtime_error("expected one " + std::string(type) + " box");
    return boxes.front();
}

// The boxes heif-enc writes that say which image is primary, where the images'
// data lie, and which properties each image has.
struct Meta {
    Box meta, pitm, iloc, iprp, ipco, ipma;
};

// meta is a full box, so its children start after the version and flags. pitm, iloc and iprp are
// searched among its children, and ipco and ipma inside iprp.
Meta metaOf(const std::string& file)
{
    const Box meta = onlyBox(file, 0, file.size(), "meta");
    const std::size_t inside = meta.body + fullBoxHeader;
    const Box iprp = onlyBox(file, inside, meta.end, "iprp");
    return {meta, onlyBox(file, inside, meta.end, "pitm"),    onlyBox(file, inside, meta.end, "iloc"),
            iprp, onlyBox(file, iprp.body, iprp.end, "ipco"), onlyBox(file, iprp.body, iprp.end, "ipma")};
}

// One image's list of properties in the ipma box.
struct Associations {
    // The id of the image these associations belong to.
    std::uint32_t item;
    std::size_t countAt; // the byte that counts them
    std::size_t end;
};

std::vector<Associations> associationsOf(const std::string& file, const Box& ipma)
{
    // An ipma version of 1 or more gives 32-bit item ids. The lowest flag bit gives two-byte
    // property indices instead of one-byte ones.
    const bool wideItems = file.at(ipma.body) >= 1;
    const bool wideIndices = readBigEndian(file, ipma.body + 1, 3) & 1;
    std::size_t at = ipma.body + fullBoxHeader;
    const auto entries = readBigEndian(file, at, 4);
    at += 4;
    std::vector<Associations> items;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::size_t itemWidth = wideItems ? 4 : 2;
        const auto item = static_cast<std::uint32_t>(readBigEndian(file, at, itemWidth));
        const std::size_t countAt = at + itemWidth;
        // Each entry is an id, one count byte and count indices. At version 0 without the flag, an
        // item with 3 properties takes 2 + 1 + 3 = 6 bytes.
        at = countAt + 1 + static_cast<unsigned char>(file.at(countAt)) * (wideIndices ? 2 : 1);
        items.push_back({item, countAt, at});
    }
    return items;
}

std::size_t primaryItemWidth(const std::string& file, const Box& pitm)
{
    // pitm version 0 stores a 16-bit item id; any other version stores a 32-bit one.
    return file.at(pitm.body) == 0 ? 2 : 4;
}

std::uint32_t primaryItem(const std::string& file, const Box& pitm)
{
    return static_cast<std::uint32_t>(
        readBigEndian(file, pitm.body + fullBoxHeader, primaryItemWidth(file, pitm)));
}

// Moves every image's data `delta` bytes on, as after growing the boxes before
// it. heif-enc stores the data in mdat, after meta, as absolute file offsets.
void moveItemData(std::string& file, const Box& iloc, std::uint64_t delta)
{
    const int version = file.at(iloc.body);
    std::size_t at = iloc.body + fullBoxHeader;
    // The two nibbles give the byte widths of each extent's offset and length.
    const std::size_t offsetSize = static_cast<unsigned char>(file.at(at)) >> 4;
    const std::size_t lengthSize = file.at(at) & 0xF;
    const std::size_t baseOffsetSize = static_cast<unsigned char>(file.at(at + 1)) >> 4;
    // Extents carry an index field only in versions 1 and up.
    const std::size_t indexSize = version >= 1 ? file.at(at + 1) & 0xF : 0;
    // Item count and item ids are 16 bits below version 2 and 32 bits from it on.
    const std::size_t itemWidth = version < 2 ? 2 : 4;
    at += 2;
    const auto items = readBigEndian(file, at, itemWidth);
    at += itemWidth;
    auto move = [&file, delta](std::size_t offsetAt, std::size_t width) {
        writeBigEndian(file, offsetAt, readBigEndian(file, offsetAt, width) + delta, width);
    };
    for (std::uint64_t i = 0; i < items; ++i) {
        at += itemWidth;
        // Version 0 always points into this file. Otherwise the low four bits of the construction
        // method must be 0 (file offsets); other methods are left unmoved.
        const bool inThisFile = version == 0 || (readBigEndian(file, at, 2) & 0xF) == 0;
        at += (version >= 1 ? 2 : 0) + 2; // construction method, data reference
        // With a base offset, the extents are relative to it, so only the base moves; without one,
        // each extent's own offset does.
        if (inThisFile && baseOffsetSize > 0)
            move(at, baseOffsetSize);
        at += baseOffsetSize;
        const auto extents = readBigEndian(file, at, 2);
        at += 2;
        for (std::uint64_t e = 0; e < extents; ++e) {
            at += indexSize;
            if (inThisFile && baseOffsetSize == 0)
                move(at, offsetSize);
            at += offsetSize + lengthSize;
        }
    }
}

void growBox(std::string& file, const Box& box, std::size_t by)
{
    // Only a 32-bit size field can be grown in place here.
    if (box.body - box.start != 8)
        throw std::runtime_error("a box with a 64-bit size");
    writeBigEndian(file, box.start, readBigEndian(file, box.start, 4) + by, 4);
}

// Adds `property`, a whole box, to the properties of the primary image, last.
std::string withPrimaryProperty(std::string file, const std::string& property)
{
    // Every offset in meta refers to the file before either insert below.
    const Meta meta = metaOf(file);
    // ipma must come after ipco, so inserting the association first leaves ipco.end where it was.
    if (meta.ipco.end > meta.ipma.start)
        throw std::runtime_error("ipma before ipco");
    const bool wideIndices = readBigEndian(file, meta.ipma.body + 1, 3) & 1;
    // ipma indices count from 1, so after N boxes in ipco the new one is N + 1. For example, with
    // 4 properties and one-byte indices, the essential bit makes the byte 0x85.
    const auto index = boxesBetween(file, meta.ipco.body, meta.ipco.end).size() + 1;
    const auto items = associationsOf(file, meta.ipma);
    const auto primary = std::find_if(items.begin(), items.end(), [&](const Associations& item) {
        return item.item == primaryItem(file, meta.pitm);
    });
    if (primary == items.end())
        throw std::runtime_error("the primary image has no properties");
    // Marked essential: a reader that does not know the property must not show the image.
    std::string association(wideIndices ? 2 : 1, '\0');
    writeBigEndian(association, 0, (wideIndices ? 0x8000 : 0x80) | index, association.size());

    // The data moves by both insertions, which all lie before it.
    moveItemData(file, meta.iloc, property.size() + association.size());
    // meta and iprp enclose both insertions; ipco grows by the property only and ipma by the
    // association only.
    growBox(file, meta.meta, property.size() + association.size());
    growBox(file, meta.iprp, property.size() + association.size());
    growBox(file, meta.ipco, property.size());
    growBox(file, meta.ipma, association.size());
    // The primary image's association count goes up by one for the new index.
    file.at(primary->countAt) = static_cast<char>(file.at(primary->countAt) + 1);
    file.insert(primary->end, association); // the later place first, so the earlier stays put
    file.insert(meta.ipco.end, property);
    return file;
}

std::string readWholeFile(const QString& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// The temporary folder, with the PNGs and the output, is removed when this returns, after the
// output has been read.
std::string heifBytes(const std::vector<QImage>& pictures, const char* extension)
{
    QTemporaryDir folder;
    QStringList arguments{"--quality", "90"};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The pictures are passed in order, so pictures[0] becomes the primary image.
        const QString path = folder.filePath(QString("picture %1.png").arg(i));
        // Truecolour, without alpha: heif-enc's AV1 encoder fails on grey or palette PNGs.
        if (!pictures[i].convertToFormat(QImage::Format_RGB888).save(path, "PNG"))
            throw std::runtime_error("cannot write a PNG for heif-enc");
        arguments << path;
    }
    // The output name's extension is the only part of the call that differs between the HEIC and
    // AVIF runs.
    const QString output = folder.filePath(QString("encoded.") + extension);
    arguments << "--output" << output;
    QProcess encoder;
    encoder.start("heif-enc", arguments);
    // Two minutes at most. A timeout, a crash or a non-zero exit throws with heif-enc's stderr.
    if (!encoder.waitForFinished(120000) || encoder.exitStatus() != QProcess::NormalExit ||
        encoder.exitCode() != 0)
        throw std::runtime_error("heif-enc failed: " + encoder.readAllStandardError().toStdString());
    return readWholeFile(output);
}

QImage quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    // For an odd size the right and bottom parts take the extra pixel: width 5 gives columns 2 and
    // 3.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, width - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, height - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, width - halfWidth, height - halfHeight, Qt::white);
    return picture;
}

std::string withTransformation(std::string heif, Transformation transformation)
{
    const bool mirror = transformation == Transformation::mirrorLeftToRight;
    // irot's byte counts anticlockwise quarter turns, so the enum's values 0, 1 and 2 become 1, 2
    // and 3. For example, turnHalf writes irot 2, while the mirror writes axis 1.
    const char value = mirror ? 1 : static_cast<char>(static_cast<int>(transformation) + 1);
    // Size, type, and one byte: the turn in quarters anticlockwise, or the mirror's axis.
    return withPrimaryProperty(std::move(heif),
                               std::string("\0\0\0\x09", 4) + (mirror ? "imir" : "irot") + value);
}

std::string withClaimedSize(std::string heif, std::uint32_t width, std::uint32_t height)
{
    const Meta meta = metaOf(heif);
    // Every ispe property is rewritten. After its version and flags come the width, then the
    // height, each 32 bits.
    for (const Box& ispe : boxesBetween(heif, meta.ipco.body, meta.ipco.end, "ispe")) {
        writeBigEndian(heif, ispe.body + fullBoxHeader, width, 4);
        writeBigEndian(heif, ispe.body + fullBoxHeader + 4, height, 4);
    }
    return heif;
}

std::string withLastImagePrimary(std::string heif)
{
    const Meta meta = metaOf(heif);
    // Last as listed in ipma, not necessarily the highest id. It is written with the width that
    // pitm's version already uses.
    const auto last = associationsOf(heif, meta.ipma).back().item;
    writeBigEndian(heif, meta.pitm.body + fullBoxHeader, last, primaryItemWidth(heif, meta.pitm));
    return heif;
}

} // namespace lumble::testing
