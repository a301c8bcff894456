// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's thumbnail of a 24-megapixel photograph (6000 x 4000 JPEG), next to a full
// decode of the same file and to libvips' vipsthumbnail making the same size from it.
//   QT_QPA_PLATFORM=offscreen bench_thumbnail
// The photograph is made at start in a temporary folder. Medians of the repetitions and the
// two ratios are printed at the end, then the same from rounds that run the three in turn.
// vipsthumbnail (Debian libvips-tools) runs as a program of its own, so its figure includes
// starting it and writing its result; when it isn't installed its benchmark is skipped.

#include "media/Thumbnail.h"
#include "BenchSupport.h"
#include "media/PictureLoader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

QString photo;
QString outputFolder;

// Smooth light with grain, like a photograph; pure noise would make an unusually large file.
QSize thumbnailFit(const QSize& size)
{
    return media::decodeSize(size, media::thumbnailSize(size), 1.0);
}

bool fullDecode()
{
    QImageReader reader(photo);
    const QImage image = reader.read();
    benchmark::DoNotOptimize(image.constBits());
    return !image.isNull();
}

bool thumbnail()
{
    const auto picture = media::loadPicture(photo, thumbnailFit);
    if (picture)
        benchmark::DoNotOptimize(picture->image.constBits());
    return bool(picture);
}

QString vipsProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
}

bool vipsthumbnail()
{
    const QSize size = thumbnailFit(QSize(6000, 4000));
    QProcess vips;
    vips.start(vipsProgram(),
               {photo, QStringLiteral("-s"),
                QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QStringLiteral("-o"),
                QDir(outputFolder).filePath(QStringLiteral("vips.jpg"))});
    return vips.waitForFinished(60000) && vips.exitStatus() == QProcess::NormalExit &&
           vips.exitCode() == 0;
}

void BM_FullDecode(benchmark::State& state)
{
    for (auto _ : state) {
        if (!fullDecode())
            state.SkipWithError("decode failed");
    }
}

void BM_Thumbnail(benchmark::State& state)
{
    for (auto _ : state) {
        if (!thumbnail())
            state.SkipWithError("thumbnail failed");
    }
}

void BM_Vipsthumbnail(benchmark::State& state)
{
    if (vipsProgram().isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed");
        return;
    }
    for (auto _ : state) {
        if (!vipsthumbnail())
            state.SkipWithError("vipsthumbnail failed");
    }
}

double millisecondsOf(bool (*work)())
{
    QElapsedTimer clock;
    clock.start();
    if (!work())
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// The three in turn, round after round, so that a busy machine slows them alike.
void interleaved(int rounds)
{
    std::vector<double> full;
    std::vector<double> thumb;
    std::vector<double> vips;
    const bool withVips = !vipsProgram().isEmpty();
    for (int i = 0; i < rounds; ++i) {
        full.push_back(millisecondsOf(fullDecode));
        thumb.push_back(millisecondsOf(thumbnail));
        if (withVips)
            vips.push_back(millisecondsOf(vipsthumbnail));
    }
    std::printf("interleaved, median of %d rounds: thumbnail %.1f ms, full decode %.1f ms, "
                "ratio %.3f\n",
                rounds, median(thumb), median(full), median(thumb) / median(full));
    if (withVips)
        std::printf("interleaved, median of %d rounds: thumbnail %.1f ms, vipsthumbnail %.1f ms, "
                    "ratio %.3f\n",
                    rounds, median(thumb), median(vips), median(thumb) / median(vips));
}

BENCHMARK(BM_FullDecode)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Thumbnail)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Vipsthumbnail)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Prints as usual, and keeps each benchmark's median for the ratios.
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    photo = QDir(folder.path()).filePath(QStringLiteral("photo.jpg"));
    outputFolder = folder.path();
    if (!benchsupport::writePhoto(photo))
        qFatal("cannot write %s", qPrintable(photo));
    std::printf("photograph: 6000 x 4000, %.1f MB; thumbnail decoded at %d x %d\n",
                double(QFileInfo(photo).size()) / 1e6, thumbnailFit(QSize(6000, 4000)).width(),
                thumbnailFit(QSize(6000, 4000)).height());

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double full = reporter.median["BM_FullDecode"];
    const double thumb = reporter.median["BM_Thumbnail"];
    const double vips = reporter.median["BM_Vipsthumbnail"];
    if (full > 0 && thumb > 0)
        std::printf("median: thumbnail %.1f ms, full decode %.1f ms, ratio %.3f\n", thumb, full,
                    thumb / full);
    if (vips > 0 && thumb > 0)
        std::printf("median: thumbnail %.1f ms, vipsthumbnail %.1f ms, ratio %.3f\n", thumb, vips,
                    thumb / vips);
    interleaved(15);
    benchmark::Shutdown();
    return 0;
}
