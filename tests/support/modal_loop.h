// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace support {

// Opens a modal window through [open] (which only returns when the window's loop ends),
// runs [act] inside that loop once [window()] is up and active, and makes sure the loop
// ends even when [act] leaves the window up. False when the window never came up active.
[[nodiscard]] inline bool insideModal(QObject& context, const std::function<QWidget*()>& window,
                                      const std::function<void()>& open,
                                      const std::function<void(QWidget&)>& act) {
    bool active = false;
    QTimer::singleShot(0, &context, [&] {
        QPointer<QWidget> shown = window();
        if (!shown)
            return;
        active = QTest::qWaitFor(
            [&shown] { return shown && QApplication::activeWindow() == shown.data(); });
        if (active)
            act(*shown);
        if (shown && shown->isVisible())
            shown->hide();
    });
    open();
    return active;
}

} // namespace support
