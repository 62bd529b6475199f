// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen with twice the pixels (run with QT_SCALE_FACTOR=2): colours
// stay exact and pictures come from their drawings at the screen's own pixels.
#include "about/frm_a_propos.h"
#include "colour_code.h"
#include "controls/image_box.h"
#include "controls/option_button.h"
#include "controls/picture_box.h"
#include "controls/ss_ribbon.h"
#include "main/frm_ohmira.h"
#include "support/controls.h"
#include "support/fake_desktop.h"
#include "tutorial/frm_aide_r.h"

#include <QCursor>
#include <QImage>
#include <QTest>
#include <memory>

namespace {

constexpr qreal kRatio = 2.0;
const QRgb kChartGrey = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

QRgb rgbOf(const ohmira::Rgb& rgb) {
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

// [area] of [control], in device pixels of its window's grab.
QRect onDevice(const QWidget& control, const QRect& area) {
    const QPoint topLeft = control.mapTo(control.window(), area.topLeft());
    return QRect(topLeft * kRatio, area.size() * kRatio);
}

// How many pixels of [area] are exactly [colour], against how many there are.
QPair<int, int> exactIn(const QImage& image, const QRect& area, QRgb colour) {
    int exact = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            ++all;
            exact += image.pixel(x, y) == colour ? 1 : 0;
        }
    return {exact, all};
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private:
    FakeDesktop desktop;
    std::unique_ptr<frmOhmira> window;

    template <typename T> T* control(const QString& name) const {
        return support::control<T>(*window, name);
    }
    QImage grabbed(QWidget& shown) const {
        const QImage image = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image;
    }

private slots:
    void initTestCase() {
        // Without the doubled screen every check below would prove nothing.
        QCOMPARE(qApp->devicePixelRatio(), kRatio);
    }
    void init() {
        desktop = FakeDesktop();
        window = std::make_unique<frmOhmira>(desktop);
        window->hideLoadingNotice();
        QVERIFY(support::showActive(*window));
        QCOMPARE(window->devicePixelRatio(), kRatio);
    }
    void cleanup() { window.reset(); }

    // Every device pixel inside a ribbon's bevel is its colour, exactly.
    void ribbonFacesAreExact() {
        const QImage image = grabbed(*window);
        QCOMPARE(image.size(), window->size() * kRatio);
        for (int row = 1; row <= 3; ++row)
            for (int i = 0; i < (row == 3 ? 7 : 10); ++i) {
                auto* ribbon = control<SSRibbon>(QStringLiteral("opt%1(%2)").arg(row).arg(i));
                const QRect face = onDevice(*ribbon, ribbon->rect().adjusted(2, 2, -2, -2));
                const auto [exact, all] = exactIn(image, face, rgbOf(ohmira::swatchColour(i)));
                QVERIFY2(exact == all, qPrintable(ribbon->objectName()));
            }
    }

    // A pressed ribbon's tick is drawn on the ribbon's own colour: no seam shows around it.
    void pressedRibbonsKeepTheirColourAroundTheTick() {
        for (int i = 0; i < 10; ++i) {
            window->pressSwatch(1, i);
            auto* ribbon = control<SSRibbon>(QStringLiteral("opt1(%1)").arg(i));
            const QImage image = grabbed(*window);
            const QRgb colour = rgbOf(ohmira::swatchColour(i));
            const QRect face = onDevice(*ribbon, ribbon->rect().adjusted(2, 2, -2, -2));
            const auto [exact, all] = exactIn(image, face, colour);
            // The tick's stroke is the only other ink: a small part of the face.
            QVERIFY2(exact > all * 3 / 4, qPrintable(ribbon->objectName()));
            // The tick picture's own corners are the ribbon's colour.
            const QSize tick = ribbon->pressedPicture().size();
            const QPoint corner((ribbon->width() - tick.width()) / 2,
                                (ribbon->height() - tick.height()) / 2);
            const QRect corners = onDevice(*ribbon, QRect(corner, QSize(2, 2)));
            QCOMPARE(exactIn(image, corners, colour).first, 16);
        }
    }

    // The tolerance options' backs, right of their captions, are exact.
    void optionBacksAreExact() {
        const QImage image = grabbed(*window);
        for (int t = 0; t < ohmira::kToleranceCount; ++t) {
            auto* option = control<OptionButton>(QStringLiteral("opt4(%1)").arg(t));
            const int right = option->width() - 1;
            const QRect back = onDevice(*option, QRect(right - 8, 2, 8, option->height() - 4));
            const auto [exact, all] = exactIn(image, back, rgbOf(ohmira::toleranceOption(t).back));
            QVERIFY2(exact == all, qPrintable(option->objectName()));
        }
    }

    // The bands on the resistor keep the swatch colours in their upper half, and each
    // band is twice its width in device pixels, edge to edge: nothing blurred at its sides.
    void bandsAreExactAndSharp() {
        const int colours[] = {0, 4, 7, 2}; // bands 1 to 3: yellow, violet, red
        for (int band = 1; band <= 3; ++band)
            window->pressSwatch(band, colours[band]);
        window->selectTolerance(3);
        window->runValueCommand();
        const QImage image = grabbed(*window);
        for (int band = 1; band <= 3; ++band) {
            auto* cell = control<ImageBox>(QStringLiteral("CouleurA(%1)").arg(band));
            const QRgb colour = rgbOf(ohmira::swatchColour(colours[band]));
            const QRect upper = onDevice(*cell, QRect(0, 0, cell->width(), cell->height() / 2));
            const auto [exact, all] = exactIn(image, upper, colour);
            QCOMPARE(exact, all);
            const int y = upper.center().y();
            const QRect row(0, y, image.width(), 1);
            QCOMPARE(exactIn(image, row, colour).first, cell->width() * 2);
        }
    }

    // A one-pixel line of the colour chart that falls between two pixel columns: at
    // twice the pixels it is two black columns with the chart's grey right beside them.
    // An enlarged ordinary rendering would show four grey columns instead.
    void chartLinesAreCrisp() {
        frmAideR tutorial(desktop);
        tutorial.showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&tutorial));
        const QImage image = grabbed(tutorial);
        auto* chart = support::control<ImageBox>(tutorial, QStringLiteral("picCodeCouleur"));
        // The lead to the tolerance column runs straight down at x = 196 from y = 56 to 62.
        const QRect line = onDevice(*chart, QRect(196, 57, 1, 4));
        const int y = line.center().y();
        const int left = line.left() - 1; // the line's ink starts half a pixel left of 196
        QCOMPARE(image.pixel(left - 1, y), kChartGrey);
        QCOMPARE(image.pixel(left, y), kBlack);
        QCOMPARE(image.pixel(left + 1, y), kBlack);
        QCOMPARE(image.pixel(left + 2, y), kChartGrey);
    }

    // The pointers drawn from our pictures have the screen's pixels too: the help cursor
    // over the resistor and the hand over the about window's web address.
    void cursorsHaveTwiceThePixels() {
        frmAPropos about(*window, desktop, window.get());
        const QCursor cursors[] = {
            control<PictureBox>(QStringLiteral("picRésistance"))->cursor(),
            support::control<QWidget>(about, QStringLiteral("lblLienSite"))->cursor(),
        };
        for (const QCursor& cursor : cursors) {
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().devicePixelRatio(), kRatio);
            QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
        }
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
