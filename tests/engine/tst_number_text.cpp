// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_compare.h"
#include "number_text.h"

#include <QTest>
#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void readLeadingNumber_data();
    void readLeadingNumber();
};

void TestNumberText::numberText_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0 << QByteArray(" 0");
    QTest::newRow("negative zero") << -0.0 << QByteArray(" 0");
    QTest::newRow("one") << 1.0 << QByteArray(" 1");
    QTest::newRow("whole number keeps its zeros") << 470.0 << QByteArray(" 470");
    QTest::newRow("large whole number") << 99000000.0 << QByteArray(" 99000000");
    QTest::newRow("fraction") << 4.7 << QByteArray(" 4.7");
    QTest::newRow("no zero before the point") << 0.8 << QByteArray(" .8");
    QTest::newRow("three decimals below one") << 0.995 << QByteArray(" .995");
    QTest::newRow("small fraction") << 0.001 << QByteArray(" .001");
    QTest::newRow("negative fraction") << -0.5 << QByteArray("-.5");
    QTest::newRow("negative number") << -12.25 << QByteArray("-12.25");
    QTest::newRow("noise of a subtraction") << 4.7 - 0.235 << QByteArray(" 4.465");
    QTest::newRow("noise of an addition") << 0.1 + 0.2 << QByteArray(" .3");
    QTest::newRow("rounds up at the fifteenth digit")
        << 2.0 / 3.0 << QByteArray(" .666666666666667");
    QTest::newRow("rounds down at the fifteenth digit")
        << 1.0 / 3.0 << QByteArray(" .333333333333333");
    QTest::newRow("fifteen whole digits") << 123456789012345.0 << QByteArray(" 123456789012345");
    QTest::newRow("largest fixed form") << 999999999999999.0 << QByteArray(" 999999999999999");
    QTest::newRow("rounding reaches 1E+15") << 999999999999999.9 << QByteArray(" 1E+15");
    QTest::newRow("1E+15") << 1e15 << QByteArray(" 1E+15");
    QTest::newRow("sixteen digits") << 1234567890123456.0 << QByteArray(" 1.23456789012346E+15");
    QTest::newRow("negative huge") << -2e300 << QByteArray("-2E+300");
    QTest::newRow("smallest fixed form") << 1e-15 << QByteArray(" .000000000000001");
    QTest::newRow("1E-16") << 1e-16 << QByteArray(" 1E-16");
    QTest::newRow("1E-20") << 1e-20 << QByteArray(" 1E-20");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray(" Inf");
    QTest::newRow("minus infinity")
        << -std::numeric_limits<double>::infinity() << QByteArray("-Inf");
}

void TestNumberText::numberText() {
    QFETCH(double, number);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ohmira::numberText(number)), text);
}

void TestNumberText::readLeadingNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("kilo") << QByteArray("4.7k") << 4.7;
    QTest::newRow("mega") << QByteArray("1M") << 1.0;
    QTest::newRow("ohm") << QByteArray("470") << 470.0;
    QTest::newRow("starts with the point") << QByteArray(".9k") << 0.9;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("negative") << QByteArray("-.5") << -0.5;
    QTest::newRow("plus sign") << QByteArray("+2W") << 2.0;
    QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("no exponent") << QByteArray("1e5") << 1.0;
    QTest::newRow("comma ends it") << QByteArray("0,5%") << 0.0;
    QTest::newRow("tolerance") << QByteArray("0.5") << 0.5;
    QTest::newRow("limit text") << QByteArray("4.465kW") << 4.465;
    QTest::newRow("nearest double") << QByteArray("0.30000000000000004") << 0.30000000000000004;
    QTest::newRow("many digits") << QByteArray("1" + QByteArray(400, '0'))
                                 << std::numeric_limits<double>::infinity();
    QTest::newRow("many zeros after the point")
        << QByteArray("." + QByteArray(400, '0') + "1") << 0.0;
}

void TestNumberText::readLeadingNumber() {
    QFETCH(QByteArray, text);
    QFETCH(double, number);
    OHMIRA_COMPARE_EXACT(ohmira::readLeadingNumber(text.toStdString()), number);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
