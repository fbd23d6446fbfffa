#pragma once

namespace lumble {

// The pages of pnlWordFlash; each value is the page's index in the panel. The
// players page, "Who is playing?", shows only for a library with players, and
// over the whole window rather than in the panel.
enum class Page { start = 0, word = 1, results = 2, players = 3 };

} // namespace lumble
