#include "text/name_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace lumble {

NameOrder::NameOrder()
{
    UErrorCode status = U_ZERO_ERROR;
    // The C locale maps to en_US_POSIX, whose byte-like order puts "Zoo" before
    // "apple"; people expect the common order there, as in any other language.
    const icu::Locale& user = icu::Locale::getDefault();
    const bool posix = std::string_view(user.getName()) == "en_US_POSIX";
    collator_.reset(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : user, status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (collator_)
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

NameOrder::~NameOrder() = default;

void NameOrder::appendSortKey(std::string_view name, std::string& keys) const
{
    if (!collator_)
        return;
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    // Most keys fit in the first try; a longer one is asked for again at its size.
    const std::size_t start = keys.size();
    keys.resize(start + 64);
    auto length = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(keys.data() + start), 64);
    if (length > 64) {
        keys.resize(start + static_cast<std::size_t>(length));
        length = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(keys.data() + start), length);
    }
    keys.resize(start + static_cast<std::size_t>(length));
}

bool NameOrder::before(std::string_view a, std::string_view b) const
{
    std::string aKey;
    std::string bKey;
    appendSortKey(a, aKey);
    appendSortKey(b, bKey);
    return aKey != bKey ? aKey < bKey : a < b;
}

} // namespace lumble
