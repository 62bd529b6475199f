// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTest>

// QCOMPARE on doubles is fuzzy; these checks are about the last bit.
inline QByteArray exactText(double value) {
    return QByteArray::number(value, 'g', 17);
}

#define OHMIRA_COMPARE_EXACT(actual, expected)                                                     \
    do {                                                                                           \
        const double actualValue = (actual);                                                       \
        const double expectedValue = (expected);                                                   \
        QVERIFY2(actualValue == expectedValue,                                                     \
                 ("got " + exactText(actualValue) + ", expected " + exactText(expectedValue))      \
                     .constData());                                                                \
    } while (false)
