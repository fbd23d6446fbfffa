/*
 * Decides what a word item says aloud: a recording from its group's voice folder, else a
 * computer-voice Speech when its list has a speech file, else nothing. recordingFor tries a
 * recording named like the item, then one named like the word. voiceFor lists the voice folder and
 * hands the listing to voiceAmong. foreseenVoice repeats the game's word choice with a
 * RandomSource that only records whether a real choice was open.
 */
#include "game/word_voice.h"

#include "game/phrase.h"
#include "text/unicode_text.h"

namespace lumble {

namespace {

std::string_view withoutLastExtension(std::string_view name)
{
    // Only the last extension goes: "a.b.png" gives "a.b", and a name without a dot stays whole.
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

bool namedLike(const FolderEntry& recording, std::string_view stem)
{
    // A name beginning with "." never counts as a recording.
    return !recording.name.starts_with('.') && equalsIgnoringCase(withoutLastExtension(recording.name), stem);
}

std::optional<FolderEntry> firstNamed(const FolderListing& recordings, std::string_view stem)
{
    std::optional<FolderEntry> first;
    for (const auto& entry : recordings.entries) {
        // The smallest name in byte order wins, whatever the listing order, so the same recording
        // is picked each time.
        if (namedLike(entry, stem) && (!first || entry.name < first->name))
            first = entry;
    }
    return first;
}

std::string trimmed(std::string_view text)
{
    // Spaces, tabs and line ends go from both sides; the UTF-8 byte order mark bytes go only from
    // the start.
    const auto begin = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::optional<FolderEntry> recordingFor(const FolderListing& recordings, const std::string& itemName,
                                        const std::string& word)
{
    // For item "red ball.ball.jpg" the stem "red ball.ball" is tried first, and only then the word
    // "ball".
    if (auto byItem = firstNamed(recordings, withoutLastExtension(itemName)))
        return byItem;
    return firstNamed(recordings, word);
}

} // namespace

std::vector<FolderEntry> recordingsOfItem(const FolderListing& recordings, const std::string& itemName)
{
    std::vector<FolderEntry> named;
    for (const auto& entry : recordings.entries) {
        if (namedLike(entry, withoutLastExtension(itemName)))
            named.push_back(entry);
    }
    return named;
}

std::optional<std::string> speechLanguageOf(const TextFileReader& reader,
                                            const std::filesystem::path& wordList)
{
    const auto lines = reader.readLines(wordList / speechFileName);
    if (!lines)
        return std::nullopt;
    // An empty speech file still asks for speech, with an empty language.
    return lines->empty() ? std::string() : trimmed(lines->front());
}

std::optional<Voice> voiceAmong(const FolderListing& recordings, const FolderEntry& item,
                                const std::string& word, const std::optional<std::string>& speechLanguage)
{
    if (const auto recording = recordingFor(recordings, item.name, word))
        return Recording{recording->path};
    if (!speechLanguage)
        return std::nullopt;
    // The phrase is said after the word only when it holds more than the word.
    std::string phrase = trimmed(phraseOfName(item.name));
    // For item "ball.jpg" the phrase "ball" equals the word, so the speech says the word only
    // once.
    if (equalsIgnoringCase(phrase, word))
        phrase.clear();
    return Speech{*speechLanguage, word, std::move(phrase)};
}

namespace {

// Stands in for the game's chance while foreseeing a word: tells whether a
// real choice would have been drawn.
class UndrawnChance : public RandomSource {
public:
    std::size_t below(std::size_t n) override
    {
        // A draw among one candidate has only one outcome, so only n above 1 counts as a choice;
        // returning 0 picks the first candidate.
        drawn_ = drawn_ || n > 1;
        return 0;
    }
    bool drawn() const { return drawn_; }

private:
    bool drawn_ = false;
};

} // namespace

std::optional<Voice> foreseenVoice(const FolderLister& lister, const FolderEntry& item,
                                   const std::optional<std::string>& speechLanguage)
{
    UndrawnChance chance;
    const auto pieces = phrasePieces(item.name, phraseOfName(item.name), chance);
    // Once a choice was open, the game may pick another word when it presents the item, so nothing
    // is foreseen.
    if (pieces.PhraseToSpell.empty() || chance.drawn())
        return std::nullopt;
    return voiceFor(lister, item, pieces.PhraseToSpell, speechLanguage);
}

Voice wordAlone(Voice voice)
{
    // A recording is returned unchanged.
    if (auto* speech = std::get_if<Speech>(&voice))
        speech->phrase.clear();
    return voice;
}

bool libraryHasVoices(const FolderLister& lister, const EntryLookup& entries,
                      const std::filesystem::path& words)
{
    for (const FolderEntry& list : lister.list(words).entries) {
        if (entries.has(list.path / speechFileName))
            return true;
        // Each entry of a list is looked up for a voice folder, and the first one found ends the
        // search.
        for (const FolderEntry& group : lister.list(list.path).entries)
            if (entries.has(group.path / voiceFolderName))
                return true;
    }
    return false;
}

std::optional<Voice> voiceFor(const FolderLister& lister, const FolderEntry& item, const std::string& word,
                              const std::optional<std::string>& speechLanguage)
{
    // The voice folder sits beside the item, in its group folder.
    return voiceAmong(lister.list(item.path.parent_path() / voiceFolderName), item, word, speechLanguage);
}

} // namespace lumble
