// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Ends the event loop once [window] has been painted: at the first paint of the window or
// of any control in it from now on. "--exit-when-ready" stops the program with it, and the
// start-up benchmark stops its plain-text window with the very same code, so both are
// measured to the same point. Header only, for that benchmark needs no other part of ours.
class QuitAfterPaint : public QObject {
public:
    explicit QuitAfterPaint(QWidget& window) : QObject(&window), window_(window) {
        // Paints of children come to them, not to the window: watch them all.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            quitting_ = true;
            // Queued: every control due for painting is painted and the window flushed
            // before the event loop gets to it. exit(), not quit(): quitting closes the
            // windows first, and closing the main window asks whether to quit.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    bool quitting_ = false;
};
