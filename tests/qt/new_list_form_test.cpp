#include "editor/window/entry_row.h"
#include "editor/window/new_list_form.h"
#include "editor/window/picture_finders.h"
#include "support/temp_library.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace lumble {
namespace {

// Each typed entry's row comes as soon as its line is ended or pasted, and a
// word typed within a line once the typing pauses: not for each of its letters.
TEST(NewListFormTest, AnEndedLineShowsAtOnceAWordWithinALineAfterAPause)
{
    testing::TempLibrary library;
    library.addFolder("words");
    PictureFinders pictures;
    NewListForm form(library.words(), pictures);
    auto* typed = form.findChild<QPlainTextEdit*>();
    const auto rows = [&form] { return form.findChildren<EntryRow*>().size(); };

    QTest::keyClicks(typed, QStringLiteral("ship"));
    EXPECT_EQ(rows(), 0u) << "a word being typed";
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(rows(), 1u) << "a line ended, before the event loop runs again";

    QTest::keyClicks(typed, QStringLiteral("duck"));
    EXPECT_EQ(rows(), 1u) << "the next word being typed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == 2; }, 1000)) << "the word once the typing pauses";

    QTest::keyClick(typed, Qt::Key_Return);
    typed->insertPlainText(QStringLiteral("cat\ndog"));
    EXPECT_EQ(rows(), 4u) << "lines pasted";
}

} // namespace
} // namespace lumble
