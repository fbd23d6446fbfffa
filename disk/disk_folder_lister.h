#pragma once

#include "platform/folder_lister.h"
#include "text/name_order.h"

namespace lumble {

// Lists folders on disk in the order a file manager shows them: names compared
// for the user's language, with numbers in numeric order ("List 2" before
// "List 10"). Never throws and never follows more than the one folder asked for.
class DiskFolderLister : public FolderLister {
public:
    FolderListing list(const std::filesystem::path& folder) const override;

private:
    NameOrder order_;
};

} // namespace lumble
