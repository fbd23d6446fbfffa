#pragma once

namespace lumble {

// About four fifths of either engine's usual pace: calm for a young child,
// yet still heard as one word.
constexpr double fliteDurationStretch = 1.2;
constexpr int espeakWordsPerMinute = 140;

} // namespace lumble
