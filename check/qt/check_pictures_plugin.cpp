#include "check/check_pictures.h"
#include "check/qt/qt_picture_probe.h"
#include "check/qt/results_sheet.h"
#include "check/qt/sheet.h"
#include "system/program_folder.h"

#include <QByteArray>
#include <QGuiApplication>

namespace lumble {
namespace {

class QtCheckPictures : public CheckPictures {
public:
    std::unique_ptr<QCoreApplication> application(int& argc, char** argv) override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }

    std::unique_ptr<PictureProbe> probe(bool keepThumbnails) override
    {
        return std::make_unique<QtPictureProbe>(keepThumbnails, programFolder());
    }

    std::string sheetHtml(const LibraryCheck& check) override
    {
        return lumble::sheetHtml(check).toUtf8().toStdString();
    }

    std::string resultsSheetHtml(const ResultsReport& report, const std::filesystem::path& words) override
    {
        return lumble::resultsSheetHtml(report, words).toUtf8().toStdString();
    }
};

} // namespace
} // namespace lumble

// The pointer's C linkage is only for dlsym's sake: lumble-check, which opens
// it, is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) lumble::CheckPictures* lumbleCheckPictures()
{
    return new lumble::QtCheckPictures();
}
