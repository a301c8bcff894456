// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The media a message refers to ("../HTMLIB/sky.jpg", "../HTMLWAV/hello.wav" ...), found in
// its text and looked up in the host's folders, so that a message never goes out naming a
// picture or sound its readers won't find.

#include <QList>
#include <QString>
#include <QStringView>

namespace references {

struct Reference
{
    QString folder; // "HTMLIB", "HTMLMID" or "HTMLWAV", as the host spells it
    QString name;   // the file name as written in the text
    qsizetype position = 0;
    QString text() const { return QStringLiteral("../") + folder + u'/' + name; }
};

// Every reference in the text, in order. The folder is matched without regard to case; the
// name runs to the closing quote when the reference is quoted, else to a blank, '>' or the
// line's end. A reference naming no file ("../HTMLIB/") counts as well.
QList<Reference> findReferences(QStringView text);

// Those of `references` that name no file in the host folder (matched without regard to case).
QList<Reference> missingReferences(const QList<Reference>& references, const QString& hostFolder);

} // namespace references
