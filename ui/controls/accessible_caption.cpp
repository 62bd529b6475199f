// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessible_caption.h"

#include <QWidget>

QString plainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

void AccessibleCaption::update(QWidget& widget, const QString& shownText) {
    const QString name = plainCaption(shownText);
    const QString current = widget.accessibleName();
    if (!current.isEmpty() && current != lastSet_)
        return;
    lastSet_ = name;
    if (current != name)
        widget.setAccessibleName(name);
}
