#pragma once
// Writing a file so that it survives a crash, and moving it without ever replacing another.
// Used where a file is handed to another program that picks it up as soon as it appears.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace platform {

// Creates or empties `path`, writes `bytes` and forces them to the disk before returning, so
// that a file renamed afterwards never shows up short or empty after a crash or power cut.
// False on any failure, with the reason in *error.
bool writeDurably(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for a file given in pieces, written one after the other.
bool writeDurably(const QString& path, const QList<QByteArrayView>& parts,
                  QString* error = nullptr);

enum class MoveResult {
    Moved,
    TargetExists, // another file has the name; nothing was changed
    NotFound,     // the source or the target's folder does not exist; nothing was changed
    CrossDevice,  // source and target lie on different file systems; nothing was changed
    Failed,       // anything else (no permission, read-only folder, ...); *error says what
};

// Renames `from` to `to` in one step, so that `to` appears complete or not at all, and never
// replaces an existing `to`.
MoveResult moveNoReplace(const QString& from, const QString& to, QString* error = nullptr);

} // namespace platform
