#pragma once

#include "check/results_report.h"

#include <QWidget>

#include <filesystem>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace lumble {

class ScoreChart;

// Each child's progress from the results the game keeps: their scores over
// the weeks, the words they missed most with their pictures, the letters they
// confuse, and their practice list one click away; then the whole class's last
// two weeks side by side. Printable on A4.
class ProgressPage : public QWidget {
    Q_OBJECT

public:
    explicit ProgressPage(std::filesystem::path library, QWidget* parent = nullptr);

signals:
    // A practice list was written into the library.
    void listWritten();

protected:
    // The journals are read when the page is shown, so they are as new as the last game.
    void showEvent(QShowEvent* event) override;

private:
    void readJournals();
    void showChild();
    void showClass();
    void makePracticeList();
    void print();
    void say(const QString& message, bool problem);

    std::filesystem::path library_;
    ResultsReport report_;
    QComboBox* child_;
    ScoreChart* chart_;
    QListWidget* missed_;
    QLabel* confused_;
    QTableWidget* class_;
    QLabel* status_;
};

} // namespace lumble
