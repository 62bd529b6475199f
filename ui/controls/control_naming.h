// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// Controls carry their program names, arrays with the index in
// parentheses ("opt1(4)"), so tests and assistive tools find them by name.
inline QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

// A named control at its place in its container.
template <typename Widget>
Widget* makeControl(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}
