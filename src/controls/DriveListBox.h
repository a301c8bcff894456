// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drive list: the roots of the mounted file systems ("/" first on POSIX, the drive
// letters on Windows). Choosing an entry, by the user or by code, raises changed().

#include <QComboBox>

class DriveListBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // The root of the chosen drive.
    QString drive() const;
    // Chooses the drive that holds the given path (or drive root). False when none does.
    bool setDrive(const QString& path);
    // The listed drive that holds the given path; empty when none does.
    QString driveOf(const QString& path) const;
    // The drives as listed, in order.
    static QStringList drives();

signals:
    void changed();

private:
    int indexOfDrive(const QString& path) const;
};
