// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser's thumbnail costs for JPEG files made to be expensive: tiny files that declare
// huge progressive pictures or a thousand scans, next to a real 24-megapixel progressive
// photograph. Each picture runs once per repetition; run one at a time under /usr/bin/time -v
// to see its peak memory, for example with
//   --benchmark_filter='BM_Thumbnail/progressive_30000x30000x3$'
// The photograph is made in a temporary folder when its benchmark runs; to leave that out of
// the peak memory, make it once with --make-photo FILE and pass it as ORNAQUIL_BENCH_PHOTO=FILE.

#include "BenchSupport.h"
#include "PictureFiles.h"
#include "media/PictureLoader.h"
#include "media/Thumbnail.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

QSize thumbnailFit(const QSize& size)
{
    return media::decodeSize(size, media::thumbnailSize(size), 1.0);
}

// Smooth light with grain, like a photograph, written as a progressive JPEG.
void runThumbnail(benchmark::State& state, const QByteArray& bytes, bool shouldShow)
{
    for (auto _ : state) {
        const auto picture = media::decodePicture(bytes, thumbnailFit);
        benchmark::DoNotOptimize(picture);
        state.counters["shown"] = picture ? 1 : 0;
        if (shouldShow && !picture)
            state.SkipWithError("the photograph was not shown");
    }
    state.counters["file_bytes"] = double(bytes.size());
}

void registerCrafted(const char* name, QSize size, int components, int scans, bool progressive)
{
    const QByteArray bytes = picturefiles::jpegDeclaring(size, components, scans, progressive);
    benchmark::RegisterBenchmark(
        (std::string("BM_Thumbnail/") + name).c_str(),
        [bytes](benchmark::State& state) { runThumbnail(state, bytes, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

void BM_Photo(benchmark::State& state)
{
    QByteArray bytes;
    QTemporaryDir folder;
    QString path = qEnvironmentVariable("ORNAQUIL_BENCH_PHOTO");
    if (path.isEmpty()) {
        path = folder.filePath(QStringLiteral("photo.jpg"));
        if (!benchsupport::writePhoto(path, true)) {
            state.SkipWithError("cannot write the photograph");
            return;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the photograph");
        return;
    }
    bytes = file.readAll();
    runThumbnail(state, bytes, true);
}

} // namespace

BENCHMARK(BM_Photo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--make-photo") == 0)
        return benchsupport::writePhoto(QString::fromLocal8Bit(argv[2]), true) ? 0 : 1;

    registerCrafted("progressive_30000x30000x3", QSize(30000, 30000), 3, 1, true);
    registerCrafted("progressive_30000x30000x4", QSize(30000, 30000), 4, 1, true);
    registerCrafted("progressive_46000x46000x3", QSize(46000, 46000), 3, 1, true);
    registerCrafted("progressive_20000x20000x1_1000_scans", QSize(20000, 20000), 1, 1000, true);
    registerCrafted("progressive_6000x4000x3_1000_scans", QSize(6000, 4000), 3, 1000, true);
    registerCrafted("baseline_46000x46000x3", QSize(46000, 46000), 3, 1, false);
    registerCrafted("baseline_65500x65500x4", QSize(65500, 65500), 4, 1, false);
    // The costliest that are still shown: near each bound.
    registerCrafted("progressive_11500x11500x1_29_scans", QSize(11500, 11500), 1, 29, true);
    registerCrafted("progressive_4000x4000x3_80_scans", QSize(4000, 4000), 3, 80, true);
    registerCrafted("baseline_25000x25000x3", QSize(25000, 25000), 3, 1, false);
    registerCrafted("baseline_45000x45000x1", QSize(45000, 45000), 1, 1, false);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
