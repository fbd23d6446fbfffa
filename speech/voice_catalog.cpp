/*
 * Chooses the voice for a language tag. An empty tag stands for the desktop's language, and any
 * English tag goes to flite's voice. Other languages get the espeak-ng voice found, or failing
 * that, flite's English with installed false.
 */
#include "speech/voice_catalog.h"

#include "speech/language_tag.h"

namespace lumble {

namespace {

// flite's voice is American.
constexpr const char* englishName = "English (America)";

} // namespace

VoiceCatalog::VoiceCatalog(const Environment& environment) : desktop_(desktopLanguage(environment)) {}

SpokenLanguage VoiceCatalog::voiceFor(const std::string& tag) const
{
    const std::string language = tag.empty() ? desktop_ : tag;
    if (primaryLanguage(language) == "en")
        return {language, englishName, true, {}};
    if (const auto voice = espeak_.voiceFor(language))
        return {language, voice->name, true, voice->identifier};
    return {language, englishName, false, {}};
}

} // namespace lumble
