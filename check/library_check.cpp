#include "check/library_check.h"

#include "game/word_voice.h"
#include "library/folder_item_list.h"
#include "library/word_gathering.h"
#include "results/format/journal_name.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <set>

namespace lumble {

namespace {

// Answers the game's random draw with one fixed choice, and remembers among how
// many words it was asked to draw.
class FixedDraw : public RandomSource {
public:
    explicit FixedDraw(std::size_t choice) : choice_(choice) {}

    std::size_t below(std::size_t n) override
    {
        offered_ = n;
        return std::min(choice_, n - 1);
    }
    std::size_t offered() const { return offered_; }

private:
    std::size_t choice_;
    std::size_t offered_ = 0;
};

// The game's own phrase pieces for every draw it could make, one per different word.
std::vector<PhrasePieces> playsOf(const std::string& name, const std::string& phrase)
{
    FixedDraw first(0);
    PhrasePieces pieces = phrasePieces(name, phrase, first);
    if (pieces.PhraseToSpell.empty())
        return {};
    std::vector<PhrasePieces> plays{std::move(pieces)};
    if (first.offered() < 2)
        return plays;
    std::set<std::string> seen{caseFoldKey(plays.front().PhraseToSpell)};
    for (std::size_t choice = 1; choice < first.offered(); ++choice) {
        FixedDraw draw(choice);
        PhrasePieces other = phrasePieces(name, phrase, draw);
        if (seen.insert(caseFoldKey(other.PhraseToSpell)).second)
            plays.push_back(std::move(other));
    }
    return plays;
}

// The item's name with its longest word named after the phrase, so the game
// always asks for that word.
std::string nameWithWordToSpell(const std::string& name, const std::string& phrase,
                                const std::vector<PhrasePieces>& plays)
{
    const std::string* longest = &plays.front().PhraseToSpell;
    for (const auto& play : plays) {
        if (characterCount(play.PhraseToSpell) >= characterCount(*longest))
            longest = &play.PhraseToSpell;
    }
    const std::string extension = name.substr(phrase.size());
    return phrase + "." + *longest + (extension.empty() ? ".png" : extension);
}

std::optional<FindingKind> pictureFinding(PictureFacts::Kind kind)
{
    switch (kind) {
    case PictureFacts::Kind::notAPicture:
        return FindingKind::notAPicture;
    case PictureFacts::Kind::emptyFile:
        return FindingKind::emptyFile;
    case PictureFacts::Kind::unreadableFile:
        return FindingKind::unreadableFile;
    case PictureFacts::Kind::notAFile:
        return FindingKind::notAFile;
    case PictureFacts::Kind::unchecked:
    case PictureFacts::Kind::picture:
        break;
    }
    return std::nullopt;
}

// The recordings of one group, opened once each however many items say them.
struct GroupVoices {
    FolderListing listing;
    std::vector<RecordingFacts> facts; // by listing position
    std::vector<bool> used;
};

GroupVoices groupVoices(const FolderLister& lister, const FolderEntry& group, VoiceProbe* probe)
{
    GroupVoices voices{lister.list(group.path / voiceFolderName), {}, {}};
    voices.facts.resize(voices.listing.entries.size());
    voices.used.resize(voices.listing.entries.size());
    if (probe) {
        for (std::size_t i = 0; i < voices.facts.size(); ++i)
            voices.facts[i] = probe->probe(voices.listing.entries[i].path);
    }
    return voices;
}

ItemVoice voiceOf(GroupVoices& voices, const std::string& itemName, const std::string& word,
                  const std::optional<std::string>& speechLanguage)
{
    if (const auto recording = recordingFor(voices.listing, itemName, word)) {
        const auto& entries = voices.listing.entries;
        const auto at =
            static_cast<std::size_t>(std::find(entries.begin(), entries.end(), *recording) - entries.begin());
        voices.used[at] = true;
        return {ItemVoice::Kind::recording, recording->name, voices.facts[at].seconds, {}};
    }
    if (speechLanguage)
        return {ItemVoice::Kind::computer, {}, 0, *speechLanguage};
    return {};
}

std::vector<Finding> recordingFindings(const GroupVoices& voices)
{
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < voices.facts.size(); ++i) {
        const auto& name = voices.listing.entries[i].name;
        const auto& facts = voices.facts[i];
        if (!passesVisibilityRule(voices.listing.entries[i]))
            findings.push_back({FindingKind::hidden, name});
        else if (facts.kind == RecordingFacts::Kind::unplayable)
            findings.push_back({FindingKind::unplayableRecording, name + ": " + facts.problem});
        else if (!voices.used[i])
            findings.push_back({FindingKind::unusedRecording, name});
        else if (facts.silent)
            findings.push_back({FindingKind::silentRecording, name});
        else if (facts.seconds > longestVoiceSeconds)
            findings.push_back({FindingKind::longRecording, name});
    }
    return findings;
}

// Only the name is kept: a library of 100,000 items is not held path by path.
CheckedItem checkItem(const FolderEntry& entry, PictureProbe* probe, GroupVoices& voices,
                      const std::optional<std::string>& speechLanguage)
{
    CheckedItem item{entry.name, {}, {}, {}, {}, {}};
    const std::string& name = item.name;
    item.phrase = phraseOfName(name);
    item.plays = playsOf(name, item.phrase);
    if (item.plays.empty())
        item.findings.push_back({FindingKind::noWordToSpell, {}});
    else if (item.plays.front().warning)
        item.findings.push_back({FindingKind::namedWordMissing, *item.plays.front().warning});
    else if (item.plays.size() > 1)
        item.findings.push_back(
            {FindingKind::randomWordOfSeveral, nameWithWordToSpell(name, item.phrase, item.plays)});
    for (const auto& play : item.plays) {
        auto voice = voiceOf(voices, name, play.PhraseToSpell, speechLanguage);
        if (std::find(item.voices.begin(), item.voices.end(), voice) == item.voices.end())
            item.voices.push_back(std::move(voice));
    }
    if (probe) {
        item.picture = probe->probe(entry);
        if (const auto kind = pictureFinding(item.picture.kind))
            item.findings.push_back({*kind, {}});
    }
    return item;
}

bool isFolder(const FolderListing& listing)
{
    return listing.problem == ListingProblem::none || listing.problem == ListingProblem::unreadable;
}

// The language the list's computer voice speaks, as the adult should read it.
std::optional<std::string> speechLanguageShown(const TextFileReader& reader, CheckedList& list,
                                               VoiceProbe* probe)
{
    const auto tag = speechLanguageOf(reader, list.entry.path);
    if (!tag || !probe)
        return tag && tag->empty() ? "the desktop's language" : tag;
    const auto language = probe->speechLanguage(*tag);
    if (!language.installed)
        list.findings.push_back({FindingKind::missingSpeechVoice, language.name});
    return language.name;
}

// Entries of a list or group that belong to its voices rather than its words.
bool isVoiceEntry(const FolderEntry& entry)
{
    return entry.name == voiceFolderName || entry.name == speechFileName;
}

struct Probes {
    const TextFileReader& reader;
    PictureProbe* pictures;
    VoiceProbe* voices;
};

CheckedList checkList(const FolderLister& lister, FolderEntry entry, const Probes& probes)
{
    CheckedList list{std::move(entry), {}, {}};
    const auto speechLanguage = speechLanguageShown(probes.reader, list, probes.voices);
    bool playable = false;
    const auto problem =
        forEachWordGroup(lister, list.entry.path, [&](const FolderEntry& groupEntry, FolderListing& listing) {
            if (!isFolder(listing)) {
                if (isVoiceEntry(groupEntry))
                    return;
                const auto kind =
                    passesVisibilityRule(groupEntry) ? FindingKind::outsideAnyGroup : FindingKind::hidden;
                list.findings.push_back({kind, groupEntry.name});
                return;
            }
            CheckedGroup group{groupEntry, {}, {}};
            if (listing.problem == ListingProblem::unreadable)
                group.findings.push_back({FindingKind::unreadableFolder, groupEntry.name});
            else if (listing.entries.empty())
                group.findings.push_back({FindingKind::emptyGroup, groupEntry.name});
            auto voices = groupVoices(lister, groupEntry, probes.voices);
            group.items.reserve(listing.entries.size());
            for (const auto& itemEntry : listing.entries) {
                if (!passesVisibilityRule(itemEntry)) {
                    if (!isVoiceEntry(itemEntry))
                        group.findings.push_back({FindingKind::hidden, itemEntry.name});
                    continue;
                }
                group.items.push_back(checkItem(itemEntry, probes.pictures, voices, speechLanguage));
                playable = playable || !group.items.back().plays.empty();
            }
            for (auto& finding : recordingFindings(voices))
                group.findings.push_back(std::move(finding));
            list.groups.push_back(std::move(group));
        });
    if (problem == ListingProblem::unreadable)
        list.findings.push_back({FindingKind::unreadableFolder, list.entry.name});
    else if (problem != ListingProblem::none)
        list.findings.push_back({FindingKind::fileAsWordList, list.entry.name});
    else if (!playable)
        list.findings.push_back({FindingKind::nothingToPlay, list.entry.name});
    return list;
}

template <typename Visit> void forEachFinding(const LibraryCheck& check, Visit visit)
{
    std::for_each(check.findings.begin(), check.findings.end(), visit);
    for (const auto& list : check.lists) {
        std::for_each(list.findings.begin(), list.findings.end(), visit);
        for (const auto& group : list.groups) {
            std::for_each(group.findings.begin(), group.findings.end(), visit);
            for (const auto& item : group.items)
                std::for_each(item.findings.begin(), item.findings.end(), visit);
        }
    }
}

} // namespace

LibraryCheck checkLibrary(const FolderLister& lister, const TextFileReader& reader,
                          const std::filesystem::path& words, PictureProbe* pictures, VoiceProbe* voices)
{
    const Probes probes{reader, pictures, voices};
    LibraryCheck check{words, ListingProblem::none, {}, {}};
    auto listing = lister.list(words);
    check.problem = listing.problem;
    if (listing.problem != ListingProblem::none)
        return check;
    for (auto& entry : listing.entries) {
        if (passesVisibilityRule(entry))
            check.lists.push_back(checkList(lister, std::move(entry), probes));
        else if (entry.name != resultsFolderName) // the library's own folder, reported by --results
            check.findings.push_back({FindingKind::hidden, entry.name});
    }
    if (check.lists.empty())
        check.findings.push_back({FindingKind::noWordLists, {}});
    return check;
}

CheckCounts countOf(const LibraryCheck& check)
{
    CheckCounts counts;
    counts.lists = static_cast<int>(check.lists.size());
    for (const auto& list : check.lists) {
        counts.groups += static_cast<int>(list.groups.size());
        for (const auto& group : list.groups)
            counts.items += static_cast<int>(group.items.size());
    }
    forEachFinding(check, [&counts](const Finding& finding) {
        ++(isProblem(finding.kind) ? counts.problems : counts.notes);
    });
    return counts;
}

int exitStatusOf(const LibraryCheck& check)
{
    if (check.problem != ListingProblem::none)
        return 2;
    return countOf(check).problems > 0 ? 1 : 0;
}

} // namespace lumble
