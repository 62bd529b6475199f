// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is pasted or typed into the value field, the dialog stays sound: OK is offered
// exactly for a value in range, and the main window changes only when OK succeeds.
#include "controls/ss_command.h"
#include "support/controls.h"
#include "value_dialog_fixture.h"
#include "value_entry.h"

#include <QClipboard>
#include <QTest>

class TestValueDialogHostile : public QObject {
    Q_OBJECT

private slots:
    void pastedTextIsJudgedSoundly_data();
    void pastedTextIsJudgedSoundly();
    void typedOddKeysAreRefused_data();
    void typedOddKeysAreRefused();
};

void TestValueDialogHostile::pastedTextIsJudgedSoundly_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("fits");
    QTest::newRow("lone &H") << "&H" << 0 << true;
    QTest::newRow("1E") << "1E" << 3 << true;
    QTest::newRow("E5") << "E5" << 0 << true;
    QTest::newRow("lone point") << "." << 0 << true;
    QTest::newRow("two points") << ".." << 6 << true;
    QTest::newRow("tab and line feed") << "\t4\n7" << 0 << true;
    QTest::newRow("control characters") << QString::fromUtf8("\x01\x02"
                                                             "47\x7f")
                                        << 0 << true;
    QTest::newRow("NUL inside") << QString(QStringLiteral("4")) + QChar(0) + QStringLiteral("7")
                                << 0 << true;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0667") << 0 << true;
    QTest::newRow("full-width digits") << QString::fromUtf8("\uff14\uff17") << 3 << true;
    QTest::newRow("emoji") << QString::fromUtf8("4\U0001F600") << 0 << true;
    QTest::newRow("hex in range") << "&H2F" << 0 << true;
    QTest::newRow("octal in range") << "&O17" << 3 << true;
    QTest::newRow("exponent in range") << "4.7E3" << 0 << true;
    QTest::newRow("huge exponent") << "1E99999" << 6 << true;
    QTest::newRow("negative") << "-47" << 0 << true;
    QTest::newRow("comma in range") << "8,2" << 6 << true;
    QTest::newRow("just over 99M") << "99.00001" << 6 << true;
    QTest::newRow("nine characters") << "123456789" << 0 << false;
    QTest::newRow("a thousand characters") << QString(1000, QLatin1Char('9')) << 0 << false;
    QTest::newRow("emoji run") << QString::fromUtf8(
                                      "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600")
                               << 0 << false;
}

void TestValueDialogHostile::pastedTextIsJudgedSoundly() {
    QFETCH(QString, pasted);
    QFETCH(int, unit);
    QFETCH(bool, fits);
    ValueDialogFixture f;
    QApplication::clipboard()->setText(pasted);
    if (QApplication::clipboard()->text() != pasted)
        QSKIP("This platform's clipboard does not keep this text");
    const QString resultBefore = f.result();

    QString field;
    bool okEnabled = false;
    bool dialogClosed = false;
    QVERIFY(f.insideModal([&](frmCalcC& dialog) {
        support::clickOption(f.unit(unit));
        f.txtValeur()->setFocus();
        QTest::keyClick(f.txtValeur(), Qt::Key_V, Qt::ControlModifier);
        field = f.txtValeur()->text();
        okEnabled = f.command("cmdOK")->isEnabled();
        QTest::keyClick(f.txtValeur(), Qt::Key_Return);
        dialogClosed = !dialog.isVisible();
    }));

    if (!fits) {
        QVERIFY(field.isEmpty());
        QCOMPARE(f.desktop.beeps, 1);
    }
    QVERIFY(field.size() <= 8);
    // OK is offered exactly when the engine finds the text in range.
    const bool inRange = ohmira::entryInRange(field.toStdString(), unit);
    QCOMPARE(okEnabled, inRange);
    QCOMPARE(dialogClosed, inRange);
    if (inRange) {
        const auto bands = ohmira::bandsFromValue(field.toStdString(), unit, 3);
        QVERIFY(bands.has_value());
        QCOMPARE(f.pressedSwatch(1), *bands->first);
        QCOMPARE(f.pressedSwatch(2), *bands->second);
        QCOMPARE(f.pressedSwatch(3), *bands->multiplier);
        QVERIFY(!f.result().isEmpty());
    } else {
        QCOMPARE(f.result(), resultBefore);
        QCOMPARE(f.pressedSwatch(1), -1);
    }
}

void TestValueDialogHostile::typedOddKeysAreRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0667") << "";
    QTest::newRow("full-width digits") << QString::fromUtf8("\uff14\uff17") << "";
    QTest::newRow("full-width comma") << QString::fromUtf8("4\uff0c7") << "47";
    QTest::newRow("emoji") << QString::fromUtf8("4\U0001F600") << "4";
    QTest::newRow("hash and ampersand") << "&H#"
                                        << "";
}

void TestValueDialogHostile::typedOddKeysAreRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    // One key event per character, each carrying the character as its text.
    for (const QChar c : typed) {
        if (c.isSurrogate() && c.isLowSurrogate())
            continue;
        const int at = int(&c - typed.constData());
        const QString text = c.isHighSurrogate() ? typed.mid(at, 2) : QString(c);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(f.txtValeur(), &press);
    }
    QCOMPARE(f.txtValeur()->text(), field);
    QVERIFY(!f.command("cmdOK")->isEnabled() || ohmira::entryInRange(field.toStdString(), 0));
}

QTEST_MAIN(TestValueDialogHostile)
#include "tst_value_dialog_hostile.moc"
