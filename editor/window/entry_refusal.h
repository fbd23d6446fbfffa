#pragma once

#include "editor/entry.h"

#include <QString>

namespace lumble {

// Why a typed entry is refused, in the adult's language: "“typed”: why".
QString entryRefusal(const EntryProblem& problem);

} // namespace lumble
