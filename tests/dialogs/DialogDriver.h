#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;

// Drives a dialog as its user would, by its widgets' object names.
namespace dialogdriver {

// The dialog's edit of that name; fails the test when there is none.
QLineEdit* edit(QDialog& dialog, const char* name);
// The edit's text.
QString text(QDialog& dialog, const char* name);
// Replaces the edit's text by typing `typed` into it.
void type(QDialog& dialog, const char* name, const QString& typed);
// Clicks the button of that name.
void click(QDialog& dialog, const char* name);
// Runs exec() while `user` acts on the shown dialog; returns exec()'s result.
int exec(QDialog& dialog, const std::function<void(QDialog&)>& user);

} // namespace dialogdriver
