#pragma once

#include "check/results_report.h"

#include <QChartView>

namespace lumble {

// Each game's score as a share of the points it offered, over the weeks: an
// adult sees at a glance whether it goes up. A screen reader reads the points
// in the chart's description.
class ScoreChart : public QChartView {
    Q_OBJECT

public:
    explicit ScoreChart(QWidget* parent = nullptr);

    void show(const std::vector<GamePlayed>& games);
};

} // namespace lumble
