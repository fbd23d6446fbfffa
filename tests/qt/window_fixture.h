/*
 * Gives the window tests a real main window over a temporary library on disk. Pictures are written
 * as PNG files into the library before openWindow, which builds the window from the fake desktop's
 * services and shows it. find, click, press and type then reach each control by the name in its
 * control design, and shownPage reads the page from the stacked widget's current index.
 */
#pragma once

#include "app/qorvi_wendaro.h"
#include "desktop/qt_text.h"
#include "disk/disk_folder_lister.h"
#include "disk/file_text_reader.h"
#include "pictures/word_picture.h"
#include "platform/control_design.h"
#include "support/fakes.h"
#include "support/temp_library.h"

#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lumble::testing {

// The real main window over a temporary library on disk, with the beep and
// quit recorded instead of performed.
class WindowFixture : public ::testing::Test {
protected:
    void addPicture(const std::filesystem::path& relative, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const auto path = library.root() / relative;
        // Folders on the relative path are made first, since saving a QImage does not create them.
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
    }

    qorviWendaro& openWindow()
    {
        // Assigning a new window destroys any earlier one held here.
        window = std::make_unique<qorviWendaro>(system.services(lister, reader, pictures, random));
        window->showOnMainScreen();
        return *window;
    }

    template <typename Widget = QWidget> Widget* find(Control control) const
    {
        return window->findChild<Widget*>(toQString(controlDesign(control).name));
    }

    Page shownPage() const
    {
        // Relies on the stacked widget's pages being in the order of the Page values.
        return static_cast<Page>(find<QStackedWidget>(Control::pnlWordFlash)->currentIndex());
    }

    void click(Control control) { find<QPushButton>(control)->click(); }

    void press(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // The event goes straight to the window, not to the focused widget, and is handled before
        // press returns.
        QCoreApplication::sendEvent(window.get(), &event);
    }

    void type(const QString& letters)
    {
        // Each letter goes with key code 0, so only its text tells the window what was typed.
        for (const QChar letter : letters)
            press(0, QString(letter));
    }

    TempLibrary library;
    FakeDesktop system{library.root(), {1280, 1024}};
    DiskFolderLister lister;
    FileTextReader reader;
    QtPictureSource pictures{PLUGIN_FOLDER};
    ScriptedRandom random;
    std::unique_ptr<qorviWendaro> window;
};

} // namespace lumble::testing
