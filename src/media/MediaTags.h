// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the media browser: what kind of file a name is, the tags that refer to the
// host's media folders, and the notices of the sound folder switch. Plain text, no widgets.

#include <QString>

namespace media {

enum class SoundKind { None, Wave, Midi };

// A name (or path) is a sound by its last three characters in upper case: "WAV" or "MID".
SoundKind soundKind(const QString& nameOrPath);

// The host's folder for that kind of sound: "HTMLWAV" or "HTMLMID" (empty for None).
QString soundFolder(SoundKind kind);
// The picture folder, "HTMLIB".
QString pictureFolder();

// The image tag for a picture of the host's picture folder, ending in CR LF.
QString imageTag(const QString& name);
// The embed tag for a sound of the host's sound folder, ending in CR LF; empty when the name
// is no sound.
QString soundTag(const QString& name);

// The notice after a missing sound folder was made (two lines joined by CR LF).
QString soundFolderMadeMessage(SoundKind kind);
// The notice when the sound folder could not be made; names the folder.
QString soundFolderNotMadeMessage(SoundKind kind, const QString& folder);
// The notice when the host's picture folder is missing; names the folder.
QString pictureFolderMissingMessage(const QString& folder);

} // namespace media
