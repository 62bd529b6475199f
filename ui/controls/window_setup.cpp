// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/window_setup.h"

#include "controls/classic_look.h"
#include "controls/twips.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

void setUpWindow(QWidget& window, const WindowSetup& setup) {
    window.setObjectName(setup.name);
    Qt::WindowFlags flags = qobject_cast<QDialog*>(&window) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (setup.minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
    window.setWindowTitle(setup.title);
    if (!setup.icon.isNull())
        window.setWindowIcon(setup.icon);

    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, classic::windowGrey());
    grey.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(grey);
    window.setFont(setup.font);

    const QSize client(twips::toPixels(setup.clientWidth), twips::toPixels(setup.clientHeight));
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        auto* central = new QWidget(main);
        central->setObjectName(QStringLiteral("client"));
        central->setFixedSize(client);
        main->setCentralWidget(central);
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window.setFixedSize(client);
    }
}

QPoint centredPosition(const QRect& frame, const QPoint& position, const QRect& area) {
    // pos() and the frame differ by the frame's left and top edges; keep that offset.
    const QPoint frameTopLeft(area.left() + (area.width() - frame.width()) / 2,
                              area.top() + (area.height() - frame.height()) / 2);
    return frameTopLeft + (position - frame.topLeft());
}

WindowCentring::WindowCentring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool WindowCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
            centre();
            awaitingFrame_ = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (awaitingFrame_ && window_.frameGeometry().size() != frameUsed_) {
                awaitingFrame_ = false;
                centre();
            }
            break;
        case QEvent::Hide:
            awaitingFrame_ = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCentring::centre() {
    QRect area;
    if (QWidget* owner = window_.parentWidget(); owner && owner->window()->isVisible())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = window_.screen())
        area = screen->availableGeometry();
    else
        return;
    frameUsed_ = window_.frameGeometry().size();
    window_.move(centredPosition(window_.frameGeometry(), window_.pos(), area));
}
