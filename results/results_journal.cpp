#include "results/results_journal.h"

#include "results/format/journal_name.h"
#include "results/format/journal_row.h"
#include "results/journal_file.h"
#include "results/player_and_machine.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace lumble {

// What the game's thread and the writer share, under `mutex`; the writer holds
// it by a shared pointer so it may outlive the journal when let go at exit.
struct ResultsJournal::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<FinishedWord> words;
    bool keeping = true;  // false once the writer found no .results: words are dropped
    bool writing = false; // a row is on its way to the disk
    bool closing = false;
    ProblemHandler onProblem;
};

namespace {

using Shared = ResultsJournal::Shared;

void tellOnce(Shared& shared, bool& told, const std::filesystem::path& library, const std::string& problem)
{
    std::lock_guard lock(shared.mutex);
    if (told || !shared.onProblem)
        return;
    told = true;
    // The page is narrow: there the paths start at the library, as the game's other reports do.
    std::string shown = problem;
    const std::string beside = library.parent_path().string() + "/";
    for (auto at = shown.find(beside); at != std::string::npos; at = shown.find(beside, at))
        shown.erase(at, beside.size());
    shared.onProblem("Results are not kept: " + problem, "Results are not kept: " + shown);
}

void writeRows(const std::shared_ptr<Shared>& shared, const std::filesystem::path& library)
{
    const std::string login = safeNamePart(loginName());
    const std::string machine = safeNamePart(hostName());
    const auto folder = library / resultsFolderName;
    std::optional<JournalFile> file(std::in_place, folder, journalFileName(login, machine));
    std::string filePlayer = login;
    bool told = false;
    std::string problem;
    const auto presence = file->open(problem);
    if (presence == JournalFile::Presence::unusable)
        tellOnce(*shared, told, library, problem);
    std::unique_lock lock(shared->mutex);
    if (presence == JournalFile::Presence::absent) {
        shared->keeping = false;
        shared->words.clear();
        shared->changed.notify_all();
    }
    const std::string header = journalHeader();
    while (true) {
        shared->changed.wait(lock, [&] { return !shared->words.empty() || shared->closing; });
        if (shared->words.empty())
            break;
        auto word = std::move(shared->words.front());
        shared->words.pop_front();
        shared->writing = true;
        lock.unlock();
        // A child chosen by name has a journal of their own; the cell keeps the name as they wrote it.
        std::string player = word.player.empty() ? login : word.player;
        if (player != filePlayer) {
            file.emplace(folder, journalFileName(player, machine));
            filePlayer = player;
            if (file->open(problem) == JournalFile::Presence::unusable)
                tellOnce(*shared, told, library, problem);
        }
        const auto failed = file->append(header, journalRow({std::move(word), std::move(player), machine}));
        if (failed)
            tellOnce(*shared, told, library, *failed);
        lock.lock();
        shared->writing = false;
        shared->changed.notify_all();
    }
}

} // namespace

ResultsJournal::ResultsJournal(std::filesystem::path library)
    : library_(std::move(library)), shared_(std::make_shared<Shared>())
{
}

ResultsJournal::~ResultsJournal()
{
    close();
}

void ResultsJournal::start(ProblemHandler onProblem)
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->onProblem = std::move(onProblem);
    }
    // The writer thread: the only one that touches the journal's folder and file.
    writer_ = std::thread(writeRows, shared_, library_);
}

void ResultsJournal::wordFinished(FinishedWord word)
{
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->keeping || shared_->closing)
            return;
        shared_->words.push_back(std::move(word));
    }
    shared_->changed.notify_one();
}

void ResultsJournal::close(std::chrono::milliseconds wait)
{
    bool written = true;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->closing = true;
        shared_->changed.notify_all();
        if (writer_.joinable())
            written = shared_->changed.wait_for(
                lock, wait, [this] { return shared_->words.empty() && !shared_->writing; });
        shared_->onProblem = nullptr;
    }
    if (!writer_.joinable())
        return;
    if (written)
        writer_.join();
    else
        writer_.detach();
}

} // namespace lumble
