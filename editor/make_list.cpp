#include "editor/make_list.h"

#include "editor/in_quotes.h"
#include "editor/list_writer.h"
#include "text/plain_name.h"

#include <algorithm>
#include <cctype>

namespace lumble {

namespace {

// The picture's own extension, so the adult's JPEG stays a .jpg. One that is
// no short run of letters and digits gives way to another: the game goes by
// the content, but a name needs a last field, or its word would be taken for one.
std::string pictureExtension(const std::filesystem::path& file)
{
    const std::string extension = file.extension().string();
    const bool plain = extension.size() >= 2 && extension.size() <= 6 &&
                       std::all_of(extension.begin() + 1, extension.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (!plain)
        return ".picture";
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

} // namespace

std::string nameProblem(const std::string& name, const std::string& what)
{
    if (name.empty())
        return "the " + what + " needs a name";
    if (!isPlainName(name))
        return "the " + what + " name " + inQuotes(name) +
               " must be one plain name, without \"/\" or control characters";
    if (name.starts_with('.'))
        return "the " + what + " name " + inQuotes(name) +
               " must not begin with \".\", which hides it from the game";
    // Room for the hidden name it is made under.
    if (name.size() > 200)
        return "the " + what + " name " + inQuotes(name) + " is too long";
    return {};
}

ListOutcome makeList(const ListRequest& request, const PictureFinder& pictures)
{
    return makeList(request, [&pictures](const Entry& entry) { return pictures.find(entry); });
}

FoundPicture ownPicture(const std::filesystem::path& file)
{
    return {file, "the adult's own picture " + file.filename().string(), "the adult's own picture"};
}

ListOutcome makeList(const ListRequest& request, const PictureChoice& pictureOf,
                     const RecordingChoice& recordingOf)
{
    ListOutcome outcome;
    NewList list{request.name, request.group, request.language, {}, {}};
    list.licences = "The pictures of the word list \"" + request.name + "\" and their licences.\n\n";
    for (const auto& entry : request.entries) {
        const auto picture = pictureOf(entry);
        if (!picture) {
            outcome.lines.push_back(entry.word + ": no picture found; left out of the list");
            outcome.missing.push_back(entry.word);
            continue;
        }
        outcome.lines.push_back(entry.word + ": " + picture->shown);
        const std::string name = itemName(entry, pictureExtension(picture->file));
        list.items.push_back(
            {name, picture->file, recordingOf ? recordingOf(entry) : std::vector<std::uint8_t>{}});
        list.licences += request.group + "/" + name + ": " + picture->credit + "\n";
    }
    if (list.items.empty()) {
        outcome.problem = "no entry got a picture, so no list was written";
        return outcome;
    }
    outcome.problem = writeList(request.library, list);
    if (outcome.problem.empty())
        outcome.written = list.items.size();
    return outcome;
}

} // namespace lumble
