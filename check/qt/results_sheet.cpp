/*
 * Builds the printable results page from a ResultsReport. resultsSheetHtml writes the page head
 * with the A4 style, the summary and each journal problem, then one section per player made of
 * gamesHtml, missedHtml and confusedHtml. For each missed word, pictureOf opens the word's file in
 * the library and decodes a thumbnail with QtPictureProbe. The thumbnail is embedded as a base64
 * JPEG, so the page needs no other file. Every piece of report text passes through htmlEscaped
 * before it goes into the markup.
 */
#include "check/qt/results_sheet.h"

#include "check/missed_picture.h"
#include "check/qt/html_page.h"
#include "check/qt/qt_picture_probe.h"
#include "check/results_text.h"
#include "system/program_folder.h"
#include "text/unicode_text.h"

#include <algorithm>

namespace lumble {

namespace {

// Print rules: the page is A4 with 15 mm margins, and the 24px body margin applies only on screen.
// The adjacent-sibling rule starts every player's section after the first on a new page, and cards
// avoid being split across pages.
constexpr const char* style = R"(@page { size: A4; margin: 15mm; }
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 0; color: #222; font-size: 11pt; }
@media screen { body { margin: 24px; } }
h1 { font-size: 18pt; margin: 0 0 6pt; }
h2 { font-size: 16pt; margin: 0 0 6pt; border-bottom: 2px solid #ccc; }
h3 { font-size: 12pt; margin: 10pt 0 4pt; color: #555; }
section.player + section.player { break-before: page; }
table { border-collapse: collapse; }
td, th { padding: 2pt 8pt 2pt 0; text-align: left; }
.cards { display: flex; flex-wrap: wrap; gap: 6pt; }
.card { width: 40mm; border: 1px solid #ccc; border-radius: 4pt; padding: 4pt; break-inside: avoid; }
.card img { max-width: 100%; max-height: 30mm; display: block; margin: 0 auto; }
.word { font-family: "Liberation Serif", "Times New Roman", serif; font-size: 16pt; margin: 4pt 0 0; }
.times { color: #555; margin: 0; }
.problem { color: #d00; }
)";

// The missed word's picture, as a thumbnail; nothing when it is not there.
QString pictureOf(const std::filesystem::path& words, const MissedWord& missed)
{
    const FileHandle file = openMissedPicture(words, missed);
    // When the picture cannot be opened, the card gets an empty string in place of an img element.
    if (!file)
        return {};
    // The descriptor's own name: the decoder opens this file and no other.
    QtPictureProbe probe(true, programFolder());
    const auto facts = probe.probe({nameOfOpenFile(file), missed.item});
    // An empty thumbnail leaves nothing to embed, so again no img is written.
    if (facts.thumbnail.empty())
        return {};
    // The probe was made with thumbnails kept, so its encoded bytes can go straight into a base64
    // data URL, which keeps the page self-contained.
    const QByteArray bytes(facts.thumbnail.data(), static_cast<qsizetype>(facts.thumbnail.size()));
    return QStringLiteral("<img alt=\"\" src=\"data:image/jpeg;base64,%1\">")
        .arg(QString::fromLatin1(bytes.toBase64()));
}

QString gamesHtml(const PlayerResults& player)
{
    QString html = QStringLiteral("<h3>Games played: %1</h3>\n<table>\n").arg(player.games.size());
    for (const auto& game : player.games)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(htmlEscaped(dateAndTime(game.started)), htmlEscaped(game.list),
                         htmlEscaped(gameScore(game)));
    return html + QStringLiteral("</table>\n");
}

QString missedHtml(const PlayerResults& player, const std::filesystem::path& words, std::size_t most)
{
    QString html = QStringLiteral("<h3>Words missed most</h3>\n<div class=\"cards\">\n");
    // Only the first `most` entries are shown, and player.missed is already most-missed first:
    // with most 10 and 14 missed words, the ten missed most get cards.
    for (std::size_t i = 0; i < std::min(most, player.missed.size()); ++i) {
        const auto& missed = player.missed[i];
        html +=
            QStringLiteral("<div class=\"card\">%1<p class=\"word\">%2</p><p class=\"times\">%3</p></div>\n")
                .arg(pictureOf(words, missed), htmlEscaped(missed.word),
                     htmlEscaped(timesText(missed.times)));
    }
    // An empty list still gets its cards div, holding just the word none.
    if (player.missed.empty())
        html += QStringLiteral("<p>none</p>\n");
    return html + QStringLiteral("</div>\n");
}

QString confusedHtml(const PlayerResults& player, std::size_t most)
{
    QString html = QStringLiteral("<h3>Letters confused most</h3>\n<table>\n");
    // Same cut as for missed words: at most `most` pairs, most confused first, as the report
    // already sorted them.
    for (std::size_t i = 0; i < std::min(most, player.confused.size()); ++i)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(htmlEscaped(confusionText(player.confused[i].key)),
                         htmlEscaped(timesText(player.confused[i].times)));
    // With no confusions, the table still appears, holding a single none row.
    if (player.confused.empty())
        html += QStringLiteral("<tr><td>none</td></tr>\n");
    return html + QStringLiteral("</table>\n");
}

} // namespace

QString resultsSheetHtml(const ResultsReport& report, const std::filesystem::path& words)
{
    // Ten missed words and ten confused letters per player, the same number the text report lists.
    constexpr std::size_t most = 10;
    // The folder name is NFC-normalised before escaping, so it is written in composed form
    // whatever form the path had.
    const QString folder = htmlEscaped(toNfc(report.folder.string()));
    QString html = htmlPageStart(QString::fromUtf8(style));
    html += QStringLiteral("<title>Results %1</title>\n</head>\n<body>\n<h1>Results kept in %1</h1>\n")
                .arg(folder);
    html += QStringLiteral("<p>%1</p>\n").arg(htmlEscaped(resultsSummary(report)));
    // Journal problems come before the players, each as a red paragraph with the file name and
    // then the problem.
    for (const auto& [file, problem] : report.problems)
        html +=
            QStringLiteral("<p class=\"problem\">%1: %2</p>\n").arg(htmlEscaped(file), htmlEscaped(problem));
    for (const auto& player : report.players) {
        html += QStringLiteral("<section class=\"player\">\n<h2>%1</h2>\n").arg(htmlEscaped(player.player));
        html += gamesHtml(player) + missedHtml(player, words, most) + confusedHtml(player, most);
        html += QStringLiteral("</section>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace lumble
