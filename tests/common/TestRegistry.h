// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names the test class of a test file for the program's main (tests/common/TestMain.cpp).
//
//   class TestSomething : public QObject { Q_OBJECT private slots: void ...; };
//   ORNAQUIL_TEST(TestSomething)
//   #include "tst_something.moc"

#include <QObject>

namespace testsupport {

using TestFactory = QObject* (*)();
int registerTest(const char* name, TestFactory factory);

} // namespace testsupport

#define ORNAQUIL_TEST(Class)                                                                       \
    [[maybe_unused]] static const int Class##_registration =                                       \
        testsupport::registerTest(#Class, []() -> QObject* { return new Class; });
