// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The personal settings in force, as the settings file and the personal dialog set them: the
// main window holds them, the commands that write them into a message read them here.

#include <QString>

class PersonalSettings
{
public:
    virtual QString callsign() const = 0; // AX25CALL: the sender of every message
    virtual QString email() const = 0;
    virtual QString homepage() const = 0;

protected:
    ~PersonalSettings() = default;
};
