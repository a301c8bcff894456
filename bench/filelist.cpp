// Showing a folder of 20,000 files in the browser's file list, next to QDir::entryList with
// the same pattern, filter and order on the same folder.
//   QT_QPA_PLATFORM=offscreen bench_filelist
// Two such folders are made at start in a temporary folder; each round shows the other one, so
// every round is a real change of folder (the list is laid out and painted, and its folder
// watch moves). Medians of the repetitions, and of rounds that run the two in turn, are
// printed at the end with their ratios.

#include "controls/FileListBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const QString pattern = QStringLiteral("*.bmp;*.ico;*.wmf;*.gif;*.jpg;*.wav;*.mid");
constexpr int fileCount = 20000;
QString folders[2];
FileListBox* list = nullptr;
int turn = 0;

void makeFolder(const QString& path)
{
    QDir().mkpath(path);
    const char* extensions[] = {"jpg", "GIF", "bmp", "wav", "MID", "ico", "wmf", "txt", "htm"};
    for (int i = 0; i < fileCount; ++i) {
        const QString name = QStringLiteral("picture %1.%2")
                                 .arg(i * 7919 % fileCount, 5, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(extensions[i % 9]));
        QFile file(QDir(path).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot make %s", qPrintable(file.fileName()));
    }
}

bool showInList()
{
    const bool ok = list->setPath(folders[turn++ % 2]);
    QCoreApplication::processEvents(); // layout and paint
    benchmark::DoNotOptimize(list->fileNames().size());
    return ok && !list->fileNames().isEmpty();
}

bool listWithQDir()
{
    QDir dir(folders[turn++ % 2]);
    dir.setNameFilters(pattern.split(u';'));
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList();
    benchmark::DoNotOptimize(names.size());
    return !names.isEmpty();
}

void BM_FileListBox(benchmark::State& state)
{
    for (auto _ : state) {
        if (!showInList())
            state.SkipWithError("listing failed");
    }
}

void BM_QDirEntryList(benchmark::State& state)
{
    for (auto _ : state) {
        if (!listWithQDir())
            state.SkipWithError("listing failed");
    }
}

BENCHMARK(BM_FileListBox)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_QDirEntryList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred)
                median[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void interleaved(int rounds)
{
    std::vector<double> ours;
    std::vector<double> dir;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        showInList();
        ours.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        listWithQDir();
        dir.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("interleaved, median of %d rounds: file list %.1f ms, QDir::entryList %.1f ms, "
                "ratio %.2f\n",
                rounds, median(ours), median(dir), median(ours) / median(dir));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    folders[0] = QDir(root.path()).filePath(QStringLiteral("one"));
    folders[1] = QDir(root.path()).filePath(QStringLiteral("two"));
    makeFolder(folders[0]);
    makeFolder(folders[1]);

    FileListBox box;
    box.setPattern(pattern);
    box.resize(105, 193); // the browser's list at the design size
    box.show();
    list = &box;
    std::printf("two folders of %d files; %lld of them match the pattern\n", fileCount,
                (long long)(box.setPath(folders[0]), box.fileNames().size()));

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.median["BM_FileListBox"];
    const double dir = reporter.median["BM_QDirEntryList"];
    if (ours > 0 && dir > 0)
        std::printf("median: file list %.1f ms, QDir::entryList %.1f ms, ratio %.2f\n", ours, dir,
                    ours / dir);
    interleaved(15);
    benchmark::Shutdown();
    return 0;
}
