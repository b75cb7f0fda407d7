#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <utility>

// Creates a child widget of type T (its constructor takes `args` then the parent) with an
// object name, at a fixed place in its parent: the dialogs are laid out by hand.
template <class T, class... Args>
T* placeChild(QWidget* parent, const char* name, const QRect& geometry, Args&&... args)
{
    auto* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// The dialogs' common start: the object name the creator gives (or the dialog's own), the
// modal flag, the window's size and its (already translated) caption. The size is fixed: the
// widgets are placed by hand and a smaller window would cut them off.
inline void setUpDialog(QDialog& dialog, const char* name, const char* defaultName, bool modal,
                        const QSize& size, const QString& caption)
{
    dialog.setObjectName(QString::fromLatin1(name ? name : defaultName));
    dialog.setModal(modal);
    dialog.setFixedSize(size);
    dialog.setWindowTitle(caption);
}
