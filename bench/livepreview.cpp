// A keystroke in a 1 MB message with the live preview open against closed, through the main
// window (the editor's handlers, the send icon, the draft keeper and the preview's timer all
// run). Each keystroke is timed on its own, its repaint included, and taken back untimed so
// every run types into the same text; the figures are medians.
// The preview draws only after the typing pauses, so open and closed should cost the same;
// the redraw itself, which happens once per pause, is timed apart.
//
//   QT_QPA_PLATFORM=offscreen bench_livepreview

#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "preview/frmLivePreview.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype oneMegabyte = 1024 * 1024;

// About 1 MB of message text with tags and CR LF line ends, lines of mixed length.
QString messageText()
{
    static const char* const words[] = {"the",          "quick",        "brown",    "fox",
                                        "<B>jumps</B>", "over",         "lazy",     "dog",
                                        "near",         "digipeater",   "DB0XYZ",   "73",
                                        "packet",       "<I>radio</I>", "bulletin", "&nbsp;"};
    QString text;
    std::uint32_t seed = 4711;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    while (text.size() < oneMegabyte) {
        const int count = int(next() % 41);
        for (int i = 0; i < count; ++i) {
            if (i)
                text += QLatin1Char(' ');
            text += QLatin1String(words[next() % 16]);
        }
        text += QLatin1String("<BR>\r\n");
    }
    return text;
}

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir programFolder;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;

    Setup()
    {
        forms = std::make_unique<Forms>(programFolder.path());
        main = &forms->frmOrnaquil();
        main->show();
        main->Frame5->beginMessage();
        EditorBox* editor = main->Frame5->txtSendMessage;
        editor->setText(messageText());
        settle();
        QTextCursor c = editor->textCursor();
        const QTextBlock middle =
            editor->document()->findBlockByNumber(editor->document()->blockCount() / 2);
        c.setPosition(middle.position() + std::min(10, middle.length() - 1));
        editor->setTextCursor(c);
        main->activateWindow();
        editor->setFocus();
        settle();
    }

    void key(Qt::Key code, const QString& text)
    {
        EditorBox* editor = main->Frame5->txtSendMessage;
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &down);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(editor, &up);
    }

    void setPreviewOpen(bool open)
    {
        if (open && !main->livePreview()) {
            main->mnuLivePreview->trigger();
            settle();
        } else if (!open && main->livePreview()) {
            main->livePreview()->close();
            settle();
        }
    }
};

Setup* setup = nullptr;

void BM_Keystroke1MB(benchmark::State& state)
{
    setup->setPreviewOpen(state.range(0) != 0);
    std::vector<double> micros;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        setup->key(Qt::Key_A, QStringLiteral("a"));
        QCoreApplication::processEvents(); // the repaint belongs to the keystroke
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
        // Taken back, untimed, so every run types into the same text.
        state.PauseTiming();
        setup->key(Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["median_us"] = median(micros);
    state.SetLabel(state.range(0) ? "live preview open" : "live preview closed");
}

// The redraw a pause brings: the page of 1 MB set into the preview.
void BM_LiveRedraw1MB(benchmark::State& state)
{
    setup->setPreviewOpen(true);
    for (auto _ : state) {
        setup->main->livePreview()->refresh();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_Keystroke1MB)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke1MB)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveRedraw1MB)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;
    std::printf(
        "message of %lld characters\n",
        static_cast<long long>(s.main->Frame5->txtSendMessage->document()->characterCount()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
