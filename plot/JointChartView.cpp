/*
 * Turns left-button and wheel events into signals in pose units and moves no axis itself, leaving
 * that to the receiver. A press only records its position; the moves and the release then decide
 * between drag and click.
 */
#include "JointChartView.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace {
// A press that moves less than this (pixels) before its release is a click, not a drag.
constexpr double clickSlop = 4.0;
} // namespace

JointChartView::JointChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing, false);
}

double JointChartView::poseAt(QPointF position) const
{
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(position.toPoint()))).x();
}

void JointChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QChartView::mousePressEvent(event);
    pressedAt = lastAt = event->position();
    dragging = false;
    event->accept();
}

void JointChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QChartView::mouseMoveEvent(event);
    const QPointF at = event->position();
    // Until the slop is passed lastAt stays at the press, so the first pan covers the whole way
    // from there.
    if (!dragging && (at - pressedAt).manhattanLength() < clickSlop)
        return;
    dragging = true;
    // Dragging from pose 40 to pose 45 emits -5, which shifts the window to earlier poses, so the
    // curve follows the mouse.
    emit pannedBy(poseAt(lastAt) - poseAt(at));
    lastAt = at;
    event->accept();
}

void JointChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QChartView::mouseReleaseEvent(event);
    if (!dragging
        && chart()->plotArea().contains(
            chart()->mapFromScene(mapToScene(event->position().toPoint()))))
        emit clickedAt(poseAt(event->position()));
    dragging = false;
    event->accept();
}

void JointChartView::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch is 120 units: one forward gives the factor 0.8, one back 1.25.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0.0)
        return;
    emit zoomedAt(poseAt(event->position()), std::pow(0.8, steps));
    event->accept();
}
