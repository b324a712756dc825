// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

#include <limits>

// Rows of variant numbers at both ends of 1..20 and past them, each with
// whether it names a variant: the boundary of every lookup by number.
inline void addVariantNumberRows()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("found");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("20") << 20 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("21") << 21 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("-5") << -5 << false;
    QTest::newRow("min") << std::numeric_limits<int>::min() << false;
    QTest::newRow("max") << std::numeric_limits<int>::max() << false;
}
