// The journal's cells opened by a real spreadsheet, LibreOffice Calc, with a
// comma and with a semicolon as the separator (the default where the decimal
// mark is a comma): every cell stays text, none becomes a formula.
#include "results/format/csv.h"
#include "support/temp_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lumble {
namespace {

namespace fs = std::filesystem;

// Names a pupil could give pictures on a shared library.
const std::vector<std::string> hostileCells = {
    "=1+2",    "+SUM(1;2)",
    "-3+4",    "@SUM(1,2)",
    "\t=1+2",  "\r=1+2",
    "a;=1+2",  "a,=1+2",
    "a\t=1+2", "5\" ruler",
    "'=1+2",   "a;b;c",
    "x\n=1+2", "=HYPERLINK(\"http://example.org\")",
};

using testing::contentsOf;

TEST(Spreadsheet, NoCellOfTheJournalIsAFormula)
{
    if (std::system("command -v soffice >/dev/null") != 0) {
        if (std::getenv("CI"))
            FAIL() << "soffice is missing: make setup installs libreoffice-calc-nogui";
        GTEST_SKIP() << "soffice is not installed (make setup installs it)";
    }
    testing::TempLibrary folder;
    std::string journal;
    for (const auto& cell : hostileCells)
        journal += csvRecord({"left", cell, "right"});
    const auto csv = folder.addFile("journal.csv", journal);
    const auto profile = folder.addFolder("profile");
    for (const auto& [separator, name] : {std::pair{44, "comma"}, std::pair{59, "semicolon"}}) {
        const auto out = folder.addFolder(name);
        const std::string command = "HOME='" + profile.string() + "' soffice -env:UserInstallation=file://" +
                                    profile.string() +
                                    " --headless --infilter=CSV:" + std::to_string(separator) +
                                    ",34,76,1 --convert-to fods --outdir '" + out.string() + "' '" +
                                    csv.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string sheet = contentsOf(out / "journal.fods");
        ASSERT_NE(sheet.find("left"), std::string::npos) << name;
        EXPECT_EQ(sheet.find("table:formula"), std::string::npos) << "a formula with " << name << "s:\n"
                                                                  << sheet;
        // Saved again as CSV, each record split on commas is still three cells, the hostile one as written.
        const auto again = folder.addFolder(std::string(name) + "-again");
        const std::string back =
            "HOME='" + profile.string() + "' soffice -env:UserInstallation=file://" + profile.string() +
            " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" +
            again.string() + "' '" + (out / "journal.fods").string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(back.c_str()), 0) << back;
        CsvRecordReader reader;
        reader.add(contentsOf(again / "journal.csv"));
        for (const auto& cell : hostileCells) {
            if (separator != ',')
                break;
            auto record = reader.next();
            ASSERT_TRUE(record) << cell;
            ASSERT_EQ(record->cells.size(), 3u) << cell;
            // Calc keeps no tab or carriage return inside a cell it reads.
            if (cell.find_first_of("\t\r") == std::string::npos) {
                EXPECT_EQ(textOfCell(record->cells[1]), cell);
            }
        }
    }
}

} // namespace
} // namespace lumble
