#include "editor/progress/progress_page_plugin.h"
#include "editor/progress/qt/progress_page.h"

// The pointer's C linkage is only for dlsym's sake: lumble-words, which opens
// it, is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) QWidget*
lumbleWordsProgressPage(const std::filesystem::path& library, std::function<void()> listWritten)
{
    auto* page = new lumble::ProgressPage(library);
    QObject::connect(page, &lumble::ProgressPage::listWritten, page, std::move(listWritten));
    return page;
}
