#include "app/app.h"
#include "app/qorvi_wendaro.h"
#include "platform/disk_folder_lister.h"
#include "platform/file_text_reader.h"
#include "platform/qt/qt_system_services.h"
#include "platform/qt/word_picture.h"
#include "platform/system_random.h"

int main(int argc, char** argv)
{
    App app(argc, argv);

    lumble::QtSystemServices system;
    lumble::DiskFolderLister lister;
    lumble::FileTextReader reader;
    lumble::QtPictureSource pictures;
    lumble::SystemRandom random;
    qorviWendaro window(system, lister, reader, pictures, random);
    app.setFailureHandler(
        [&window](const std::string& problem) { window.game().recoverFromFailure(problem); });
    window.showOnMainScreen();
    return app.exec();
}
