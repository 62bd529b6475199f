// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_number.h"
#include "number_text.h"
#include "value_entry.h"

#include <QTest>
#include <clocale>
#include <optional>

namespace {

// Set before anything else runs; empty when no locale with a decimal comma is installed. The
// set-up (tools/install-deps.sh) generates them, so a missing one is a failure, not a skip.
const char* g_commaLocale = nullptr;

} // namespace

class TestEngineLocale : public QObject {
    Q_OBJECT

private slots:
    void init();
    void numberTextKeepsThePoint();
    void readingKeepsThePoint();
};

void TestEngineLocale::init() {
    QVERIFY2(g_commaLocale != nullptr, "neither fr_FR.UTF-8 nor de_DE.UTF-8 is installed; "
                                       "tools/install-deps.sh generates them");
    QCOMPARE(std::localeconv()->decimal_point, ",");
}

void TestEngineLocale::numberTextKeepsThePoint() {
    QCOMPARE(QByteArray::fromStdString(ohmira::numberText(4.465)), QByteArray(" 4.465"));
    QCOMPARE(QByteArray::fromStdString(ohmira::numberText(0.8)), QByteArray(" .8"));
}

void TestEngineLocale::readingKeepsThePoint() {
    QVERIFY(ohmira::readLeadingNumber("4.7k") == 4.7);
    QVERIFY(ohmira::valueFromEntry("4.7", 3) == 4700.0);
    const std::optional<ohmira::BandSelection> bands = ohmira::bandsFromValue("4.7", 3, 3);
    QVERIFY(bands.has_value());
    QCOMPARE(bands->second.value_or(-1), 7);
    QCOMPARE(QByteArray::fromStdString(ohmira::readEntryNumber("4,7").digits), QByteArray("4"));
}

int main(int argc, char* argv[]) {
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            g_commaLocale = name;
            break;
        }
    }
    TestEngineLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_locale.moc"
