/*
 * Draws each game's score over time as a line chart, building a new chart on every call to show.
 * Games whose letters are zero or fewer are skipped. The rest become points at their start time in
 * milliseconds, with the score as a whole percentage on a fixed 0 to 100 axis, and the same values
 * are joined into the accessible description.
 */
#include "editor/progress/qt/score_chart.h"

#include "check/results_text.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <chrono>

namespace lumble {

namespace {

qint64 msSinceEpoch(std::chrono::system_clock::time_point time)
{
    // QDateTimeAxis reads x values as milliseconds since the epoch, so start times are converted
    // to that unit.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace

ScoreChart::ScoreChart(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Score of each game"));
    setMinimumHeight(220);
}

void ScoreChart::show(const std::vector<GamePlayed>& games)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* series = new QLineSeries;
    series->setPointsVisible(true);
    QStringList said;
    for (const auto& game : games) {
        if (game.letters <= 0)
            continue;
        // Integer percentage, rounded down: 17 points of 20 letters gives 85.
        const int share = game.points * 100 / game.letters;
        series->append(static_cast<qreal>(msSinceEpoch(game.started)), share);
        said << tr("%1: %2 %").arg(QString::fromStdString(dateAndTime(game.started))).arg(share);
    }
    chart->addSeries(series);
    auto* when = new QDateTimeAxis;
    when->setFormat(QStringLiteral("d MMM"));
    auto* score = new QValueAxis;
    score->setRange(0, 100);
    score->setLabelFormat(QStringLiteral("%d %"));
    score->setTitleText(tr("Score"));
    chart->addAxis(when, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);
    series->attachAxis(when);
    series->attachAxis(score);
    if (series->count() > 0) {
        // A day either side, so no point sits on the edge.
        const auto day = [series](int i) {
            return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(series->at(i).x()));
        };
        // The ends are the first and last points as appended, so the range follows the order of
        // games.
        when->setRange(day(0).addDays(-1), day(static_cast<int>(series->count()) - 1).addDays(1));
    }
    auto* old = QChartView::chart();
    setChart(chart);
    // setChart releases the chart it replaces without deleting it, so the old one is deleted here,
    // after the swap.
    delete old;
    setAccessibleDescription(said.isEmpty() ? tr("No game yet") : said.join(QStringLiteral("; ")));
}

} // namespace lumble
