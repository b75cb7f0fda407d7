#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

// Answers every modal message box that opens while it lives and records what it said, so that
// a test can run code that warns without a person at the screen.
class MessageBoxCatcher : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
    };

    MessageBoxCatcher();

    const std::vector<Box>& boxes() const { return seen; }
    // The button every box is closed with: Ok unless the test wants a question refused.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Captions and texts of the boxes seen, one "caption: text" string each.
    QStringList summary() const;

private:
    void closeOpenBoxes();

    QTimer poll;
    std::vector<Box> seen;
};
