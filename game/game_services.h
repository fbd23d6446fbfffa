#pragma once

#include "platform/clock.h"
#include "platform/folder_lister.h"
#include "platform/picture_source.h"
#include "platform/problem_log.h"
#include "platform/program_exit.h"
#include "platform/random_source.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/text_file_reader.h"
#include "platform/word_journal.h"

#include <filesystem>

namespace lumble {

// Everything the game asks of the world outside it, one narrow service each, so
// that a test or a tool gives only fakes of what it needs.
struct GameServices {
    const FolderLister& lister;
    const TextFileReader& reader;
    const PictureSource& pictures;
    RandomSource& random;
    Sound& sound;
    const Screen& screen;
    ProgramExit& exit;
    ProblemLog& log;
    WordJournal& journal;
    const Clock& clock;
    // The folder the program lives in, with the word library beside it.
    std::filesystem::path programFolder;
};

} // namespace lumble
