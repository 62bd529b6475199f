// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class Desktop;
class frmOhmira;

// What the program does from its launch until the main window is ready: the splash
// loads the main window and the value dialog, then gives way to the main window.
class Startup {
public:
    explicit Startup(Desktop& desktop);
    ~Startup();

    // Returns with the main window shown and ready for the user.
    void run();

    // The main window, for the whole run, once run() has loaded it.
    frmOhmira* mainWindow() const { return mainWindow_.get(); }

private:
    Desktop& desktop_;
    std::unique_ptr<frmOhmira> mainWindow_;
};
