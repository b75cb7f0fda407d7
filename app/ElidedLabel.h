#pragma once

#include <QFrame>
#include <QString>

// One line of text that fits the room it is given: cut with an ellipsis when the room is too
// narrow, and whole in its tool tip. It asks for its whole text's width but takes much less,
// so that a long text never widens the window it sits in.
class ElidedLabel : public QFrame
{
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The whole text, as set.
    const QString& text() const { return fullText; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString fullText;
};
