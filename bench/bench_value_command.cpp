// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ss_panel.h"
#include "main/frm_ohmira.h"
#include "support/fake_desktop.h"

#include <QtTest>

// The value command, through the real window: reading the rows, swapping the
// pictures and repainting must feel instant.
class BenchValueCommand : public QObject {
    Q_OBJECT

private slots:
    void valueCommand() {
        FakeDesktop desktop;
        frmOhmira window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pressSwatch(1, 4);
        window.pressSwatch(2, 7);
        window.pressSwatch(3, 2);
        QBENCHMARK {
            window.cmdCalcV_Click();
        }
        QCOMPARE(window.findChild<SSPanel*>(QStringLiteral("lblRésultat"))->caption(),
                 QStringLiteral("4.7kW ±5%"));
    }

    void buildingTheMainWindow() {
        FakeDesktop desktop;
        QBENCHMARK {
            frmOhmira window(desktop);
        }
    }
};

QTEST_MAIN(BenchValueCommand)
#include "bench_value_command.moc"
