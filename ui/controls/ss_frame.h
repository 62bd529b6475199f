// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A caption-less etched frame that groups option buttons. The parent shows through.
class SSFrame : public QFrame {
public:
    explicit SSFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawEtching(QPainter& painter) const;
};
