#include "message/References.h"

#include "platform/Paths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace media {

namespace {

const QString kFolders[] = {QStringLiteral("HTMLIB"), QStringLiteral("HTMLMID"),
                            QStringLiteral("HTMLWAV")};

bool endsUnquoted(QChar c)
{
    return c.isSpace() || c == u'>' || c == u'"' || c == u'\'';
}

} // namespace

QList<Reference> findReferences(QStringView text)
{
    QList<Reference> found;
    const QLatin1StringView up("../");
    qsizetype next = 0;
    for (qsizetype at = text.indexOf(up); at >= 0; at = text.indexOf(up, next)) {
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
                while (end < text.size() && text[end] != quote && text[end] != u'\r' &&
                       text[end] != u'\n' && text[end] != u'>')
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

} // namespace media
