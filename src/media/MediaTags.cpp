// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MediaTags.h"

#include <QCoreApplication>
#include <QDir>

namespace media {

namespace {

// Ends both tags and joins the two lines of every notice.
const QString crlf = QStringLiteral("\r\n");

} // namespace

SoundKind soundKind(const QString& nameOrPath)
{
    // Only the last three characters count, without a dot: "song.mid" gives "MID" and is Midi,
    // while "song.midi" gives "IDI" and is None. A shorter name is compared whole.
    const QString last = nameOrPath.right(3).toUpper();
    if (last == QLatin1String("WAV"))
        return SoundKind::Wave;
    if (last == QLatin1String("MID"))
        return SoundKind::Midi;
    return SoundKind::None;
}

QString soundFolder(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Wave:
        return QStringLiteral("HTMLWAV");
    case SoundKind::Midi:
        return QStringLiteral("HTMLMID");
    case SoundKind::None:
        break;
    }
    // Reached for None, which has no folder; soundTag returns before it would ask for one.
    return QString();
}

QString pictureFolder()
{
    return QStringLiteral("HTMLIB");
}

QString imageTag(const QString& name)
{
    return u"<IMG SRC=\"../" % pictureFolder() % u'/' % name % u"\">" % crlf;
}

QString soundTag(const QString& name)
{
    const SoundKind kind = soundKind(name);
    // The empty result tells Image3_Click that there is nothing to insert.
    if (kind == SoundKind::None)
        return QString();
    // The kind picks the folder and the name keeps its own case: "Bell.wav" refers to
    // "../HTMLWAV/Bell.wav".
    return u"<EMBED SRC=\"../" % soundFolder(kind) % u'/' % name %
           u"\" HIDDEN=\"true\" AUTOSTART=\"true\" LOOP=\"false\">" % crlf;
}

QString soundFolderMadeMessage(SoundKind kind)
{
    const QString made = QCoreApplication::translate(
                             "media", "Ornaquil made a folder called %1 in your Zendrel folder.")
                             .arg(soundFolder(kind));
    // Any kind but Midi gets the wave text. Both sentences are translated whole, so no word is
    // spliced into them.
    const QString none =
        kind == SoundKind::Midi
            ? QCoreApplication::translate(
                  "media",
                  "You don't have any midi-files there at the moment, Ornaquil returns to images.")
            : QCoreApplication::translate(
                  "media",
                  "You don't have any wave-files there at the moment, Ornaquil returns to images.");
    return made % crlf % none;
}

QString soundFolderNotMadeMessage(SoundKind kind, const QString& folder)
{
    // The folder name is filled in before the path is appended, so a "%1" within the path stays as
    // it is.
    return QCoreApplication::translate(
               "media", "Ornaquil could not make a folder called %1 in your Zendrel folder:")
               .arg(soundFolder(kind)) %
           crlf % QDir::toNativeSeparators(folder);
}

QString pictureFolderMissingMessage(const QString& folder)
{
    // As above, the path joins after arg() has run; its separators are changed for display only.
    return QCoreApplication::translate("media",
                                       "Ornaquil can't find the folder %1 in your Zendrel folder:")
               .arg(pictureFolder()) %
           crlf % QDir::toNativeSeparators(folder);
}

} // namespace media
