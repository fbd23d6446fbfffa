#pragma once

#include "editor/emoji_index.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace lumble {

// Debian's unicode-cldr-core: annotations/ and annotationsDerived/ beneath it.
inline const std::filesystem::path debianCldr{"/usr/share/unicode/cldr/common"};

// The names and keywords of every emoji in a language ("fr-CA"), those of its
// region over those of the language alone ("fr"), in CLDR's order. Empty when
// CLDR has nothing in that language.
std::vector<EmojiAnnotation> readEmojiAnnotations(const std::filesystem::path& cldr,
                                                  std::string_view language);

} // namespace lumble
