/*
 * Tests the library check, which walks a folder of word lists, groups and items and reports what
 * the game would stumble on. Each case fills a temporary library and runs checkLibrary with the
 * disk lister and text reader. Every finding is flattened to "where: kind (detail)" text and
 * compared, together with the exit status. Picture and voice probes are replaced by fakes that
 * answer by file name, so only the check's own rules are under test. Further tests cover
 * unlistable libraries, the counts summary, the voice each item gets, the texts shown for an item
 * and the description of every finding kind.
 */
#include "check/item_text.h"
#include "check/library_check.h"
#include "check/text_report.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace lumble {
namespace {

// Every finding of a check as "where: kind (detail)", where is the list,
// list/group or list/group/item it was found at, "words" for the library.
std::vector<std::string> findingsOf(const LibraryCheck& check)
{
    std::vector<std::string> found;
    // The detail is added in parentheses only when non-empty: an emptyGroup finding with detail
    // "g" found at A/g becomes "A/g: empty group (g)".
    const auto add = [&found](const std::string& where, const std::vector<Finding>& findings) {
        for (const auto& finding : findings) {
            found.push_back(where + ": " + std::string(findingName(finding.kind)) +
                            (finding.detail.empty() ? "" : " (" + finding.detail + ")"));
        }
    };
    // Findings about the library as a whole are filed under "words".
    add("words", check.findings);
    for (const auto& list : check.lists) {
        add(list.entry.name, list.findings);
        for (const auto& group : list.groups) {
            add(list.entry.name + "/" + group.entry.name, group.findings);
            for (const auto& item : group.items)
                add(list.entry.name + "/" + group.entry.name + "/" + item.name, item.findings);
        }
    }
    return found;
}

// Pictures are all fine here unless named otherwise; the real decoder has its own tests.
class NamedPictures : public PictureProbe {
public:
    // Maps an item's file name to the kind of file the probe reports for it.
    std::map<std::string, PictureFacts::Kind> kinds;

    PictureFacts probe(const FolderEntry& item) override
    {
        const auto found = kinds.find(item.name);
        if (found != kinds.end())
            return {found->second};
        // Any other name is a 40 × 30 PNG picture.
        return {PictureFacts::Kind::picture, "PNG", {40, 30}};
    }
};

struct ReportCase {
    const char* what;
    std::vector<std::string> entries; // below words/; a trailing "/" makes a folder
    // The expected finding strings, sorted before comparing, so their order here does not matter.
    std::vector<std::string> findings;
    // 0 where there are only notes, such as hidden entries; 1 where there is any problem.
    int exitStatus;
};

// A name of the form "phrase.word.ext" fixes the word to spell. A phrase of several distinct words
// has its word drawn at random, and the detail gives the name that fixes it, using the last word:
// "the big dog.png" suggests "the big dog.dog.png". "The the" is one word, so case is not told
// apart. The ".results" and ".players" folders raise no finding, while other hidden entries are
// noted.
const ReportCase reportCases[] = {
    {"a named word of the phrase", {"A/g/the cat sat.cat.png"}, {}, 0},
    {"one word drawn from a phrase of one", {"A/g/dog.png"}, {}, 0},
    {"a doubled word is one word to draw", {"A/g/The the.png"}, {}, 0},
    {"a named word not in the phrase",
     {"A/g/the cat sat.dog.png"},
     {"A/g/the cat sat.dog.png: named word missing (Warning 'dog' not found!)"},
     1},
    {"an empty named word",
     {"A/g/the cat..png"},
     {"A/g/the cat..png: named word missing (Warning '' not found!)"},
     1},
    {"a word drawn from several, with the name that fixes it",
     {"A/g/the big dog.png", "A/g/a fish can swim.jpg", "A/g/big dog"},
     {"A/g/a fish can swim.jpg: random word of several (a fish can swim.swim.jpg)",
      "A/g/big dog: random word of several (big dog.dog.png)",
      "A/g/the big dog.png: random word of several (the big dog.dog.png)"},
     1},
    {"a phrase of spaces is skipped", {"A/g/   .png", "A/g/cat.png"}, {"A/g/   .png: no word to spell"}, 1},
    {"a picture outside any group", {"A/cat.png", "A/g/dog.png"}, {"A: outside any group (cat.png)"}, 1},
    {"hidden items, lists and loose files are notes",
     {".Drafts/g/pie.png", "A/.DS_Store", "A/g/.not yet.pie.png", "A/g/dog.png"},
     {"words: hidden (.Drafts)", "A: hidden (.DS_Store)", "A/g: hidden (.not yet.pie.png)"},
     0},
    {"the results journal's folder is the library's own", {".results/ann@pc1.csv", "A/g/dog.png"}, {}, 0},
    {"the players' folder is the library's own", {".players/Anna.png", "A/g/dog.png"}, {}, 0},
    {"a group named with a dot is played", {"A/.g/cat.png"}, {}, 0},
    {"an empty group", {"A/g/", "A/h/dog.png"}, {"A/g: empty group (g)"}, 1},
    {"a list of empty groups", {"A/g/"}, {"A: nothing to play (A)", "A/g: empty group (g)"}, 1},
    {"a list with no groups", {"A/"}, {"A: nothing to play (A)"}, 1},
    {"a list of skipped and hidden items",
     {"A/g/.cat.png", "A/g/  .png"},
     {"A: nothing to play (A)", "A/g: hidden (.cat.png)", "A/g/  .png: no word to spell"},
     1},
    {"a file beside the word lists",
     {"notes.txt", "A/g/dog.png"},
     {"notes.txt: file as word list (notes.txt)"},
     1},
    {"no word lists", {}, {"words: no word lists"}, 1},
    {"pictures the game cannot show",
     {"A/g/text.png", "A/g/empty.png", "A/g/locked.png", "A/g/sub/", "A/g/fine.png"},
     {"A/g/empty.png: empty file", "A/g/locked.png: unreadable file", "A/g/sub: not a file",
      "A/g/text.png: not a picture"},
     1},
};

class LibraryCheckTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(LibraryCheckTest, FindsEveryProblemWhereTheGameMeetsIt)
{
    testing::TempLibrary library;
    library.addFolder("words");
    // An entry ending in "/" becomes a folder, anything else a file holding "bytes".
    for (const std::string& entry : GetParam().entries) {
        if (entry.ends_with('/'))
            library.addFolder("words/" + entry);
        else
            library.addFile("words/" + entry, "bytes");
    }
    NamedPictures pictures;
    // Only these names make the fake probe report a fault; "sub" is made as a folder in the one
    // case that lists it.
    pictures.kinds = {{"text.png", PictureFacts::Kind::notAPicture},
                      {"empty.png", PictureFacts::Kind::emptyFile},
                      {"locked.png", PictureFacts::Kind::unreadableFile},
                      {"sub", PictureFacts::Kind::notAFile}};
    const auto check =
        checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), &pictures, nullptr);
    auto found = findingsOf(check);
    std::sort(found.begin(), found.end());
    auto wanted = GetParam().findings;
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(found, wanted);
    EXPECT_EQ(exitStatusOf(check), GetParam().exitStatus);

    // The report made as the check goes, keeping no items, is the whole check's.
    TextReportWriter writer;
    // The same check again, this time handing each part to the writer as it is found; its output
    // must match the report written from the first, complete result.
    const auto handedOver =
        checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), &pictures, nullptr, &writer);
    std::ostringstream whole;
    writeTextReport(whole, check);
    std::ostringstream made;
    writer.write(made, handedOver);
    EXPECT_EQ(made.str(), whole.str());
    EXPECT_EQ(writer.exitStatus(handedOver), GetParam().exitStatus);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryCheckTest, ::testing::ValuesIn(reportCases));

// A missing words folder and a file in its place are both listing problems, with exit status 2.
TEST(LibraryCheck, ALibraryThatCannotBeListedCannotBeChecked)
{
    testing::TempLibrary library;
    const auto missing =
        checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, nullptr);
    EXPECT_EQ(missing.problem, ListingProblem::missing);
    EXPECT_EQ(exitStatusOf(missing), 2);
    library.addFile("words", "a file where the library should be");
    const auto file = checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, nullptr);
    EXPECT_EQ(file.problem, ListingProblem::notAFolder);
    EXPECT_EQ(exitStatusOf(file), 2);
}

// With a null picture probe, no file is opened, so a file that is not a picture stays unchecked
// and raises nothing.
TEST(LibraryCheck, WithoutAProbeNoPictureIsOpened)
{
    testing::TempLibrary library;
    library.addFile("words/A/g/cat.png", "not a picture at all");
    const auto check = checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, nullptr);
    ASSERT_EQ(check.lists.size(), 1u);
    EXPECT_EQ(check.lists[0].groups[0].items[0].picture.kind, PictureFacts::Kind::unchecked);
    EXPECT_EQ(exitStatusOf(check), 0);
}

TEST(LibraryCheck, CountsListsGroupsItemsProblemsAndNotes)
{
    testing::TempLibrary library;
    for (const char* file : {"A/g/cat.png", "A/g/dog.png", "A/h/big dog.png", "A/h/.x.png", "B/g/owl.png",
                             "B/loose.png", ".Drafts/g/pie.png"})
        library.addFile(std::string("words/") + file);
    // Lists A and B count, .Drafts being hidden; groups A/g, A/h and B/g make 3; items cat, dog,
    // big dog and owl make 4.
    const auto counts =
        countOf(checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, nullptr));
    EXPECT_EQ(counts.lists, 2);
    EXPECT_EQ(counts.groups, 3);
    EXPECT_EQ(counts.items, 4);
    EXPECT_EQ(counts.problems, 2); // big dog.png drawn at random, loose.png outside any group
    EXPECT_EQ(counts.notes, 2);    // .x.png and .Drafts
}

// Recordings are fine here unless named otherwise; the real decoder has its own tests.
class NamedVoices : public VoiceProbe {
public:
    // Maps a recording's file name to what the probe reports for it.
    std::map<std::string, RecordingFacts> facts;

    RecordingFacts probe(const std::filesystem::path& recording) override
    {
        const auto found = facts.find(recording.filename().string());
        // Any other recording is 1.5 s long with 0.7 s of speech, neither too long nor silent, as
        // the expected voice texts show.
        return found != facts.end() ? found->second : RecordingFacts{{}, 1.5, false, false, 0.7};
    }
    SpeechLanguage speechLanguage(const std::string& tag) override
    {
        // An empty tag stands for "en", and only "tlh" is reported as having no speech voice.
        return {tag.empty() ? "en" : tag, tag != "tlh"};
    }
};

TEST(LibraryCheck, NamesEachItemsVoiceAndFindsRecordingsTheChildWouldNotHear)
{
    testing::TempLibrary library;
    // Recordings in a group's .voice folder are matched to items by their word. B has a .speak
    // file and C has one naming "tlh", so items without a recording there get the computer voice.
    for (const char* file :
         {"A/g/cat.png", "A/g/dog.png", "A/g/the big pig.png", "A/g/hen.png", "A/g/owl.png",
          "A/g/.voice/cat.ogg", "A/g/.voice/dog.wav", "A/g/.voice/big.mp3", "A/g/.voice/hen.flac",
          "A/g/.voice/owl.opus", "A/g/.voice/zebra.ogg", "A/g/.voice/.hidden.ogg", "B/.speak", "B/g/cat.png",
          "B/g/.voice/cat.ogg", "B/g/fish.png"})
        library.addFile(std::string("words/") + file);
    library.addFile("words/C/.speak", "tlh\n");
    library.addFile("words/C/g/cat.png");
    NamedVoices voices;
    voices.facts = {{"dog.wav", {{}, 95, true, false, 12.3}},
                    {"hen.flac", {{}, 2, false, true}},
                    {"owl.opus", {"not a sound recording", std::nullopt}}};
    const auto check = checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, &voices);

    std::map<std::string, std::string> voiceOfItem;
    for (const auto& list : check.lists) {
        // Only each list's first group is read, since every list here has just one.
        for (const auto& item : list.groups.at(0).items)
            voiceOfItem[list.entry.name + "/" + item.name] = voiceText(item);
    }
    EXPECT_EQ(voiceOfItem["A/cat.png"], "recording cat.ogg: 0.7 s of speech in 1.5 s");
    EXPECT_EQ(voiceOfItem["A/dog.png"], "recording dog.wav: 12.3 s of speech in 95.0 s");
    EXPECT_EQ(voiceOfItem["A/hen.png"], "recording hen.flac: no speech in 2.0 s");
    EXPECT_EQ(voiceOfItem["A/owl.png"], "recording owl.opus");
    // "the big pig.png" draws one of three words at random, and only "big" has a recording, so the
    // voice text lists "none" alongside it.
    EXPECT_EQ(voiceOfItem["A/the big pig.png"], "one of: none, recording big.mp3: 0.7 s of speech in 1.5 s");
    EXPECT_EQ(voiceOfItem["B/cat.png"], "recording cat.ogg: 0.7 s of speech in 1.5 s")
        << "a recording wins over the computer voice";
    EXPECT_EQ(voiceOfItem["B/fish.png"], "computer voice (en)");
    EXPECT_EQ(voiceOfItem["C/cat.png"], "computer voice (tlh)");

    auto found = findingsOf(check);
    std::sort(found.begin(), found.end());
    // zebra.ogg matches no item and is reported as unused; .hidden.ogg is only a note. A recording
    // that cannot be played is reported with the probe's reason.
    const std::vector<std::string> wanted = {
        "A/g/the big pig.png: random word of several (the big pig.pig.png)",
        "A/g: hidden (.hidden.ogg)",
        "A/g: long recording (dog.wav)",
        "A/g: silent recording (hen.flac)",
        "A/g: unplayable recording (owl.opus: not a sound recording)",
        "A/g: unused recording (zebra.ogg)",
        "C: missing speech voice (tlh)",
    };
    EXPECT_EQ(found, wanted);
}

struct ItemTextCase {
    const char* name;
    const char* shown;
    const char* wordToSpell;
    const char* points;
};

// The named word is hidden as '*' in the shown phrase, only at one place: the second "the" in "the
// dog and the cat". Points are the word's letter count, so "café" is 4 although it is five bytes.
// A random pick gives a range when lengths differ, "1 to 4 points" for "a" to "swim", and one
// count when they agree. A named word missing from the phrase falls back to "one of" its words.
const ItemTextCase itemTextCases[] = {
    {"the cat sat.cat.png", "the *** sat", "cat", "3 points"},
    {"the dog and the cat.the.png", "the dog and *** cat", "the", "3 points"},
    {"The Cat.cat.jpg", "The ***", "Cat", "3 points"},
    {"the big dog.png", "the big dog", "one of: the, big, dog", "3 points"},
    {"a fish can swim.png", "a fish can swim", "one of: a, fish, can, swim", "1 to 4 points"},
    {"The cat the.png", "The cat the", "one of: The, cat", "3 points"},
    {"big dog .png", "big dog ", "one of: big, dog", "3 points"},
    {"caf\u00E9.png", "****", "caf\u00E9", "4 points"},
    {"a.png", "*", "a", "1 point"},
    {"the cat sat.dog.png", "the cat sat", "one of: the, cat, sat", "3 points"},
};

class ItemTextTest : public ::testing::TestWithParam<ItemTextCase> {};

TEST_P(ItemTextTest, ShowsTheItemAsTheGamePlaysIt)
{
    testing::TempLibrary library;
    library.addFile(std::string("words/A/g/") + GetParam().name);
    const auto check = checkLibrary(DiskFolderLister(), FileTextReader(), library.words(), nullptr, nullptr);
    const auto& item = check.lists.at(0).groups.at(0).items.at(0);
    EXPECT_EQ(shownPhrase(item), GetParam().shown);
    EXPECT_EQ(wordToSpellText(item), GetParam().wordToSpell);
    EXPECT_EQ(pointsText(item), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Names, ItemTextTest, ::testing::ValuesIn(itemTextCases));

TEST(ItemText, PictureFactsAreShownOnlyForPictures)
{
    // Width and height are joined by a multiplication sign.
    EXPECT_EQ(pictureText({PictureFacts::Kind::picture, "JPEG", {4032, 3024}}), "JPEG 4032 \u00D7 3024");
    EXPECT_EQ(pictureText({PictureFacts::Kind::notAPicture}), "");
    EXPECT_EQ(pictureText({}), "");
}

TEST(Finding, EveryKindSaysWhatIsWrongAndWhatToDoNamingItsSubject)
{
    // These are told under the item or list they are about, so need not name it.
    const std::set<FindingKind> unnamed = {FindingKind::noWordToSpell, FindingKind::notAPicture,
                                           FindingKind::emptyFile,     FindingKind::unreadableFile,
                                           FindingKind::notAFile,      FindingKind::nothingToPlay,
                                           FindingKind::noWordLists};
    // The subject holds markup and quote characters, so the test sees whether it appears unchanged
    // in the texts.
    const std::string subject = "Farm <b>& \"Co\"";
    // Runs through every kind from the first enumerator up to hidden.
    for (int kind = 0; kind <= static_cast<int>(FindingKind::hidden); ++kind) {
        const Finding finding{static_cast<FindingKind>(kind), subject};
        SCOPED_TRACE(findingName(finding.kind));
        const auto text = describe(finding);
        EXPECT_FALSE(text.what.empty());
        EXPECT_FALSE(text.advice.empty());
        // The subject must appear in the description or advice exactly when its kind is not in the
        // unnamed set.
        const bool named = (text.what + text.advice).find(subject) != std::string::npos;
        EXPECT_EQ(named, !unnamed.contains(finding.kind));
    }
    // Hidden entries are notes, which leave the exit status at 0, while a picture outside any
    // group is a problem.
    EXPECT_FALSE(isProblem(FindingKind::hidden));
    EXPECT_TRUE(isProblem(FindingKind::outsideAnyGroup));
}

} // namespace
} // namespace lumble
