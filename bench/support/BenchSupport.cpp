// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLatin1StringView>
#include <QWidget>

#include <algorithm>

namespace benchsupport {

QString messageText(qsizetype size, const TextShape& shape)
{
    static const char* const words[] = {"the",          "quick",        "brown",    "fox",
                                        "<B>jumps</B>", "over",         "lazy",     "dog",
                                        "near",         "digipeater",   "DB0XYZ",   "73",
                                        "packet",       "<I>radio</I>", "bulletin", "&nbsp;"};
    const QLatin1StringView lineEnd(shape.lineEnd);
    QString text;
    text.reserve(size + 512);
    std::uint32_t seed = shape.seed;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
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
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &up);
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted = true;
    return QObject::eventFilter(watched, event);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace benchsupport
