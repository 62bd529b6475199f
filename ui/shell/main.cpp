#include "frm_ohmira.h"
#include "qt_desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ohmira"));
    QApplication::setApplicationVersion(QStringLiteral(OHMIRA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.ohmira.Ohmira"));

    QtDesktop desktop;
    frmOhmira mainWindow(desktop);
    // The value dialog is built hidden before the main window is first seen.
    mainWindow.loadValueDialog();
    mainWindow.show();
    mainWindow.hideLoadingNotice();
    return QApplication::exec();
}
