// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ss_option.h"

#include <QApplication>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>

// Finding controls by their program names and working them as a person would.
namespace support {

// The control named [name] under [root]; the test stops at once if there is none.
template <typename Control> Control* control(const QObject& root, const QString& name) {
    auto* found = root.findChild<Control*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// A click on the round indicator, where a person aims.
inline void clickOption(SSOption* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, option->indicatorRect().center());
}
inline void clickOption(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Shows a window and waits until it is exposed and active.
[[nodiscard]] inline bool showActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

} // namespace support
