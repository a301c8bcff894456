// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Encoding a message body for the queued file.
//
//   bench_encode --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//
// BM_EncodeOpenedBy: a 10 MB body (CR LF lines) opened by a character the code page holds (é)
// or lacks (→, written as a reference); the rest is the same.
// BM_EditorTextToBytes: the editor's raw text (paragraph separators) to the file's bytes, in
// one pass, and as a CR LF copy that is then encoded; against BM_WriteFsyncRename, which
// writes the same bytes to a file, flushes them to the disk and renames the file.
// Medians of the repetitions and their ratios are printed at the end.

#include "controls/EditorBox.h"
#include "platform/AnsiCodec.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const QString line = QStringLiteral(
    "The quick brown fox <B>jumps</B> over the lazy dog near the digipeater DB0XYZ.<BR>");

// About `bytes` characters of lines, each ended by `brk`, opened by `first`.
QString body(qsizetype bytes, const QString& brk, const QString& first = QString())
{
    QString text;
    text.reserve(bytes + line.size() + 2);
    text += first;
    while (text.size() < bytes)
        text += line + brk;
    text.truncate(bytes);
    return text;
}

QByteArray oneStep(const QString& raw)
{
    return platform::ansi::encodeHtmlCrLf(raw);
}

QByteArray twoSteps(const QString& raw)
{
    return platform::ansi::encodeHtml(EditorBox::fromWidget(raw));
}

const QString para(QChar::ParagraphSeparator);

void BM_EncodeOpenedBy(benchmark::State& state, const char* first)
{
    const QString text = body(10 << 20, QStringLiteral("\r\n"), QString::fromUtf8(first));
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = platform::ansi::encodeHtml(text);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK_CAPTURE(BM_EncodeOpenedBy, eacute, "\u00E9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeOpenedBy, arrow, "\u2192")->Unit(benchmark::kMillisecond);

void BM_EditorTextToBytes(benchmark::State& state, QByteArray (*encode)(const QString&),
                          const char* first)
{
    const QString raw = body(state.range(0), para, QString::fromUtf8(first));
    for (auto _ : state) {
        const QByteArray bytes = encode(raw);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

QTemporaryDir* folder = nullptr;

void BM_WriteFsyncRename(benchmark::State& state)
{
    const QByteArray bytes = oneStep(body(state.range(0), para));
    const QByteArray work = QFile::encodeName(folder->filePath(QStringLiteral("Message.txt")));
    const QByteArray target = QFile::encodeName(folder->filePath(QStringLiteral("G1234567.txt")));
    for (auto _ : state) {
        QFile f(QFile::decodeName(work));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() ||
            !f.flush() || ::fsync(f.handle()) != 0)
            state.SkipWithError("write failed");
        f.close();
        if (std::rename(work.constData(), target.constData()) != 0)
            state.SkipWithError("rename failed");
        state.PauseTiming();
        ::unlink(target.constData());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Arg(50 << 20)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_EditorTextToBytes, onePass, oneStep, "")->Apply(sizes);
BENCHMARK_CAPTURE(BM_EditorTextToBytes, crlfCopyThenEncode, twoSteps, "")->Apply(sizes);
BENCHMARK_CAPTURE(BM_EditorTextToBytes, onePassOpenedByArrow, oneStep, "\u2192")
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditorTextToBytes, crlfCopyThenEncodeOpenedByArrow, twoSteps, "\u2192")
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFsyncRename)->Apply(sizes)->UseRealTime();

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
            // The median when there are repetitions, the one run otherwise.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !median.count(run.run_name.str()))
                single[run.run_name.str()] = run.GetAdjustedRealTime();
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

void ratio(const MedianReporter& r, const std::string& a, const std::string& b)
{
    const double x = r.get(a);
    const double y = r.get(b);
    if (x > 0 && y > 0)
        std::printf("%-58s %9.2f ms / %-40s %9.2f ms = %.2f\n", a.c_str(), x, b.c_str(), y, x / y);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nmedians and ratios\n");
    ratio(reporter, "BM_EncodeOpenedBy/arrow", "BM_EncodeOpenedBy/eacute");
    ratio(reporter, "BM_EditorTextToBytes/onePassOpenedByArrow/10485760",
          "BM_EditorTextToBytes/onePass/10485760");
    ratio(reporter, "BM_EditorTextToBytes/crlfCopyThenEncodeOpenedByArrow/10485760",
          "BM_EditorTextToBytes/crlfCopyThenEncode/10485760");
    for (const char* size : {"102400", "1048576", "10485760", "52428800"}) {
        const std::string floor = std::string("BM_WriteFsyncRename/") + size + "/real_time";
        ratio(reporter, std::string("BM_EditorTextToBytes/onePass/") + size, floor);
        ratio(reporter, std::string("BM_EditorTextToBytes/crlfCopyThenEncode/") + size, floor);
    }
    benchmark::Shutdown();
    return 0;
}
