// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// MessageFile::replaceAll (szReplace) on a 1 MB template holding 100,000 placeholders, against
// QString::replace on the same text in the same run.
//
//   bench_szreplace --benchmark_repetitions=5

#include "BenchSupport.h"
#include "message/MessageFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// 100,000 pieces of ten characters: "<to>" and six more, 1,000,000 characters in all.
QString templateText()
{
    QString text;
    text.reserve(1000000);
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("<to> abc\r\n");
    return text;
}

struct Setup
{
    const QString text = templateText();
    const QString find = QStringLiteral("<to>");
    const QString repl = QStringLiteral("DL1ABC");
};

Setup* setup = nullptr;

void BM_szReplace(benchmark::State& state)
{
    for (auto _ : state) {
        QString result = MessageFile::replaceAll(setup->text, setup->find, setup->repl);
        benchmark::DoNotOptimize(result.data_ptr());
        if (result.size() != 1200000)
            state.SkipWithError("wrong result");
    }
}

void BM_QStringReplace(benchmark::State& state)
{
    for (auto _ : state) {
        // Shares the template's data until replace changes it, so each round starts from the
        // untouched text and the copying counts in the time.
        QString result = setup->text;
        result.replace(setup->find, setup->repl, Qt::CaseSensitive);
        benchmark::DoNotOptimize(result.data_ptr());
        if (result.size() != 1200000)
            state.SkipWithError("wrong result");
    }
}

} // namespace

BENCHMARK(BM_szReplace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QStringReplace)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return benchsupport::runWithFixture<QCoreApplication>(argc, argv, setup);
}
