// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A message queued with the sender's address still the placeholder the program starts with (or
// none at all) can't be answered: the user is asked first, and may set the address instead.

#include <QString>

class WindowRegistry;

namespace sendercheck {

// True for an address nobody can answer: empty, or one of the placeholders the settings and
// the personal dialog put in.
bool isPlaceholder(const QString& callsign);

// Before queueing: true when the address is a real one, or the user chose to queue anyway;
// false when the user went to set it (the personal dialog is shown).
bool readyToQueue(WindowRegistry& windows, const QString& callsign);

} // namespace sendercheck
