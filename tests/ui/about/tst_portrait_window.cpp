// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/frm_easter_eggs.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "support/controls.h"

#include <QPointer>
#include <QtTest>

class TestPortraitWindow : public QObject {
    Q_OBJECT

private:
    QWidget owner;
    QPointer<frmEasterEggs> portrait;

    template <typename T = Label> T* control(const char* name) const {
        return support::control<T>(*portrait, QString::fromUtf8(name));
    }
    static void sendDeferredDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        owner.setObjectName(QStringLiteral("owner"));
        owner.resize(300, 200);
        QVERIFY(support::showActive(owner));
    }
    void init() {
        portrait = new frmEasterEggs(&owner);
        portrait->show();
        portrait->activateWindow();
        // QTest counts a dialog as active while its owner is; the portrait must be itself.
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == portrait; }));
    }
    void cleanup() {
        delete portrait.data();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }

    void laidOut() {
        QVERIFY(portrait->windowTitle().trimmed().isEmpty());
        QCOMPARE(portrait->size(), QSize(427, 215));
        QVERIFY(portrait->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!portrait->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        auto* picture = control<ImageBox>("imgVardin");
        QCOMPARE(picture->geometry(), QRect(26, 19, 124, 178));
        QVERIFY(picture->hasBorder());
        QCOMPARE(picture->picture().size(), QSize(122, 176));
        QCOMPARE(control("Label(0)")->caption(), QStringLiteral("Bravo !"));
        QCOMPARE(control("Label(0)")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(
            control("Label(1)")->caption(),
            QStringLiteral("    Vous avez trouvez un des \"easter eggs\" de Ohmira... Enfin, à "
                           "mon avis on vous a donné le truc, mais bravo si vous l'avez "
                           "trouvé. :)"));
        // The message grows downwards until all of it shows.
        Label* message = control("Label(1)");
        QCOMPARE(message->pos(), QPoint(168, 80));
        QCOMPARE(message->width(), 226);
        QVERIFY(message->height() >= 64);
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
        // Nothing on it takes the focus, so the window holds it while it is up.
        QCOMPARE(QApplication::activeWindow(), portrait.data());
        for (QWidget* child : portrait->findChildren<QWidget*>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }

    void clicksAndKeysDoNothing() {
        QTest::mouseClick(portrait.data(), Qt::LeftButton, {}, QPoint(300, 200));
        QTest::mouseClick(control<ImageBox>("imgVardin"), Qt::LeftButton);
        QTest::mouseClick(control("Label(1)"), Qt::LeftButton);
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_B})
            QTest::keyClick(portrait.data(), key);
        sendDeferredDeletes();
        QVERIFY(portrait);
        QVERIFY(portrait->isVisible());
    }

    void goesWhenItLosesTheFocus() {
        owner.activateWindow();
        QTRY_VERIFY(!portrait);
    }

    void goesByItsCloseBox() {
        portrait->close();
        sendDeferredDeletes();
        QVERIFY(!portrait);
    }
};

QTEST_MAIN(TestPortraitWindow)
#include "tst_portrait_window.moc"
