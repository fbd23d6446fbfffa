/*
 * Walks a word library folder by folder (lists, then groups, then items) and records findings at
 * each level, calling the game's own phrase and voice functions so that the check reports what
 * play would do. Each item drives phrasePieces with a FixedDraw to list every word the random draw
 * could pick. Each group's recordings are listed and probed once, marked used as items choose
 * them, and judged after all of the group's items. With a receiver, each group is handed over as
 * it finishes instead of being kept. countOf and exitStatusOf then sum the findings into counts
 * and an exit status of 0, 1 or 2.
 */
#include "check/library_check.h"

#include "game/word_voice.h"
#include "library/folder_item_list.h"
#include "library/picture_licences.h"
#include "library/players.h"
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

    // Clamps the fixed choice to the last word, so a choice past the end picks the last word; only
    // the most recent n is kept.
    std::size_t below(std::size_t n) override
    {
        offered_ = n;
        return std::min(choice_, n - 1);
    }
    std::size_t offered() const { return offered_; }

private:
    std::size_t choice_;
    // Stays 0 when the game never draws; playsOf then keeps a single play.
    std::size_t offered_ = 0;
};

// The game's own phrase pieces for every draw it could make, one per different word.
std::vector<PhrasePieces> playsOf(const std::string& name, const std::string& phrase)
{
    // The first pass, choosing word 0, also learns how many words the draw offers.
    FixedDraw first(0);
    PhrasePieces pieces = phrasePieces(name, phrase, first);
    // An empty word to spell means the game skips the item, so it has no plays.
    if (pieces.PhraseToSpell.empty())
        return {};
    std::vector<PhrasePieces> plays;
    plays.push_back(std::move(pieces));
    // With fewer than two words offered, every draw yields the same play.
    if (first.offered() < 2)
        return plays;
    // Words are compared by case-fold key, so a phrase offering "The" and "the" yields one play
    // for that word.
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
        // With ">=", a later word of equal length wins: of "big" and "dog", the name is built with
        // "dog". Lengths are counted in characters, not bytes.
        if (characterCount(play.PhraseToSpell) >= characterCount(*longest))
            longest = &play.PhraseToSpell;
    }
    // Whatever follows the phrase in the name is kept as the extension; a name with nothing after
    // the phrase gets ".png". For "the big dog.jpg" the suggestion is "the big dog.dog.jpg".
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
    // A picture that opened, or one not probed, gives no finding.
    case PictureFacts::Kind::unchecked:
    case PictureFacts::Kind::picture:
        break;
    }
    return std::nullopt;
}

// The recordings of one group, opened once each however many items say them.
struct GroupRecordings {
    FolderListing listing;
    std::vector<RecordingFacts> facts; // by listing position
    // Set by voiceOf as items choose recordings; recordingFindings reports the entries still false
    // as unused.
    std::vector<bool> used;
};

GroupRecordings groupRecordings(const FolderLister& lister, const FolderEntry& group, VoiceProbe* probe)
{
    // facts and used are both sized to the listing, so each stays parallel to entries. Without a
    // probe the facts stay default-constructed, and no recording is judged unplayable, silent or
    // long by its facts.
    GroupRecordings recordings{lister.list(group.path / voiceFolderName), {}, {}};
    recordings.facts.resize(recordings.listing.entries.size());
    recordings.used.resize(recordings.listing.entries.size());
    if (probe) {
        for (std::size_t i = 0; i < recordings.facts.size(); ++i)
            recordings.facts[i] = probe->probe(recordings.listing.entries[i].path);
    }
    return recordings;
}

// The game's own choice of voice, with what the check knows of its recording.
ItemVoice voiceOf(GroupRecordings& recordings, const FolderEntry& item, const std::string& word,
                  const std::optional<std::string>& speechLanguage)
{
    const auto voice = voiceAmong(recordings.listing, item, word, speechLanguage);
    // The game found no voice for this word: an empty ItemVoice.
    if (!voice)
        return {};
    if (const auto* speech = std::get_if<Speech>(&*voice))
        return {ItemVoice::Kind::computer, {}, 0, speech->language};
    const auto& entries = recordings.listing.entries;
    // The chosen file comes from this same listing, so its position indexes facts and used.
    const auto recording = std::find_if(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
        return entry.path == std::get<Recording>(*voice).file;
    });
    const auto at = static_cast<std::size_t>(recording - entries.begin());
    recordings.used[at] = true;
    const auto& facts = recordings.facts[at];
    // An unknown length becomes 0, which voiceSentence shows as the bare recording name.
    return {ItemVoice::Kind::recording, recording->name, facts.seconds.value_or(0), {}, facts.speechSeconds};
}

std::vector<Finding> recordingFindings(const GroupRecordings& recordings)
{
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < recordings.facts.size(); ++i) {
        const auto& name = recordings.listing.entries[i].name;
        const auto& facts = recordings.facts[i];
        // The first test that matches decides, so each recording gets at most one finding: a
        // hidden file is only noted, unused is reported only for playable files, and silence and
        // length only for used ones. An unused silent file, for example, is reported as unused.
        if (!passesVisibilityRule(recordings.listing.entries[i]))
            findings.push_back({FindingKind::hidden, name});
        else if (!facts.problem.empty())
            findings.push_back({FindingKind::unplayableRecording, name + ": " + facts.problem});
        else if (!recordings.used[i])
            findings.push_back({FindingKind::unusedRecording, name});
        else if (facts.silent)
            findings.push_back({FindingKind::silentRecording, name});
        else if (facts.seconds.value_or(0) > longestVoiceSeconds)
            findings.push_back({FindingKind::longRecording, name});
    }
    return findings;
}

// Only the name is kept: a library of 100,000 items is not held path by path.
CheckedItem checkItem(const FolderEntry& entry, PictureProbe* probe, GroupRecordings& recordings,
                      const std::optional<std::string>& speechLanguage)
{
    CheckedItem item{entry.name, {}, {}, {}, {}, {}};
    const std::string& name = item.name;
    item.phrase = phraseOfName(name);
    item.plays = playsOf(name, item.phrase);
    // At most one of these findings: no word to spell first, then the game's warning about the
    // named word, then a random draw among several words.
    if (item.plays.empty())
        item.findings.push_back({FindingKind::noWordToSpell, {}});
    else if (item.plays.front().warning)
        item.findings.push_back({FindingKind::namedWordMissing, *item.plays.front().warning});
    else if (item.plays.size() > 1)
        item.findings.push_back(
            {FindingKind::randomWordOfSeveral, nameWithWordToSpell(name, item.phrase, item.plays)});
    // One voice per play, with equal voices kept once; an item whose words all fall back to the
    // same computer voice lists it a single time.
    for (const auto& play : item.plays) {
        auto voice = voiceOf(recordings, entry, play.PhraseToSpell, speechLanguage);
        if (std::find(item.voices.begin(), item.voices.end(), voice) == item.voices.end())
            item.voices.push_back(std::move(voice));
    }
    // Pictures are opened only when a picture probe is given.
    if (probe) {
        item.picture = probe->probe(entry);
        if (const auto kind = pictureFinding(item.picture.kind))
            item.findings.push_back({*kind, {}});
    }
    return item;
}

bool isFolder(const FolderListing& listing)
{
    // An unreadable folder still counts as a group, so checkGroup reports it; any other listing
    // problem sends the entry down the not-a-group branch.
    return listing.problem == ListingProblem::none || listing.problem == ListingProblem::unreadable;
}

// The language the list's computer voice speaks, as the adult should read it.
std::optional<std::string> speechLanguageShown(const TextFileReader& reader, CheckedList& list,
                                               VoiceProbe* probe)
{
    const auto tag = speechLanguageOf(reader, list.entry.path);
    // No tag gives nullopt. An empty tag is shown as the desktop's language. Without a voice probe
    // the tag is shown as written.
    if (!tag || !probe)
        return tag && tag->empty() ? "the desktop's language" : tag;
    const auto language = probe->speechLanguage(*tag);
    // A language with no installed voice adds a finding to the list, not to each item.
    if (!language.installed)
        list.findings.push_back({FindingKind::missingSpeechVoice, language.name});
    return language.name;
}

// Entries of a list or group that belong to its voices or its pictures' licences rather than its words.
bool isCompanionEntry(const FolderEntry& entry)
{
    // These entries are neither checked as items nor reported as hidden.
    return entry.name == voiceFolderName || entry.name == speechFileName ||
           entry.name == pictureLicencesFileName;
}

struct Probes {
    const TextFileReader& reader;
    PictureProbe* pictures;
    VoiceProbe* voices;
};

CheckedGroup checkGroup(const FolderLister& lister, const FolderEntry& entry, const FolderListing& listing,
                        const Probes& probes, const std::optional<std::string>& speechLanguage)
{
    CheckedGroup group{entry, {}, {}};
    // The group's recordings are still listed and judged after an unreadable or empty finding.
    if (listing.problem == ListingProblem::unreadable)
        group.findings.push_back({FindingKind::unreadableFolder, entry.name});
    else if (listing.entries.empty())
        group.findings.push_back({FindingKind::emptyGroup, entry.name});
    auto recordings = groupRecordings(lister, entry, probes.voices);
    group.items.reserve(listing.entries.size());
    for (const auto& itemEntry : listing.entries) {
        // Hidden entries are noted unless they are companion entries.
        if (passesVisibilityRule(itemEntry))
            group.items.push_back(checkItem(itemEntry, probes.pictures, recordings, speechLanguage));
        else if (!isCompanionEntry(itemEntry))
            group.findings.push_back({FindingKind::hidden, itemEntry.name});
    }
    for (auto& finding : recordingFindings(recordings))
        group.findings.push_back(std::move(finding));
    return group;
}

bool hasPlays(const CheckedGroup& group)
{
    return std::any_of(group.items.begin(), group.items.end(),
                       [](const CheckedItem& item) { return !item.plays.empty(); });
}

CheckedList checkList(const FolderLister& lister, FolderEntry entry, const Probes& probes,
                      CheckReceiver* receiver)
{
    CheckedList list{std::move(entry), {}, {}};
    const auto speechLanguage = speechLanguageShown(probes.reader, list, probes.voices);
    bool playable = false;
    const auto problem =
        forEachWordGroup(lister, list.entry.path, [&](const FolderEntry& groupEntry, FolderListing& listing) {
            if (isFolder(listing)) {
                auto group = checkGroup(lister, groupEntry, listing, probes, speechLanguage);
                // One item with plays in any group makes the whole list playable.
                playable = playable || hasPlays(group);
                // With a receiver, list.groups stays empty, so countOf on the returned check sees
                // none of those groups; the receiver must do its own counting.
                if (receiver)
                    receiver->groupChecked(group);
                else
                    list.groups.push_back(std::move(group));
            } else if (!isCompanionEntry(groupEntry)) {
                const auto kind =
                    passesVisibilityRule(groupEntry) ? FindingKind::outsideAnyGroup : FindingKind::hidden;
                list.findings.push_back({kind, groupEntry.name});
            }
        });
    // A problem listing the list's own folder: unreadable gives unreadableFolder, any other gives
    // fileAsWordList, and nothingToPlay is tested only when the listing succeeded.
    if (problem == ListingProblem::unreadable)
        list.findings.push_back({FindingKind::unreadableFolder, list.entry.name});
    else if (problem != ListingProblem::none)
        list.findings.push_back({FindingKind::fileAsWordList, list.entry.name});
    else if (!playable)
        list.findings.push_back({FindingKind::nothingToPlay, list.entry.name});
    // Called after all of the list's groups have been handed to groupChecked.
    if (receiver)
        receiver->listChecked(list);
    return list;
}

} // namespace

LibraryCheck checkLibrary(const FolderLister& lister, const TextFileReader& reader,
                          const std::filesystem::path& words, PictureProbe* pictures, VoiceProbe* voices,
                          CheckReceiver* receiver)
{
    const Probes probes{reader, pictures, voices};
    LibraryCheck check{words, ListingProblem::none, {}, {}};
    auto listing = lister.list(words);
    check.problem = listing.problem;
    // An unlistable library returns with no lists and no findings; exitStatusOf still gives 2 from
    // check.problem.
    if (listing.problem != ListingProblem::none)
        return check;
    for (auto& entry : listing.entries) {
        if (passesVisibilityRule(entry))
            check.lists.push_back(checkList(lister, std::move(entry), probes, receiver));
        // The library's own folders: the journals, which --results reports, and the children who play.
        else if (entry.name != resultsFolderName && entry.name != playersFolderName)
            check.findings.push_back({FindingKind::hidden, entry.name});
    }
    // Counts only visible lists, so a library holding only hidden folders gets this finding as
    // well as its hidden notes.
    if (check.lists.empty())
        check.findings.push_back({FindingKind::noWordLists, {}});
    return check;
}

CheckCounts& CheckCounts::operator+=(const CheckCounts& more)
{
    lists += more.lists;
    groups += more.groups;
    items += more.items;
    problems += more.problems;
    notes += more.notes;
    return *this;
}

CheckCounts countOf(const std::vector<Finding>& findings)
{
    CheckCounts counts;
    for (const auto& finding : findings)
        ++(isProblem(finding.kind) ? counts.problems : counts.notes);
    return counts;
}

CheckCounts countOf(const CheckedGroup& group)
{
    CheckCounts counts = countOf(group.findings);
    // Each group counts itself once, plus every item it holds, whether or not the item has
    // findings.
    counts.groups = 1;
    counts.items = static_cast<int>(group.items.size());
    for (const auto& item : group.items)
        counts += countOf(item.findings);
    return counts;
}

CheckCounts countOf(const LibraryCheck& check)
{
    CheckCounts counts = countOf(check.findings);
    // Groups held by a receiver are not in list.groups and so are not counted here.
    for (const auto& list : check.lists) {
        ++counts.lists;
        counts += countOf(list.findings);
        for (const auto& group : list.groups)
            counts += countOf(group);
    }
    return counts;
}

int exitStatusOf(const LibraryCheck& check)
{
    return exitStatusOf(check.problem, countOf(check));
}

int exitStatusOf(ListingProblem problem, const CheckCounts& counts)
{
    // A library folder that could not be listed gives 2 whatever the counts; otherwise any problem
    // gives 1, and notes alone give 0.
    if (problem != ListingProblem::none)
        return 2;
    return counts.problems > 0 ? 1 : 0;
}

} // namespace lumble
