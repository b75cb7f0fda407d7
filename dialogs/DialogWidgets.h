#pragma once

#include <QRect>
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
