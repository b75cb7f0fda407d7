/*
 * Paints one line of text cut to the current width: setText keeps the whole string, the size hints
 * tell the layout how far the label may shrink, and each paint elides afresh.
 */
#include "ElidedLabel.h"

#include <QPainter>

#include <algorithm>

namespace {
// The narrowest the line is made: a few words and the ellipsis.
constexpr int narrowest = 120;
} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == fullText)
        return;
    fullText = text;
    setToolTip(text);
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Text 300 pixels wide with side margins of 12 and 4 asks for 320.
    return {fontMetrics().horizontalAdvance(fullText) + margins.left() + margins.right() + 4,
            fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A hint of 320 gives a minimum of 120; a hint of 80 stays 80.
    return {std::min(narrowest, sizeHint().width()), sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(fullText, Qt::ElideRight, room.width()));
}
