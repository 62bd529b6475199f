// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_dialog/value_dialog_pictures.h"

#include <QColor>

namespace value_dialog_pictures {
namespace {

Picture onFace(const char* name, const QColor& face) {
    return Picture::fromResource(name, {{QStringLiteral("@FACE@"), face.name()}});
}

} // namespace

Picture okTick(const QColor& face) {
    return onFace("ok_tick", face);
}

Picture cancelCross(const QColor& face) {
    return onFace("cancel_cross", face);
}

Picture helpQuestion(const QColor& face) {
    return onFace("help_question", face);
}

} // namespace value_dialog_pictures
