#include "editor/picture_finder.h"

#include "editor/emoji_pictures.h"
#include "editor/in_quotes.h"
#include "speech/language_tag.h"

#include <unordered_set>

namespace lumble {

namespace {

// Only emoji with a picture take part: the folder is listed once.
std::vector<EmojiAnnotation> pictured(std::vector<EmojiAnnotation> annotations,
                                      const std::filesystem::path& folder)
{
    std::unordered_set<std::string> pictures;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        pictures.insert(file.path().filename().string());
    std::erase_if(annotations, [&pictures](const EmojiAnnotation& annotation) {
        return !pictures.contains(emojiPictureName(annotation.emoji));
    });
    return annotations;
}

} // namespace

PictureFinder::PictureFinder(std::vector<EmojiAnnotation> annotations, std::string_view language,
                             std::filesystem::path folder)
    : folder_(std::move(folder)), index_(pictured(std::move(annotations), folder_), language),
      english_(primaryLanguage(language) == "en")
{
}

void PictureFinder::addClipArt(ClipArtIndex drawings, std::filesystem::path folder)
{
    clipArt_ = std::move(drawings);
    clipArtFolder_ = std::move(folder);
}

std::optional<FoundPicture> PictureFinder::find(const Entry& entry) const
{
    if (auto emoji = findEmoji(entry))
        return emoji;
    // The drawings' titles are English only.
    const ClipArt* drawing = english_ && clipArt_ ? clipArt_->find(entry.word) : nullptr;
    if (!drawing)
        return std::nullopt;
    const std::string shown = "clip art " + inQuotes(drawing->title);
    const std::string by = drawing->author.empty() ? "" : " by " + drawing->author;
    return FoundPicture{
        clipArtFolder_ / drawing->file, shown + by,
        inQuotes(drawing->title) + by +
            ", from the Open Clip Art Library (Debian's openclipart-svg), in the public domain"};
}

std::optional<FoundPicture> PictureFinder::findEmoji(const Entry& entry) const
{
    const EmojiAnnotation* emoji = entry.phrase != entry.word ? index_.findNamed(entry.phrase) : nullptr;
    if (!emoji)
        emoji = index_.find(entry.word);
    if (!emoji)
        return std::nullopt;
    const std::string shown = codePointsText(emoji->emoji) + " " + emoji->name;
    return FoundPicture{folder_ / emojiPictureName(emoji->emoji), shown,
                        shown + ", from Emoji One by Ranks.com (Debian's ruby-gemojione), licensed under "
                                "CC BY-SA 4.0: https://creativecommons.org/licenses/by-sa/4.0/"};
}

} // namespace lumble
