/*
 * Indexes clip-art drawings by the case-folded words of their English titles, picks the best
 * drawing for a word, and writes and reads the index's cache text. The constructor shapes each
 * title once into titles_, which runs parallel to drawings_, and lists each drawing once under
 * each of its words in byWord_. find looks up every English form of the word there and ranks the
 * drawings found. The cache text is a key line followed by tab-separated lines, and reading
 * rejects the whole text on any bad line.
 */
#include "editor/clip_art_index.h"

#include "editor/emoji_name.h"
#include "editor/word_forms.h"
#include "text/plain_name.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <sstream>

namespace lumble {

namespace {

// A title from a drawing's metadata, on one line and without tabs.
std::string oneLine(std::string text)
{
    // Every control byte, newline and tab included, becomes a space, so a field can never break
    // the cache's line or tab layout.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

// Only plain names, so that a cache file never leads out of the folder.
bool isBeneath(std::string_view file)
{
    if (file.empty())
        return false;
    // Splits at each '/' and checks every part, including the empty part that a leading, trailing
    // or doubled slash leaves. The loop ends once start passes the end.
    std::size_t start = 0;
    while (start <= file.size()) {
        const auto end = std::min(file.find('/', start), file.size());
        if (!isPlainName(file.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

ClipArtIndex::ClipArtIndex(std::vector<ClipArt> drawings) : drawings_(std::move(drawings))
{
    for (std::size_t i = 0; i < drawings_.size(); ++i) {
        auto shape = shapeOfName(caseFoldKey(drawings_[i].title), "en");
        const auto words = shape.words;
        titles_.push_back(std::move(shape));
        for (const auto& word : words) {
            auto& found = byWord_[word];
            // A title that repeats a word lists the drawing only once; checking the back is enough
            // because i only grows.
            if (found.empty() || found.back() != i)
                found.push_back(i);
        }
    }
}

const ClipArt* ClipArtIndex::find(std::string_view word) const
{
    const auto forms = formsOf(caseFoldKey(word), "en");
    // Not its head noun, words, form, drawing: "coat", not "coat of arms".
    std::optional<std::tuple<bool, std::size_t, std::size_t, std::size_t>> best;
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const auto found = byWord_.find(forms[form]);
        if (found == byWord_.end())
            continue;
        for (const auto drawing : found->second) {
            const auto& title = titles_[drawing];
            // Tuples compare field by field, and false sorts before true. A title headed by the
            // form wins over any title that merely holds it, then fewer title words win, then the
            // earlier form, then the earlier drawing.
            const auto rank = std::tuple(title.head != forms[form], title.words.size(), form, drawing);
            if (!best || rank < *best)
                best = rank;
        }
    }
    return best ? &drawings_[std::get<3>(*best)] : nullptr;
}

std::string clipArtCacheText(std::string_view key, const std::vector<ClipArt>& drawings)
{
    std::string text = oneLine(std::string(key)) + "\n";
    for (const auto& drawing : drawings)
        text += oneLine(drawing.file) + "\t" + oneLine(drawing.title) + "\t" + oneLine(drawing.author) + "\n";
    return text;
}

std::optional<std::vector<ClipArt>> readClipArtCache(std::string_view text, std::string_view key)
{
    std::istringstream lines{std::string(text)};
    std::string line;
    // With no key line, or one made for another key, the cache is unusable and the caller reads
    // the drawings anew.
    if (!std::getline(lines, line) || line != key)
        return std::nullopt;
    std::vector<ClipArt> drawings;
    while (std::getline(lines, line)) {
        const auto first = line.find('\t');
        // When a line has no tab, first is npos and the second search fails as well, so the line
        // is rejected.
        const auto second = line.find('\t', first == std::string::npos ? first : first + 1);
        if (second == std::string::npos)
            return std::nullopt;
        ClipArt drawing{line.substr(0, first), line.substr(first + 1, second - first - 1),
                        line.substr(second + 1)};
        // One bad line discards the whole cache rather than keeping the lines before it.
        if (!isBeneath(drawing.file) || drawing.title.empty())
            return std::nullopt;
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

} // namespace lumble
