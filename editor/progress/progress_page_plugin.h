#pragma once

#include <filesystem>
#include <functional>

class QWidget;

namespace lumble {

// The Progress page lives in a plugin beside lumble-words, so that Qt Charts
// and Qt Print Support load when the adult first opens it, not before the
// window shows. Its entry point makes the page for `library`; the page calls
// `listWritten` once it has written a practice list into the library.
inline constexpr const char* progressPagePluginFile = "lumble-words-progress.so";
inline constexpr const char* progressPagePluginEntry = "lumbleWordsProgressPage";
using ProgressPagePluginEntry = QWidget* (*)(const std::filesystem::path& library,
                                             std::function<void()> listWritten);

} // namespace lumble
