// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs [open], which shows a window modally the way the program does, and [act] on
// that window from inside its modal loop. Whatever [act] leaves up is hidden, so the
// loop always ends. False when no modal window came up.
[[nodiscard]] inline bool whileModal(const std::function<void()>& open,
                                     const std::function<void(QWidget& modal)>& act) {
    bool reached = false;
    QTimer::singleShot(0, qApp, [&act, &reached] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        reached = true;
        act(*modal);
        if (modal && modal->isVisible())
            modal->hide();
    });
    open();
    return reached;
}
