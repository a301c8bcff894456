// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Faults of a message's HTML that change what its readers see: a tag opened and never closed,
// one closed and never opened, tags crossed, a tag no browser knows, a quoted value that never
// ends. HTML Tidy reads the body; only these of its findings are kept, each with the line of the
// body it is on. Built without Tidy, the check finds nothing and says it can't check.

#include <QList>
#include <QString>
#include <QStringView>

namespace htmlcheck {

struct Finding
{
    enum Kind { NeverClosed, NeverOpened, Crossed, Unknown, QuoteNeverEnds };
    Kind kind = NeverClosed;
    int line = 1; // of the body, from 1
    QString tag;  // lower case, without brackets
    bool operator==(const Finding&) const = default;
};

// False when the program was built without HTML Tidy.
bool available();

// The body as the editor keeps it or with CR LF breaks; the findings in the order of their
// lines. Safe on any thread.
QList<Finding> check(QStringView body);

// "Line 3: <TABLE> is opened and never closed", in the user's language.
QString describe(const Finding& finding);
// One finding a line.
QString listed(const QList<Finding>& findings);

} // namespace htmlcheck
