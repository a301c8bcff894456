// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"

#include "app/Language.h"
#include "controls/ClassicLook.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

static std::vector<std::pair<const char*, TestFactory>>& registry()
{
    static std::vector<std::pair<const char*, TestFactory>> tests;
    return tests;
}

int registerTest(const char* name, TestFactory factory)
{
    registry().emplace_back(name, factory);
    return int(registry().size());
}

} // namespace testsupport

// Runs every registered class; the exit code counts the classes that failed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ornaquil"));
    // The same faces as the program, so windows are tested as users see them.
    classiclook::installDesignFont();
    // English whatever the machine's language, with its plural forms.
    language::install(QStringLiteral("en"));
    int failedClasses = 0;
    for (const auto& [name, factory] : testsupport::registry()) {
        std::unique_ptr<QObject> test(factory());
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failedClasses;
    }
    return failedClasses;
}
