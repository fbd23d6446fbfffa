#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumble {

// How an emoji's name is built, for telling the thing it shows from the
// things it merely mentions: "water buffalo" shows a buffalo.
struct NameShape {
    std::vector<std::string> words;  // of the name before any ":" ("waving hand: light skin tone") and
                                     // any "without" ("snowman without snow")
    std::vector<std::string> absent; // after "without": "snow"
    std::string head;                // the thing named: "buffalo"; empty when the name is a scene
    std::size_t contentWords = 0;    // less "de", "of", "with": "fleur de cerisier" has two
    bool stateOfThing = false;       // a participle says what became of it: "wilted flower", "livre fermé"
};

// The words of a name or phrase: "d’ours" has "d" and "ours".
std::vector<std::string> wordsOf(std::string_view name);

// The shape of an emoji's name, case folded, in its language ("en", "fr"...).
// English puts its head noun last ("soccer ball") and calls a scene by its
// verb ("person bouncing ball"); French puts it first ("ballon de football").
NameShape shapeOfName(std::string_view name, std::string_view language);

} // namespace lumble
