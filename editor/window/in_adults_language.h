#pragma once

#include "editor/entry.h"
#include "text/sentence.h"

#include <QString>

namespace lumble {

// A sentence of the program's core in the adult's language, as the window's
// translations have it; English where they have none.
QString said(const Sentence& sentence);

// Why a typed entry is refused, in the adult's language: "“typed”: why".
QString entryRefusal(const EntryProblem& problem);

} // namespace lumble
