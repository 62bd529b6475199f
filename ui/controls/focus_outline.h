// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SSCommand;

// The dotted outline of a command button shows while the button has the focus. The
// button itself carries the connection, so it ends with the button and never reaches a
// window that is being destroyed.
void outlineFollowsFocus(SSCommand& command);
