// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/qt_desktop.h"
#include "controls/version.h"
#include "main/frm_ohmira.h"
#include "shell/command_line.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // A look-up from the command line is answered without a window or a display.
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ohmira"));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kText));
    QApplication::setDesktopFileName(QStringLiteral("io.github.ohmira.Ohmira"));

    QtDesktop desktop;
    frmOhmira mainWindow(desktop);
    // The value dialog is built hidden before the main window is first seen.
    mainWindow.loadValueDialog();
    // Date, time and icon are in place when the window first shows.
    mainWindow.Minuterie_Timer();
    mainWindow.show();
    mainWindow.hideLoadingNotice();
    return QApplication::exec();
}
