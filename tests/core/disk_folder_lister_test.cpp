/*
 * Exercises DiskFolderLister::list against real folders made by TempLibrary. It checks which
 * entries come back, their order, the name shown for each, and the ListingProblem reported when
 * there are none. The permission test forks a child that drops to an unprivileged user, because
 * root can read a folder whatever its permissions, and the result comes back only as the child's
 * exit status.
 */
#include "disk/disk_folder_lister.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumble {
namespace {

using testing::TempLibrary;

// The shown names of a listing, in its order, for tests that compare order alone.
std::vector<std::string> namesOf(const FolderListing& listing)
{
    std::vector<std::string> names;
    for (const auto& entry : listing.entries)
        names.push_back(entry.name);
    return names;
}

class DiskFolderListerTest : public ::testing::Test {
protected:
    TempLibrary library;
    DiskFolderLister lister;
};

TEST_F(DiskFolderListerTest, ListsEveryEntryOnceWithItsNameAndVisibility)
{
    library.addFolder("words/Farm Animals");
    library.addFile("words/notes.TXT");
    library.addFolder("words/.hidden list");
    library.addFile("words/.DS_Store");
    const auto listing = lister.list(library.words());
    EXPECT_EQ(listing.problem, ListingProblem::none);
    // Each entry has its full path and its name. The third field is false for every name starting
    // with a dot, file or folder alike. The order is by name, and the leading dot sorts before
    // letters.
    const std::vector<FolderEntry> expected{
        {library.words() / ".DS_Store", ".DS_Store", false},
        {library.words() / ".hidden list", ".hidden list", false},
        {library.words() / "Farm Animals", "Farm Animals", true},
        {library.words() / "notes.TXT", "notes.TXT", true},
    };
    EXPECT_EQ(listing.entries, expected);
}

TEST_F(DiskFolderListerTest, OrdersAsAFileManagerDoes)
{
    // Long names whose sort keys differ only past their first 64 bytes: small letters first, as in
    // short names, and not the capital's byte order.
    const std::string longName = "apple pie with cream and a name far longer than most names in a word list ";
    // Numbers compare by value, so 2 comes before 10. Case is ignored, so "list 3" falls between
    // "List 2" and "List 10".
    for (const std::string name : {"List 10", "List 2", "apple", "List 1", "list 3", "Zoo"})
        library.addFolder(std::filesystem::path("words") / name);
    library.addFolder("words/" + longName + "B");
    library.addFolder("words/" + longName + "b");
    // Past the long shared prefix, the small "b" still comes before the capital "B", as it would
    // in a short name.
    EXPECT_EQ(namesOf(lister.list(library.words())),
              (std::vector<std::string>{"apple", longName + "b", longName + "B", "List 1", "List 2", "list 3",
                                        "List 10", "Zoo"}));
}

TEST_F(DiskFolderListerTest, NamesThatCompareEqualKeepTheirByteOrder)
{
    // The same name composed and decomposed: two entries, one shown name.
    const auto decomposed = library.addFile("words/cafe\xCC\x81");
    const auto composed = library.addFile("words/caf\xC3\xA9");
    const auto listing = lister.list(library.words());
    ASSERT_EQ(listing.entries.size(), 2u);
    // Entries whose shown names are equal fall back to the raw bytes of the path. The decomposed
    // spelling has the lower byte at the fourth position, so it comes first.
    EXPECT_EQ(listing.entries[0].path, decomposed);
    EXPECT_EQ(listing.entries[1].path, composed);
    // Both entries show the same composed name, though their paths differ.
    EXPECT_EQ(namesOf(listing), (std::vector<std::string>{"caf\xC3\xA9", "caf\xC3\xA9"}));
}

TEST_F(DiskFolderListerTest, NameThatIsNotUtf8IsListedAndItsPathOpens)
{
    const auto path = library.addFile("words/caf\xE9.png", "bytes");
    const auto listing = lister.list(library.words());
    ASSERT_EQ(listing.entries.size(), 1u);
    // The shown name replaces the byte that is not UTF-8, while the path keeps the original bytes
    // so the file still opens.
    EXPECT_EQ(listing.entries.front().name, "caf\xEF\xBF\xBD.png");
    EXPECT_EQ(listing.entries.front().path, path);
    EXPECT_TRUE(std::ifstream(listing.entries.front().path).good());
}

TEST_F(DiskFolderListerTest, SaysWhyThereAreNoEntries)
{
    // A link named loop that points at itself, so following it fails in a way other than
    // "missing".
    std::filesystem::create_symlink("loop", library.root() / "loop");
    // A missing folder, a file, a path through a file, an empty folder and a self-referencing
    // link. Each one gives no entries, and only the empty folder reports no problem.
    const struct {
        std::filesystem::path folder;
        ListingProblem problem;
    } cases[] = {
        {library.words(), ListingProblem::missing},
        {library.addFile("notes.txt", "text"), ListingProblem::notAFolder},
        {library.root() / "notes.txt/inside", ListingProblem::missing},
        {library.addFolder("empty"), ListingProblem::none},
        {library.root() / "loop", ListingProblem::unreadable},
    };
    for (const auto& example : cases) {
        const auto listing = lister.list(example.folder);
        EXPECT_TRUE(listing.entries.empty()) << example.folder;
        EXPECT_EQ(listing.problem, example.problem) << example.folder;
    }
}

// Root reads every folder, so the listing runs in a child that drops to the
// unprivileged user "nobody" first. Exit status 77: it could not drop.
template <typename Check> int exitStatusAsUnprivileged(Check check)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Supplementary groups go first, then the group, then the user. Once the user is no longer
        // root, the earlier two calls would be refused. A process that is not root runs the check
        // as it is.
        constexpr id_t nobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(77);
        // _exit ends the child without running atexit handlers or flushing stdio buffers it shares
        // with the parent.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed wait or an abnormal end, such as a signal, gives -1, which fails the expectation
    // below.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(DiskFolderListerTest, FolderWithoutPermissionIsUnreadable)
{
    // The temporary root is opened to everyone so the unprivileged child can reach words. Only
    // words itself then loses all permission.
    std::filesystem::permissions(library.root(), std::filesystem::perms::all);
    const auto words = library.addFolder("words");
    library.addFolder("words/Animals/g1");
    std::filesystem::permissions(words, std::filesystem::perms::none);
    // The folder itself, and one that cannot be reached through it.
    const int status = exitStatusAsUnprivileged([&] {
        // words cannot be read, and Animals cannot even be reached through it. Both must report
        // unreadable with no entries.
        for (const auto& folder : {words, words / "Animals"}) {
            const auto listing = lister.list(folder);
            if (listing.problem != ListingProblem::unreadable || !listing.entries.empty())
                return false;
        }
        return true;
    });
    if (status == 77)
        GTEST_SKIP() << "running as root and cannot drop to an unprivileged user";
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace lumble
