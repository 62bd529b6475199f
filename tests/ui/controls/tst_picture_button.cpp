// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_button.h"
#include "support/test_window.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The button is 81 x 47 pixels (1215 x 705 twips) with a one-pixel border, so a pointer at
// pixel x stands at X = (x - 1) * 15 twips.
const QRect kShown(300, 300, 1215, 705);

enum class Act { Press, Move, Release, DoubleClick };

struct Step {
    Act act;
    Qt::MouseButton button; // for Move: ignored, the buttons held are QTest's own record
    QPoint at;
    bool pressedAfter;
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestPictureButton : public QObject {
    Q_OBJECT

private slots:
    void insideTestInTwips_data();
    void insideTestInTwips();
    void holdersAreNamedAndHidden();
    void stateFollowsTheMouse_data();
    void stateFollowsTheMouse();
    void spaceAndEnterDoNothing_data();
    void spaceAndEnterDoNothing();

private:
    static PictureButton* makeButton(QWidget& host, PictureButton::PressMask mask,
                                     const QString& upName = {});
};

PictureButton* TestPictureButton::makeButton(QWidget& host, PictureButton::PressMask mask,
                                             const QString& upName) {
    PictureButton::Parts parts;
    parts.name = QStringLiteral("imgEssai");
    parts.upName = upName;
    parts.shown = kShown;
    parts.up = kShown.translated(0, -120);
    parts.down = kShown.translated(0, 120);
    parts.raised = Picture::fromSvg(QStringLiteral(":/test/square.svg"));
    parts.pressed = Picture::fromSvg(QStringLiteral(":/test/stripes.svg"));
    parts.word = QStringLiteral("Essai");
    parts.mask = mask;
    return PictureButton::create(&host, parts);
}

void TestPictureButton::insideTestInTwips_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");
    const double w = 1215, h = 705;
    QTest::newRow("middle") << 600.0 << 350.0 << true;
    QTest::newRow("left edge is outside") << 0.0 << 350.0 << false;
    QTest::newRow("just right of the left edge") << 0.5 << 350.0 << true;
    QTest::newRow("top edge is inside") << 600.0 << 0.0 << true;
    QTest::newRow("just above the top") << 600.0 << -0.5 << false;
    QTest::newRow("right edge is inside") << w << 350.0 << true;
    QTest::newRow("past the right edge") << w + 0.5 << 350.0 << false;
    QTest::newRow("bottom edge is inside") << 600.0 << h << true;
    QTest::newRow("below the bottom") << 600.0 << h + 0.5 << false;
    QTest::newRow("top-left corner") << 0.0 << 0.0 << false;
    QTest::newRow("bottom-right corner") << w << h << true;
    QTest::newRow("far left") << -3000.0 << 350.0 << false;
}

void TestPictureButton::insideTestInTwips() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    QCOMPARE(PictureButton::isInside(x, y, 1215, 705), inside);
}

void TestPictureButton::holdersAreNamedAndHidden() {
    support::TestWindow host({192, 192, 192}, {200, 120});
    PictureButton* button = makeButton(host, PictureButton::PressMask::LeftOnly);
    host.show();
    QCOMPARE(button->objectName(), QStringLiteral("imgEssai"));
    QCOMPARE(button->raisedHolder()->objectName(), QStringLiteral("imgEssaiUp"));
    QCOMPARE(button->pressedHolder()->objectName(), QStringLiteral("imgEssaiDn"));
    QVERIFY(button->isVisible());
    QVERIFY(!button->raisedHolder()->isVisible());
    QVERIFY(!button->pressedHolder()->isVisible());
    QCOMPARE(button->geometry(), QRect(20, 20, 81, 47));
    // Shown by reference: the same drawing as the holder, not a copy.
    QCOMPARE(button->picture(), button->raisedHolder()->picture());
    QCOMPARE(button->accessibleName(), QStringLiteral("Essai"));
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);

    // A holder may carry a name of its own.
    PictureButton* other =
        makeButton(host, PictureButton::PressMask::LeftOnly, QStringLiteral("ImgEssaiUp"));
    QCOMPARE(other->raisedHolder()->objectName(), QStringLiteral("ImgEssaiUp"));
}

void TestPictureButton::stateFollowsTheMouse_data() {
    QTest::addColumn<bool>("anyButton");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("clicks");

    const QPoint in(40, 20);
    const QPoint out(150, 20);
    const auto L = Qt::LeftButton;
    const auto R = Qt::RightButton;
    const auto M = Qt::MiddleButton;
    using A = Act;

    QTest::newRow("left click") << false
                                << QList<Step>{{A::Press, L, in, true}, {A::Release, L, in, false}}
                                << 1;
    QTest::newRow("drag off, release outside: no action")
        << false
        << QList<Step>{{A::Press, L, in, true},
                       {A::Move, L, out, false},
                       {A::Move, L, QPoint(160, 30), false},
                       {A::Release, L, out, false}}
        << 0;
    QTest::newRow("drag off and back on") << false
                                          << QList<Step>{{A::Press, L, in, true},
                                                         {A::Move, L, out, false},
                                                         {A::Move, L, in, true},
                                                         {A::Release, L, in, false}}
                                          << 1;
    QTest::newRow("left edge counts as outside")
        << false << QList<Step>{{A::Press, L, in, true}, {A::Move, L, QPoint(1, 20), false}} << 0;
    QTest::newRow("top edge counts as inside") << false
                                               << QList<Step>{{A::Press, L, in, true},
                                                              {A::Move, L, out, false},
                                                              {A::Move, L, QPoint(40, 1), true}}
                                               << 0;
    QTest::newRow("one pixel above the top is outside")
        << false << QList<Step>{{A::Press, L, in, true}, {A::Move, L, QPoint(40, 0), false}} << 0;
    QTest::newRow("X = Width counts as inside") << false
                                                << QList<Step>{{A::Press, L, in, true},
                                                               {A::Move, L, out, false},
                                                               {A::Move, L, QPoint(82, 20), true},
                                                               {A::Move, L, QPoint(83, 20), false}}
                                                << 0;
    QTest::newRow("Y = Height counts as inside") << false
                                                 << QList<Step>{{A::Press, L, in, true},
                                                                {A::Move, L, out, false},
                                                                {A::Move, L, QPoint(40, 48), true},
                                                                {A::Move, L, QPoint(40, 49), false}}
                                                 << 0;
    QTest::newRow("right press on a left-only button changes nothing")
        << false << QList<Step>{{A::Press, R, in, false}, {A::Release, R, in, false}} << 0;
    QTest::newRow("right press on an any-button button presses, never acts")
        << true
        << QList<Step>{{A::Press, R, in, true},
                       {A::Move, R, out, true},
                       {A::Move, R, in, true},
                       {A::Release, R, in, false}}
        << 0;
    QTest::newRow("middle press on an any-button button")
        << true << QList<Step>{{A::Press, M, in, true}, {A::Release, M, in, false}} << 0;
    QTest::newRow("left and right held: moves change nothing")
        << false << QList<Step>{{A::Press, L, in, true},  {A::Press, R, in, true},
                                {A::Move, L, out, true},  {A::Release, R, out, true},
                                {A::Move, L, out, false}, {A::Release, L, out, false}}
        << 0;
    QTest::newRow("right release on a left-only button leaves it pressed")
        << false
        << QList<Step>{{A::Press, L, in, true},
                       {A::Press, R, in, true},
                       {A::Release, R, in, true},
                       {A::Release, L, in, false}}
        << 1;
    QTest::newRow("a double-click is one click") << false
                                                 << QList<Step>{{A::Press, L, in, true},
                                                                {A::Release, L, in, false},
                                                                {A::DoubleClick, L, in, false},
                                                                {A::Release, L, in, false}}
                                                 << 1;
}

void TestPictureButton::stateFollowsTheMouse() {
    QFETCH(bool, anyButton);
    QFETCH(QList<Step>, steps);
    QFETCH(int, clicks);

    support::TestWindow host({192, 192, 192}, {200, 120});
    PictureButton* button = makeButton(host, anyButton ? PictureButton::PressMask::AnyButton
                                                       : PictureButton::PressMask::LeftOnly);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicked(button, &PictureButton::clicked);

    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.act) {
        case Act::Press:
            QTest::mousePress(button, step.button, {}, step.at);
            break;
        case Act::Move:
            QTest::mouseMove(button, step.at);
            break;
        case Act::Release:
            QTest::mouseRelease(button, step.button, {}, step.at);
            break;
        case Act::DoubleClick:
            QTest::mouseDClick(button, step.button, {}, step.at);
            break;
        }
        QVERIFY2(button->showsPressed() == step.pressedAfter,
                 qPrintable(QStringLiteral("after step %1").arg(i + 1)));
        QVERIFY(button->picture() == (step.pressedAfter ? button->pressedHolder()->picture()
                                                        : button->raisedHolder()->picture()));
    }
    QCOMPARE(clicked.count(), clicks);
}

void TestPictureButton::spaceAndEnterDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void TestPictureButton::spaceAndEnterDoNothing() {
    QFETCH(int, key);
    support::TestWindow host({192, 192, 192}, {200, 120});
    PictureButton* button = makeButton(host, PictureButton::PressMask::LeftOnly);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    button->setFocus();
    QSignalSpy clicked(button, &PictureButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button->showsPressed());
    // The key goes on to the window, which decides what it means.
    QCOMPARE(host.keysPressed, QList<int>{key});
}

QTEST_MAIN(TestPictureButton)
#include "tst_picture_button.moc"
