// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "platform/Twips.h"

#include <QTest>

// Checks that 9585 twips survive the way to pixels and back unchanged, and that zero twips give
// zero pixels.
class TestTwips : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip()
    {
        QCOMPARE(platform::toTwips(platform::pixelsFromTwips(9585)), 9585);
        QCOMPARE(platform::pixelsFromTwips(0), 0);
    }
};

ORNAQUIL_TEST(TestTwips)
#include "tst_twips.moc"
