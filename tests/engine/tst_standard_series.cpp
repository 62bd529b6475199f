// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_selection.h"
#include "standard_series.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The IEC 60063 tables as published, written out on their own so the engine's single tagged
// table is checked against them rather than against itself.
constexpr std::array kE6{10, 15, 22, 33, 47, 68};
constexpr std::array kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                          33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

template <std::size_t N> bool contains(const std::array<int, N>& table, int mantissa) {
    return std::find(table.begin(), table.end(), mantissa) != table.end();
}

// Below: the last E24 entry under the mantissa, 0 for 10, which has none in its decade;
// above: the first one over it, or 10 of the next decade.
int e24Below(int mantissa) {
    const auto* it = std::lower_bound(kE24.begin(), kE24.end(), mantissa);
    return it == kE24.begin() ? 0 : *(it - 1);
}

int e24Above(int mantissa) {
    const auto* it = std::upper_bound(kE24.begin(), kE24.end(), mantissa);
    return it == kE24.end() ? 100 : *it;
}

QByteArray seriesNames(int mantissa) {
    QByteArrayList names;
    if (contains(kE6, mantissa))
        names << "E6";
    if (contains(kE12, mantissa))
        names << "E12";
    if (contains(kE24, mantissa))
        names << "E24";
    return names.join(", ");
}

QByteArray bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

} // namespace

class TestStandardSeries : public QObject {
    Q_OBJECT

private slots:
    void everyMantissa_data();
    void membership();
    void membership_data() { everyMantissa_data(); }
    void neighbours();
    void neighbours_data() { everyMantissa_data(); }
    void textsInOhms();
    void textsInOhms_data() { everyMantissa_data(); }
    void workedExamples_data();
    void workedExamples();
    void mantissaOutOfRange_data();
    void mantissaOutOfRange();
    void bandOutOfRange();
};

void TestStandardSeries::everyMantissa_data() {
    QTest::addColumn<int>("mantissa");
    for (int mantissa = 10; mantissa <= 99; ++mantissa)
        QTest::addRow("%d", mantissa) << mantissa;
}

void TestStandardSeries::membership() {
    QFETCH(int, mantissa);
    const ohmira::SeriesMembership membership = ohmira::seriesMembership(mantissa);
    QCOMPARE(membership.e6, contains(kE6, mantissa));
    QCOMPARE(membership.e12, contains(kE12, mantissa));
    QCOMPARE(membership.e24, contains(kE24, mantissa));
}

void TestStandardSeries::neighbours() {
    QFETCH(int, mantissa);
    const ohmira::E24Neighbours neighbours = ohmira::nearestE24(mantissa);
    QCOMPARE(neighbours.below, e24Below(mantissa));
    QCOMPARE(neighbours.above, e24Above(mantissa));
    QVERIFY(neighbours.below < mantissa);
    QVERIFY(neighbours.above > mantissa);
}

// With a black multiplier the value in ohms is the mantissa itself, so the expected texts
// follow straight from the tables.
void TestStandardSeries::textsInOhms() {
    QFETCH(int, mantissa);
    const ohmira::StandardSeries series =
        ohmira::standardSeries(ohmira::BandSelection{mantissa / 10, mantissa % 10, 0, 3});
    const QByteArray names = seriesNames(mantissa);
    QCOMPARE(bytes(series.names), names);
    if (contains(kE24, mantissa)) {
        QCOMPARE(bytes(series.below), QByteArray());
        QCOMPARE(bytes(series.above), QByteArray());
        QCOMPARE(bytes(series.line), "Séries CEI 60063 : " + names);
    } else {
        const QByteArray below = QByteArray::number(e24Below(mantissa)) + "W";
        const QByteArray above = QByteArray::number(e24Above(mantissa)) + "W";
        QCOMPARE(bytes(series.below), below);
        QCOMPARE(bytes(series.above), above);
        QCOMPARE(bytes(series.line),
                 "Séries CEI 60063 : aucune (voisines E24 : " + below + " / " + above + ")");
    }
}

void TestStandardSeries::workedExamples_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QByteArray>("below");
    QTest::addColumn<QByteArray>("above");
    QTest::addColumn<QByteArray>("line");

    const auto row = [](const char* name, int first, int second, int multiplier, const char* names,
                        const char* below, const char* above, const char* line) {
        QTest::newRow(name) << first << second << multiplier << QByteArray(names)
                            << QByteArray(below) << QByteArray(above) << QByteArray(line);
    };
    row("4.7k", 4, 7, 2, "E6, E12, E24", "", "", "Séries CEI 60063 : E6, E12, E24");
    row("4.3k", 4, 3, 2, "E24", "", "", "Séries CEI 60063 : E24");
    row("5.6k", 5, 6, 2, "E12, E24", "", "", "Séries CEI 60063 : E12, E24");
    row("4.4k", 4, 4, 2, "", "4.3kW", "4.7kW",
        "Séries CEI 60063 : aucune (voisines E24 : 4.3kW / 4.7kW)");
    row("9.2k wraps", 9, 2, 2, "", "9.1kW", "10kW",
        "Séries CEI 60063 : aucune (voisines E24 : 9.1kW / 10kW)");
    row("920 wraps to 1k", 9, 2, 1, "", "910W", "1kW",
        "Séries CEI 60063 : aucune (voisines E24 : 910W / 1kW)");
    row("950k wraps to 1M", 9, 5, 4, "", "910kW", "1MW",
        "Séries CEI 60063 : aucune (voisines E24 : 910kW / 1MW)");
    row("99M wraps past the code", 9, 9, 6, "", "91MW", "100MW",
        "Séries CEI 60063 : aucune (voisines E24 : 91MW / 100MW)");
    row("1 ohm", 0, 1, 0, "E6, E12, E24", "", "", "Séries CEI 60063 : E6, E12, E24");
    row("9 ohm", 0, 9, 0, "", "8.2W", "9.1W",
        "Séries CEI 60063 : aucune (voisines E24 : 8.2W / 9.1W)");
    row("4 ohm", 0, 4, 0, "", "3.9W", "4.3W",
        "Séries CEI 60063 : aucune (voisines E24 : 3.9W / 4.3W)");
    row("black first band, 50", 0, 5, 1, "", "47W", "51W",
        "Séries CEI 60063 : aucune (voisines E24 : 47W / 51W)");
    row("14M", 1, 4, 6, "", "13MW", "15MW",
        "Séries CEI 60063 : aucune (voisines E24 : 13MW / 15MW)");
    row("0 ohm", 0, 0, 4, "", "", "", "Séries CEI 60063 : aucune");
}

void TestStandardSeries::workedExamples() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(QByteArray, names);
    QFETCH(QByteArray, below);
    QFETCH(QByteArray, above);
    QFETCH(QByteArray, line);

    const ohmira::StandardSeries series =
        ohmira::standardSeries(ohmira::BandSelection{first, second, multiplier, 3});
    QCOMPARE(bytes(series.names), names);
    QCOMPARE(bytes(series.below), below);
    QCOMPARE(bytes(series.above), above);
    QCOMPARE(bytes(series.line), line);
}

void TestStandardSeries::mantissaOutOfRange_data() {
    QTest::addColumn<int>("mantissa");
    QTest::newRow("one digit") << 9;
    QTest::newRow("three digits") << 100;
}

void TestStandardSeries::mantissaOutOfRange() {
    QFETCH(int, mantissa);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::seriesMembership(mantissa));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::nearestE24(mantissa));
}

void TestStandardSeries::bandOutOfRange() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             ohmira::standardSeries(ohmira::BandSelection{4, 7, 7, 3}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             ohmira::standardSeries(ohmira::BandSelection{10, 0, 0, 3}));
}

QTEST_APPLESS_MAIN(TestStandardSeries)
#include "tst_standard_series.moc"
