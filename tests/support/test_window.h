// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QWidget>

namespace support {

// A plain host for a control under test: one colour all over, and a note of the keys and
// presses its children pass on to it.
class TestWindow : public QWidget {
public:
    explicit TestWindow(const QColor& colour = QColor(192, 192, 192), QSize size = {160, 100}) {
        resize(size);
        QPalette plain = palette();
        plain.setColor(QPalette::Window, colour);
        setPalette(plain);
        setAutoFillBackground(true);
    }

    QList<int> keysPressed;
    QList<int> keysReleased;
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { keysPressed.append(event->key()); }
    void keyReleaseEvent(QKeyEvent* event) override { keysReleased.append(event->key()); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace support
