// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Listing folders of 2,000, 20,000 and 200,000 files with the media browser's pattern.
//
//   QT_QPA_PLATFORM=offscreen bench_filelist --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
//
// BM_Floor: the least any sorted list costs: a readdir walk that decodes the names, tests the
// extension and sorts on lower-case keys. BM_ReadFolder: the list's own reading of a folder.
// BM_QDirEntryList: QDir::entryList with the same pattern, filter and order.
// BM_ShownInList: the browser's list, shown at its design size, moved to the folder from a
// folder of one file, until the names are listed and painted; its longest UI-thread block is
// the longest the user-interface thread was kept busy in one go (the move itself, or one
// round of the event loop), over every round, and the median over the moves of each move's
// longest block.
// Medians of the repetitions, and their ratios to the floor, are printed at the end.

#include "BenchSupport.h"
#include "controls/FileListBox.h"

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
#include <sys/stat.h>
#include <vector>

namespace {

const QString pattern = QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid");
const int sizes[] = {2000, 20000, 200000};
std::map<int, QString> folders;
std::map<int, qsizetype> matching;
std::map<int, double> longestBlock;
// Each folder move's own longest block: its median is less swayed by a busy machine.
std::map<int, std::vector<double>> moveBlocks;
QString oneFile;
FileListBox* list = nullptr;

void makeFolder(const QString& path, int count)
{
    QDir().mkpath(path);
    const char* extensions[] = {"jpg", "GIF", "bmp", "wav", "MID", "ico", "wmf", "txt", "htm"};
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Picture %1 ä.%2")
                                 .arg(i * 7919 % count, 6, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extensions[i % 9]));
        QFile file(QDir(path).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
    }
}

QStringList floorListing(const QString& folder)
{
    static const QStringList extensions = {".bmp", ".ico", ".wmf", ".gif", ".jpg", ".wav", ".mid"};
    std::vector<std::pair<QString, QString>> entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.' || e->d_type != DT_REG)
            continue;
        const QString name = QFile::decodeName(e->d_name);
        for (const QString& ext : extensions) {
            if (name.endsWith(ext, Qt::CaseInsensitive)) {
                entries.emplace_back(name.toLower(), name);
                break;
            }
        }
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (auto& entry : entries)
        names.append(std::move(entry.second));
    return names;
}

QStringList ourListing(const QString& folder)
{
    return FileListBox::readFolder(folder, pattern);
}

QStringList listWithQDir(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters(pattern.split(u';'));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

void BM_Listing(benchmark::State& state, QStringList (*listing)(const QString&))
{
    const int size = int(state.range(0));
    for (auto _ : state) {
        const QStringList names = listing(folders[size]);
        if (names.size() != matching[size])
            state.SkipWithError("wrong number of names");
        benchmark::DoNotOptimize(names.constData());
    }
}

void BM_ShownInList(benchmark::State& state)
{
    const int size = int(state.range(0));
    double longest = 0;
    for (auto _ : state) {
        double thisMove = 0;
        state.PauseTiming();
        list->setPath(oneFile);
        while (list->model()->rowCount() != 1)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        list->setPath(folders[size]);
        thisMove = double(clock.nsecsElapsed()) / 1e6;
        // Until listed, and then one more round for the paint.
        bool painted = false;
        while (!painted) {
            painted = list->model()->rowCount() == matching[size];
            clock.restart();
            QCoreApplication::processEvents();
            thisMove = std::max(thisMove, double(clock.nsecsElapsed()) / 1e6);
        }
        longest = std::max(longest, thisMove);
        moveBlocks[size].push_back(thisMove);
    }
    longestBlock[size] = std::max(longestBlock[size], longest);
}

void args(benchmark::internal::Benchmark* b)
{
    for (int size : sizes)
        b->Arg(size);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK_CAPTURE(BM_Listing, Floor, floorListing)->Apply(args);
BENCHMARK_CAPTURE(BM_Listing, ReadFolder, ourListing)->Apply(args);
BENCHMARK_CAPTURE(BM_Listing, QDirEntryList, listWithQDir)->Apply(args);
BENCHMARK(BM_ShownInList)->Apply(args);

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                median[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && !median.count(name)) {
                single[name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> single;
    double get(const std::string& name) const
    {
        const auto m = median.find(name);
        if (m != median.end())
            return m->second;
        const auto s = single.find(name);
        return s != single.end() ? s->second : 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    for (int size : sizes) {
        folders[size] = root.filePath(QStringLiteral("f%1").arg(size));
        makeFolder(folders[size], size);
        matching[size] = listWithQDir(folders[size]).size();
    }
    oneFile = root.filePath(QStringLiteral("one"));
    makeFolder(oneFile, 1);

    FileListBox box;
    box.setPattern(pattern);
    box.resize(105, 193); // the browser's list at the design size
    box.show();
    list = &box;

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nmedians, and ratios to the floor in this run\n");
    for (int size : sizes) {
        const std::string n = std::to_string(size);
        const double floor = reporter.get("BM_Listing/Floor/" + n + "/real_time");
        for (const char* what :
             {"BM_Listing/ReadFolder/", "BM_Listing/QDirEntryList/", "BM_ShownInList/"}) {
            const std::string name = what + n + "/real_time";
            const double t = reporter.get(name);
            if (t > 0 && floor > 0)
                std::printf("%-40s %9.1f ms  floor %8.1f ms  ratio %.2f\n", name.c_str(), t, floor,
                            t / floor);
        }
        if (longestBlock.count(size))
            std::printf("%-40s longest UI-thread block %.1f ms, median of the moves' longest "
                        "%.1f ms\n",
                        ("BM_ShownInList/" + n).c_str(), longestBlock[size],
                        benchsupport::median(moveBlocks[size]));
    }
    benchmark::Shutdown();
    return 0;
}
