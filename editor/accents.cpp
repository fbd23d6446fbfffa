/*
 * Strips accents by decomposing to NFD, dropping the non-spacing marks and composing back to NFC,
 * so café becomes cafe. When ICU fails, the text comes back unchanged.
 */
#include "editor/accents.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace lumble {

std::string withoutAccents(std::string_view utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto* decompose = icu::Normalizer2::getNFDInstance(status);
    const auto* compose = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    const auto decomposed = decompose->normalize(
        icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32_t>(utf8.size())}), status);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Only non-spacing marks go: spacing and enclosing marks stay, as do letters with no
        // decomposition.
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    std::string result;
    compose->normalize(bare, status).toUTF8String(result);
    return U_SUCCESS(status) ? result : std::string(utf8);
}

} // namespace lumble
