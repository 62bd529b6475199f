// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A caption as read aloud: "&" accelerator markers dropped, "&&" back to "&".
QString plainCaption(const QString& caption);

// Keeps a widget's accessible name on its shown caption, until a window gives the
// widget a name of its own; from then on the window's name stays.
class AccessibleCaption {
public:
    void update(QWidget& widget, const QString& shownText);

private:
    QString lastSet_;
};
