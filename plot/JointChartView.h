#pragma once

#include <QChartView>

// One joint's chart, turning the mouse into pose indices: a click names a pose, a drag pans
// and the wheel zooms along the pose axis.
class JointChartView : public QChartView
{
    Q_OBJECT
public:
    explicit JointChartView(QChart* chart, QWidget* parent = nullptr);

signals:
    void clickedAt(double pose);
    void pannedBy(double poses);
    void zoomedAt(double pose, double factor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double poseAt(QPointF position) const;

    QPointF pressedAt;
    QPointF lastAt;
    bool dragging = false;
};
