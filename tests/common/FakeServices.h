// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Recording stand-in for the real services: never blocks, remembers what was asked.

#include "platform/Services.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace platform {

class FakeServices : public Services
{
public:
    QStringList messageBoxes;
    int beeps = 0;
    QStringList opened;
    QStringList edited;
    QDateTime clock = QDateTime(QDate(2026, 11, 3), QTime(9, 5, 9));
    // Consumed front first; when empty, random() returns 0.5.
    QList<double> randoms;
    // The questions asked, and the answers given, front first; when none is left, the first
    // answer is taken.
    QStringList asked;
    QList<std::pair<QString, QString>> offered; // each question's two answers
    QList<Default> defaults;                    // and the one Enter gives
    QList<bool> answers;
    // What open() and editFile() report back.
    bool openSucceeds = true;
    bool editSucceeds = true;

    void messageBox(const QString& text) override { messageBoxes << text; }
    void beep() override { ++beeps; }
    bool ask(const QString& text, const QString& yes, const QString& no, Default byDefault) override
    {
        asked << text;
        offered.append({yes, no});
        defaults << byDefault;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    OpenResult open(const QString& fileOrAddress) override
    {
        opened << fileOrAddress;
        return openSucceeds ? OpenResult::Opened : OpenResult::NotAccepted;
    }
    bool editFile(const QString& path) override
    {
        edited << path;
        return editSucceeds;
    }
    QDateTime now() override { return clock; }
    double random() override { return randoms.isEmpty() ? 0.5 : randoms.takeFirst(); }
};

// Installs a FakeServices for the lifetime of the guard.
class ScopedFakeServices
{
public:
    ScopedFakeServices() { setServices(&fake); }
    ~ScopedFakeServices() { setServices(nullptr); }
    ScopedFakeServices(const ScopedFakeServices&) = delete;
    ScopedFakeServices& operator=(const ScopedFakeServices&) = delete;
    FakeServices fake;
};

} // namespace platform
