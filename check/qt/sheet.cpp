/*
 * Renders a LibraryCheck as one HTML page for looking over a word library. sheetHtml writes the
 * styled head, the library's summary and findings, and then, for each list and group, a heading,
 * their findings and a flex row of cards. card shows an item's thumbnail or a grey placeholder,
 * then its phrase, spelling, points and voice, its name and picture facts, and last its findings.
 * Problems are marked red through the problem class and the bad card border. The placeholder is
 * encoded once per page and shared by every card that needs it.
 */
#include "check/qt/sheet.h"

#include "check/item_text.h"
#include "check/qt/html_page.h"
#include "check/qt/qt_picture_probe.h"
#include "check/text_report.h"
#include "desktop/qt_text.h"
#include "pictures/word_picture.h"
#include "text/unicode_text.h"

#include <QBuffer>

namespace lumble {

namespace {

// %1 and %2 are the thumbnail box's width and height.
constexpr const char* style =
    R"(body { font-family: "Liberation Sans", Arial, sans-serif; margin: 24px; color: #222; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 20px; margin: 28px 0 6px; border-bottom: 2px solid #ccc; }
h3 { font-size: 16px; margin: 14px 0 6px; color: #555; }
.summary { margin: 0 0 8px; }
.cards { display: flex; flex-wrap: wrap; gap: 12px; }
.card { width: 220px; border: 1px solid #ccc; border-radius: 8px; padding: 10px; background: #fff;
        break-inside: avoid; }
.card.bad { border-color: #d00; }
.picture { height: %2px; display: flex; align-items: center; justify-content: center; }
.picture img { max-width: %1px; max-height: %2px; }
.phrase { font-family: "Liberation Serif", "Times New Roman", serif; font-size: 22px; margin: 8px 0 2px;
          overflow-wrap: anywhere; }
.spell, .name { font-size: 13px; color: #555; margin: 2px 0; overflow-wrap: anywhere; }
.problem { color: #d00; font-size: 13px; margin: 4px 0; }
.note { color: #555; font-size: 13px; margin: 4px 0; }
.advice { display: block; color: #333; }
)";

// The grey square the game shows for an item that is no picture, as tall as the box.
QString placeholderUrl()
{
    // The square is thumbnailBox.height on each side, 150 by 150, so it fills the picture box's
    // height. It is saved as JPEG at quality 85 into an in-memory buffer and turned into a data
    // URL.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    placeholderPicture({thumbnailBox.height, thumbnailBox.height}).save(&buffer, "JPEG", 85);
    return jpegDataUrl(bytes);
}

// Each finding becomes one paragraph whose class picks red for problems and grey for notes. The
// advice sits in a span shown as a block, so it starts on its own line below the description.
QString findingsHtml(const std::vector<Finding>& findings)
{
    QString html;
    for (const auto& finding : findings) {
        const auto text = describe(finding);
        html += QStringLiteral("<p class=\"%1\">%2<span class=\"advice\">%3</span></p>\n")
                    .arg(isProblem(finding.kind) ? "problem" : "note", htmlEscaped(text.what),
                         htmlEscaped(text.advice));
    }
    return html;
}

// True when at least one finding is a problem; an item with only notes keeps the grey card border.
bool hasProblem(const CheckedItem& item)
{
    return std::any_of(item.findings.begin(), item.findings.end(),
                       [](const Finding& finding) { return isProblem(finding.kind); });
}

// One word item; `placeholder` is the grey square's picture, made once.
QString card(const CheckedItem& item, const QString& placeholder)
{
    QString html = QStringLiteral("<article class=\"card%1\">\n<div class=\"picture\">")
                       .arg(hasProblem(item) ? " bad" : "");
    // A decoded thumbnail wins. Without one, an item whose picture was checked gets the
    // placeholder, and an unchecked one leaves the picture box empty at its fixed height.
    const auto& thumbnail = item.picture.thumbnail;
    if (!thumbnail.empty()) {
        const QByteArray bytes(thumbnail.data(), static_cast<qsizetype>(thumbnail.size()));
        html += QStringLiteral("<img alt=\"\" src=\"%1\">").arg(jpegDataUrl(bytes));
    } else if (item.picture.kind != PictureFacts::Kind::unchecked) {
        html += QStringLiteral("<img alt=\"\" src=\"%1\">").arg(placeholder);
    }
    html += QStringLiteral("</div>\n");
    // An item with no plays is shown as skipped, without the spelling, points or voice lines.
    if (item.plays.empty()) {
        html += QStringLiteral("<p class=\"phrase\">(skipped)</p>\n");
    } else {
        html += QStringLiteral("<p class=\"phrase\">%1</p>\n<p class=\"spell\">spell %2 \u2014 %3</p>\n"
                               "<p class=\"spell\">voice: %4</p>\n")
                    .arg(htmlEscaped(shownPhrase(item)), htmlEscaped(wordToSpellText(item)),
                         htmlEscaped(pointsText(item)), htmlEscaped(voiceText(item)));
    }
    html += QStringLiteral("<p class=\"name\">%1</p>\n").arg(htmlEscaped(item.name));
    // The picture line appears only when pictureText has something to say about the picture.
    if (const auto picture = pictureText(item.picture); !picture.empty())
        html += QStringLiteral("<p class=\"name\">%1</p>\n").arg(htmlEscaped(picture));
    return html + findingsHtml(item.findings) + QStringLiteral("</article>\n");
}

} // namespace

QString sheetHtml(const LibraryCheck& check)
{
    const QString folder = htmlEscaped(toNfc(check.words.string()));
    // The style's %1 and %2 are filled here with the box's width and height, 200 and 150, so the
    // CSS follows thumbnailBox.
    QString html = htmlPageStart(QString::fromUtf8(style).arg(QString::number(thumbnailBox.width),
                                                              QString::number(thumbnailBox.height)));
    html += QStringLiteral("<title>Word library %1</title>\n</head>\n<body>\n<h1>Word library %1</h1>\n")
                .arg(folder);
    html += QStringLiteral("<p class=\"summary\">%1</p>\n").arg(htmlEscaped(summaryLine(countOf(check))));
    html += findingsHtml(check.findings);
    // Made before the loops so the grey square is encoded once, not once per card.
    const QString placeholder = placeholderUrl();
    for (const auto& list : check.lists) {
        html += QStringLiteral("<section>\n<h2>%1</h2>\n").arg(htmlEscaped(list.entry.name)) +
                findingsHtml(list.findings);
        for (const auto& group : list.groups) {
            html += QStringLiteral("<h3>%1</h3>\n").arg(htmlEscaped(group.entry.name)) +
                    findingsHtml(group.findings);
            html += QStringLiteral("<div class=\"cards\">\n");
            for (const auto& item : group.items)
                html += card(item, placeholder);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</section>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace lumble
