/*
 * Turns an adult's request into a word list: each entry is given a picture through a
 * PictureChoice, gets a line for the adult either way, and those with a picture become items with
 * a licence line, after which the whole list goes to writeList in one call. It also checks list
 * and group names before any work, and picks the extension a copied picture keeps. The
 * PictureFinder overload only wraps the finder's find() as the choice and passes no recordings, so
 * every item then has an empty voice.
 */
#include "editor/make_list.h"

#include "editor/in_quotes.h"
#include "editor/list_writer.h"
#include "text/plain_name.h"
#include "text/translatable.h"

#include <algorithm>
#include <cctype>

namespace lumble {

std::string pictureExtension(const std::filesystem::path& file)
{
    const std::string extension = file.extension().string();
    // The extension includes its dot, so sizes 2 to 6 allow one to five letters or digits after
    // it: "photo.JPEG" passes, while "x.tar-gz" (size 7) and a file with no extension (size 0) get
    // ".picture". The cast to unsigned char keeps isalnum defined for bytes above 127.
    const bool plain = extension.size() >= 2 && extension.size() <= 6 &&
                       std::all_of(extension.begin() + 1, extension.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!plain)
        return ".picture";
    std::string lower = extension;
    // Only a plain extension is lowered: ".JPEG" becomes ".jpeg".
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

// The checks run in order and only the first that fails is told, so an empty name never reaches
// isPlainName.
Sentence nameProblem(const std::string& name, FolderKind kind)
{
    // Whole sentences for each kind, as another language may say them differently.
    struct Sentences {
        const char* none;
        const char* notPlain;
        const char* hidden;
        const char* tooLong;
    };
    static constexpr Sentences list{
        QT_TRANSLATE_NOOP("lumble::Sentence", "the list needs a name"),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "the list name %1 must be one plain name, without \"/\" or control characters"),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "the list name %1 must not begin with \".\", which hides it from the game"),
        QT_TRANSLATE_NOOP("lumble::Sentence", "the list name %1 is too long")};
    static constexpr Sentences group{
        QT_TRANSLATE_NOOP("lumble::Sentence", "the group needs a name"),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "the group name %1 must be one plain name, without \"/\" or control characters"),
        QT_TRANSLATE_NOOP("lumble::Sentence",
                          "the group name %1 must not begin with \".\", which hides it from the game"),
        QT_TRANSLATE_NOOP("lumble::Sentence", "the group name %1 is too long")};
    // Any kind other than group takes the list's sentences.
    const Sentences& said = kind == FolderKind::group ? group : list;
    if (name.empty())
        return {said.none, {}};
    if (!isPlainName(name))
        return {said.notPlain, {inQuotes(name)}};
    // The byte count below is of the UTF-8 text, so a name with fewer than 200 letters may still
    // be refused.
    if (name.starts_with('.'))
        return {said.hidden, {inQuotes(name)}};
    // Room for the hidden name it is made under.
    if (name.size() > 200)
        return {said.tooLong, {inQuotes(name)}};
    return {};
}

ListOutcome makeList(const ListRequest& request, const PictureFinder& pictures)
{
    // The finder is captured by reference, which holds because the choice is only called within
    // this makeList.
    return makeList(request, [&pictures](const Entry& entry) { return pictures.find(entry); });
}

FoundPicture ownPicture(const std::filesystem::path& file)
{
    // The path is kept as given; only its file name shows in the text the adult sees.
    return {file, "the adult's own picture " + file.filename().string(), "the adult's own picture"};
}

ListOutcome makeList(const ListRequest& request, const PictureChoice& pictureOf,
                     const RecordingChoice& recordingOf)
{
    ListOutcome outcome;
    // Items and licences start empty and are filled per entry below.
    NewList list{request.name, request.group, request.language, {}, {}};
    list.licences = "The pictures of the word list \"" + request.name + "\" and their licences.\n\n";
    for (const auto& entry : request.entries) {
        // Called once per entry, in the request's order.
        const auto picture = pictureOf(entry);
        if (!picture) {
            // An entry with no picture is reported and left out, and the others still go on.
            outcome.lines.push_back(entry.word + ": no picture found; left out of the list");
            outcome.missing.push_back(entry.word);
            continue;
        }
        outcome.lines.push_back(entry.word + ": " + picture->shown);
        const std::string name = itemName(entry, pictureExtension(picture->file));
        list.items.push_back(
            {name, picture->file, recordingOf ? recordingOf(entry) : std::vector<std::uint8_t>{}});
        // Each licence line is the group, a slash, the item's name and the picture's credit.
        list.licences += request.group + "/" + name + ": " + picture->credit + "\n";
    }
    // When every entry was missing, writeList is never called and written stays 0.
    if (list.items.empty()) {
        outcome.problem = "no entry got a picture, so no list was written";
        return outcome;
    }
    // writeList answers empty on success; lines and missing are reported whatever it answers.
    outcome.problem = writeList(request.library, list);
    if (outcome.problem.empty())
        outcome.written = list.items.size();
    return outcome;
}

} // namespace lumble
