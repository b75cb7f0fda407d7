#pragma once

#include "PoseCheck.h"
#include "PoseStripes.h"

#include <QWidget>

#include <array>
#include <span>
#include <vector>

class JointChartView;
class LimitNote;
class QAreaSeries;
class QChart;
class QLineSeries;
class QValueAxis;

// The window "Joints along the path": X, Y, Z (mm) and A, C (degrees) against the pose number,
// one chart per joint with its travel shaded, the stretches outside it and the poses at which
// the machine collides marked, a cursor on
// the current frame, and export as PNG or SVG. A travel limit near the values is drawn as a
// line in view; one far from them is named in a note at the chart's edge. Long tables are
// decimated to the charts' pixel
// columns (smallest and largest value of each), again at every zoom, pan and resize.
class JointPlot : public QWidget
{
    Q_OBJECT
public:
    explicit JointPlot(QWidget* parent = nullptr);

    // Shows these rows (copied) against these limits, over the whole path.
    void setRows(std::span<const JointRow> rows, const TravelLimits& limits);
    // Marks these stretches of poses, at which the machine collides, on every chart.
    void setCollisions(const std::vector<PoseSpan>& stretches);
    // Shows the poses numbered `first` to `last` (from 1) only; the whole path again for an empty
    // range.
    void showPoses(double first, double last);

    // The chart of one joint; its series are named "values", "limits" (the band of the travel),
    // "lower limit", "upper limit", "outside", "collisions" and "cursor".
    QChart* chart(Joint joint) const;
    // The pixel columns the table is decimated to.
    int columns(Joint joint) const;
    // The notes of the limits out of view, empty for a limit in view.
    QString lowerLimitNote(Joint joint) const;
    QString upperLimitNote(Joint joint) const;
    // The frame of the cursor: the row index, from 0.
    int frame() const { return currentFrame; }

    bool exportPng(const QString& fileName);
    bool exportSvg(const QString& fileName);

public slots:
    // Moves the cursor to this frame (the caller's animation frame, a row index from 0).
    void setFrame(int frame);

signals:
    // The user clicked on the plot at this frame (a row index from 0).
    void frameChosen(int frame);

private:
    // One joint's values and the chart's parts that show them.
    struct JointChart
    {
        std::vector<double> values;
        double lower = 0.0;
        double upper = 0.0;
        QString unit;
        QChart* chart = nullptr;
        JointChartView* view = nullptr;
        QValueAxis* poseAxis = nullptr;
        QValueAxis* valueAxis = nullptr;
        QLineSeries* data = nullptr;
        QAreaSeries* band = nullptr;
        QLineSeries* lowerLine = nullptr;
        QLineSeries* upperLine = nullptr;
        QAreaSeries* outside = nullptr;
        QAreaSeries* colliding = nullptr;
        QLineSeries* cursor = nullptr;
        LimitNote* lowerNote = nullptr;
        LimitNote* upperNote = nullptr;
    };

    void buildChart(JointChart& joint, const QString& title, const QString& unit);
    // Ranges the value axis to the values and to each limit near them, and shows the limits:
    // a line for one in view, a note for one out of it.
    void fitValueAxis(JointChart& joint);
    void placeNotes(JointChart& joint);
    // Ticks the pose axis at round pose numbers.
    void tickPoseAxis(JointChart& joint);
    // Decimates the visible poses and marks the stretches outside the travel.
    void refresh(JointChart& joint);
    void markOutside(JointChart& joint, int first, int last);
    void markCollisions(JointChart& joint, int first, int last);
    void placeCursor(JointChart& joint);
    static int columnsOf(const JointChart& joint);
    void choosePoseAt(double pose);
    void panBy(double poses);
    void zoomAt(double pose, double factor);
    int rowCount() const;
    // The pose number at the end of the pose axis: the last pose, and 2 at least so that the
    // axis has a length.
    double lastPoseNumber() const;
    void exportWithDialog(const QString& filter, bool svg);

    std::array<JointChart, 5> joints;
    std::vector<PoseSpan> collisions; // joined, by first pose
    QWidget* charts = nullptr;
    double firstShown = 1.0; // pose numbers
    double lastShown = 2.0;
    int currentFrame = 0;
};
