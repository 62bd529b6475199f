// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_code.h"

#include <QTest>
#include <stdexcept>

using ohmira::Rgb;

class TestColourCode : public QObject {
    Q_OBJECT

private slots:
    void swatchColours_data();
    void swatchColours();
    void swatchOutOfRange_data();
    void swatchOutOfRange();
    void multiplierFactors_data();
    void multiplierFactors();
    void toleranceOptions_data();
    void toleranceOptions();
    void toleranceColourNames_data();
    void toleranceColourNames();
    void toleranceOutOfRange_data();
    void toleranceOutOfRange();
    void initialToleranceIsGold();
};

void TestColourCode::swatchColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("black") << 0 << 0 << 0 << 0 << QByteArray("noir");
    QTest::newRow("brown") << 1 << 128 << 64 << 0 << QByteArray("marron");
    QTest::newRow("red") << 2 << 255 << 0 << 0 << QByteArray("rouge");
    QTest::newRow("orange") << 3 << 255 << 128 << 0 << QByteArray("orange");
    QTest::newRow("yellow") << 4 << 255 << 255 << 0 << QByteArray("jaune");
    QTest::newRow("green") << 5 << 0 << 128 << 0 << QByteArray("vert");
    QTest::newRow("blue") << 6 << 0 << 0 << 255 << QByteArray("bleu");
    QTest::newRow("violet") << 7 << 128 << 0 << 128 << QByteArray("violet");
    QTest::newRow("grey") << 8 << 128 << 128 << 128 << QByteArray("gris");
    QTest::newRow("white") << 9 << 255 << 255 << 255 << QByteArray("blanc");
}

void TestColourCode::swatchColours() {
    QFETCH(int, index);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QByteArray, name);
    QVERIFY(ohmira::swatchColour(index) == (Rgb{red, green, blue}));
    QCOMPARE(QByteArray::fromStdString(std::string(ohmira::colourName(index))), name);
}

void TestColourCode::swatchOutOfRange_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("below black") << -1;
    QTest::newRow("above white") << ohmira::kColourCount;
}

void TestColourCode::swatchOutOfRange() {
    QFETCH(int, index);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::swatchColour(index));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::colourName(index));
}

void TestColourCode::multiplierFactors_data() {
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("factor");
    QTest::newRow("black") << 0 << 1.0;
    QTest::newRow("brown") << 1 << 10.0;
    QTest::newRow("red") << 2 << 100.0;
    QTest::newRow("orange") << 3 << 1000.0;
    QTest::newRow("yellow") << 4 << 10000.0;
    QTest::newRow("green") << 5 << 100000.0;
    QTest::newRow("blue") << 6 << 1000000.0;
}

void TestColourCode::multiplierFactors() {
    QFETCH(int, exponent);
    QFETCH(double, factor);
    QVERIFY(exponent < ohmira::kMultiplierCount);
    QVERIFY(ohmira::multiplierFactor(exponent) == factor);
}

void TestColourCode::toleranceOptions_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("backRed");
    QTest::addColumn<int>("backGreen");
    QTest::addColumn<int>("backBlue");
    QTest::addColumn<bool>("systemTextColour");
    QTest::addColumn<int>("textRed");
    QTest::addColumn<int>("textGreen");
    QTest::addColumn<int>("textBlue");
    QTest::addColumn<QByteArray>("dialogCaption");
    QTest::newRow("green") << 0 << QByteArray("Vert") << QByteArray("0.5") << 0 << 128 << 0 << true
                           << 0 << 0 << 0 << QByteArray("0,5%");
    QTest::newRow("brown") << 1 << QByteArray("Marron") << QByteArray("1") << 128 << 64 << 0
                           << false << 0 << 0 << 0 << QByteArray("1%");
    QTest::newRow("red") << 2 << QByteArray("Rouge") << QByteArray("2") << 255 << 0 << 0 << true
                         << 0 << 0 << 0 << QByteArray("2%");
    QTest::newRow("gold") << 3 << QByteArray("Or") << QByteArray("5") << 128 << 128 << 0 << true
                          << 0 << 0 << 0 << QByteArray("5%");
    QTest::newRow("silver") << 4 << QByteArray("Argent") << QByteArray("10") << 128 << 128 << 128
                            << false << 0 << 0 << 0 << QByteArray("10%");
    QTest::newRow("none") << 5 << QByteArray("Noir / Sans couleur") << QByteArray("20") << 0 << 0
                          << 0 << false << 255 << 255 << 255 << QByteArray("20%");
}

void TestColourCode::toleranceOptions() {
    QFETCH(int, choice);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, text);
    QFETCH(int, backRed);
    QFETCH(int, backGreen);
    QFETCH(int, backBlue);
    QFETCH(bool, systemTextColour);
    QFETCH(int, textRed);
    QFETCH(int, textGreen);
    QFETCH(int, textBlue);
    QFETCH(QByteArray, dialogCaption);

    const ohmira::ToleranceOption& option = ohmira::toleranceOption(choice);
    QCOMPARE(QByteArray::fromStdString(std::string(option.caption)), caption);
    QCOMPARE(QByteArray::fromStdString(std::string(option.text)), text);
    QVERIFY(option.back == (Rgb{backRed, backGreen, backBlue}));
    QCOMPARE(!option.textColour.has_value(), systemTextColour);
    if (!systemTextColour) {
        QVERIFY(*option.textColour == (Rgb{textRed, textGreen, textBlue}));
    }
    QCOMPARE(QByteArray::fromStdString(std::string(option.dialogCaption)), dialogCaption);
}

void TestColourCode::toleranceColourNames_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("green") << 0 << QByteArray("vert");
    QTest::newRow("brown") << 1 << QByteArray("marron");
    QTest::newRow("red") << 2 << QByteArray("rouge");
    QTest::newRow("gold") << 3 << QByteArray("or");
    QTest::newRow("silver") << 4 << QByteArray("argent");
    QTest::newRow("none") << 5 << QByteArray("noir");
}

void TestColourCode::toleranceColourNames() {
    QFETCH(int, choice);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(std::string(ohmira::toleranceColourName(choice))), name);
}

void TestColourCode::toleranceOutOfRange_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("below green") << -1;
    QTest::newRow("above none") << ohmira::kToleranceCount;
}

void TestColourCode::toleranceOutOfRange() {
    QFETCH(int, choice);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::toleranceOption(choice));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ohmira::toleranceColourName(choice));
}

void TestColourCode::initialToleranceIsGold() {
    const ohmira::ToleranceOption& option = ohmira::toleranceOption(ohmira::kInitialTolerance);
    QCOMPARE(QByteArray::fromStdString(std::string(option.caption)), QByteArray("Or"));
}

QTEST_APPLESS_MAIN(TestColourCode)
#include "tst_colour_code.moc"
