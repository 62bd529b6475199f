// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_selection.h"
#include "value_from_colours.h"

#include <QTest>
#include <optional>
#include <stdexcept>

namespace {

// -1 in a data row stands for a band with no swatch pressed.
std::optional<int> band(int value) {
    return value < 0 ? std::nullopt : std::optional<int>(value);
}

enum Tolerance { None = -1, Green = 0, Brown = 1, Red = 2, Gold = 3, Silver = 4, Black = 5 };

} // namespace

class TestValueFromColours : public QObject {
    Q_OBJECT

private slots:
    void resultTexts_data();
    void resultTexts();
    void bandOutOfRange_data();
    void bandOutOfRange();
};

void TestValueFromColours::resultTexts_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("lower");
    QTest::addColumn<QByteArray>("upper");

    const auto row = [](const char* name, int first, int second, int multiplier, int tolerance,
                        const char* result, const char* lower, const char* upper) {
        QTest::newRow(name) << first << second << multiplier << tolerance << QByteArray(result)
                            << QByteArray(lower) << QByteArray(upper);
    };
    row("4.7k gold", 4, 7, 2, Gold, "4.7kW ±5%", " 4.465kW", " 4.935kW");
    row("470 brown", 4, 7, 1, Brown, "470W ±1%", " 465.3W", " 474.7W");
    row("10 green", 1, 0, 0, Green, "10W ±0.5%", " 9.95W", " 10.05W");
    row("1k silver", 1, 0, 2, Silver, "1kW ±10%", " .9kW", " 1.1kW");
    row("1k none", 1, 0, 2, Black, "1kW ±20%", " .8kW", " 1.2kW");
    row("10k gold", 1, 0, 3, Gold, "10kW ±5%", " 9.5kW", " 10.5kW");
    row("680k green", 6, 8, 4, Green, "680kW ±0.5%", " 676.6kW", " 683.4kW");
    row("2.2M silver", 2, 2, 5, Silver, "2.2MW ±10%", " 1.98MW", " 2.42MW");
    row("99M none", 9, 9, 6, Black, "99MW ±20%", " 79.2MW", " 118.8MW");
    row("0 gold", 0, 0, 0, Gold, "0W ±5%", " 0W", " 0W");
    row("990 none", 9, 9, 1, Black, "990W ±20%", " 792W", " 1188W");
    row("1 ohm", 0, 1, 0, Gold, "1W ±5%", " .95W", " 1.05W");
    row("1M exactly", 1, 0, 5, Gold, "1MW ±5%", " .95MW", " 1.05MW");
    row("9.9M brown", 9, 9, 5, Brown, "9.9MW ±1%", " 9.801MW", " 9.999MW");
    row("1.5k green", 1, 5, 2, Green, "1.5kW ±0.5%", " 1.4925kW", " 1.5075kW");
    row("33 green", 3, 3, 0, Green, "33W ±0.5%", " 32.835W", " 33.165W");
    row("990k red", 9, 9, 4, Red, "990kW ±2%", " 970.2kW", " 1009.8kW");
    row("no first band", -1, 5, 2, Gold, "500W ±5%", " 475W", " 525W");
    row("no second band", 4, -1, 3, Silver, "40kW ±10%", " 36kW", " 44kW");
    row("no multiplier", 4, 7, -1, Red, "47W ±2%", " 46.06W", " 47.94W");
    row("no tolerance", 4, 7, 2, None, "4.7kW ±%", " 4.7kW", " 4.7kW");
    row("nothing pressed", -1, -1, -1, None, "0W ±%", " 0W", " 0W");
}

void TestValueFromColours::resultTexts() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(int, tolerance);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, lower);
    QFETCH(QByteArray, upper);

    const ohmira::ResultTexts texts = ohmira::resultTexts(
        ohmira::BandSelection{band(first), band(second), band(multiplier), band(tolerance)});
    QCOMPARE(QByteArray::fromStdString(texts.result), result);
    QCOMPARE(QByteArray::fromStdString(texts.separator), QByteArray("<x<"));
    QCOMPARE(QByteArray::fromStdString(texts.lower), lower);
    QCOMPARE(QByteArray::fromStdString(texts.upper), upper);
}

void TestValueFromColours::bandOutOfRange_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("first above white") << 10 << 0 << 0 << int(Gold);
    QTest::newRow("second above white") << 1 << 10 << 0 << int(Gold);
    QTest::newRow("multiplier above blue") << 1 << 0 << 7 << int(Gold);
    QTest::newRow("tolerance above none") << 1 << 0 << 0 << 6;
}

void TestValueFromColours::bandOutOfRange() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(int, tolerance);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::resultTexts(ohmira::BandSelection{
                                                    first, second, multiplier, tolerance}));
}

QTEST_APPLESS_MAIN(TestValueFromColours)
#include "tst_value_from_colours.moc"
