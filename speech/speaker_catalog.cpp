/*
 * Picks who speaks a language. An empty tag means the desktop's language, and every English tag
 * goes to flite. Other languages go to the espeak-ng speaker found, or otherwise to flite's
 * English marked as not installed.
 */
#include "speech/speaker_catalog.h"

#include "speech/language_tag.h"

namespace lumble {

namespace {

// flite's voice is American.
constexpr const char* englishName = "English (America)";

} // namespace

SpeakerCatalog::SpeakerCatalog(const Environment& environment) : desktop_(desktopLanguage(environment)) {}

SpokenLanguage SpeakerCatalog::speakerFor(const std::string& tag) const
{
    const std::string language = tag.empty() ? desktop_ : tag;
    if (primaryLanguage(language) == "en")
        return {language, englishName, true, {}};
    if (const auto speaker = espeak_.speakerFor(language))
        return {language, speaker->name, true, speaker->identifier};
    return {language, englishName, false, {}};
}

} // namespace lumble
