// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <cstdlib>

namespace {

// Qt wraps message texts at a narrow width; a line the program broke on purpose
// should stay one line when the screen has room for it, as desktop message boxes do.
void keepLinesWhole(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 2 / 3 : 640;
    label->setMinimumWidth(qMin(widest + metrics.averageCharWidth(), room));
}

} // namespace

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
    // Our texts break their lines with CR LF; the box wants plain line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(kIcons[static_cast<int>(icon)], QStringLiteral("Ohmira"), shown,
                    QMessageBox::Ok, parent);
    keepLinesWhole(box, shown);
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
