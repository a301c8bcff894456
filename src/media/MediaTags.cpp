/*
 * Turns file names and sound kinds into the tags and notices the media browser inserts or shows.
 * The suffix test decides the kind, the kind picks the folder, and tags and notices both take
 * folder names from the same functions, so they can't disagree.
 */
#include "media/MediaTags.h"

#include <QDir>

namespace media {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString kindWord(SoundKind kind)
{
    // Anything but Midi reads as "wave", None included, so callers pass a real sound kind.
    return kind == SoundKind::Midi ? QStringLiteral("midi") : QStringLiteral("wave");
}

} // namespace

SoundKind soundKind(const QString& nameOrPath)
{
    // No dot is looked for: "tune.mid" gives "MID", but "tune.midi" gives "IDI" and is no sound.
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
    // Leaving here keeps a tag with an empty folder from being built; the pen's click handler
    // tests for the empty result.
    if (kind == SoundKind::None)
        return QString();
    return u"<EMBED SRC=\"../" % soundFolder(kind) % u'/' % name %
           u"\" HIDDEN=\"true\" AUTOSTART=\"true\" LOOP=\"false\">" % crlf;
}

QString soundFolderMadeMessage(SoundKind kind)
{
    return u"Ornaquil made a folder called " % soundFolder(kind) % u" in your Zendrel folder." %
           crlf % u"You don't have any " % kindWord(kind) %
           u"-files there at the moment, Ornaquil returns to images.";
}

QString soundFolderNotMadeMessage(SoundKind kind, const QString& folder)
{
    // The separators are converted for display only.
    return u"Ornaquil could not make a folder called " % soundFolder(kind) %
           u" in your Zendrel folder:" % crlf % QDir::toNativeSeparators(folder);
}

QString pictureFolderMissingMessage(const QString& folder)
{
    return u"Ornaquil can't find the folder " % pictureFolder() % u" in your Zendrel folder:" %
           crlf % QDir::toNativeSeparators(folder);
}

} // namespace media
