#pragma once

#include "check/library_check.h"
#include "check/picture_probe.h"
#include "check/results_report.h"

#include <filesystem>
#include <memory>
#include <string>

class QCoreApplication;

namespace lumble {

// What of the check decodes pictures: the probe, the two sheets and the
// application Qt's graphics need. It lives in a plugin beside lumble-check, so
// that a check that opens no picture (--quick, --practice, --results without a
// sheet) never loads Qt's graphics or the HEIF decoders.
class CheckPictures {
public:
    virtual ~CheckPictures() = default;
    // Qt's graphics without a display, made before any picture is opened.
    virtual std::unique_ptr<QCoreApplication> application(int& argc, char** argv) = 0;
    virtual std::unique_ptr<PictureProbe> probe(bool keepThumbnails) = 0;
    // The pages as UTF-8.
    virtual std::string sheetHtml(const LibraryCheck& check) = 0;
    virtual std::string resultsSheetHtml(const ResultsReport& report, const std::filesystem::path& words) = 0;
};

// The plugin's file beside lumble-check and its one entry point.
inline constexpr const char* checkPicturesPluginFile = "lumble-check-pictures.so";
inline constexpr const char* checkPicturesPluginEntry = "lumbleCheckPictures";
using CheckPicturesPluginEntry = CheckPictures* (*)();

} // namespace lumble
