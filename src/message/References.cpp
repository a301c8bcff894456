// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message/References.h"

#include "platform/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace references {

namespace {

const QString kFolders[] = {QStringLiteral("HTMLIB"), QStringLiteral("HTMLMID"),
                            QStringLiteral("HTMLWAV")};

bool endsUnquoted(QChar c)
{
    return c.isSpace() || c == u'>' || c == u'"' || c == u'\'';
}

// The editor keeps its lines apart with paragraph separators, the message file with CR LF.
bool endsLine(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The next "../" from `from` on, or -1. Every queueing scans the whole body, which can be
// megabytes: runs of characters without one are passed over in blocks the compiler can test
// many at a time, several times faster than the library's substring search.
qsizetype findUp(QStringView text, qsizetype from)
{
    const char16_t* p = text.utf16();
    const qsizetype last = text.size() - 2; // the last place a "../" can start
    constexpr qsizetype kBlock = 64;
    qsizetype i = from;
    while (i < last) {
        if (last - i >= kBlock) {
            unsigned any = 0;
            for (qsizetype k = i; k < i + kBlock; ++k)
                any |= unsigned(p[k] == u'.') & unsigned(p[k + 1] == u'.') &
                       unsigned(p[k + 2] == u'/');
            if (any == 0) {
                i += kBlock;
                continue;
            }
        }
        for (const qsizetype end = std::min(last, i + kBlock); i < end; ++i) {
            if (p[i] == u'.' && p[i + 1] == u'.' && p[i + 2] == u'/')
                return i;
        }
    }
    return -1;
}

} // namespace

QList<Reference> findReferences(QStringView text)
{
    QList<Reference> found;
    const QLatin1StringView up("../");
    qsizetype next = 0;
    for (qsizetype at = findUp(text, 0); at >= 0; at = findUp(text, next)) {
        next = at + 1;
        const QStringView after = text.sliced(at + up.size());
        for (const QString& folder : kFolders) {
            if (!after.startsWith(folder, Qt::CaseInsensitive) || after.size() <= folder.size() ||
                (after[folder.size()] != u'/' && after[folder.size()] != u'\\'))
                continue;
            const qsizetype nameStart = at + up.size() + folder.size() + 1;
            const QChar quote = at > 0 ? text[at - 1] : QChar();
            qsizetype end = nameStart;
            if (quote == u'"' || quote == u'\'') {
                while (end < text.size() && text[end] != quote && !endsLine(text[end]) &&
                       text[end] != u'>')
                    ++end;
            } else {
                while (end < text.size() && !endsUnquoted(text[end]))
                    ++end;
            }
            found.append({folder, text.sliced(nameStart, end - nameStart).toString(), at});
            next = end; // a name's own "../" is part of it
            break;
        }
    }
    return found;
}

QList<Reference> missingReferences(const QList<Reference>& references, const QString& hostFolder)
{
    QList<Reference> missing;
    for (const Reference& r : references) {
        const QString path = platform::joinPath(hostFolder, {r.folder, r.name});
        // A name that climbs out of its folder resolves elsewhere for every reader.
        const QStringList parts = r.name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
        if (r.name.isEmpty() || parts.contains(QStringLiteral("..")) || !QFileInfo(path).isFile())
            missing.append(r);
    }
    return missing;
}

} // namespace references
