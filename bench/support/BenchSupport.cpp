// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLatin1StringView>
#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace benchsupport {

// Fills the image in memory and passes back the JPEG writer's own result. The folder isn't made
// here, unlike in write(), so it must exist already.
bool writePhoto(const QString& path, bool progressive)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    // The fixed seed repeats the same grain in every run, which keeps timings comparable.
    QRandomGenerator random(42);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(24u) gives 0 to 23, so grain runs from -12 to 11. One value serves all three
            // channels, changing brightness rather than tint.
            const int grain = int(random.bounded(24u)) - 12;
            const double wave = 60 * std::sin(x / 310.0) * std::cos(y / 270.0);
            // The clamp is needed: at x = 5999, y = 0 the wave is about 28.9, so red is 257 before
            // grain, and qRgb keeps only the low eight bits.
            line[x] = qRgb(qBound(0, int(110 + x / 50 + wave) + grain, 255),
                           qBound(0, int(90 + y / 40 - wave) + grain, 255),
                           qBound(0, int(140 + wave / 2) + grain, 255));
        }
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image);
}

QString messageText(qsizetype size, const TextShape& shape)
{
    // The 16 entries match the % 16 below; change them together.
    static const char* const words[] = {"the",          "quick",        "brown",    "fox",
                                        "<B>jumps</B>", "over",         "lazy",     "dog",
                                        "near",         "digipeater",   "DB0XYZ",   "73",
                                        "packet",       "<I>radio</I>", "bulletin", "&nbsp;"};
    const QLatin1StringView lineEnd(shape.lineEnd);
    QString text;
    text.reserve(size + 512);
    std::uint32_t seed = shape.seed;
    // Unsigned overflow is the intended modulus. The low bits of such a generator repeat quickly,
    // hence the shift.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // Lines are added whole, so the text can run past `size`.
    while (text.size() < size) {
        const int count = shape.varied ? int(next() % 41) : 13;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += QLatin1Char(' ');
            text += QLatin1StringView(words[shape.varied ? next() % 16 : std::uint32_t(i) % 16]);
        }
        text += lineEnd;
    }
    return text;
}

void pressKey(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent returns after the handlers have run, so a stack event is enough.
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

void settle()
{
    // Handling one event can post another, hence several rounds; the fixed count ends even if
    // events keep coming.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted = true;
    // The paint is only noted and passed on, so the widget still draws itself.
    return QObject::eventFilter(watched, event);
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

double median(std::vector<double> values)
{
    // An empty list would count as even, and n / 2 - 1 would wrap round.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // {5, 1, 3} gives 3; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace benchsupport
