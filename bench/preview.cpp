// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Preview (Ctrl+P) of a 10 MB and a 50 MB message through the main window: from the command
// until the page is written and handed to the desktop, the longest the window's thread is kept
// from its event loop (the command itself, or one turn of the loop), and the whole time.
// And the send icon's click with the same messages: the longest block from the click until the
// message is checked, queued and the window has heard. And Options, "Check message": the
// longest block until its answer is shown. Medians over the runs.
//
//   QT_QPA_PLATFORM=offscreen bench_preview

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "message/DraftKeeper.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

constexpr qsizetype oneMegabyte = 1024 * 1024;

using benchsupport::write;

// Never blocks, draws real random numbers (a fixed one would draw a taken message number).
class BenchServices : public platform::FakeServices
{
public:
    double random() override { return QRandomGenerator::global()->generateDouble(); }
};

struct Setup
{
    struct Installed
    {
        BenchServices fake;
        Installed() { platform::setServices(&fake); }
        ~Installed() { platform::setServices(nullptr); }
    } services;
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("program"));
    QString host = root.filePath(QStringLiteral("host"));
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;
    qsizetype bodySize = 0;

    Setup()
    {
        QDir().mkpath(host + QStringLiteral("/Mail/SEND"));
        QDir().mkpath(host + QStringLiteral("/Temp"));
        write(host + QStringLiteral("/Address.txt"), "DL1ABC Hans\r\n");
        write(program + QStringLiteral("/Ornaquil.ini"),
              "[PATH]\r\nZENDREL=" + host.toUtf8() + "\r\n");
        write(program + QStringLiteral("/header.txt"), "<B>To:</B> <to><BR>\r\n<HR>\r\n");
        forms = std::make_unique<Forms>(program);
        main = &forms->frmOrnaquil();
        main->show();
        beginMessage();
    }

    void beginMessage()
    {
        main->mnuSendMessage_Click();
        frmWritemessage& dialog = forms->frmWritemessage();
        for (int i = 0; i < 20; ++i) // the address book may be read on a worker thread
            settle();
        dialog.txtCall->setText(QStringLiteral("DL1ABC"));
        dialog.txtTitle->setText(QStringLiteral("Benchmark"));
        dialog.cmdOK->click();
        settle();
    }

    void setBody(qsizetype size)
    {
        if (size == bodySize)
            return;
        bodySize = size;
        main->Frame5->txtSendMessage->setText(benchsupport::messageText(size, {"<BR>\r\n", 4711}));
        settle();
    }
};

Setup* setup = nullptr;

void BM_Preview(benchmark::State& state)
{
    setup->setBody(state.range(0) * oneMegabyte);
    platform::FakeServices& fake = setup->services.fake;
    std::vector<double> longest, whole;
    for (auto _ : state) {
        const qsizetype opened = fake.opened.size();
        QElapsedTimer all;
        all.start();
        QElapsedTimer turn;
        turn.start();
        setup->main->mnuPreview_Click();
        double block = double(turn.nsecsElapsed()) / 1e6;
        while (fake.opened.size() == opened && fake.messageBoxes.isEmpty() &&
               all.elapsed() < 60000) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            block = std::max(block, double(turn.nsecsElapsed()) / 1e6);
        }
        whole.push_back(double(all.nsecsElapsed()) / 1e6);
        longest.push_back(block);
        if (!fake.messageBoxes.isEmpty())
            state.SkipWithError("the page was not written");
    }
    state.counters["longest_block_ms"] = median(longest);
    state.counters["until_opened_ms"] = median(whole);
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}

// Options, "Check message": the longest block from the command until its answer is shown.
void BM_CheckMessage(benchmark::State& state)
{
    setup->setBody(state.range(0) * oneMegabyte);
    platform::FakeServices& fake = setup->services.fake;
    std::vector<double> longest, whole;
    for (auto _ : state) {
        const qsizetype said = fake.messageBoxes.size();
        QElapsedTimer all;
        all.start();
        QElapsedTimer turn;
        turn.start();
        setup->main->mnuCheckMessage_Click();
        double block = double(turn.nsecsElapsed()) / 1e6;
        while (fake.messageBoxes.size() == said && all.elapsed() < 60000) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            block = std::max(block, double(turn.nsecsElapsed()) / 1e6);
        }
        whole.push_back(double(all.nsecsElapsed()) / 1e6);
        longest.push_back(block);
    }
    fake.messageBoxes.clear();
    state.counters["longest_block_ms"] = median(longest);
    state.counters["until_said_ms"] = median(whole);
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}

void BM_SendClick(benchmark::State& state)
{
    const qsizetype size = state.range(0) * oneMegabyte;
    const QString text = benchsupport::messageText(size, {"<BR>\r\n", 4711});
    std::vector<double> longest;
    for (auto _ : state) {
        state.PauseTiming();
        setup->beginMessage();
        setup->main->Frame5->txtSendMessage->setText(text);
        // A message written, then sent: what the typing's pause brings (the meter's count, the
        // draft) is over before the click, and is not the click's.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < DraftKeeper::pauseMs + 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.ResumeTiming();
        QElapsedTimer all;
        all.start();
        QElapsedTimer turn;
        turn.start();
        setup->main->Frame6->Image1_Click();
        double block = double(turn.nsecsElapsed()) / 1e6;
        while (setup->main->Frame6->isQueueing() && all.elapsed() < 60000) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            block = std::max(block, double(turn.nsecsElapsed()) / 1e6);
        }
        longest.push_back(block);
        if (!setup->services.fake.messageBoxes.isEmpty()) {
            state.SkipWithError(qPrintable(setup->services.fake.messageBoxes.constLast()));
            break;
        }
    }
    setup->bodySize = 0;
    state.counters["longest_block_ms"] = median(longest);
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}

BENCHMARK(BM_Preview)->Arg(10)->Arg(50)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckMessage)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendClick)->Arg(10)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithFixture<QApplication>(argc, argv, setup);
}
