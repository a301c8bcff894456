// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DemoHost.h"

#include "platform/DurableFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace demohost {

namespace {

// The address book's layout: callsign in columns 1 to 6, a blank, the name from column 8, and
// the hierarchical address in the last 30 characters of the line.
QByteArray addressLine(const char* call, const char* name, const char* address)
{
    // The widths add up to 6 + 1 + 24 + 30 = 61 characters before the line end. leftJustified()
    // pads but doesn't cut, so a callsign over 6 or a name over 24 characters would shift the
    // columns after it.
    return QByteArray(call).leftJustified(6) + ' ' + QByteArray(name).leftJustified(24) +
           QByteArray(address).leftJustified(30) + "\r\n";
}

QImage sky()
{
    QImage image(160, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, QColor(135, 206, 235));
    gradient.setColorAt(1, QColor(0, 0, 128));
    // The gradient's 100 rows match the image height, and this fill sets every pixel of an image
    // that starts uninitialised.
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 215, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(120, 30), 14, 14);
    return image;
}

QImage dot()
{
    QImage image(64, 64, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the area outside the circle needs this fill.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.setPen(QPen(QColor(139, 0, 0), 2));
    // Radius 26 plus half of the 2 pixel pen reaches 27 from the centre, which leaves 5 pixels
    // free on each side.
    painter.drawEllipse(QPoint(32, 32), 26, 26);
    return image;
}

QImage board()
{
    QImage image(96, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    // Squares of 8 pixels, 12 across and 8 down. At x = 8, y = 0 the sum gives 1, so black; at x =
    // 8, y = 8 it gives 2, so white.
    for (int y = 0; y < 64; y += 8)
        for (int x = 0; x < 96; x += 8)
            painter.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? Qt::black : Qt::white);
    painter.fillRect(30, 20, 36, 24, Qt::yellow);
    return image;
}

// Stops at the first step that fails and leaves what it made so far; make() clears that away.
bool makeIn(const QString& folder, QString* reason)
{
    QDir dir(folder);
    // mkpath() also makes missing parents, so this creates `folder` itself and "Mail" on the way
    // to "Mail/SEND".
    for (const char* sub : {"Bulls", "HTMLIB", "HTMLMID", "HTMLWAV", "Mail/SEND", "Temp"}) {
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            if (reason)
                *reason = platform::whyNotWritable(folder).value_or(QString());
            return false;
        }
    }
    const QByteArray book = addressLine("DL1ABC", "Hans Mueller", "DB0XYZ.#BAY.DEU.EU") +
                            addressLine("G4XYZ", "Peter Smith", "GB7ABC.#23.GBR.EU") +
                            addressLine("PA3DEF", "Anneke de Vries", "PI8GRN.#NHL.NLD.EU") +
                            addressLine("F6GHI", "Jean Dupont", "F6KJK.FRPA.FRA.EU") +
                            addressLine("ON4JKL", "Luc Peeters", "ON0AR.#ANT.BEL.EU");
    if (!platform::writeDurably(dir.filePath(QStringLiteral("Address.txt")), book, reason) ||
        !platform::writeDurably(dir.filePath(QStringLiteral("Bulls/topics.txt")),
                                "ALL\r\nPACKET\r\nSALE\r\nWX\r\nDX\r\n", reason))
        return false;
    // Spelled exactly as in the list above, since file names may be case-sensitive.
    const QDir pictures(dir.filePath(QStringLiteral("HTMLIB")));
    const bool drawn = sky().save(pictures.filePath(QStringLiteral("sky.jpg")), "JPG") &&
                       dot().save(pictures.filePath(QStringLiteral("dot.jpg")), "JPG") &&
                       board().save(pictures.filePath(QStringLiteral("board.bmp")), "BMP");
    if (!drawn) {
        if (reason)
            *reason = platform::whyNotWritable(pictures.path()).value_or(QString());
        return false;
    }
    return true;
}

} // namespace

QString folderIn(const QString& programFolder)
{
    return platform::joinPath(programFolder, QStringLiteral("demo-host"));
}

bool make(const QString& folder, QString* reason)
{
    if (QFileInfo(folder).isDir())
        return true;
    // Made beside its place and moved there whole, so a demo host is never half there.
    const QString building = folder + QStringLiteral(".tmp");
    // Clears what an interrupted run may have left, so that old files don't end up in the new
    // folder.
    QDir(building).removeRecursively();
    // The rename comes last and only after makeIn() succeeded: the final name never shows a partly
    // filled folder.
    if (makeIn(building, reason) && QDir().rename(building, folder))
        return true;
    // A failed rename gives no reason of its own, and makeIn() can leave an empty one; a reason
    // already there is kept.
    if (reason && reason->isEmpty())
        *reason = platform::whyNotWritable(QFileInfo(folder).absolutePath()).value_or(QString());
    QDir(building).removeRecursively();
    return false;
}

} // namespace demohost
