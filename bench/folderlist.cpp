// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a large folder in the folder list, as the user does: the list is shown at the
// media browser's design size and moved into the folder from a small one, until every
// subfolder is listed and painted.
//
//   QT_QPA_PLATFORM=offscreen bench_folderlist --benchmark_repetitions=5
//
// Two folders: 200,000 files beside 100 subfolders (a picture folder), and 20,000 subfolders.
// BM_Floor: a readdir walk that keeps the folders and sorts them on lower-case keys.
// BM_ShownInList: the whole move, until listed and painted. Its longest UI-thread block, the
// longest the user-interface thread was kept busy in one go (the move itself, or one round of
// the event loop) over every round, is printed at the end.

#include "controls/DirListBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Folder
{
    int files;
    int subfolders;
};
const Folder kinds[] = {{200000, 100}, {0, 20000}};
std::map<int, QString> folders;
std::map<int, int> rows; // the ancestors, the folder itself and its subfolders
std::map<int, double> longestBlock;
QString small;
DirListBox* list = nullptr;

void makeFolder(const QString& path, const Folder& kind)
{
    QDir().mkpath(path);
    for (int i = 0; i < kind.files; ++i) {
        QFile file(
            QDir(path).filePath(QStringLiteral("Picture %1.jpg").arg(i, 6, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
    }
    for (int i = 0; i < kind.subfolders; ++i)
        QDir(path).mkdir(
            QStringLiteral("Album %1 ä").arg(i * 7919 % kind.subfolders, 6, 10, QLatin1Char('0')));
}

int ancestors(const QString& path)
{
    int n = 1;
    for (QDir dir(path); !dir.isRoot() && dir.cdUp();)
        ++n;
    return n;
}

void BM_Floor(benchmark::State& state)
{
    const int kind = int(state.range(0));
    for (auto _ : state) {
        std::vector<std::pair<QString, QString>> entries;
        DIR* dir = ::opendir(QFile::encodeName(folders[kind]).constData());
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.' || e->d_type != DT_DIR)
                continue;
            const QString name = QFile::decodeName(e->d_name);
            entries.emplace_back(name.toLower(), name);
        }
        ::closedir(dir);
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(entries.data());
    }
}

void BM_ShownInList(benchmark::State& state)
{
    const int kind = int(state.range(0));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list->setPath(small);
        while (list->count() != ancestors(small))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        list->setPath(folders[kind]);
        longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
        // Until listed, and then one more round for the paint.
        bool painted = false;
        while (!painted) {
            painted = list->count() == rows[kind];
            clock.restart();
            QCoreApplication::processEvents();
            longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
        }
    }
    longestBlock[kind] = std::max(longestBlock[kind], longest);
}

void args(benchmark::internal::Benchmark* b)
{
    for (int kind = 0; kind < int(std::size(kinds)); ++kind)
        b->Arg(kind);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Floor)->Apply(args);
BENCHMARK(BM_ShownInList)->Apply(args);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    for (int kind = 0; kind < int(std::size(kinds)); ++kind) {
        folders[kind] = root.filePath(QStringLiteral("f%1").arg(kind));
        makeFolder(folders[kind], kinds[kind]);
        rows[kind] = ancestors(folders[kind]) + kinds[kind].subfolders;
    }
    small = root.filePath(QStringLiteral("small"));
    QDir().mkpath(small);

    DirListBox box;
    box.resize(121, 121); // the browser's list at the design size
    box.show();
    list = &box;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (int kind = 0; kind < int(std::size(kinds)); ++kind)
        std::printf("%d files, %d subfolders: longest UI-thread block %.1f ms\n", kinds[kind].files,
                    kinds[kind].subfolders, longestBlock[kind]);
    benchmark::Shutdown();
    return 0;
}
