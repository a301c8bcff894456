// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A keystroke in the middle of a 1 MB and a 5 MB message with spelling on, against the same
// keystroke in the same program with spelling off, in the same run: two main windows, one
// spelling in American English and one not, typed into in turn, key for key, so drift of the
// machine hits both alike. Each key is timed on its own with the repaint it causes; the figures
// are medians. The check itself runs once the typing pauses; its cost (the paragraphs on screen
// after a word typed) is timed as well.
//
//   QT_QPA_PLATFORM=offscreen bench_spelling

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "editor/SpellMarker.h"
#include "forms/Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

struct Window
{
    QTemporaryDir programFolder;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;

    explicit Window(bool spelling, int x)
    {
        forms = std::make_unique<Forms>(programFolder.path());
        main = &forms->frmOrnaquil();
        forms->settings().setSpelling({spelling, QStringLiteral("en_US")});
        main->move(x, 0);
        main->show();
        main->Frame5->txtSendMessage->show(); // as the header dialog's OK does
        settle();
    }
    EditorBox* editor() const { return main->Frame5->txtSendMessage; }

    void fill(qsizetype size)
    {
        editor()->setPlainText(EditorBox::toWidget(benchsupport::messageText(size)));
        settle();
        QTextCursor c = editor()->textCursor();
        const QTextBlock middle =
            editor()->document()->findBlockByNumber(editor()->document()->blockCount() / 2);
        c.setPosition(middle.position() + std::min(20, middle.length() - 1));
        editor()->setTextCursor(c);
        editor()->centerCursor();
        main->Frame5->spellMarker()->checkNow();
        settle();
    }
};

struct Setup
{
    platform::ScopedFakeServices services;
    std::unique_ptr<Window> on;
    std::unique_ptr<Window> off;
    Setup()
    {
        on = std::make_unique<Window>(true, 0);
        off = std::make_unique<Window>(false, 700);
    }
};

Setup* setup = nullptr;

// Typed over and over: words spelt well and badly, and blanks.
const QString typed = QStringLiteral("we recieve the mesage ");

double timeKey(EditorBox* editor, int n)
{
    const QChar c = typed.at(n % typed.size());
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
    QElapsedTimer timer;
    timer.start();
    benchsupport::pressKey(editor, key, QString(c));
    QCoreApplication::processEvents(); // the repaint belongs to the latency
    return double(timer.nsecsElapsed()) / 1000.0;
}

void BM_KeystrokeSpellingOnOff(benchmark::State& state)
{
    const qsizetype size = state.range(0) * 1024 * 1024;
    setup->on->fill(size);
    setup->off->fill(size);
    std::vector<double> on;
    std::vector<double> off;
    int n = 0;
    for (auto _ : state) {
        setup->on->editor()->setFocus();
        on.push_back(timeKey(setup->on->editor(), n));
        setup->off->editor()->setFocus();
        off.push_back(timeKey(setup->off->editor(), n));
        ++n;
    }
    const double a = median(on);
    const double b = median(off);
    state.counters["on_median_us"] = a;
    state.counters["off_median_us"] = b;
    state.counters["ratio"] = b > 0 ? a / b : 0;
    std::printf("%lld MB: keystroke median spelling on %.1f us, off %.1f us, ratio %.3f\n",
                static_cast<long long>(state.range(0)), a, b, b > 0 ? a / b : 0);
}

// The check once the typing pauses: a word typed, then the paragraphs on screen checked.
void BM_CheckAfterPause(benchmark::State& state)
{
    const qsizetype size = state.range(0) * 1024 * 1024;
    setup->on->fill(size);
    SpellMarker* marker = setup->on->main->Frame5->spellMarker();
    std::vector<double> micros;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i)
            timeKey(setup->on->editor(), n++);
        QElapsedTimer timer;
        timer.start();
        marker->checkNow();
        QCoreApplication::processEvents();
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    const double m = median(micros);
    state.counters["check_median_us"] = m;
    std::printf("%lld MB: check of the paragraphs shown after a pause, median %.1f us\n",
                static_cast<long long>(state.range(0)), m);
}

BENCHMARK(BM_KeystrokeSpellingOnOff)
    ->Arg(1)
    ->Arg(5)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckAfterPause)->Arg(1)->Arg(5)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;
    std::printf("spelling in the first window: %s\n",
                qPrintable(s.on->main->Frame5->spellingLanguage().isEmpty()
                               ? QStringLiteral("off (no dictionary)")
                               : s.on->main->Frame5->spellingLanguage()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
