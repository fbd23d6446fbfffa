#pragma once

#include "check/library_check.h"

#include <QString>

namespace lumble {

// The whole library on one self-contained HTML page to print or scroll through
// before the lesson: a card per word item with its thumbnail, the phrase as the
// child sees it, its points and its problems in red. It loads nothing.
QString sheetHtml(const LibraryCheck& check);

} // namespace lumble
