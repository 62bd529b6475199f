#include "qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <cstdlib>

void QtDesktop::setPointer(Pointer pointer) {
    const bool busy = pointer == Pointer::Busy;
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtDesktop::beep() {
    QApplication::beep();
}

void QtDesktop::message(QWidget* parent, const QString& text, Icon icon) {
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                   QMessageBox::Warning, QMessageBox::Critical,
                                                   QMessageBox::Question};
    QMessageBox box(kIcons[static_cast<int>(icon)], QStringLiteral("Ohmira"), text, QMessageBox::Ok,
                    parent);
    // A message box is no time for an hourglass.
    const bool wasBusy = busy_;
    setPointer(Pointer::Normal);
    box.exec();
    if (wasBusy)
        setPointer(Pointer::Busy);
}

void QtDesktop::processPendingEvents() {
    QCoreApplication::processEvents();
}

void QtDesktop::endProgram() {
    std::_Exit(0);
}

void QtDesktop::openAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

QDateTime QtDesktop::now() const {
    return QDateTime::currentDateTime();
}

QLocale QtDesktop::locale() const {
    return QLocale::system();
}
