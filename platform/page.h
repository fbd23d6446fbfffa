#pragma once

namespace lumble {

// The pages of pnlWordFlash; each value is the page's index in the panel.
enum class Page { start = 0, word = 1, results = 2 };

} // namespace lumble
