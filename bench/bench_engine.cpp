// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_selection.h"
#include "value_entry.h"
#include "value_from_colours.h"

#include <QtTest>

// The engine runs on every key typed in the value dialog and on every value
// command; both must stay far below anything a person could notice.
class BenchEngine : public QObject {
    Q_OBJECT

private slots:
    void resultTextsForEveryBandSelection() {
        std::size_t characters = 0;
        QBENCHMARK {
            for (int first = 0; first < 10; ++first)
                for (int second = 0; second < 10; ++second)
                    for (int exponent = 0; exponent < 7; ++exponent)
                        characters +=
                            ohmira::resultTexts({first, second, exponent, 3}).result.size();
        }
        QVERIFY(characters > 0);
    }

    void okRuleOnTypicalEntries() {
        const char* const entries[] = {"4.7", "8.2", "99000000", "0.0015", "12abc", "1E99999"};
        int inRange = 0;
        QBENCHMARK {
            for (const char* entry : entries)
                for (int unit : {0, 3, 6})
                    inRange += ohmira::entryInRange(entry, unit) ? 1 : 0;
        }
        QVERIFY(inRange > 0);
    }

    void bandsFromATypedValue() {
        int found = 0;
        QBENCHMARK {
            found += ohmira::bandsFromValue("98.7654", 6, 3).has_value() ? 1 : 0;
        }
        QVERIFY(found > 0);
    }
};

QTEST_APPLESS_MAIN(BenchEngine)
#include "bench_engine.moc"
