// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening the header dialog (the menu command to the dialog's first paint, its address book
// filled) with an address book of 5,000 and 50,000 entries, next to a bare QListWidget with
// uniform item sizes filled with the same lines and shown the same way (the floor), in the
// same run. Floor and dialog alternate, each opening timed on its own; the figures are medians:
//   ratio           the dialog's opening against the floor's
//   first_ms        the first opening after the file changed (read and sort included): until
//                   the list is filled
//   first_block_ms  the longest the window's thread was kept from its event loop meanwhile
//
//   QT_QPA_PLATFORM=offscreen bench_headerdialog

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "message/frmWritemessage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

using benchsupport::PaintWatch;

using benchsupport::write;

// Lines as a host's address book has them: callsign, name, hierarchical address, in no order.
QByteArray addressBook(int entries)
{
    static const char* const names[] = {"Hans Mueller", "peter smith",  "Anna Jansen", "Luc Dubois",
                                        "maria rossi",  "Jan de Vries", "Eva Novak",   "Olaf Berg"};
    QByteArray book;
    std::uint32_t seed = 4711;
    for (int i = 0; i < entries; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const QByteArray call = (i % 3 ? "DL" : "pa") + QByteArray::number(seed % 10) +
                                QByteArray(1, char('A' + (seed >> 8) % 26)) +
                                QByteArray(1, char('A' + (seed >> 13) % 26)) +
                                QByteArray(1, char('A' + (seed >> 18) % 26));
        book += call.leftJustified(7, ' ') +
                QByteArray(names[(seed >> 4) % 8]).leftJustified(26, ' ') + "DB0" +
                QByteArray::number(seed % 997) + ".#BAY.DEU.EU\r\n";
    }
    return book;
}

struct Setup
{
    platform::ScopedFakeServices services;
    QTemporaryDir root;
    QString program = root.filePath(QStringLiteral("program"));
    QString host = root.filePath(QStringLiteral("host"));
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;
    int entries = 0;
    QStringList lines; // the book as the dialog lists it

    Setup()
    {
        QDir().mkpath(host + QStringLiteral("/Mail/SEND"));
        write(program + QStringLiteral("/Ornaquil.ini"),
              "[PATH]\r\nZENDREL=" + host.toUtf8() + "\r\n");
        setEntries(5000);
        forms = std::make_unique<Forms>(program);
        main = &forms->frmOrnaquil();
        main->show();
        while (!main->windowHandle() || !main->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        settle();
    }

    void setEntries(int n)
    {
        if (n == entries)
            return;
        entries = n;
        rewrite();
        lines = QString::fromLatin1(addressBook(n)).split(QStringLiteral("\r\n"));
        lines.removeLast();
        std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }

    // The same book written again: the next opening must read it.
    void rewrite() { write(host + QStringLiteral("/Address.txt"), addressBook(entries)); }

    // The menu command to the first paint; returns ms. `block` gets the longest turn of the
    // event loop until the list is filled.
    double open(double* untilFilled = nullptr, double* block = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        main->mnuSendMessage_Click();
        frmWritemessage& dialog = forms->frmWritemessage();
        PaintWatch watch;
        dialog.installEventFilter(&watch);
        double longest = double(timer.nsecsElapsed()) / 1e6;
        QElapsedTimer turn;
        while (!watch.painted || !dialog.windowHandle()->isExposed()) {
            turn.start();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
        }
        const double painted = double(timer.nsecsElapsed()) / 1e6;
        while (dialog.liAddress->count() < entries && timer.elapsed() < 30000) {
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
        }
        if (untilFilled)
            *untilFilled = double(timer.nsecsElapsed()) / 1e6;
        if (block)
            *block = longest;
        dialog.removeEventFilter(&watch);
        dialog.cmdCancel->click();
        settle();
        return painted;
    }

    double openFloor()
    {
        QElapsedTimer timer;
        timer.start();
        auto list = std::make_unique<QListWidget>();
        list->setUniformItemSizes(true);
        list->resize(345, 132);
        list->addItems(lines);
        PaintWatch watch;
        list->installEventFilter(&watch);
        list->show();
        while (!watch.painted || !list->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        list.reset();
        settle();
        return ms;
    }
};

Setup* setup = nullptr;

void BM_HeaderDialog(benchmark::State& state)
{
    setup->setEntries(int(state.range(0)));
    std::vector<double> ratios, ours, floors, first, firstBlock;
    setup->open(); // the book read once
    for (auto _ : state) {
        const double floor = setup->openFloor();
        const double dialog = setup->open();
        floors.push_back(floor);
        ours.push_back(dialog);
        ratios.push_back(dialog / floor);
        state.PauseTiming();
        setup->rewrite();
        double filled = 0, block = 0;
        setup->open(&filled, &block);
        first.push_back(filled);
        firstBlock.push_back(block);
        state.ResumeTiming();
    }
    state.counters["ratio"] = median(ratios);
    state.counters["dialog_ms"] = median(ours);
    state.counters["floor_ms"] = median(floors);
    state.counters["first_ms"] = median(first);
    state.counters["first_block_ms"] = median(firstBlock);
    state.SetLabel(std::to_string(state.range(0)) + " entries");
}

BENCHMARK(BM_HeaderDialog)->Arg(5000)->Arg(50000)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runWithFixture<QApplication>(argc, argv, setup);
}
