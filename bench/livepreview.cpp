// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A keystroke in a 1 MB message with the live preview open against closed, through the main
// window (the editor's handlers, the send icon, the draft keeper and the preview's timer all
// run). Each keystroke is timed on its own, its repaint included, and taken back untimed so
// every run types into the same text; the figures are medians.
// The preview draws only after the typing pauses, so open and closed should cost the same.
//
// The redraw a pause brings, for a message of 1 MB and of 100 KB: the longest the window's
// thread is kept from its event loop while the page is drawn again (each return to the event
// loop timed on its own, from the start of the redraw until the new page is shown), and the
// time until it is shown. And typing on right after a pause: a second thread types (a key and
// a backspace every 30 ms) into the editor while the page is drawn again; each key's wait,
// from its posting until the editor has it, is taken. Figures are medians over the runs.
// And pages hard to lay out (deeply nested tables, a huge table, a 10 MB paragraph): the longest
// block and the time until shown.
//
//   QT_QPA_PLATFORM=offscreen bench_livepreview

#include "BenchSupport.h"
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
#include <QInputDevice>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

constexpr qsizetype oneMegabyte = 1024 * 1024;

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir programFolder;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;

    qsizetype bodySize = 0;

    Setup()
    {
        forms = std::make_unique<Forms>(programFolder.path());
        main = &forms->frmOrnaquil();
        main->show();
        main->Frame5->beginMessage();
        setBody(oneMegabyte);
    }

    void setBody(qsizetype size)
    {
        setText(size, benchsupport::messageText(size, {"<BR>\r\n", 4711}));
    }

    // A page of its own: `size` stands for it.
    void setText(qsizetype size, const QString& text)
    {
        if (size == bodySize)
            return;
        bodySize = size;
        EditorBox* editor = main->Frame5->txtSendMessage;
        editor->setText(text);
        settle();
        QTextCursor c = editor->textCursor();
        const QTextBlock middle =
            editor->document()->findBlockByNumber(editor->document()->blockCount() / 2);
        c.setPosition(middle.position() + std::min(10, middle.length() - 1));
        editor->setTextCursor(c);
        main->activateWindow();
        editor->setFocus();
        settle();
        if (frmLivePreview* live = main->livePreview())
            drawnAgain(live);
    }

    // Puts `word` at the head of the message, untimed.
    void headWith(const QString& word, int oldLength)
    {
        EditorBox* editor = main->Frame5->txtSendMessage;
        const QTextCursor keep = editor->textCursor();
        QTextCursor c(editor->document());
        c.setPosition(0);
        c.setPosition(oldLength, QTextCursor::KeepAnchor);
        c.insertText(word);
        editor->setTextCursor(keep);
    }

    // True once the preview shows a page that starts with `word`.
    static bool shows(frmLivePreview* live, const QString& word)
    {
        const QTextDocument* doc = live->txtPage->document();
        if (!doc || doc->characterCount() <= word.size())
            return false;
        for (int i = 0; i < word.size(); ++i)
            if (doc->characterAt(i) != word.at(i))
                return false;
        return true;
    }

    // Runs the event loop until the page with the current head is shown; every return to the
    // event loop is timed. Returns the longest, in ms; `total` gets the time until shown.
    double drawnAgain(frmLivePreview* live, double* total = nullptr)
    {
        static int round = 0;
        static QString head;
        const QString word = QStringLiteral("R%1X").arg(++round, 6, 10, QLatin1Char('0'));
        headWith(word, int(head.size()));
        head = word;
        // The editor's own repaint of the change is not the preview's.
        settle();
        QElapsedTimer all;
        all.start();
        QElapsedTimer block;
        block.start();
        live->refresh();
        double longest = double(block.nsecsElapsed()) / 1e6;
        while (!shows(live, word) && all.elapsed() < 30000) {
            block.restart();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(block.nsecsElapsed()) / 1e6);
        }
        if (total)
            *total = double(all.nsecsElapsed()) / 1e6;
        // What the redraw leaves behind (a repaint, a size change) belongs to it as well.
        for (int i = 0; i < 5; ++i) {
            block.restart();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(block.nsecsElapsed()) / 1e6);
        }
        return longest;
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
            main->command("mnuLivePreview")->trigger();
            // Until its first page is shown, which may be drawn after the window opens.
            QElapsedTimer waited;
            waited.start();
            for (;;) {
                const QTextDocument* doc = main->livePreview()->txtPage->document();
                if ((doc && doc->characterCount() > bodySize / 2) || waited.elapsed() > 30000)
                    break;
                QCoreApplication::processEvents();
            }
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
    setup->setBody(oneMegabyte);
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

// The page drawn again, run by run: the longest block of the window's thread, and the time
// until the new page is shown.
void redrawFigures(benchmark::State& state)
{
    frmLivePreview* live = setup->main->livePreview();
    std::vector<double> longest;
    std::vector<double> shown;
    for (auto _ : state) {
        double total = 0;
        longest.push_back(setup->drawnAgain(live, &total));
        shown.push_back(total);
    }
    state.counters["longest_block_ms"] = median(longest);
    state.counters["until_shown_ms"] = median(shown);
}

// The redraw a pause brings.
void BM_LiveRedrawLongestBlock(benchmark::State& state)
{
    setup->setBody(state.range(0) * 1024);
    setup->setPreviewOpen(true);
    redrawFigures(state);
    state.SetLabel(state.range(0) == 1024 ? "1 MB" : "100 KB");
}

// Typing on right after a pause: the wait of each key while the page is drawn again.
void BM_TypeOnAfterPause(benchmark::State& state)
{
    setup->setBody(state.range(0) * 1024);
    setup->setPreviewOpen(true);
    frmLivePreview* live = setup->main->livePreview();
    EditorBox* editor = setup->main->Frame5->txtSendMessage;
    using Clock = std::chrono::steady_clock;
    constexpr int keys = 40; // a key and a backspace, 20 times: the text ends as it began
    std::vector<double> worst;
    std::vector<double> typical;
    for (auto _ : state) {
        std::vector<Clock::time_point> posted(keys);
        std::atomic<int> sent{0};
        std::vector<double> waits;
        // Each key's wait ends when the editor has it.
        struct Watch : QObject
        {
            std::vector<Clock::time_point>* posted;
            std::vector<double>* waits;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && waits->size() < posted->size())
                    waits->push_back(std::chrono::duration<double, std::milli>(
                                         Clock::now() - (*posted)[waits->size()])
                                         .count());
                return false;
            }
        } watch;
        watch.posted = &posted;
        watch.waits = &waits;
        editor->installEventFilter(&watch);
        live->messageChanged(); // the pause begins
        const QInputDevice* keyboard = QInputDevice::primaryKeyboard();
        std::thread typist([&] {
            // Typing on just as the page is drawn again (the pause's timer may be 5 % late).
            std::this_thread::sleep_for(std::chrono::milliseconds(frmLivePreview::pauseMs + 60));
            for (int i = 0; i < keys; ++i) {
                const bool back = i % 2;
                posted[i] = Clock::now();
                const int code = back ? Qt::Key_Backspace : Qt::Key_A;
                const QString text = back ? QString() : QStringLiteral("a");
                // The keyboard is named: looking it up here would create it on this thread.
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(editor,
                                                new QKeyEvent(type, code, Qt::NoModifier, 0, 0, 0,
                                                              text, false, 1, keyboard));
                sent = i + 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        });
        QElapsedTimer all;
        all.start();
        while ((sent < keys || waits.size() < std::size_t(keys)) && all.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        typist.join();
        editor->removeEventFilter(&watch);
        state.PauseTiming();
        // The page of the last keys, drawn before the next run.
        setup->drawnAgain(live);
        state.ResumeTiming();
        worst.push_back(*std::max_element(waits.begin(), waits.end()));
        typical.push_back(median(waits));
    }
    state.counters["worst_key_wait_ms"] = median(worst);
    state.counters["median_key_wait_ms"] = median(typical);
    state.SetLabel(state.range(0) == 1024 ? "1 MB" : "100 KB");
}

// Pages that are hard to lay out: tables nested 20 and 40 deep, a table of 300 by 300 cells,
// and a paragraph of 10 MB without a break. The longest the window's thread is kept from its
// event loop while the page is drawn, and the time until it is shown.
QString hardPage(int kind)
{
    // Begins with a word of the length the head is given, which takes its place.
    return QStringLiteral("R000000X<BR>\r\n") + [kind]() -> QString {
        switch (kind) {
        case 20:
        case 40:
            return QStringLiteral("<TABLE><TR><TD>").repeated(kind) + QStringLiteral("x") +
                   QStringLiteral("</TD></TR></TABLE>").repeated(kind);
        case 300: {
            const QString row = QStringLiteral("<TR>") +
                                QStringLiteral("<TD>cell</TD>").repeated(300) +
                                QStringLiteral("</TR>\r\n");
            return QStringLiteral("<TABLE BORDER=1>") + row.repeated(300) +
                   QStringLiteral("</TABLE>");
        }
        default:
            return benchsupport::messageText(10 * oneMegabyte, {" ", 99});
        }
    }();
}

void BM_HardPage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    // Sizes no other case uses, so each page is set once.
    setup->setText(-kind, hardPage(kind));
    setup->setPreviewOpen(true);
    redrawFigures(state);
    state.SetLabel(kind == 20    ? "20 nested tables"
                   : kind == 40  ? "40 nested tables"
                   : kind == 300 ? "300 x 300 table"
                                 : "10 MB paragraph");
}

// Typing at a person's pace, seen from outside: a second thread types into the editor (a key
// every 120 to 220 ms, and after every eight a pause of 600 ms, longer than the preview waits
// for) while it pings the window every 5 ms; each ping's wait, from its posting until the
// window's thread handles it, is taken. The 99th percentile over 8 s of typing, with the live
// preview closed and open; the ratio is printed at the end.
std::map<std::string, double> pingP99;

class Ping : public QEvent
{
public:
    explicit Ping(std::chrono::steady_clock::time_point at)
        : QEvent(QEvent::Type(QEvent::User + 25)), posted(at)
    {
    }
    std::chrono::steady_clock::time_point posted;
};

class PingTaker : public QObject
{
public:
    std::vector<double> waits;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User + 25)
            return QObject::event(e);
        waits.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  static_cast<Ping*>(e)->posted)
                            .count());
        return true;
    }
};

void BM_TypingPing(benchmark::State& state)
{
    const qsizetype size = state.range(0) * oneMegabyte;
    const bool open = state.range(1) != 0;
    setup->setBody(size);
    setup->setPreviewOpen(open);
    EditorBox* editor = setup->main->Frame5->txtSendMessage;
    using Clock = std::chrono::steady_clock;
    std::vector<double> p99s;
    for (auto _ : state) {
        PingTaker taker;
        std::atomic<bool> done{false};
        const QInputDevice* keyboard = QInputDevice::primaryKeyboard();
        std::thread typist([&] {
            std::uint32_t seed = 77;
            int typed = 0;
            const auto end = Clock::now() + std::chrono::seconds(8);
            auto nextKey = Clock::now() + std::chrono::milliseconds(150);
            while (Clock::now() < end) {
                const auto now = Clock::now();
                if (now >= nextKey) {
                    const bool back = typed % 2;
                    const int code = back ? Qt::Key_Backspace : Qt::Key_A;
                    const QString text = back ? QString() : QStringLiteral("a");
                    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                        QCoreApplication::postEvent(editor,
                                                    new QKeyEvent(type, code, Qt::NoModifier, 0, 0,
                                                                  0, text, false, 1, keyboard));
                    ++typed;
                    seed = seed * 1664525u + 1013904223u;
                    const int gap = typed % 8 == 0 ? 600 : 120 + int((seed >> 8) % 101);
                    nextKey = now + std::chrono::milliseconds(gap);
                }
                QCoreApplication::postEvent(&taker, new Ping(Clock::now()));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        typist.join();
        settle();
        std::vector<double> waits = taker.waits;
        std::sort(waits.begin(), waits.end());
        p99s.push_back(waits.empty() ? 0 : waits[std::size_t(double(waits.size() - 1) * 0.99)]);
        state.PauseTiming();
        if (open)
            setup->drawnAgain(setup->main->livePreview());
        state.ResumeTiming();
    }
    const std::string label =
        std::to_string(state.range(0)) + " MB, live preview " + (open ? "open" : "closed");
    state.counters["ping_p99_ms"] = median(p99s);
    pingP99[label] = median(p99s);
    state.SetLabel(label);
}

BENCHMARK(BM_Keystroke1MB)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke1MB)->Arg(0)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveRedrawLongestBlock)
    ->Arg(1024)
    ->Arg(100)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOnAfterPause)->Arg(1024)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingPing)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardPage)
    ->Arg(20)
    ->Arg(40)
    ->Arg(300)
    ->Arg(10)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;
    benchmark::RunSpecifiedBenchmarks();
    for (const char* size : {"1 MB", "5 MB"}) {
        const double closed = pingP99[std::string(size) + ", live preview closed"];
        const double open = pingP99[std::string(size) + ", live preview open"];
        if (closed > 0 && open > 0)
            std::printf("typing at a person's pace, %s: ping 99th percentile %.2f ms with the live "
                        "preview open, %.2f ms closed, ratio %.2f\n",
                        size, open, closed, open / closed);
    }
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
