/*
 * Finds pictures for entries: the emoji annotations are first narrowed to those with a picture
 * file, then find() tries an emoji named by the whole phrase, then one for the word, and only then
 * a clip art drawing. Each result carries its path, the text shown to the adult and a credit. Clip
 * art is added afterwards through addClipArt; for a language other than English, the words it
 * shares with English are computed there once and alone open the English-titled drawings.
 */
#include "editor/picture_finder.h"

#include "editor/emoji_name.h"
#include "editor/emoji_pictures.h"
#include "editor/in_quotes.h"
#include "editor/word_forms.h"
#include "speech/language_tag.h"
#include "text/unicode_text.h"

#include <unordered_map>
#include <unordered_set>

namespace lumble {

namespace {

// Only emoji with a picture take part: the folder is listed once.
std::vector<EmojiAnnotation> pictured(std::vector<EmojiAnnotation> annotations,
                                      const std::filesystem::path& folder)
{
    // One listing of the folder fills a set of file names, so each annotation is then checked by
    // lookup rather than on disk.
    std::unordered_set<std::string> pictures;
    std::error_code error;
    // With the error_code overload, a folder that cannot be listed gives no names, so every
    // annotation is dropped and empty() answers true.
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        pictures.insert(file.path().filename().string());
    std::erase_if(annotations, [&pictures](const EmojiAnnotation& annotation) {
        return !pictures.contains(emojiPictureName(annotation.emoji));
    });
    return annotations;
}

// Each word of the emoji's name and keywords, case folded: "tennis de table" gives "table".
std::unordered_set<std::string> wordsOfAnnotation(const EmojiAnnotation& annotation)
{
    std::unordered_set<std::string> words;
    const auto add = [&words](const std::string& phrase) {
        // Folded before splitting, so "Table" and "table" meet as one word; the set merges
        // repeats.
        for (auto& word : wordsOf(caseFoldKey(phrase)))
            words.insert(std::move(word));
    };
    add(annotation.name);
    for (const auto& keyword : annotation.keywords)
        add(keyword);
    return words;
}

} // namespace

std::unordered_set<std::string> wordsSharedWithEnglish(const std::vector<EmojiAnnotation>& language,
                                                       const std::vector<EmojiAnnotation>& english)
{
    std::unordered_map<std::string, const EmojiAnnotation*> inEnglish;
    // emplace keeps the first English annotation when an emoji is listed twice.
    for (const auto& annotation : english)
        inEnglish.emplace(annotation.emoji, &annotation);
    std::unordered_set<std::string> shared;
    // A word is shared only when both annotations of the same emoji hold it: French "tennis de
    // table" and English "table tennis" give {tennis, table}, and "de" is left out.
    for (const auto& annotation : language) {
        const auto found = inEnglish.find(annotation.emoji);
        if (found == inEnglish.end())
            continue;
        const auto englishWords = wordsOfAnnotation(*found->second);
        for (const auto& word : wordsOfAnnotation(annotation))
            if (englishWords.contains(word))
                shared.insert(word);
    }
    return shared;
}

PictureFinder::PictureFinder(std::vector<EmojiAnnotation> annotations, std::string_view language,
                             std::filesystem::path folder)
    : folder_(std::move(folder)), index_(pictured(std::move(annotations), folder_), language),
      language_(primaryLanguage(language)), english_(language_ == "en")
{
}

void PictureFinder::addClipArt(ClipArtIndex drawings, std::filesystem::path folder,
                               const std::vector<EmojiAnnotation>& english)
{
    // A later call replaces the earlier drawings and folder.
    clipArt_ = std::move(drawings);
    clipArtFolder_ = std::move(folder);
    // Built from index_, so only emoji that have a picture count.
    if (!english_)
        sharedWords_ = wordsSharedWithEnglish(index_.annotations(), english);
}

const ClipArt* PictureFinder::findClipArt(const std::string& word) const
{
    if (!clipArt_)
        return nullptr;
    // In English, the word is looked up as given.
    if (english_)
        return clipArt_->find(word);
    // The drawings' titles are English: another language's word, or its
    // singular or plural, only when it is English too.
    for (const auto& form : formsOf(caseFoldKey(word), language_)) {
        // The first form of the word that is also English wins.
        if (sharedWords_.contains(form))
            return clipArt_->find(form);
    }
    return nullptr;
}

std::optional<FoundPicture> PictureFinder::find(const Entry& entry) const
{
    // An emoji always comes before a drawing.
    if (auto emoji = findEmoji(entry))
        return emoji;
    const ClipArt* drawing = findClipArt(entry.word);
    if (!drawing)
        return std::nullopt;
    const std::string shown = "clip art " + inQuotes(drawing->title);
    // A drawing without an author has no " by" part in either text.
    const std::string by = drawing->author.empty() ? "" : " by " + drawing->author;
    return FoundPicture{
        clipArtFolder_ / drawing->file, shown + by,
        inQuotes(drawing->title) + by +
            ", from the Open Clip Art Library (Debian's openclipart-svg), in the public domain"};
}

std::optional<FoundPicture> PictureFinder::findEmoji(const Entry& entry) const
{
    // The phrase is tried only when it differs from the word; otherwise the word alone is looked
    // up.
    const EmojiAnnotation* emoji = entry.phrase != entry.word ? index_.findNamed(entry.phrase) : nullptr;
    if (!emoji)
        emoji = index_.find(entry.word);
    if (!emoji)
        return std::nullopt;
    // The code points lead the text, then the emoji's name, as in "U+1F986 duck".
    const std::string shown = codePointsText(emoji->emoji) + " " + emoji->name;
    return FoundPicture{folder_ / emojiPictureName(emoji->emoji), shown,
                        shown + ", from Emoji One by Ranks.com (Debian's ruby-gemojione), licensed under "
                                "CC BY-SA 4.0: https://creativecommons.org/licenses/by-sa/4.0/"};
}

} // namespace lumble
