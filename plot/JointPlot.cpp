#include "JointPlot.h"

#include "Decimation.h"
#include "JointChartView.h"

#include <QAreaSeries>
#include <QChart>
#include <QFileDialog>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolBar>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Below this width (before the window is laid out) the table is decimated to this many columns.
constexpr int defaultColumns = 800;

QLineSeries* twoPointLine(QObject* parent, double x0, double x1, double y)
{
    auto* line = new QLineSeries(parent);
    line->append(x0, y);
    line->append(x1, y);
    return line;
}

} // namespace

JointPlot::JointPlot(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Joints along the path"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->addAction(QStringLiteral("Whole path"), this, [this] { showPoses(0.0, 0.0); });
    tools->addAction(QStringLiteral("Export as PNG..."), this,
                     [this] { exportWithDialog(QStringLiteral("PNG image (*.png)"), false); });
    tools->addAction(QStringLiteral("Export as SVG..."), this,
                     [this] { exportWithDialog(QStringLiteral("SVG drawing (*.svg)"), true); });
    layout->addWidget(tools);
    charts = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(charts);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    const char* titles[] = {"X (mm)", "Y (mm)", "Z (mm)", "A (\u00b0)", "C (\u00b0)"};
    for (std::size_t j = 0; j < joints.size(); ++j) {
        buildChart(joints[j], QString::fromUtf8(titles[j]));
        chartLayout->addWidget(joints[j].view);
    }
    layout->addWidget(charts, 1);
    resize(900, 800);
}

void JointPlot::buildChart(JointChart& joint, const QString& title)
{
    joint.chart = new QChart();
    joint.chart->legend()->hide();
    joint.chart->setMargins(QMargins(4, 2, 4, 2));
    joint.poseAxis = new QValueAxis(joint.chart);
    joint.poseAxis->setLabelFormat(QStringLiteral("%d"));
    joint.valueAxis = new QValueAxis(joint.chart);
    joint.valueAxis->setTitleText(title);
    joint.chart->addAxis(joint.poseAxis, Qt::AlignBottom);
    joint.chart->addAxis(joint.valueAxis, Qt::AlignLeft);

    joint.band = new QAreaSeries(twoPointLine(joint.chart, 0, 1, 1), twoPointLine(joint.chart, 0, 1, 0));
    joint.band->setName(QStringLiteral("limits"));
    joint.band->setColor(QColor(60, 170, 90, 50));
    joint.band->setBorderColor(QColor(60, 170, 90, 140));
    joint.outside = new QAreaSeries(new QLineSeries(joint.chart), new QLineSeries(joint.chart));
    joint.outside->setName(QStringLiteral("outside"));
    joint.outside->setColor(QColor(220, 40, 40, 70));
    joint.outside->setPen(Qt::NoPen);
    joint.data = new QLineSeries(joint.chart);
    joint.data->setName(QStringLiteral("values"));
    joint.data->setPen(QPen(QColor(20, 60, 160), 1.0));
    joint.cursor = new QLineSeries(joint.chart);
    joint.cursor->setName(QStringLiteral("cursor"));
    joint.cursor->setPen(QPen(Qt::black, 1.0));
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{joint.band, joint.outside, joint.data, joint.cursor}) {
        joint.chart->addSeries(series);
        series->attachAxis(joint.poseAxis);
        series->attachAxis(joint.valueAxis);
    }

    joint.view = new JointChartView(joint.chart, charts);
    joint.view->setMinimumHeight(120);
    connect(joint.view, &JointChartView::clickedAt, this, &JointPlot::choosePoseAt);
    connect(joint.view, &JointChartView::pannedBy, this, &JointPlot::panBy);
    connect(joint.view, &JointChartView::zoomedAt, this, &JointPlot::zoomAt);
    connect(joint.chart, &QChart::plotAreaChanged, this, [this, &joint] { refresh(joint); });
}

void JointPlot::setRows(std::span<const JointRow> rows, const TravelLimits& limits)
{
    for (Joint j : storedJoints) {
        JointChart& joint = at(joints, j);
        joint.values.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            joint.values[i] = rows[i][j];
        joint.lower = at(limits.lower, j);
        joint.upper = at(limits.upper, j);
        fitValueAxis(joint);
        const double end = std::max(1, lastPose());
        joint.band->upperSeries()->replace({QPointF(0, joint.upper), QPointF(end, joint.upper)});
        joint.band->lowerSeries()->replace({QPointF(0, joint.lower), QPointF(end, joint.lower)});
    }
    currentFrame = std::clamp(currentFrame, 0, std::max(0, lastPose()));
    showPoses(0.0, 0.0);
}

// The range of the finite values, widened to a bound lying within one such range of them so
// that a near limit shows, with a margin.
void JointPlot::fitValueAxis(JointChart& joint)
{
    double low = INFINITY, high = -INFINITY;
    for (double v : joint.values)
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (low > high)
        low = high = 0.0;
    const double span = std::max(high - low, 1.0);
    if (joint.lower < low && joint.lower >= low - span)
        low = joint.lower;
    if (joint.upper > high && joint.upper <= high + span)
        high = joint.upper;
    const double margin = 0.05 * std::max(high - low, 1.0);
    joint.valueAxis->setRange(low - margin, high + margin);
}

int JointPlot::lastPose() const
{
    return int(joints[0].values.size()) - 1;
}

void JointPlot::showPoses(double first, double last)
{
    const double end = std::max(1, lastPose());
    if (last <= first) {
        first = 0.0;
        last = end;
    }
    firstShown = std::max(0.0, first);
    lastShown = std::min(end, last);
    for (JointChart& joint : joints) {
        joint.poseAxis->setRange(firstShown, lastShown);
        refresh(joint);
    }
}

QChart* JointPlot::chart(Joint joint) const
{
    return at(joints, joint).chart;
}

int JointPlot::columns(Joint joint) const
{
    return columnsOf(at(joints, joint));
}

int JointPlot::columnsOf(const JointChart& joint)
{
    const int width = int(joint.chart->plotArea().width());
    return width < 50 ? defaultColumns : width;
}

void JointPlot::refresh(JointChart& joint)
{
    const int first = int(std::floor(firstShown));
    const int last = int(std::ceil(lastShown));
    joint.data->replace(decimate(joint.values, first, last, columnsOf(joint)));
    markOutside(joint, first, last);
    placeCursor(joint);
}

// One stripe over each stretch of poses outside the travel; stretches closer than a pixel
// column merge, so a long table gives at most about one stripe per column.
void JointPlot::markOutside(JointChart& joint, int first, int last)
{
    const double bottom = joint.valueAxis->min();
    const double top = joint.valueAxis->max();
    last = std::min(last, lastPose());
    const int merge = std::max(1, (last - first + 1) / columnsOf(joint));
    QList<QPointF> stripes;
    int start = -1, end = -1;
    auto close = [&] {
        if (start < 0)
            return;
        stripes << QPointF(start - 0.5, bottom) << QPointF(start - 0.5, top) << QPointF(end + 0.5, top)
                << QPointF(end + 0.5, bottom);
    };
    for (int i = std::max(first, 0); i <= last; ++i) {
        const double v = joint.values[std::size_t(i)];
        if (!(v < joint.lower || v > joint.upper))
            continue;
        if (start >= 0 && i - end <= merge) {
            end = i;
            continue;
        }
        close();
        start = end = i;
    }
    close();
    joint.outside->upperSeries()->replace(stripes);
    joint.outside->lowerSeries()->replace(
        {QPointF(firstShown - 0.5, bottom), QPointF(lastShown + 0.5, bottom)});
}

void JointPlot::placeCursor(JointChart& joint)
{
    joint.cursor->replace({QPointF(currentFrame, joint.valueAxis->min()),
                           QPointF(currentFrame, joint.valueAxis->max())});
}

void JointPlot::setFrame(int frame)
{
    currentFrame = frame;
    for (JointChart& joint : joints)
        placeCursor(joint);
}

void JointPlot::choosePoseAt(double pose)
{
    if (lastPose() < 0)
        return;
    const int frame = std::clamp(int(std::lround(pose)), 0, lastPose());
    setFrame(frame);
    emit frameChosen(frame);
}

void JointPlot::panBy(double poses)
{
    const double width = lastShown - firstShown;
    const double end = std::max(1, lastPose());
    const double first = std::clamp(firstShown + poses, 0.0, std::max(0.0, end - width));
    showPoses(first, first + width);
}

void JointPlot::zoomAt(double pose, double factor)
{
    const double end = std::max(1, lastPose());
    const double width = std::clamp((lastShown - firstShown) * factor, 2.0, end);
    const double share = (pose - firstShown) / std::max(lastShown - firstShown, 1e-9);
    const double first = std::clamp(pose - share * width, 0.0, end - width);
    showPoses(first, first + width);
}

bool JointPlot::exportPng(const QString& fileName)
{
    return charts->grab().save(fileName, "PNG");
}

bool JointPlot::exportSvg(const QString& fileName)
{
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(charts->size());
    svg.setViewBox(charts->rect());
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    charts->render(&painter);
    return painter.end();
}

void JointPlot::exportWithDialog(const QString& filter, bool svg)
{
    const QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Export the plot"), QString(), filter);
    if (!fileName.isEmpty())
        svg ? exportSvg(fileName) : exportPng(fileName);
}
