/*
 * Finds a dialog's widgets by object name and acts on them with key and click events, recording a
 * test failure when a name is not found. A modal run goes through exec, which queues the user's
 * actions before it enters the dialog's event loop.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace dialogdriver {

QLineEdit* edit(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<QLineEdit*>(name);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; callers
    // must therefore handle null.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(QDialog& dialog, const char* name)
{
    QLineEdit* found = edit(dialog, name);
    return found ? found->text() : QString();
}

void type(QDialog& dialog, const char* name, const QString& typed)
{
    QLineEdit* found = edit(dialog, name);
    if (!found)
        return;
    found->selectAll();
    found->del();
    QTest::keyClicks(found, typed);
}

void click(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

int exec(QDialog& dialog, const std::function<void(QDialog&)>& user)
{
    // exec() blocks, so the actions are queued first and run once its event loop turns, with the
    // dialog already shown.
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        user(dialog);
        // A user action that leaves the dialog open must not hang the test.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

} // namespace dialogdriver
