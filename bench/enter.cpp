// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Enter in the middle of a 5 MB message: the main window's editor (its key handler inserts
// "<BR>", the box adds the line break, the send icon is enabled) against a bare QPlainTextEdit
// that inserts the same "<BR>" and gets the same key, in the same run. Each Enter is timed
// on its own, including the repaint it causes; the figures are medians of 2000 Enters.
//
// Both editors are filled and placed the same way before each run: QPlainTextEdit keeps
// track of its widest paragraph, and when the paragraph being split is that one it scans
// the whole document. Which paragraph that is depends on the order paragraphs were laid
// out in, so both must share that history. "uniform" text (every line alike) hits the scan
// on nearly every Enter; "varied" text (lines of mixed length, as a message has) rarely.
//
//   QT_QPA_PLATFORM=offscreen bench_enter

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
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

void enter(QWidget* target)
{
    benchsupport::pressKey(target, Qt::Key_Return, QStringLiteral("\r"));
}

constexpr qsizetype fiveMegabytes = 5 * 1024 * 1024;

// The same text and caret, reached the same way, for both editors.
void fill(QPlainTextEdit* edit, const QString& widgetText)
{
    edit->setPlainText(widgetText);
    settle();
    QTextCursor c = edit->textCursor();
    const QTextBlock middle =
        edit->document()->findBlockByNumber(edit->document()->blockCount() / 2);
    c.setPosition(middle.position() + std::min(20, middle.length() - 1));
    edit->setTextCursor(c);
    settle();
}

void focus(QPlainTextEdit* edit)
{
    edit->window()->activateWindow();
    edit->setFocus();
    settle();
}

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir programFolder;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;
    std::unique_ptr<QPlainTextEdit> bare;

    Setup()
    {
        forms = std::make_unique<Forms>(programFolder.path());
        main = &forms->frmOrnaquil();
        main->show();
        main->Frame5->txtSendMessage->show(); // as the header dialog's OK does

        // Same size, font and scroll bar as the program's editor, in a window of its own.
        bare = std::make_unique<QPlainTextEdit>();
        bare->setFont(main->Frame5->txtSendMessage->font());
        bare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        bare->resize(main->Frame5->txtSendMessage->size());
        bare->move(main->geometry().right() + 10, main->y());
        bare->show();
        settle();
    }

    void fillBoth(bool varied)
    {
        const QString widgetText =
            EditorBox::toWidget(benchsupport::messageText(fiveMegabytes, {"\r\n", 12345, varied}));
        fill(main->Frame5->txtSendMessage, widgetText);
        fill(bare.get(), widgetText);
    }

    // Through the program: the editor's key handling calls the main window's handler.
    void programEnter() { enter(main->Frame5->txtSendMessage); }
    void bareEnter()
    {
        bare->insertPlainText(QStringLiteral("<BR>"));
        enter(bare.get());
    }
};

Setup* setup = nullptr;
std::map<std::string, double> medians;

double timeOne(const std::function<void()>& enter)
{
    QElapsedTimer timer;
    timer.start();
    enter();
    QCoreApplication::processEvents(); // the repaint belongs to the latency
    return double(timer.nsecsElapsed()) / 1000.0;
}

const char* kind(const benchmark::State& state)
{
    return state.range(0) ? "varied" : "uniform";
}

void BM_EnterProgramEditor(benchmark::State& state)
{
    setup->fillBoth(state.range(0) != 0);
    focus(setup->main->Frame5->txtSendMessage);
    std::vector<double> micros;
    for (auto _ : state)
        micros.push_back(timeOne([] { setup->programEnter(); }));
    const double m = median(micros);
    medians[std::string("program ") + kind(state)] = m;
    state.counters["median_us"] = m;
}

void BM_EnterBareEdit(benchmark::State& state)
{
    setup->fillBoth(state.range(0) != 0);
    focus(setup->bare.get());
    std::vector<double> micros;
    for (auto _ : state)
        micros.push_back(timeOne([] { setup->bareEnter(); }));
    const double m = median(micros);
    medians[std::string("bare ") + kind(state)] = m;
    state.counters["median_us"] = m;
}

// Both in turn, Enter for Enter, so drift of the machine hits both alike.
void BM_EnterInterleaved(benchmark::State& state)
{
    setup->fillBoth(state.range(0) != 0);
    std::vector<double> program;
    std::vector<double> bare;
    for (auto _ : state) {
        program.push_back(timeOne([] { setup->programEnter(); }));
        bare.push_back(timeOne([] { setup->bareEnter(); }));
    }
    const double p = median(program);
    const double b = median(bare);
    state.counters["program_median_us"] = p;
    state.counters["bare_median_us"] = b;
    state.counters["ratio"] = b > 0 ? p / b : 0;
}

BENCHMARK(BM_EnterProgramEditor)->Arg(1)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterBareEdit)->Arg(1)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterInterleaved)->Arg(1)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;

    // The Enters really go in: "<BR>" and a line break each.
    s.fillBoth(true);
    const qsizetype before = s.main->Frame5->txtSendMessage->document()->characterCount();
    s.programEnter();
    const qsizetype added = s.main->Frame5->txtSendMessage->document()->characterCount() - before;
    std::printf("one Enter adds %lld characters to the program's editor (expected 5)\n",
                static_cast<long long>(added));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const char* k : {"varied", "uniform"}) {
        const double p = medians[std::string("program ") + k];
        const double b = medians[std::string("bare ") + k];
        if (p > 0 && b > 0)
            std::printf("%s text, separate runs: median per Enter program %.1f us, bare %.1f us, "
                        "ratio %.3f (the interleaved ratio above is the steadier figure)\n",
                        k, p, b, p / b);
    }
    setup = nullptr;
    return 0;
}
