#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers the next modal dialog of type Dialog as a user would: `answer` fills its edits and
// presses a button (or closes it). Lives until the dialog has been answered.
template <class Dialog> class DialogAnswerer
{
public:
    explicit DialogAnswerer(std::function<void(Dialog&)> answering) : answer(std::move(answering))
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { answerOpenDialog(); });
        poll.start(5);
    }

    bool answered() const { return done; }

    // Sets an edit's text by object name, as typing would.
    static void type(QDialog& dialog, const char* editName, const QString& text)
    {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(editName))->setText(text);
    }
    static void pressOk(QDialog& dialog)
    {
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    // Chooses a file as typing its name would. A file dialog ignores a chosen name while its
    // name field has the focus, which the field gets once the dialog's window turns active,
    // sooner or later after it shows; the dialog then takes its folder for the answer and stays
    // open. The focus is taken off first, so the choice never hangs on that race.
    static void chooseFile(QFileDialog& dialog, const QString& name)
    {
        if (QWidget* focused = QApplication::focusWidget(); focused && dialog.isAncestorOf(focused))
            focused->clearFocus();
        dialog.selectFile(name);
    }

private:
    void answerOpenDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (!dialog || !dialog->isVisible() || done)
                continue;
            done = true;
            poll.stop();
            answer(*dialog);
        }
    }

    std::function<void(Dialog&)> answer;
    QTimer poll;
    bool done = false;
};
