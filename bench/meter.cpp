// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The send frame's meter against typing: a key (a character, and Enter) in the middle of a
// 1 MB and a 5 MB message, with the meter following the editor and with it detached, each key
// timed on its own with the repaint it causes (medians); once in separate runs, once key for
// key in turn with a second program whose meter is detached. Then, in a 10 MB message, the time
// from a key to the meter showing the new size (the pause after typing included), and the
// cost of the recount alone.
//
//   QT_QPA_PLATFORM=offscreen bench_meter

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "message/SendFrame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

constexpr qsizetype kMegabyte = 1024 * 1024;

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir programFolder;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;
    qsizetype filled = -1;

    Setup()
    {
        QFile header(programFolder.filePath(QStringLiteral("header.txt")));
        if (header.open(QIODevice::WriteOnly))
            header.write("<P><subject> for <to> from <from></P>\r\n");
        header.close();
        forms = std::make_unique<Forms>(programFolder.path());
        main = &forms->frmOrnaquil();
        main->show();
        main->Frame5->txtSendMessage->show(); // as the header dialog's OK does
        settle();
    }

    EditorBox* editor() const { return main->Frame5->txtSendMessage; }
    SendFrame* meter() const { return main->Frame6; }

    void fill(qsizetype size)
    {
        if (filled != size) {
            editor()->setPlainText(EditorBox::toWidget(benchsupport::messageText(size)));
            filled = size;
        }
        QTextCursor c = editor()->textCursor();
        const QTextBlock middle =
            editor()->document()->findBlockByNumber(editor()->document()->blockCount() / 2);
        c.setPosition(middle.position() + std::min(20, middle.length() - 1));
        editor()->setTextCursor(c);
        editor()->setFocus();
        settle();
    }

    void setMeter(bool on)
    {
        if (on && !meter()->meterAttached()) {
            meter()->attachMeter(editor()->document());
            meter()->recountNow();
        } else if (!on && meter()->meterAttached()) {
            meter()->detachMeter();
        }
    }
};

Setup* setup = nullptr;
Setup* other = nullptr; // a second program whose meter stays detached

void typeOne(Setup* s, bool enter)
{
    if (enter)
        benchsupport::pressKey(s->editor(), Qt::Key_Return, QStringLiteral("\r"));
    else
        benchsupport::pressKey(s->editor(), Qt::Key_A, QStringLiteral("a"));
    QCoreApplication::processEvents();
}

double timeOne(Setup* s, bool enter)
{
    QElapsedTimer timer;
    timer.start();
    typeOne(s, enter);
    return double(timer.nsecsElapsed()) / 1000.0;
}

// The same key in two programs in turn, one with the meter and one without, so that the
// machine's drift hits both alike. range(0): megabytes; range(1): 0 a character, 1 Enter.
void BM_KeystrokeInterleaved(benchmark::State& state)
{
    const qsizetype size = state.range(0) * kMegabyte;
    const bool enter = state.range(1) != 0;
    setup->fill(size);
    setup->setMeter(true);
    other->fill(size);
    other->setMeter(false);
    std::vector<double> on, off;
    for (auto _ : state) {
        other->editor()->setFocus();
        off.push_back(timeOne(other, enter));
        setup->editor()->setFocus();
        on.push_back(timeOne(setup, enter));
    }
    const double a = median(on), b = median(off);
    state.counters["meter_on_us"] = a;
    state.counters["meter_off_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
    state.SetLabel(enter ? "Enter" : "character");
    other->setMeter(true);
}

// range(0): megabytes; range(1): 0 a character, 1 Enter; range(2): meter on.
void BM_Keystroke(benchmark::State& state)
{
    setup->fill(state.range(0) * kMegabyte);
    setup->setMeter(state.range(2) != 0);
    const bool enter = state.range(1) != 0;
    std::vector<double> micros;
    for (auto _ : state)
        micros.push_back(timeOne(setup, enter)); // the repaint belongs to the latency
    state.counters["median_us"] = median(micros);
    state.SetLabel(std::string(enter ? "Enter" : "character") +
                   (state.range(2) ? ", meter on" : ", meter off"));
    setup->setMeter(true);
}

// From a key in a 10 MB message to the meter showing the size that includes it.
void BM_FigureCurrent10MB(benchmark::State& state)
{
    setup->fill(10 * kMegabyte);
    setup->setMeter(true);
    setup->meter()->recountNow();
    std::vector<double> millis;
    for (auto _ : state) {
        const qint64 before = setup->meter()->meterFigures()->bytes;
        QElapsedTimer timer;
        timer.start();
        benchsupport::pressKey(setup->editor(), Qt::Key_A, QStringLiteral("a"));
        while (setup->meter()->meterFigures()->bytes == before && timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::usleep(200);
        }
        millis.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(millis);
    state.counters["max_ms"] = *std::max_element(millis.begin(), millis.end());
}

// The recount alone, once a key has changed one line of the 10 MB message.
void BM_Recount10MB(benchmark::State& state)
{
    setup->fill(10 * kMegabyte);
    setup->setMeter(true);
    std::vector<double> millis;
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::pressKey(setup->editor(), Qt::Key_A, QStringLiteral("a"));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        setup->meter()->recountNow();
        millis.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(millis);
}

BENCHMARK(BM_Keystroke)
    ->ArgsProduct({{1, 5}, {0, 1}, {0, 1}})
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInterleaved)
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FigureCurrent10MB)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recount10MB)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    Setup t;
    setup = &s;
    other = &t;
    std::printf("the figure is made %d ms after the typing pauses\n", SendFrame::meterPauseMs);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    other = nullptr;
    return 0;
}
