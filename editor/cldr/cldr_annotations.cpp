/*
 * Reads CLDR's emoji annotation XML for a language into one list of EmojiAnnotation, one per
 * emoji. readEmojiAnnotations has a single Annotations object read the bare language's files and
 * then the region's, each from annotations and then annotationsDerived. For an emoji, a later
 * file's name or keyword list replaces the earlier one. byEmoji_ keeps each emoji at the index it
 * first got, so the list runs in order of first appearance. Emojis left with no name after every
 * file are dropped.
 */
#include "editor/cldr/cldr_annotations.h"

#include <QFile>
#include <QXmlStreamReader>

#include <unordered_map>

namespace lumble {

namespace {

// CLDR's file names for a language, the language alone last: fr_CA, fr.
std::vector<std::string> localesOf(std::string_view tag)
{
    // Turns "fr-CA" into "fr_CA" and adds "fr" after it; a tag with no separator gives only
    // itself. The cut is at the first '_' only, so "zh_Hant_HK" gives "zh_Hant_HK" and "zh".
    std::string locale(tag);
    for (char& c : locale)
        if (c == '-')
            c = '_';
    std::vector<std::string> locales{locale};
    if (const auto cut = locale.find('_'); cut != std::string::npos)
        locales.push_back(locale.substr(0, cut));
    return locales;
}

// A child locale marks a value it takes from its parent so.
constexpr QStringView inherited = u"↑↑↑";

class Annotations {
public:
    // A file that cannot be opened is skipped without a word, so a language with no regional or
    // derived file loses nothing.
    void read(const std::filesystem::path& file)
    {
        QFile xml(QString::fromStdString(file.string()));
        if (!xml.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader reader(&xml);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"annotation")
                take(reader);
        }
    }

    // Call once, after the last read: byEmoji_ still holds indexes into the list that is moved out
    // here.
    std::vector<EmojiAnnotation> take() { return std::move(annotations_); }

private:
    void take(QXmlStreamReader& reader)
    {
        const auto emoji = reader.attributes().value("cp").toString().toStdString();
        // An element with type "tts" holds the emoji's name; any other annotation element holds
        // its keywords separated by '|'.
        const bool name = reader.attributes().value("type") == u"tts";
        const QString text = reader.readElementText();
        // An element with no code point, no text or the inherited mark leaves whatever an earlier
        // file gave the emoji.
        if (emoji.empty() || text.isEmpty() || text == inherited)
            return;
        // The index recorded at first sight stays the emoji's place in annotations_ for every
        // later file.
        auto [at, added] = byEmoji_.try_emplace(emoji, annotations_.size());
        if (added)
            annotations_.push_back({emoji, {}, {}});
        auto& annotation = annotations_[at->second];
        if (name) {
            annotation.name = text.toStdString();
            return;
        }
        // A later file's keywords replace the whole earlier list rather than adding to it; "cat |
        // pet" becomes "cat" and "pet".
        annotation.keywords.clear();
        for (const auto& keyword : text.split(u'|', Qt::SkipEmptyParts))
            annotation.keywords.push_back(keyword.trimmed().toStdString());
    }

    std::vector<EmojiAnnotation> annotations_;
    std::unordered_map<std::string, std::size_t> byEmoji_;
};

} // namespace

std::vector<EmojiAnnotation> readEmojiAnnotations(const std::filesystem::path& cldr,
                                                  std::string_view language)
{
    Annotations annotations;
    const auto locales = localesOf(language);
    // The language alone first, so that its region's words replace its own.
    for (auto locale = locales.rbegin(); locale != locales.rend(); ++locale) {
        for (const char* folder : {"annotations", "annotationsDerived"})
            annotations.read(cldr / folder / (*locale + ".xml"));
    }
    auto all = annotations.take();
    // Entries that got keywords but no name from any file are not returned.
    std::erase_if(all, [](const EmojiAnnotation& annotation) { return annotation.name.empty(); });
    return all;
}

} // namespace lumble
