#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <string_view>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace lumble {

// The order a file manager shows names in: compared for the user's language,
// with numbers in numeric order ("List 2" before "List 10").
class NameOrder {
public:
    NameOrder();
    ~NameOrder();

    // Appends to `keys` the bytes that sort as this order ranks the name.
    void appendSortKey(std::string_view name, std::string& keys) const;
    // Whether `a` comes before `b`; names it ranks equal by their bytes.
    bool before(std::string_view a, std::string_view b) const;

private:
    std::unique_ptr<icu::Collator> collator_;
};

} // namespace lumble
