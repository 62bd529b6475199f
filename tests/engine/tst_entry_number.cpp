// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_number.h"

#include <QTest>

using ohmira::EntryNumber;
using ohmira::kEntryExponentLimit;

class TestEntryNumber : public QObject {
    Q_OBJECT

private slots:
    void readEntryNumber_data();
    void readEntryNumber();
    void shiftedDecimal_data();
    void shiftedDecimal();
    void compareMagnitudes_data();
    void compareMagnitudes();
};

void TestEntryNumber::readEntryNumber_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<qlonglong>("exponent");

    const auto row = [](const char* name, const QByteArray& entry, bool negative,
                        const char* digits, qlonglong exponent) {
        QTest::newRow(name) << entry << negative << QByteArray(digits) << exponent;
    };
    row("empty", "", false, "", 0);
    row("letters", "abc", false, "", 0);
    row("point alone", ".", false, "", 0);
    row("sign alone", "-", false, "", 0);
    row("zero", "0", false, "", 0);
    row("negative zero", "-0.0", false, "", 0);
    row("whole number", "47", false, "47", 0);
    row("trailing zeros", "100", false, "1", 2);
    row("leading zeros", "007", false, "7", 0);
    row("fraction", "4.7", false, "47", -1);
    row("starts with the point", ".5", false, "5", -1);
    row("ends with the point", "5.", false, "5", 0);
    row("zeros after the point", "0.0015", false, "15", -4);
    row("blank inside", "1 2", false, "12", 0);
    row("blanks around the point", " 4 . 7", false, "47", -1);
    row("tab and line feed", QByteArray("\t1\n2 "), false, "12", 0);
    row("carriage return ends it", QByteArray("1\r2"), false, "1", 0);
    row("second point", "1.2.3", false, "12", -1);
    row("grouped with points", "99.000.000", false, "99", 0);
    row("letters after", "12abc", false, "12", 0);
    row("comma ends it", "1,5", false, "1", 0);
    row("minus", "-5", true, "5", 0);
    row("plus", "+5", false, "5", 0);
    row("two signs", "--5", false, "", 0);
    row("sign after digits", "5-", false, "5", 0);
    row("exponent E", "1E3", false, "1", 3);
    row("exponent e", "1e3", false, "1", 3);
    row("exponent D", "1D3", false, "1", 3);
    row("exponent d negative", "1d-3", false, "1", -3);
    row("exponent with plus", "2.5E+2", false, "25", 1);
    row("exponent with blanks", "2 E - 1", false, "2", -1);
    row("exponent without digits", "12E", false, "12", 0);
    row("exponent sign without digits", "12E+", false, "12", 0);
    row("point after exponent", "1E3.5", false, "1", 3);
    row("exponent of zero", "0E5", false, "", 0);
    row("exponent alone", "E5", false, "", 0);
    row("hexadecimal", "&H10", false, "16", 0);
    row("hexadecimal lower case", "&h1f", false, "31", 0);
    row("hexadecimal with blanks", "& H 1 0", false, "16", 0);
    row("hexadecimal hundred", "&H64", false, "1", 2);
    row("hexadecimal stops at a letter", "&H1G", false, "1", 0);
    row("hexadecimal without digits", "&H", false, "", 0);
    row("hexadecimal 64 bits", "&HFFFFFFFFFFFFFFFF", false, "18446744073709551615", 0);
    row("hexadecimal leading zeros", "&H00000000000000000000001", false, "1", 0);
    row("hexadecimal beyond 64 bits", "&HFFFFFFFFFFFFFFFFFFFF", false, "1", kEntryExponentLimit);
    row("octal", "&O17", false, "15", 0);
    row("octal lower case", "&o17", false, "15", 0);
    row("octal stops at 8", "&O18", false, "1", 0);
    row("octal without digits", "&O8", false, "", 0);
    row("octal beyond 64 bits", "&O7777777777777777777777", false, "1", kEntryExponentLimit);
    row("ampersand alone", "&", false, "", 0);
    row("other prefix", "&X1", false, "", 0);
    row("sign before prefix", "-&H10", false, "", 0);
    row("large exponent", "1E99999", false, "1", 99999);
    row("small exponent", "1E-99999", false, "1", -99999);
    row("exponent beyond the limit", "1E99999999999999999999", false, "1", kEntryExponentLimit);
    row("exponent below the limit", "1E-99999999999999999999", false, "1", -kEntryExponentLimit);
    row("long fraction", "." + QByteArray(500, '0') + "1", false, "1", -501);
}

void TestEntryNumber::readEntryNumber() {
    QFETCH(QByteArray, entry);
    QFETCH(bool, negative);
    QFETCH(QByteArray, digits);
    QFETCH(qlonglong, exponent);

    const EntryNumber number = ohmira::readEntryNumber(entry.toStdString());
    QCOMPARE(number.negative, negative);
    QCOMPARE(QByteArray::fromStdString(number.digits), digits);
    QCOMPARE(qlonglong(number.exponent), exponent);
}

void TestEntryNumber::shiftedDecimal_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<qlonglong>("shift");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<qlonglong>("exponent");
    QTest::newRow("8.2 mega") << QByteArray("8.2") << 6LL << QByteArray("82") << 5LL;
    QTest::newRow("4.1 mega") << QByteArray("4.1") << 6LL << QByteArray("41") << 5LL;
    QTest::newRow("0.001 kilo") << QByteArray("0.001") << 3LL << QByteArray("1") << 0LL;
    QTest::newRow("zero stays plain") << QByteArray("0") << 6LL << QByteArray() << 0LL;
    QTest::newRow("saturated stays saturated") << QByteArray("1E99999999999999999999") << 6LL
                                               << QByteArray("1") << qlonglong(kEntryExponentLimit);
    QTest::newRow("tiny stays tiny") << QByteArray("1E-99999999999999999999") << 6LL
                                     << QByteArray("1") << qlonglong(-kEntryExponentLimit + 6);
}

void TestEntryNumber::shiftedDecimal() {
    QFETCH(QByteArray, entry);
    QFETCH(qlonglong, shift);
    QFETCH(QByteArray, digits);
    QFETCH(qlonglong, exponent);

    const EntryNumber number =
        ohmira::shiftedDecimal(ohmira::readEntryNumber(entry.toStdString()), shift);
    QCOMPARE(QByteArray::fromStdString(number.digits), digits);
    QCOMPARE(qlonglong(number.exponent), exponent);
}

void TestEntryNumber::compareMagnitudes_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("order");
    QTest::newRow("equal written differently")
        << QByteArray("99000000") << QByteArray("9.9E7") << 0;
    QTest::newRow("fraction above") << QByteArray("99000000.5") << QByteArray("99000000") << 1;
    QTest::newRow("fraction below") << QByteArray("98999999.9") << QByteArray("99000000") << -1;
    QTest::newRow("shorter digits, higher value") << QByteArray("99") << QByteArray("98999") << -1;
    QTest::newRow("just under one") << QByteArray(".999999999") << QByteArray("1") << -1;
    QTest::newRow("zero below anything") << QByteArray("0") << QByteArray("1E-99999") << -1;
    QTest::newRow("zeros equal") << QByteArray("0") << QByteArray("") << 0;
    QTest::newRow("sign ignored") << QByteArray("-5") << QByteArray("5") << 0;
}

void TestEntryNumber::compareMagnitudes() {
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(int, order);

    const EntryNumber leftNumber = ohmira::readEntryNumber(left.toStdString());
    const EntryNumber rightNumber = ohmira::readEntryNumber(right.toStdString());
    const auto toInt = [](int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; };
    QCOMPARE(toInt(ohmira::compareMagnitudes(leftNumber, rightNumber)), order);
    QCOMPARE(toInt(ohmira::compareMagnitudes(rightNumber, leftNumber)), -order);
}

QTEST_APPLESS_MAIN(TestEntryNumber)
#include "tst_entry_number.moc"
