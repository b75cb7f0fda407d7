// The plot's data through the charts' series: values, travel bands, stripes outside the travel,
// the cursor, clicks, decimation that keeps spikes, export; and the findings panel.
#include "JointPlot.h"
#include "Decimation.h"
#include "FindingsPanel.h"
#include "PlotRows.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>

namespace {

template <class Series> Series* seriesNamed(QChart* chart, const char* name)
{
    for (QAbstractSeries* series : chart->series())
        if (series->name() == QLatin1String(name))
            return qobject_cast<Series*>(series);
    return nullptr;
}

QList<QPointF> valuesOf(JointPlot& plot, Joint joint)
{
    return seriesNamed<QLineSeries>(plot.chart(joint), "values")->points();
}

} // namespace

TEST(Decimation, KeepsShortTablesWholeAndEachColumnsExtremesInOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> few{1, 2, nan, 4};
    EXPECT_EQ(decimate(few, 0, 3, 10), (QList<QPointF>{{0, 1}, {1, 2}, {3, 4}}));

    // Two columns of four values: the largest comes first in the first column, last in the second.
    const std::vector<double> eight{5, 9, 1, 3, 2, 0, 4, 7};
    EXPECT_EQ(decimate(eight, 0, 7, 2), (QList<QPointF>{{1, 9}, {2, 1}, {5, 0}, {7, 7}}));
    EXPECT_TRUE(decimate({}, 0, 5, 10).isEmpty());
}

TEST(JointPlot, ShowsEveryRowWithItsTravelBand)
{
    JointPlot plot;
    std::vector<JointRow> rows = smoothRows(10);
    rows[0].z = 100.0; // Z from 100 to 190: the lower bound, 36.5 below, is in view
    plot.setRows(rows, defaultLimits());
    const QList<QPointF> z = valuesOf(plot, Joint::Z);
    ASSERT_EQ(z.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(z[i], QPointF(i + 1, rows[std::size_t(i)].z)) << "pose numbers from 1";
    auto* band = seriesNamed<QAreaSeries>(plot.chart(Joint::Z), "limits");
    ASSERT_TRUE(band);
    for (const QPointF& p : band->upperSeries()->points())
        EXPECT_EQ(p.y(), 513.969);
    for (const QPointF& p : band->lowerSeries()->points())
        EXPECT_EQ(p.y(), 63.5);
    auto* axis = qobject_cast<QValueAxis*>(plot.chart(Joint::Z)->axes(Qt::Vertical).first());
    EXPECT_LT(axis->min(), 63.5);
    EXPECT_GT(axis->max(), 190.0);
    EXPECT_LT(axis->max(), 513.969); // the upper bound is far off: not in view
    EXPECT_TRUE(seriesNamed<QAreaSeries>(plot.chart(Joint::Z), "outside")
                    ->upperSeries()
                    ->points()
                    .isEmpty());
}

// A limit within the values' range of them, or within a quarter of the travel, is a line in
// view; one farther off is named at the chart's edge instead of squeezing the values.
TEST(JointPlot, ShowsTheLimitsNearTheValuesAndNamesTheOthers)
{
    const struct
    {
        const char* name;
        double firstA, lastA; // A moves evenly from one to the other; its travel is -15 to 90
        bool lowerInView, upperInView;
    } cases[] = {
        {"three-axis job, A at 0", 0.0, 0.0, true, false},
        {"A held at 60", 60.0, 60.0, false, false},
        {"A over most of its travel", 0.0, 85.0, true, true},
        {"A past its upper limit", 80.0, 95.0, false, true},
    };
    for (const auto& c : cases) {
        std::vector<JointRow> rows = smoothRows(20);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].aDeg = c.firstA + (c.lastA - c.firstA) * double(i) / double(rows.size() - 1);
        JointPlot plot;
        plot.setRows(rows, defaultLimits());
        QChart* chart = plot.chart(Joint::A);
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
        EXPECT_LE(axis->min(), std::min(c.firstA, c.lastA)) << c.name;
        EXPECT_GE(axis->max(), std::max(c.firstA, c.lastA)) << c.name;
        EXPECT_EQ(axis->min() < -15.0, c.lowerInView) << c.name;
        EXPECT_EQ(axis->max() > 90.0, c.upperInView) << c.name;
        EXPECT_EQ(seriesNamed<QLineSeries>(chart, "lower limit")->isVisible(), c.lowerInView)
            << c.name;
        EXPECT_EQ(seriesNamed<QLineSeries>(chart, "upper limit")->isVisible(), c.upperInView)
            << c.name;
        EXPECT_EQ(plot.lowerLimitNote(Joint::A),
                  c.lowerInView ? QString() : QString::fromUtf8("lower limit -15° below"))
            << c.name;
        EXPECT_EQ(plot.upperLimitNote(Joint::A),
                  c.upperInView ? QString() : QString::fromUtf8("upper limit 90° above"))
            << c.name;
    }

    // X swings over 200 mm, 208 mm short of its upper limit and 353 mm off its lower one.
    JointPlot plot;
    plot.setRows(smoothRows(20), defaultLimits());
    EXPECT_EQ(plot.lowerLimitNote(Joint::X), QStringLiteral("lower limit -453.133 mm below"));
    EXPECT_EQ(plot.upperLimitNote(Joint::X), QStringLiteral("upper limit 307.718 mm above"));
    // The charts share one pose axis, named under the lowest.
    EXPECT_EQ(
        qobject_cast<QValueAxis*>(plot.chart(Joint::C)->axes(Qt::Horizontal).first())->titleText(),
        QStringLiteral("Pose"));
}

TEST(JointPlot, MarksEachStretchOutsideTheTravel)
{
    JointPlot plot;
    std::vector<JointRow> rows = smoothRows(10);
    for (int i : {3, 4, 5, 8})
        rows[std::size_t(i)].z = 40.0;
    plot.setRows(rows, defaultLimits());
    const QList<QPointF> stripes =
        seriesNamed<QAreaSeries>(plot.chart(Joint::Z), "outside")->upperSeries()->points();
    ASSERT_EQ(stripes.size(), 8);
    // Rows 3 to 5 are poses 4 to 6, row 8 pose 9.
    EXPECT_EQ(stripes[0].x(), 3.5);
    EXPECT_EQ(stripes[2].x(), 6.5);
    EXPECT_EQ(stripes[4].x(), 8.5);
    EXPECT_EQ(stripes[6].x(), 9.5);
    EXPECT_TRUE(seriesNamed<QAreaSeries>(plot.chart(Joint::X), "outside")
                    ->upperSeries()
                    ->points()
                    .isEmpty());
}

TEST(JointPlot, CursorFollowsTheFrameAndAClickChoosesOne)
{
    JointPlot plot;
    plot.setRows(smoothRows(50), defaultLimits());
    plot.setFrame(7);
    for (Joint joint : {Joint::X, Joint::Y, Joint::Z, Joint::A, Joint::C}) {
        const QList<QPointF> cursor =
            seriesNamed<QLineSeries>(plot.chart(joint), "cursor")->points();
        ASSERT_EQ(cursor.size(), 2);
        EXPECT_EQ(cursor[0].x(), 8.0) << "frame 7 is pose 8";
        EXPECT_EQ(cursor[1].x(), 8.0);
        EXPECT_LT(cursor[0].y(), cursor[1].y());
    }

    plot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
    QSignalSpy chosen(&plot, &JointPlot::frameChosen);
    QChart* chart = plot.chart(Joint::A);
    auto* view = qobject_cast<QChartView*>(chart->scene()->views().first());
    const QPointF inChart = chart->mapToPosition(QPointF(31, 40));
    const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 30) << "pose 31 is frame 30";
    EXPECT_EQ(plot.frame(), 30);
}

// A million rows reach the chart as two points per pixel column at most, and a one-row spike
// up and a one-row dip down both keep their full height.
TEST(JointPlot, DecimatesAMillionRowsAndKeepsEverySpike)
{
    std::vector<JointRow> rows = smoothRows(1000000);
    rows[123457].y = 900.0;
    rows[700001].y = -800.0;
    JointPlot plot;
    QElapsedTimer clock;
    clock.start();
    plot.setRows(rows, defaultLimits());
    std::cout << "a million rows plotted in " << clock.elapsed() << " ms" << std::endl;
    const QList<QPointF> y = valuesOf(plot, Joint::Y);
    EXPECT_LE(y.size(), 2 * plot.columns(Joint::Y));
    EXPECT_TRUE(y.contains(QPointF(123458, 900.0)));
    EXPECT_TRUE(y.contains(QPointF(700002, -800.0)));

    // Zoomed in on a few poses, every row is handed over again.
    plot.showPoses(123450, 123460);
    EXPECT_EQ(valuesOf(plot, Joint::Y).size(), 11);
}

TEST(JointPlot, ExportsPngAndSvg)
{
    JointPlot plot;
    plot.setRows(smoothRows(30), defaultLimits());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("joints.png"));
    const QString svg = dir.filePath(QStringLiteral("joints.svg"));
    ASSERT_TRUE(plot.exportPng(png));
    ASSERT_TRUE(plot.exportSvg(svg));
    EXPECT_FALSE(QImage(png).isNull());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));
}

TEST(FindingsPanel, ListsTheFindingsAndADoubleClickChoosesTheWorstFrame)
{
    PoseCheck check;
    check.poses = check.rows = 205;
    check.findings.push_back(
        {FindingKind::OutsideTravel, Measure::A, 47, 12, 58, -32.1, 12, -17.1});
    check.findings.push_back({FindingKind::IterationLimit, Measure::None, 3, 3, 204, 0.0, 3, 0.0});
    FindingsPanel panel;
    panel.setCheck(check);
    QTreeWidget* list = panel.list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("A outside its limits"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("47 poses, 13 to 59"));
    EXPECT_EQ(list->topLevelItem(0)->text(2),
              QString::fromUtf8("-32.1° (17.1° past its limit) at pose 13"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Stopped at the iteration limit"));
    EXPECT_TRUE(list->topLevelItem(1)->text(2).isEmpty());

    QSignalSpy chosen(&panel, &FindingsPanel::frameChosen);
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 12);
}
