// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/symbol_text.h"

QString symbolDisplayText(const QString& caption) {
    QString shown = caption;
    shown.replace(QLatin1Char('W'), QChar(0x03A9));
    return shown;
}
