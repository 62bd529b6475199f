// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_selection.h"
#include "exact_compare.h"
#include "value_entry.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kOhm = 0;
constexpr int kKilo = 3;
constexpr int kMega = 6;

const QByteArray kHugeDigits = "1" + QByteArray(500, '0');
const QByteArray kTinyFraction = "." + QByteArray(500, '0') + "1";

// Checks one entry against everything the engine promises about it; empty when all hold.
QByteArray disagreement(const std::string& entry, int unit) {
    const bool inRange = ohmira::entryInRange(entry, unit);
    const std::optional<ohmira::BandSelection> bands = ohmira::bandsFromValue(entry, unit, 2);
    const double value = ohmira::valueFromEntry(entry, unit);
    const QByteArray where = " for \"" + QByteArray::fromStdString(entry) + "\" unit " +
                             QByteArray::number(unit) + ", value " + exactText(value);

    if (inRange != bands.has_value()) {
        return "range test and bands disagree" + where;
    }
    if (std::isnan(value)) {
        return "value is NaN" + where;
    }
    // Rounding to the nearest double can land on a bound but never cross it.
    const double minimum = double(ohmira::kMinimumOhms);
    const double maximum = double(ohmira::kMaximumOhms);
    if (inRange && (value < minimum || value > maximum)) {
        return "in range but value outside" + where;
    }
    if (!inRange && value > minimum && value < maximum) {
        return "out of range but value strictly inside" + where;
    }
    if (!bands) {
        return {};
    }

    if (bands->tolerance != 2) {
        return "tolerance not passed through" + where;
    }
    const int first = bands->first.value_or(-1);
    const int second = bands->second.value_or(-1);
    const int multiplier = bands->multiplier.value_or(-1);
    const bool blackFirst = first == 0 && multiplier == 0 && second >= 1 && second <= 9;
    const bool twoDigits = first >= 1 && first <= 9 && second >= 0 && second <= 9 &&
                           multiplier >= 0 && multiplier <= 6;
    if (!blackFirst && !twoDigits) {
        return "bands no swatch can show" + where;
    }
    // The bands are the value cut to two digits: value lies in [bands, bands + one step].
    const double factor = std::pow(10.0, multiplier);
    const int digits = 10 * first + second;
    if (value < digits * factor || value > (digits + 1) * factor) {
        return "bands do not match the value" + where;
    }
    return {};
}

} // namespace

class TestValueEntry : public QObject {
    Q_OBJECT

private slots:
    void bandsFromValue_data();
    void bandsFromValue();
    void valueFromEntry_data();
    void valueFromEntry();
    void agreementOnShortTexts();
    void agreementOnRandomTexts();
};

void TestValueEntry::bandsFromValue_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");

    const auto in = [](const char* name, const QByteArray& entry, int unit, int tolerance,
                       int first, int second, int multiplier) {
        QTest::newRow(name) << entry << unit << tolerance << true << first << second << multiplier;
    };
    const auto out = [](const char* name, const QByteArray& entry, int unit) {
        QTest::newRow(name) << entry << unit << 3 << false << 0 << 0 << 0;
    };
    in("kilo 4.7", "4.7", kKilo, 3, 4, 7, 2);
    in("kilo 4.79 is cut, not rounded", "4.79", kKilo, 0, 4, 7, 2);
    in("kilo 2.2", "2.2", kKilo, 1, 2, 2, 2);
    in("ohm 47", "47", kOhm, 5, 4, 7, 0);
    in("ohm 100", "100", kOhm, 4, 1, 0, 1);
    in("ohm 5", "5", kOhm, 3, 0, 5, 0);
    in("ohm 1.5", "1.5", kOhm, 3, 0, 1, 0);
    in("ohm 9.999", "9.999", kOhm, 3, 0, 9, 0);
    in("kilo .5", ".5", kKilo, 3, 5, 0, 1);
    in("kilo 0.001", "0.001", kKilo, 3, 0, 1, 0);
    in("mega 0.0015", "0.0015", kMega, 3, 1, 5, 2);
    in("mega 98.7654", "98.7654", kMega, 3, 9, 8, 6);
    in("mega 99", "99", kMega, 3, 9, 9, 6);
    in("kilo 99000", "99000", kKilo, 3, 9, 9, 6);
    in("mega 8.2 exactly", "8.2", kMega, 3, 8, 2, 5);
    in("mega 4.1 exactly", "4.1", kMega, 3, 4, 1, 5);
    in("mega 0.3 exactly", "0.3", kMega, 3, 3, 0, 4);
    in("kilo 8.2 exactly", "8.2", kKilo, 3, 8, 2, 2);
    in("ohm 1", "1", kOhm, 3, 0, 1, 0);
    in("ohm 1.0", "1.0", kOhm, 3, 0, 1, 0);
    in("ohm 10", "10", kOhm, 3, 1, 0, 0);
    in("ohm 99000000", "99000000", kOhm, 3, 9, 9, 6);
    in("ohm 98999999.9", "98999999.9", kOhm, 3, 9, 8, 6);
    in("kilo 0.999", "0.999", kKilo, 3, 9, 9, 1);
    in("ohm 1999", "1999", kOhm, 3, 1, 9, 2);
    in("ohm 12abc", "12abc", kOhm, 3, 1, 2, 0);
    in("ohm 1E3 is 1000", "1E3", kOhm, 3, 1, 0, 2);
    in("ohm 1D3 is 1000", "1D3", kOhm, 3, 1, 0, 2);
    in("ohm 1E4", "1E4", kOhm, 3, 1, 0, 3);
    in("kilo 47E-3", "47E-3", kKilo, 3, 4, 7, 0);
    in("ohm &H64", "&H64", kOhm, 3, 1, 0, 1);
    in("ohm &O17", "&O17", kOhm, 3, 1, 5, 0);
    in("blanks anywhere", " 4 . 7 ", kKilo, 3, 4, 7, 2);
    in("grouped with points", "99.000.000", kMega, 3, 9, 9, 6);
    in("plus sign", "+47", kOhm, 3, 4, 7, 0);
    in("second point ends it", "1.2.3", kKilo, 3, 1, 2, 2);
    in("long fraction kept exact", "1.0000000000000000000000001", kOhm, 3, 0, 1, 0);
    in("many fraction digits below the maximum", "98.999999999999999999999999", kMega, 3, 9, 8, 6);
    out("ohm 0.5", "0.5", kOhm);
    out("ohm just under one", "0.9999999999999999999999", kOhm);
    out("mega 120", "120", kMega);
    out("ohm empty", "", kOhm);
    out("kilo empty", "", kKilo);
    out("mega empty", "", kMega);
    out("ohm 99000001", "99000001", kOhm);
    out("ohm 99000000.5", "99000000.5", kOhm);
    out("just over the maximum", "99.0000000000000000000001", kMega);
    out("kilo 0.0009", "0.0009", kKilo);
    out("abc", "abc", kKilo);
    out("negative", "-5", kKilo);
    out("zero", "0", kMega);
    out("point alone", ".", kOhm);
    out("huge exponent", "1E99999", kOhm);
    out("tiny exponent", "1E-99999", kMega);
    out("exponent beyond the limit", "1E99999999999999999999", kOhm);
    out("exponent below the limit", "9E-99999999999999999999", kMega);
    out("hexadecimal 32 bits", "&HFFFFFFFF", kOhm);
    out("hexadecimal beyond 64 bits", "&HFFFFFFFFFFFFFFFFFFFF", kOhm);
    out("octal beyond 64 bits", "&O7777777777777777777777777", kMega);
    out("many digits", kHugeDigits, kOhm);
    out("tiny fraction", kTinyFraction, kMega);
}

void TestValueEntry::bandsFromValue() {
    QFETCH(QByteArray, entry);
    QFETCH(int, unit);
    QFETCH(int, tolerance);
    QFETCH(bool, inRange);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);

    const std::string text = entry.toStdString();
    const std::optional<ohmira::BandSelection> bands =
        ohmira::bandsFromValue(text, unit, tolerance);
    QCOMPARE(ohmira::entryInRange(text, unit), inRange);
    QCOMPARE(bands.has_value(), inRange);
    if (inRange) {
        QCOMPARE(bands->first.value_or(-1), first);
        QCOMPARE(bands->second.value_or(-1), second);
        QCOMPARE(bands->multiplier.value_or(-1), multiplier);
        QCOMPARE(bands->tolerance.value_or(-1), tolerance);
    }
}

void TestValueEntry::valueFromEntry_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("mega 8.2 exactly") << QByteArray("8.2") << kMega << 8200000.0;
    QTest::newRow("mega 4.1 exactly") << QByteArray("4.1") << kMega << 4100000.0;
    QTest::newRow("kilo 4.7") << QByteArray("4.7") << kKilo << 4700.0;
    QTest::newRow("fraction kept") << QByteArray("1.5") << kOhm << 1.5;
    QTest::newRow("below one") << QByteArray("0.0009") << kKilo << 0.9;
    QTest::newRow("nearest double") << QByteArray("0.1") << kOhm << 0.1;
    QTest::newRow("above the maximum by half") << QByteArray("99000000.5") << kOhm << 99000000.5;
    QTest::newRow("negative") << QByteArray("-5") << kKilo << -5000.0;
    QTest::newRow("empty") << QByteArray("") << kMega << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("&H10") << kKilo << 16000.0;
    QTest::newRow("hexadecimal 64 bits")
        << QByteArray("&HFFFFFFFFFFFFFFFF") << kOhm << 18446744073709551615.0;
    QTest::newRow("exponent") << QByteArray("2.5E-1") << kKilo << 250.0;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157E308") << kOhm << std::numeric_limits<double>::max();
    QTest::newRow("overflows a double") << QByteArray("1.8E308") << kOhm << infinity;
    QTest::newRow("huge exponent") << QByteArray("1E99999") << kOhm << infinity;
    QTest::newRow("exponent beyond the limit")
        << QByteArray("1E99999999999999999999") << kMega << infinity;
    QTest::newRow("hexadecimal beyond 64 bits")
        << QByteArray("&HFFFFFFFFFFFFFFFFFFFF") << kOhm << infinity;
    QTest::newRow("many digits") << kHugeDigits << kOhm << infinity;
    QTest::newRow("tiny exponent") << QByteArray("1E-99999") << kMega << 0.0;
    QTest::newRow("tiny fraction") << kTinyFraction << kMega << 0.0;
    QTest::newRow("smallest double") << QByteArray("4.9406564584124654E-324") << kOhm
                                     << std::numeric_limits<double>::denorm_min();
}

void TestValueEntry::valueFromEntry() {
    QFETCH(QByteArray, entry);
    QFETCH(int, unit);
    QFETCH(double, value);
    OHMIRA_COMPARE_EXACT(ohmira::valueFromEntry(entry.toStdString(), unit), value);
}

void TestValueEntry::agreementOnShortTexts() {
    const std::string alphabet = "0123456789.,EDe-+&HO ";
    std::string entry;
    // Every text of up to four characters, built like an odometer.
    std::vector<std::size_t> wheel;
    for (;;) {
        entry.clear();
        for (const std::size_t index : wheel) {
            entry += alphabet[index];
        }
        for (const int unit : {kOhm, kKilo, kMega}) {
            const QByteArray problem = disagreement(entry, unit);
            QVERIFY2(problem.isEmpty(), problem.constData());
        }
        std::size_t position = 0;
        while (position < wheel.size() && ++wheel[position] == alphabet.size()) {
            wheel[position++] = 0;
        }
        if (position == wheel.size()) {
            if (wheel.size() == 4) {
                break;
            }
            wheel.push_back(0);
        }
    }
}

void TestValueEntry::agreementOnRandomTexts() {
    const std::string alphabet = "0123456789.,EeDdHhOo&+- \t\nx";
    std::mt19937 generator(20240611u);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string entry(8, ' ');
    for (int round = 0; round < 200000; ++round) {
        for (char& c : entry) {
            c = alphabet[pick(generator)];
        }
        for (const int unit : {kOhm, kKilo, kMega}) {
            const QByteArray problem = disagreement(entry, unit);
            QVERIFY2(problem.isEmpty(), problem.constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestValueEntry)
#include "tst_value_entry.moc"
