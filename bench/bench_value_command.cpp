// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ss_panel.h"
#include "main/frm_ohmira.h"
#include "support/fake_desktop.h"
#include "value_dialog/frm_calc_c.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Counts every paint, so a measure that painted nothing is caught.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Resistor {
    int first;
    int second;
    int multiplier;
    int tolerance;
    const char* result;
};

// Taken in turn, so each command changes the bands, the resistor and every caption.
constexpr Resistor kResistors[] = {{4, 7, 2, 3, "4.7kW ±5%"}, {1, 0, 3, 4, "10kW ±10%"}};
constexpr int kCommands = 2000;

} // namespace

// The value command, through the real window: reading the rows, swapping the
// pictures and repainting must feel instant.
class BenchValueCommand : public QObject {
    Q_OBJECT

private slots:
    // One command and the painting of everything it changed, as the user sees it. The
    // swatches are pressed and painted before each command, outside the measure. The
    // median of many commands: a shared machine's hiccups would swamp a mean.
    void valueCommandWithRepaint() {
        FakeDesktop desktop;
        frmOhmira window(desktop);
        window.hideLoadingNotice();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCount count;
        qApp->installEventFilter(&count);

        std::vector<qint64> nanoseconds;
        nanoseconds.reserve(kCommands);
        for (int i = 0; i < kCommands; ++i) {
            const Resistor& r = kResistors[i % 2];
            window.pressSwatch(1, r.first);
            window.pressSwatch(2, r.second);
            window.pressSwatch(3, r.multiplier);
            window.selectTolerance(r.tolerance);
            QCoreApplication::processEvents();
            const int paintsBefore = count.paints;

            QElapsedTimer clock;
            clock.start();
            window.cmdCalcV_Click();
            QCoreApplication::processEvents();
            nanoseconds.push_back(clock.nsecsElapsed());

            QVERIFY(count.paints > paintsBefore);
            QCOMPARE(window.findChild<SSPanel*>(QStringLiteral("lblRésultat"))->caption(),
                     QString::fromUtf8(r.result));
        }
        std::nth_element(nanoseconds.begin(), nanoseconds.begin() + kCommands / 2,
                         nanoseconds.end());
        const qint64 median = nanoseconds[kCommands / 2];
        std::printf("value command with its repaint: median %.1f us over %d commands\n",
                    double(median) / 1e3, kCommands);
        QTest::setBenchmarkResult(qreal(median) / 1e6, QTest::WalltimeMilliseconds);
    }

    // The handler alone, the same bands each time: nothing left to repaint.
    void valueCommand() {
        FakeDesktop desktop;
        frmOhmira window(desktop);
        window.hideLoadingNotice();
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

    void loadingTheValueDialog() {
        FakeDesktop desktop;
        frmOhmira window(desktop);
        QBENCHMARK {
            window.loadValueDialog();
            delete window.valueDialog();
        }
    }
};

QTEST_MAIN(BenchValueCommand)
#include "bench_value_command.moc"
