// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmark programs share: message text to work on, keys sent to a widget, the event
// loop run dry, and the median of a series of timings.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <Qt>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

class QWidget;

namespace benchsupport {

struct TextShape
{
    const char* lineEnd = "\r\n";
    std::uint32_t seed = 12345;
    // Lines of 0 to 40 words drawn at random; otherwise every line the same 13 words.
    bool varied = true;
};

// About `size` characters of message text with a few tags.
QString messageText(qsizetype size, const TextShape& shape = {});

// A key pressed and released, sent straight to the widget.
void pressKey(QWidget* target, Qt::Key key, const QString& text);

// Lets the event loop handle what is waiting (repaints, queued answers).
void settle();

// Sees the first paint of the widget it filters.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A 6000 x 4000 photograph-like JPEG (smooth waves and grain, quality 90), the same every time;
// progressive when asked. False when it can't be written.
bool writePhoto(const QString& path, bool progressive = false);

// Writes the file whole, making its folder; a failure ends the program.
void write(const QString& path, const QByteArray& bytes);

// The middle value; the mean of the two middle ones for an even count. 0 for none.
double median(std::vector<double> values);

// The usual main(): an application of type App, then every benchmark with one Fixture made
// for all of them (too costly to make per run) and reached through `fixture`.
template <typename App, typename Fixture>
int runWithFixture(int argc, char** argv, Fixture*& fixture)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture made;
    fixture = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}

} // namespace benchsupport
