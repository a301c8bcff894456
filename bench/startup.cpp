// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the main window takes from nothing to its first paint, with a full settings file,
// next to an empty QMainWindow with a menu bar shown the same way. Run offscreen:
//   QT_QPA_PLATFORM=offscreen bench_startup
// Two figures come out. The benchmarks repeat the window in one process, so Qt's own start
// (platform plug-in, fonts, style) is paid once and what is left is the window's own cost.
// Then each kind is started in fresh processes, timed from the top of main() to the first
// paint: that is what a user waits for. Both ratios are printed at the end, the fresh starts
// twice: from the top of main(), and for the whole process, from just before the parent starts
// it (so loading the program and its libraries counts too).

#include "BenchSupport.h"
#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClassicLook.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::settle;

using benchsupport::PaintWatch;

void showUntilPainted(QWidget& window)
{
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    while (!watch.painted || !window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.removeEventFilter(&watch);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A program folder with every setting, and a host folder with a few pictures.
struct Installation
{
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("program"));
    QString host = dir.filePath(QStringLiteral("host"));

    Installation()
    {
        for (const char* sub : {"HTMLIB", "Mail/SEND", "Temp", "Bulls"})
            QDir(host).mkpath(QString::fromLatin1(sub));
        QDir().mkpath(program);
        for (int i = 0; i < 12; ++i) {
            QImage image(160, 100, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 30, 200, 220));
            image.save(QDir(host).filePath(QStringLiteral("HTMLIB/picture%1.jpg").arg(i)));
        }
        writeFile(QDir(host).filePath(QStringLiteral("Address.txt")),
                  "DL1ABC Hans Mueller             DB0XYZ.#BAY.DEU.EU            \r\n");
        const QByteArray h = QDir::toNativeSeparators(host).toUtf8();
        writeFile(
            QDir(program).filePath(QStringLiteral("Ornaquil.ini")),
            "[PATH]\r\nZENDREL=" + h + "\r\nHTMLIB=" + h +
                "/HTMLIB\r\n"
                "[PERSONAL]\r\nURL=http://dl1abc.example.net\r\nEMAIL=hans@example.net\r\n"
                "AX25CALL=DL1ABC@DB0XYZ.#BAY.DEU.EU\r\n"
                "[PROGRAM_DONT_CHANGE]\r\nHEIGTH=7035\r\nWIDTH=9705\r\nLEFT=1110\r\nTOP=1005\r\n"
                "EMAIL=ornaquil@example.org\r\n"
                "[PROGRAM]\r\nURL=https://ornaquil.example.org/download\r\n"
                "[EDITOR]\r\nFONTSIZE=9.75\r\nFONTNAME=MS Sans Serif\r\nFORECOLOR=0\r\n"
                "[HTML]\r\nFONTSTYLE_1=Arial\r\nFONTSTYLE_2=Comic Sans MS\r\n"
                "FONTSTYLE_3=Courier\r\nFONTSTYLE_4=Times New Roman\r\nFONTSTYLE_5=Verdana\r\n"
                "[QUOTE]\r\nBG_LEFT=#CECECE\r\nTEXT=QUOTE:\r\n");
    }
};

Installation* installation = nullptr;

void BM_MainWindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto forms = std::make_unique<Forms>(installation->program);
        showUntilPainted(forms->frmOrnaquil());
        state.PauseTiming();
        forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_EmptyMainWindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        window->resize(647, 469);
        showUntilPainted(*window);
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EmptyMainWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual, and remembers each benchmark's time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> realTime;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

void muteWindowHintWarnings()
{
    // The offscreen platform's complaints about window hints would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// The system's monotonic clock, the same in every process.
long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One cold start in this process: prints the milliseconds from the top of main() to the
// window's first paint.
int coldStart(const char* kind, const QElapsedTimer& sinceMain, int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ornaquil"));
    QApplication app(argc, argv);
    platform::ScopedFakeServices services;
    if (std::strcmp(kind, "empty") == 0) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        window.resize(647, 469);
        showUntilPainted(window);
        std::printf("%.3f %lld\n", double(sinceMain.nsecsElapsed()) / 1e6, steadyNs());
        return 0;
    }
    // Set up as the program's main() does it, so the same fonts are looked up.
    QApplication::setQuitOnLastWindowClosed(false);
    classiclook::installDesignFont();
    // The temporary installation is scaffolding, not start-up: its time is taken off.
    QElapsedTimer setUp;
    setUp.start();
    Installation here;
    const qint64 scaffolding = setUp.nsecsElapsed();
    Forms forms(here.program);
    showUntilPainted(forms.frmOrnaquil());
    std::printf("%.3f %lld\n", double(sinceMain.nsecsElapsed() - scaffolding) / 1e6,
                steadyNs() - scaffolding);
    return 0;
}

struct ColdFigures
{
    double oursMain = 0, emptyMain = 0;   // from the top of main()
    double oursWhole = 0, emptyWhole = 0; // from before the process is started
};

// Starts this program once per run and kind, alternating, and returns the median times.
ColdFigures coldStarts(int runs)
{
    std::map<std::string, std::vector<double>> sinceMain, whole;
    for (int i = 0; i < runs; ++i) {
        for (const char* kind : {"ours", "empty"}) {
            QProcess child;
            const long long started = steadyNs();
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--cold=") + QString::fromLatin1(kind)});
            if (!child.waitForFinished(30000))
                continue;
            const QStringList figures =
                QString::fromLatin1(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            bool okMain = false;
            bool okWhole = false;
            const double ms = figures.value(0).toDouble(&okMain);
            const long long painted = figures.value(1).trimmed().toLongLong(&okWhole);
            if (okMain)
                sinceMain[kind].push_back(ms);
            if (okWhole)
                whole[kind].push_back(double(painted - started) / 1e6);
        }
    }
    return {median(sinceMain["ours"]), median(sinceMain["empty"]), median(whole["ours"]),
            median(whole["empty"])};
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc == 2 && std::strncmp(argv[1], "--cold=", 7) == 0) {
        muteWindowHintWarnings();
        return coldStart(argv[1] + 7, sinceMain, argc, argv);
    }
    muteWindowHintWarnings();
    QApplication app(argc, argv);
    platform::ScopedFakeServices services;
    classiclook::installDesignFont();
    Installation here;
    installation = &here;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.realTime["BM_MainWindowFirstPaint/real_time"];
    const double empty = reporter.realTime["BM_EmptyMainWindowFirstPaint/real_time"];
    if (ours > 0 && empty > 0)
        std::printf("repeated in one process: main window %.2f ms, empty QMainWindow %.2f ms, "
                    "ratio %.2f\n",
                    ours, empty, ours / empty);
    const ColdFigures cold = coldStarts(15);
    if (cold.oursMain > 0 && cold.emptyMain > 0)
        std::printf("fresh process, main() to first paint (median of 15): main window %.1f ms, "
                    "empty QMainWindow %.1f ms, ratio %.2f\n",
                    cold.oursMain, cold.emptyMain, cold.oursMain / cold.emptyMain);
    if (cold.oursWhole > 0 && cold.emptyWhole > 0)
        std::printf("fresh process, whole, started to first paint (median of 15): main window "
                    "%.1f ms, empty QMainWindow %.1f ms, ratio %.2f\n",
                    cold.oursWhole, cold.emptyWhole, cold.oursWhole / cold.emptyWhole);
    benchmark::Shutdown();
    return 0;
}
