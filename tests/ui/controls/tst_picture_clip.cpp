// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_clip.h"

#include <QImage>
#include <QTest>

namespace {

// The test pictures' colours, cell by cell.
const QColor kStripes[] = {QColor(0x00, 0x00, 0x00), QColor(0x80, 0x40, 0x00),
                           QColor(0xff, 0x00, 0x00), QColor(0xff, 0x80, 0x00),
                           QColor(0xff, 0xff, 0x00), QColor(0x00, 0xff, 0x00),
                           QColor(0x00, 0x00, 0xff), QColor(0x80, 0x00, 0xff),
                           QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff)};
const QColor kGrid[] = {QColor(0xff, 0x00, 0x00), QColor(0x00, 0xff, 0x00),
                        QColor(0x00, 0x00, 0xff), QColor(0xff, 0xff, 0x00),
                        QColor(0x00, 0xff, 0xff), QColor(0xff, 0x00, 0xff)};

Picture load(const char* name) {
    return Picture::fromSvg(QStringLiteral(":/test/") + QLatin1String(name));
}

// Every pixel of the rendered cell is [colour]: nothing of a neighbour bleeds in.
bool isFilledWith(const Picture& cell, const QColor& colour) {
    const QImage image = cell.toImage(cell.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                return false;
    return !image.isNull();
}

} // namespace

class TestPictureClip : public QObject {
    Q_OBJECT

private slots:
    void stripCellsCountFromTheLeft_data();
    void stripCellsCountFromTheLeft();
    void gridCellsCountAcrossThenDown_data();
    void gridCellsCountAcrossThenDown();
    void cellsOutsideTheGridAreEmpty_data();
    void cellsOutsideTheGridAreEmpty();
    void oneCellIsTheWholePicture();
    void gridSizesBelowOneAreIgnored();
};

void TestPictureClip::stripCellsCountFromTheLeft_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("cell 0, leftmost") << 0;
    QTest::newRow("cell 1") << 1;
    QTest::newRow("cell 4") << 4;
    QTest::newRow("cell 9, rightmost") << 9;
}

void TestPictureClip::stripCellsCountFromTheLeft() {
    QFETCH(int, index);
    PictureClip clip;
    clip.setPicture(load("stripes.svg"));
    QVERIFY(!clip.picture().isNull());
    clip.setColumns(10);
    QCOMPARE(clip.columns(), 10);
    QCOMPARE(clip.rows(), 1);

    const Picture cell = clip.graphicCell(index);

    QCOMPARE(cell.size(), QSize(19, 72));
    QVERIFY(isFilledWith(cell, kStripes[index]));
}

void TestPictureClip::gridCellsCountAcrossThenDown_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("top left") << 0;
    QTest::newRow("top right") << 2;
    QTest::newRow("second row, first") << 3;
    QTest::newRow("second row, middle") << 4;
    QTest::newRow("bottom right") << 5;
}

void TestPictureClip::gridCellsCountAcrossThenDown() {
    QFETCH(int, index);
    PictureClip clip;
    clip.setPicture(load("grid.svg"));
    clip.setColumns(3);
    clip.setRows(2);

    const Picture cell = clip.graphicCell(index);

    QCOMPARE(cell.size(), QSize(10, 10));
    QVERIFY(isFilledWith(cell, kGrid[index]));
}

void TestPictureClip::cellsOutsideTheGridAreEmpty_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("before the first") << -1;
    QTest::newRow("one past the last") << 6;
}

void TestPictureClip::cellsOutsideTheGridAreEmpty() {
    QFETCH(int, index);
    PictureClip clip;
    clip.setPicture(load("grid.svg"));
    clip.setColumns(3);
    clip.setRows(2);

    QVERIFY(clip.graphicCell(index).isNull());
}

void TestPictureClip::oneCellIsTheWholePicture() {
    const Picture grid = load("grid.svg");
    PictureClip clip;
    clip.setPicture(grid);

    QCOMPARE(clip.graphicCell(0), grid);
    QVERIFY(clip.graphicCell(1).isNull());
    QVERIFY(PictureClip().graphicCell(0).isNull());
}

void TestPictureClip::gridSizesBelowOneAreIgnored() {
    PictureClip clip;
    clip.setPicture(load("grid.svg"));
    clip.setColumns(3);
    clip.setColumns(0);
    clip.setRows(-2);

    QCOMPARE(clip.columns(), 3);
    QCOMPARE(clip.rows(), 1);
    // Still three columns of one row: the middle column, both its colours.
    const Picture cell = clip.graphicCell(1);
    QCOMPARE(cell.size(), QSize(10, 20));
    const QImage image = cell.toImage(cell.size());
    QCOMPARE(image.pixelColor(5, 5), kGrid[1]);
    QCOMPARE(image.pixelColor(5, 15), kGrid[4]);
}

QTEST_MAIN(TestPictureClip)
#include "tst_picture_clip.moc"
