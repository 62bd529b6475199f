// SPDX-License-Identifier: GPL-3.0-or-later
#include "band_selection.h"
#include "colour_code.h"
#include "value_entry.h"
#include "value_from_colours.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// Every selection the value dialog can produce: two digits, or a black first band with a
// single digit below ten ohm. Black, black, anything is 0 ohm, which the dialog refuses.
std::vector<ohmira::BandSelection> producibleSelections() {
    std::vector<ohmira::BandSelection> selections;
    for (int first = 1; first < ohmira::kColourCount; ++first) {
        for (int second = 0; second < ohmira::kColourCount; ++second) {
            for (int multiplier = 0; multiplier < ohmira::kMultiplierCount; ++multiplier) {
                selections.push_back({first, second, multiplier, std::nullopt});
            }
        }
    }
    for (int second = 1; second < ohmira::kColourCount; ++second) {
        selections.push_back({0, second, 0, std::nullopt});
    }
    return selections;
}

QByteArray describe(const ohmira::BandSelection& bands) {
    return QByteArray::number(bands.first.value_or(-1)) + "," +
           QByteArray::number(bands.second.value_or(-1)) + "," +
           QByteArray::number(bands.multiplier.value_or(-1)) + " tolerance " +
           QByteArray::number(bands.tolerance.value_or(-1));
}

} // namespace

class TestRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void resultTextGivesBackTheBands();
};

// The main window hands its shown value to the dialog as number and unit ("8.2" and mega for
// "8.2MW ±5%"); the dialog must give back the very same bands.
void TestRoundTrip::resultTextGivesBackTheBands() {
    for (int tolerance = 0; tolerance < ohmira::kToleranceCount; ++tolerance) {
        for (ohmira::BandSelection bands : producibleSelections()) {
            bands.tolerance = tolerance;
            const std::string result = ohmira::resultTexts(bands).result;
            const std::size_t unitPosition = result.find_first_of("MkW");
            QVERIFY2(unitPosition != std::string::npos, result.c_str());
            const std::string number = result.substr(0, unitPosition);
            const char letter = result[unitPosition];
            const int unit = letter == 'M' ? 6 : letter == 'k' ? 3 : 0;

            const std::optional<ohmira::BandSelection> back =
                ohmira::bandsFromValue(number, unit, tolerance);
            const QByteArray message =
                describe(bands) + " shown as \"" + QByteArray::fromStdString(result) + "\"";
            QVERIFY2(back.has_value(), message.constData());
            QVERIFY2(*back == bands, (message + " came back as " + describe(*back)).constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestRoundTrip)
#include "tst_round_trip.moc"
