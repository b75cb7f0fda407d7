#include "MessageBoxCatcher.h"

#include <QApplication>

MessageBoxCatcher::MessageBoxCatcher()
{
    // A static QMessageBox call runs its own event loop, in which this timer keeps firing.
    connect(&poll, &QTimer::timeout, this, &MessageBoxCatcher::closeOpenBoxes);
    poll.start(5);
}

QStringList MessageBoxCatcher::summary() const
{
    QStringList lines;
    for (const Box& box : seen)
        lines << box.caption + QStringLiteral(": ") + box.text;
    return lines;
}

void MessageBoxCatcher::closeOpenBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible())
            continue;
        seen.push_back({box->windowTitle(), box->text(), box->icon()});
        box->done(answer);
    }
}
