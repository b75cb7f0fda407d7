#include "JointPlot.h"

#include "Decimation.h"
#include "JointChartView.h"

#include <QAreaSeries>
#include <QChart>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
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
// A limit is near the values, and in view, when it lies within the values' own range of them,
// or within this share of the travel.
constexpr double nearShareOfTravel = 0.25;

// The pose axis numbers the poses from 1, as the status bar and the findings do: row i is
// drawn at x = i + 1.
double poseNumberOf(int row)
{
    return row + 1.0;
}

QLineSeries* twoPointLine(QObject* parent, double x0, double x1, double y)
{
    auto* line = new QLineSeries(parent);
    line->append(x0, y);
    line->append(x1, y);
    return line;
}

// About this many labelled ticks along the pose axis.
constexpr double poseTicks = 8.0;

// The step of 1, 2 or 5 times a power of ten that cuts `width` into about `count` steps.
double roundStep(double width, double count)
{
    const double raw = std::max(width / count, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10.0 * power;
}

} // namespace

// A line of text on a pale box of its own, readable over the chart's series.
class LimitNote : public QGraphicsRectItem
{
public:
    LimitNote(QGraphicsItem* parent, const QColor& colour) : QGraphicsRectItem(parent), words(this)
    {
        words.setBrush(colour);
        words.setPos(3, 1);
        setBrush(QColor(255, 255, 255, 210));
        setPen(Qt::NoPen);
        setZValue(10); // above the series
    }
    QString text() const { return words.text(); }
    void setText(const QString& text)
    {
        words.setText(text);
        const QRectF bounds = words.boundingRect();
        setRect(0, 0, bounds.width() + 6, bounds.height() + 2);
        setVisible(!text.isEmpty());
    }

private:
    QGraphicsSimpleTextItem words;
};

JointPlot::JointPlot(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Joints along the path"));
    // Numbers with a point, as everywhere in the program, whatever the user's language.
    setLocale(QLocale::c());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->addAction(tr("Whole path"), this, [this] { showPoses(0.0, 0.0); });
    tools->addAction(tr("Export as PNG..."), this,
                     [this] { exportWithDialog(tr("PNG image (*.png)"), false); });
    tools->addAction(tr("Export as SVG..."), this,
                     [this] { exportWithDialog(tr("SVG drawing (*.svg)"), true); });
    layout->addWidget(tools);
    charts = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(charts);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    for (Joint j : storedJoints) {
        const QString unit = isRotary(j) ? QStringLiteral("\u00b0") : QStringLiteral("mm");
        buildChart(at(joints, j), QString(QChar::fromLatin1(jointLetter(j))), unit);
        chartLayout->addWidget(at(joints, j).view);
    }
    // The charts share the pose axis: the lowest one names it.
    joints.back().poseAxis->setTitleText(tr("Pose"));
    layout->addWidget(charts, 1);
    resize(900, 800);
}

void JointPlot::buildChart(JointChart& joint, const QString& name, const QString& unit)
{
    joint.unit = unit;
    const QString title = name + QStringLiteral(" (") + unit + QLatin1Char(')');
    joint.chart = new QChart();
    joint.chart->legend()->hide();
    joint.chart->setMargins(QMargins(4, 2, 4, 2));
    joint.poseAxis = new QValueAxis(joint.chart);
    joint.poseAxis->setLabelFormat(QStringLiteral("%d"));
    joint.valueAxis = new QValueAxis(joint.chart);
    joint.valueAxis->setTitleText(title);
    joint.chart->addAxis(joint.poseAxis, Qt::AlignBottom);
    joint.chart->addAxis(joint.valueAxis, Qt::AlignLeft);

    joint.band =
        new QAreaSeries(twoPointLine(joint.chart, 0, 1, 1), twoPointLine(joint.chart, 0, 1, 0));
    joint.band->setName(QStringLiteral("limits"));
    joint.band->setColor(QColor(60, 170, 90, 50));
    joint.band->setPen(Qt::NoPen);
    const QPen limitPen(QColor(190, 60, 30), 1.5, Qt::DashLine);
    joint.lowerLine = new QLineSeries(joint.chart);
    joint.lowerLine->setName(QStringLiteral("lower limit"));
    joint.lowerLine->setPen(limitPen);
    joint.upperLine = new QLineSeries(joint.chart);
    joint.upperLine->setName(QStringLiteral("upper limit"));
    joint.upperLine->setPen(limitPen);
    joint.outside = new QAreaSeries(new QLineSeries(joint.chart), new QLineSeries(joint.chart));
    joint.outside->setName(QStringLiteral("outside"));
    joint.outside->setColor(QColor(220, 40, 40, 70));
    joint.outside->setPen(Qt::NoPen);
    joint.colliding = new QAreaSeries(new QLineSeries(joint.chart), new QLineSeries(joint.chart));
    joint.colliding->setName(QStringLiteral("collisions"));
    joint.colliding->setColor(QColor(200, 0, 200, 90));
    joint.colliding->setPen(Qt::NoPen);
    joint.data = new QLineSeries(joint.chart);
    joint.data->setName(QStringLiteral("values"));
    joint.data->setPen(QPen(QColor(20, 60, 160), 1.0));
    joint.cursor = new QLineSeries(joint.chart);
    joint.cursor->setName(QStringLiteral("cursor"));
    joint.cursor->setPen(QPen(Qt::black, 1.0));
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
             joint.band, joint.lowerLine, joint.upperLine, joint.outside, joint.colliding,
             joint.data, joint.cursor}) {
        joint.chart->addSeries(series);
        series->attachAxis(joint.poseAxis);
        series->attachAxis(joint.valueAxis);
    }

    joint.lowerNote = new LimitNote(joint.chart, limitPen.color());
    joint.upperNote = new LimitNote(joint.chart, limitPen.color());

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
        const double end = lastPoseNumber();
        joint.band->upperSeries()->replace({QPointF(1, joint.upper), QPointF(end, joint.upper)});
        joint.band->lowerSeries()->replace({QPointF(1, joint.lower), QPointF(end, joint.lower)});
        joint.upperLine->replace({QPointF(1, joint.upper), QPointF(end, joint.upper)});
        joint.lowerLine->replace({QPointF(1, joint.lower), QPointF(end, joint.lower)});
        fitValueAxis(joint);
    }
    currentFrame = std::clamp(currentFrame, 0, std::max(0, rowCount() - 1));
    showPoses(0.0, 0.0);
}

// The range of the finite values, widened to each limit that lies within the values' own range
// of them or within a quarter of the travel, with a margin: a joint that stays well inside its
// travel fills its chart, and one that comes near a limit shows how near.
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
    const double travel = joint.upper - joint.lower;
    const double reach =
        std::max({high - low, std::isfinite(travel) ? nearShareOfTravel * travel : 0.0, 1.0});
    const bool lowerInView = std::isfinite(joint.lower) && joint.lower >= low - reach;
    const bool upperInView = std::isfinite(joint.upper) && joint.upper <= high + reach;
    if (lowerInView)
        low = std::min(low, joint.lower);
    if (upperInView)
        high = std::max(high, joint.upper);
    const double margin = 0.05 * std::max(high - low, 1.0);
    joint.valueAxis->setRange(low - margin, high + margin);

    joint.lowerLine->setVisible(lowerInView);
    joint.upperLine->setVisible(upperInView);
    // Six digits, as the machine dialog shows the limits.
    const auto value = [&joint](double limit) {
        return QString::number(limit, 'g', 6)
            + (joint.unit == QStringLiteral("mm") ? QStringLiteral(" mm") : joint.unit);
    };
    joint.lowerNote->setText(lowerInView ? QString()
                                         : tr("lower limit %1 below").arg(value(joint.lower)));
    joint.upperNote->setText(upperInView ? QString()
                                         : tr("upper limit %1 above").arg(value(joint.upper)));
    placeNotes(joint);
}

// The notes at the right end of the plot area: the upper one at its top, the lower one at its
// bottom, on the side where their limit lies.
void JointPlot::placeNotes(JointChart& joint)
{
    const QRectF area = joint.chart->plotArea();
    const QRectF upper = joint.upperNote->rect();
    const QRectF lower = joint.lowerNote->rect();
    joint.upperNote->setPos(area.right() - upper.width() - 2, area.top() + 2);
    joint.lowerNote->setPos(area.right() - lower.width() - 2, area.bottom() - lower.height() - 2);
}

QString JointPlot::lowerLimitNote(Joint joint) const
{
    return at(joints, joint).lowerNote->text();
}

QString JointPlot::upperLimitNote(Joint joint) const
{
    return at(joints, joint).upperNote->text();
}

int JointPlot::rowCount() const
{
    return int(joints[0].values.size());
}

double JointPlot::lastPoseNumber() const
{
    return std::max(2, rowCount());
}

void JointPlot::showPoses(double first, double last)
{
    const double end = lastPoseNumber();
    if (last <= first) {
        first = 1.0;
        last = end;
    }
    firstShown = std::max(1.0, first);
    lastShown = std::min(end, last);
    for (JointChart& joint : joints) {
        joint.poseAxis->setRange(firstShown, lastShown);
        tickPoseAxis(joint);
        refresh(joint);
    }
}

void JointPlot::tickPoseAxis(JointChart& joint)
{
    joint.poseAxis->setTickType(QValueAxis::TicksDynamic);
    joint.poseAxis->setTickAnchor(0.0);
    joint.poseAxis->setTickInterval(roundStep(lastShown - firstShown, poseTicks));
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
    const int first = int(std::floor(firstShown)) - 1;
    const int last = int(std::ceil(lastShown)) - 1;
    QList<QPointF> points = decimate(joint.values, first, last, columnsOf(joint));
    for (QPointF& point : points)
        point.setX(poseNumberOf(int(point.x())));
    joint.data->replace(points);
    markOutside(joint, first, last);
    markCollisions(joint, first, last);
    placeCursor(joint);
    placeNotes(joint);
}

// One stripe over each stretch of poses outside the travel; stretches closer than a pixel
// column merge, so a long table gives at most about one stripe per column.
void JointPlot::markOutside(JointChart& joint, int first, int last)
{
    const double bottom = joint.valueAxis->min();
    const double top = joint.valueAxis->max();
    last = std::min(last, rowCount() - 1);
    const int merge = std::max(1, (last - first + 1) / columnsOf(joint));
    QList<QPointF> stripes;
    int start = -1, end = -1;
    auto close = [&] {
        if (start < 0)
            return;
        const double left = poseNumberOf(start) - 0.5, right = poseNumberOf(end) + 0.5;
        stripes << QPointF(left, bottom) << QPointF(left, top) << QPointF(right, top)
                << QPointF(right, bottom);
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

void JointPlot::setCollisions(const std::vector<PoseSpan>& stretches)
{
    collisions = joinedSpans(stretches);
    for (JointChart& joint : joints)
        refresh(joint);
}

// One stripe over each stretch of poses at which the machine collides, in the colour the 3D
// view draws the colliding solids in.
void JointPlot::markCollisions(JointChart& joint, int first, int last)
{
    const double bottom = joint.valueAxis->min();
    const double top = joint.valueAxis->max();
    last = std::min(last, rowCount() - 1);
    const int merge = std::max(1, (last - first + 1) / columnsOf(joint));
    joint.colliding->upperSeries()->replace(
        stripesOver(collisions, std::max(first, 0), last, merge, bottom, top));
    joint.colliding->lowerSeries()->replace(
        {QPointF(firstShown - 0.5, bottom), QPointF(lastShown + 0.5, bottom)});
}

void JointPlot::placeCursor(JointChart& joint)
{
    const double x = poseNumberOf(currentFrame);
    joint.cursor->replace({QPointF(x, joint.valueAxis->min()), QPointF(x, joint.valueAxis->max())});
}

void JointPlot::setFrame(int frame)
{
    currentFrame = frame;
    for (JointChart& joint : joints)
        placeCursor(joint);
}

void JointPlot::choosePoseAt(double pose)
{
    if (rowCount() == 0)
        return;
    const int frame = std::clamp(int(std::lround(pose)) - 1, 0, rowCount() - 1);
    setFrame(frame);
    emit frameChosen(frame);
}

void JointPlot::panBy(double poses)
{
    const double width = lastShown - firstShown;
    const double end = lastPoseNumber();
    const double first = std::clamp(firstShown + poses, 1.0, std::max(1.0, end - width));
    showPoses(first, first + width);
}

void JointPlot::zoomAt(double pose, double factor)
{
    const double end = lastPoseNumber();
    // At least two poses wide, at most the whole path.
    const double width = std::min(std::max((lastShown - firstShown) * factor, 2.0), end - 1.0);
    const double share = (pose - firstShown) / std::max(lastShown - firstShown, 1e-9);
    const double first = std::clamp(pose - share * width, 1.0, end - width);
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
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Export the plot"), QString(), filter);
    if (!fileName.isEmpty())
        svg ? exportSvg(fileName) : exportPng(fileName);
}
