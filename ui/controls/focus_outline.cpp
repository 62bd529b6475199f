// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/focus_outline.h"

#include "controls/ss_command.h"

void outlineFollowsFocus(SSCommand& command) {
    SSCommand* button = &command;
    QObject::connect(button, &SSCommand::gotFocus, button,
                     [button] { button->setFocusOutline(true); });
    QObject::connect(button, &SSCommand::lostFocus, button,
                     [button] { button->setFocusOutline(false); });
}
