// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Steps the message tests share.

#include <QStringList>

class Fixture;

namespace headersteps {

// The header typed into the dialog as the user would and confirmed, with PA3XYZ as the sender.
// fields: type, topic as picked from the list (not upper-cased), callsign, At, title.
void writeHeader(Fixture& fx, const QStringList& fields);

} // namespace headersteps
