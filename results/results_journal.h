#pragma once

#include "platform/word_journal.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace lumble {

// The results journal of a word library, kept only where the adult asked for it
// with a .results folder at the library's root: each finished word becomes a
// row of .results/PLAYER@MACHINE.csv, written and flushed by a thread of the
// journal's own, the only one that touches the file, so the game never waits
// for the disk or a hung share.
class ResultsJournal : public WordJournal {
public:
    // What went wrong with full paths for the log, and in the library's own words for the page.
    using ProblemHandler = std::function<void(const std::string& logged, const std::string& shown)>;

    explicit ResultsJournal(std::filesystem::path library);
    ~ResultsJournal() override;
    ResultsJournal(const ResultsJournal&) = delete;
    ResultsJournal& operator=(const ResultsJournal&) = delete;

    // Starts the writer thread, which looks for .results at once. `onProblem` is
    // called from that thread, at most once, when results cannot be kept.
    void start(ProblemHandler onProblem);

    void wordFinished(FinishedWord word) override;

    // Gives the rows told so far at most `wait` to reach the disk, then lets the
    // writer go: a hung share never holds the program's exit. No problem is told after.
    void close(std::chrono::milliseconds wait = std::chrono::milliseconds(500));

    struct Shared;

private:
    std::filesystem::path library_;
    std::shared_ptr<Shared> shared_;
    std::thread writer_;
};

} // namespace lumble
