// PictureFinder::candidates(), apart from the finder's ranking, which it only calls.
#include "editor/picture_finder.h"

#include <algorithm>

namespace lumble {

std::vector<FoundPicture> PictureFinder::candidates(const Entry& entry, std::size_t count) const
{
    std::vector<FoundPicture> found;
    // Keeps at most `count` pictures and skips a file already taken, so a picture reached by two
    // routes is offered once; with a count of 0 nothing is added.
    const auto add = [&found, count](const std::optional<FoundPicture>& picture) {
        if (picture && found.size() < count &&
            std::none_of(found.begin(), found.end(),
                         [&picture](const FoundPicture& known) { return known.file == picture->file; }))
            found.push_back(*picture);
    };
    add(find(entry));
    // The word alone, without its phrase.
    add(find(Entry{entry.word, entry.word}));
    // The same emoji findEmoji picks, so its keywords offer alternatives to the first picture.
    const EmojiAnnotation* best = entry.phrase != entry.word ? index_.findNamed(entry.phrase) : nullptr;
    if (!best)
        best = index_.find(entry.word);
    if (best) {
        for (const auto& keyword : best->keywords)
            add(find(Entry{keyword, keyword}));
    }
    return found;
}

} // namespace lumble
