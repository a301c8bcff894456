// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Queueing a message through the send icon, paired run by run with writing, flushing to the
// disk and renaming the same bytes directly (the floor). Each iteration times one floor and one
// click, alternately, and the medians of the pairs' ratios are reported:
//   click_ratio  the whole click, from the press until the message is in Mail/SEND and the
//                window has been updated, against the floor. The sync of Mail/SEND itself,
//                which makes the new name survive a power cut, follows on the writer's
//                thread once the window has heard; it is not counted, and the floor has none.
//   ui_ratio     the time the window's thread was busy meanwhile (its event loop not waiting),
//                against the floor
// Bodies of ASCII lines; "/emoji" opens a 10 MB body with a character the code page lacks.
//
//   QT_QPA_PLATFORM=offscreen bench_queue --benchmark_repetitions=5

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"
#include "platform/LargeBuffers.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

// Never blocks, draws real random numbers.
class BenchServices : public platform::FakeServices
{
public:
    double random() override { return QRandomGenerator::global()->generateDouble(); }
};

QString body(qsizetype bytes, const QString& first = QString())
{
    const QString line = QStringLiteral(
        "The quick brown fox <B>jumps</B> over the lazy dog near the digipeater DB0XYZ.<BR>\r\n");
    QString text;
    text.reserve(bytes + line.size());
    text += first;
    while (text.size() < bytes)
        text += line;
    text.truncate(bytes);
    return text;
}

using benchsupport::write;

struct Setup
{
    BenchServices services;
    QTemporaryDir root;
    QString program;
    QString host;
    QString send;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;

    Setup()
    {
        platform::setServices(&services);
        program = root.filePath(QStringLiteral("program"));
        host = root.filePath(QStringLiteral("host"));
        send = host + QStringLiteral("/Mail/SEND");
        QDir().mkpath(send);
        write(host + QStringLiteral("/Address.txt"),
              "DL1ABC Hans Mueller              DB0XYZ.#BAY.DEU.EU\r\n");
        write(program + QStringLiteral("/Ornaquil.ini"),
              "[PATH]\r\nZENDREL=" + host.toUtf8() + "\r\n");
        write(program + QStringLiteral("/header.txt"),
              "<FONT FACE=\"Arial\" SIZE=2>\r\n<B>To:</B> <to> &nbsp; <B>Type:</B> <type><BR>\r\n"
              "<B>From:</B> <from><BR>\r\n<B>Subject:</B> <subject>\r\n</FONT>\r\n<HR>\r\n");
        forms = std::make_unique<Forms>(program);
        main = &forms->frmOrnaquil();
    }
    ~Setup()
    {
        forms.reset();
        platform::setServices(nullptr);
    }

    void beginMessage(const QString& text)
    {
        main->mnuSendMessage_Click();
        frmWritemessage& dialog = forms->frmWritemessage();
        dialog.txtCall->setText(QStringLiteral("DL1ABC"));
        dialog.txtTitle->setText(QStringLiteral("Benchmark"));
        dialog.cmdOK->click();
        main->Frame5->txtSendMessage->setText(text);
        main->Frame6->Image1->setEnabled(true);
        // The size meter has counted the body by the time a user has written it.
        main->Frame6->recountNow();
    }

    // Removes what landed in the outgoing folder; returns its size.
    qint64 takeQueued()
    {
        qint64 size = 0;
        QDir dir(send);
        for (const QString& name : dir.entryList(QDir::Files)) {
            size += QFileInfo(dir.filePath(name)).size();
            dir.remove(name);
        }
        return size;
    }
};

Setup* setup = nullptr;

// The window's thread at work: every event it handles from its event loop is timed while
// `counting` is set. Timers count too, whatever they do for the queueing's sake.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool counting = false;
    qint64 busyNs = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!counting || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer t;
        t.start();
        const bool handled = QApplication::notify(receiver, event);
        busyNs += t.nsecsElapsed();
        --m_depth;
        return handled;
    }

private:
    int m_depth = 0;
};

TimedApplication* application = nullptr;

// Clicks the icon; returns the milliseconds the window's thread was busy from the press until
// it has dealt with the worker's answer: the click's handler and every event handled meanwhile.
template <class Frame> double clickAndWait(Frame& frame, double* wholeMs)
{
    application->busyNs = 0;
    application->counting = true;
    QElapsedTimer whole;
    whole.start();
    frame.Image1_Click();
    const qint64 clickNs = whole.nsecsElapsed();
    if constexpr (requires { frame.isQueueing(); }) {
        if (frame.isQueueing()) {
            QEventLoop loop;
            const auto ended = QObject::connect(&frame, &Frame::queueingEnded, &loop,
                                                &QEventLoop::quit, Qt::QueuedConnection);
            loop.exec();
            QObject::disconnect(ended);
        }
    }
    *wholeMs = double(whole.nsecsElapsed()) / 1e6;
    application->counting = false;
    return double(clickNs + application->busyNs) / 1e6;
}

// The floor: the same bytes written, flushed to the disk and renamed, the plain way.
double writeFlushRename(const QByteArray& bytes)
{
    const QByteArray work = QFile::encodeName(setup->program + QStringLiteral("/Floor.txt"));
    const QByteArray target = QFile::encodeName(setup->send + QStringLiteral("/G1234567.txt"));
    QElapsedTimer t;
    t.start();
    QFile f(QFile::decodeName(work));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
        !f.flush() || ::fsync(f.handle()) != 0)
        std::abort();
    f.close();
    if (std::rename(work.constData(), target.constData()) != 0)
        std::abort();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    ::unlink(target.constData());
    return ms;
}

QByteArray queuedBytes()
{
    QDir dir(setup->send);
    QByteArray bytes;
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        dir.remove(name);
    }
    return bytes;
}

void BM_Queue(benchmark::State& state, const QString& first)
{
    const QString text = body(state.range(0), first);
    setup->beginMessage(text);
    double ignored = 0;
    clickAndWait(*setup->main->Frame6, &ignored);
    const QByteArray bytes = queuedBytes();
    if (bytes.isEmpty()) {
        state.SkipWithError("nothing was queued");
        return;
    }
    std::vector<double> click, ui, floor, clickRatio, uiRatio;
    for (auto _ : state) {
        state.PauseTiming();
        setup->beginMessage(text);
        const double floorMs = writeFlushRename(bytes);
        double wholeMs = 0;
        const double uiMs = clickAndWait(*setup->main->Frame6, &wholeMs);
        if (setup->takeQueued() == 0)
            state.SkipWithError("nothing was queued");
        state.ResumeTiming();
        state.SetIterationTime(wholeMs / 1000);
        click.push_back(wholeMs);
        ui.push_back(uiMs);
        floor.push_back(floorMs);
        clickRatio.push_back(wholeMs / floorMs);
        uiRatio.push_back(uiMs / floorMs);
    }
    state.counters["click_ms"] = median(click);
    state.counters["ui_ms"] = median(ui);
    state.counters["floor_ms"] = median(floor);
    state.counters["click_ratio"] = median(clickRatio);
    state.counters["ui_ratio"] = median(uiRatio);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK_CAPTURE(BM_Queue, ascii, QString())
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Arg(50 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Queue, emoji, QString::fromUtf8("\U0001F600"))
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);

int main(int argc, char** argv)
{
    // As the program does.
    platform::keepLargeBuffers();
    TimedApplication app(argc, argv);
    application = &app;
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
