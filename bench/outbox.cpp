// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The outbox with 1,000 and 10,000 queued files: from the menu command until every file is in
// the list, next to a bare QTreeWidget filled on the window's thread from the same file heads
// and shown (the floor), in the same run; floor and outbox alternate. The figures are medians:
//   ratio          the outbox's list whole against the floor's
//   open_block_ms  the longest the window's thread was kept from its event loop while opening
//   open_ms        the menu command until the list is whole
//   floor_ms       the floor
//   idle_block_ms  the longest turn of the event loop in 2.5 s of the window standing open
//                  (the poll included), one file coming and one going meanwhile
//
//   QT_QPA_PLATFORM=offscreen bench_outbox

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "message/QueuedMessage.h"
#include "message/frmOutbox.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::PaintWatch;
using benchsupport::settle;

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

QByteArray queuedFile(int n)
{
    return "P\r\nDL" + QByteArray::number(n % 10) + "ABC\r\nDB0XYZ.#BAY.DEU.EU\r\nMessage " +
           QByteArray::number(n) + ":HTM\r\nG" + QByteArray::number(1000000 + n) +
           "\r\n\r\n<HTML><BODY>" + QByteArray(1500, 'x') + "</BODY></HTML>\r\n";
}

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("program"));
    QString host = root.filePath(QStringLiteral("host"));
    QString send = host + QStringLiteral("/Mail/SEND");
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;
    int files = 0;

    Setup()
    {
        QDir().mkpath(send);
        write(program + QStringLiteral("/Ornaquil.ini"),
              "[PATH]\r\nZENDREL=" + host.toUtf8() + "\r\n");
        forms = std::make_unique<Forms>(program);
        main = &forms->frmOrnaquil();
        main->show();
        while (!main->windowHandle() || !main->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        settle();
    }

    void setFiles(int n)
    {
        for (int i = files; i < n; ++i)
            write(send + QStringLiteral("/G%1.txt").arg(1000000 + i), queuedFile(i));
        for (int i = n; i < files; ++i)
            QFile::remove(send + QStringLiteral("/G%1.txt").arg(1000000 + i));
        files = n;
    }

    // Runs the event loop until `done` or 30 s; the longest turn goes into *block.
    template <typename Done> void runUntil(Done done, double* block)
    {
        QElapsedTimer all, turn;
        all.start();
        while (!done() && all.elapsed() < 30000) {
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            *block = std::max(*block, double(turn.nsecsElapsed()) / 1e6);
        }
    }

    // The menu command until the list is whole; ms.
    double open(double* block, double* idleBlock = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer turn;
        turn.start();
        main->command(QStringLiteral("mnuOutbox"))->trigger();
        frmOutbox& box = forms->frmOutbox();
        *block = double(turn.nsecsElapsed()) / 1e6;
        runUntil([&] { return box.lstOutbox->topLevelItemCount() == files && box.isVisible(); },
                 block);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (idleBlock) {
            // Standing open: the poll comes, a file comes and one goes.
            QElapsedTimer open;
            open.start();
            write(send + QStringLiteral("/G0999999.txt"), queuedFile(7));
            runUntil([&] { return open.elapsed() > 1200; }, idleBlock);
            QFile::remove(send + QStringLiteral("/G0999999.txt"));
            runUntil([&] { return open.elapsed() > 2500; }, idleBlock);
        }
        box.cmdClose_Click();
        settle();
        return ms;
    }

    double openFloor()
    {
        QElapsedTimer timer;
        timer.start();
        auto tree = std::make_unique<QTreeWidget>();
        tree->setColumnCount(8);
        tree->setUniformRowHeights(true);
        tree->setRootIsDecorated(false);
        tree->resize(840, 320);
        QList<QTreeWidgetItem*> items;
        const QFileInfoList infos = QDir(send).entryInfoList(QDir::Files, QDir::Unsorted);
        for (const QFileInfo& info : infos) {
            QFile f(info.filePath());
            auto* item = new QTreeWidgetItem;
            item->setText(0, info.fileName());
            if (f.open(QIODevice::ReadOnly)) {
                if (const auto head = QueuedMessage::readHead(f.read(QueuedMessage::kHeadBytes))) {
                    item->setText(1, head->header.type);
                    item->setText(2, head->header.to);
                    item->setText(3, head->header.at);
                    item->setText(4, head->header.title);
                }
            }
            item->setText(5, QString::number(info.size()));
            items.append(item);
        }
        tree->addTopLevelItems(items);
        PaintWatch watch;
        tree->installEventFilter(&watch);
        tree->show();
        while (!watch.painted || !tree->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        tree.reset();
        settle();
        return ms;
    }
};

Setup* setup = nullptr;

void BM_Outbox(benchmark::State& state)
{
    setup->setFiles(int(state.range(0)));
    std::vector<double> ratios, ours, floors, blocks, idle;
    double ignored = 0;
    setup->open(&ignored); // the files in the system's cache for both
    for (auto _ : state) {
        const double floor = setup->openFloor();
        double block = 0, idleBlock = 0;
        const double box = setup->open(&block, &idleBlock);
        floors.push_back(floor);
        ours.push_back(box);
        ratios.push_back(box / floor);
        blocks.push_back(block);
        idle.push_back(idleBlock);
    }
    state.counters["ratio"] = median(ratios);
    state.counters["open_ms"] = median(ours);
    state.counters["floor_ms"] = median(floors);
    state.counters["open_block_ms"] = median(blocks);
    state.counters["idle_block_ms"] = median(idle);
    state.SetLabel(std::to_string(state.range(0)) + " files");
}

BENCHMARK(BM_Outbox)->Arg(1000)->Arg(10000)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithFixture<QApplication>(argc, argv, setup);
}
