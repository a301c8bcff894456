// Queueing a message with a 1 MB and a 10 MB body through the send icon (the header template
// filled, the file built, written, flushed to the disk and renamed into Mail/SEND, the windows
// updated), against writing, flushing and renaming the same bytes directly, in the same run.
//
//   QT_QPA_PLATFORM=offscreen bench_queue --benchmark_repetitions=5

#include "FakeServices.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/ClickLabel.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "message/SendFrame.h"
#include "message/frmWritemessage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Never blocks, draws real random numbers.
class BenchServices : public platform::FakeServices
{
public:
    double random() override { return QRandomGenerator::global()->generateDouble(); }
};

QString body(qsizetype bytes)
{
    const QString line = QStringLiteral(
        "The quick brown fox <B>jumps</B> over the lazy dog near the digipeater DB0XYZ.<BR>\r\n");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    text.truncate(bytes);
    return text;
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

struct Setup
{
    BenchServices services;
    QTemporaryDir root;
    QString program;
    QString host;
    QString send;
    std::unique_ptr<Forms> forms;
    frmOrnaquil* main = nullptr;

    Setup()
    {
        platform::setServices(&services);
        program = root.filePath(QStringLiteral("program"));
        host = root.filePath(QStringLiteral("host"));
        send = host + QStringLiteral("/Mail/SEND");
        QDir().mkpath(send);
        write(host + QStringLiteral("/Address.txt"),
              "DL1ABC Hans Mueller              DB0XYZ.#BAY.DEU.EU\r\n");
        write(program + QStringLiteral("/Ornaquil.ini"),
              "[PATH]\r\nZENDREL=" + host.toUtf8() + "\r\n");
        write(program + QStringLiteral("/header.txt"),
              "<FONT FACE=\"Arial\" SIZE=2>\r\n<B>To:</B> <to> &nbsp; <B>Type:</B> <type><BR>\r\n"
              "<B>From:</B> <from><BR>\r\n<B>Subject:</B> <subject>\r\n</FONT>\r\n<HR>\r\n");
        forms = std::make_unique<Forms>(program);
        main = &forms->frmOrnaquil();
    }
    ~Setup()
    {
        forms.reset();
        platform::setServices(nullptr);
    }

    void beginMessage(const QString& text)
    {
        main->mnuSendMessage_Click();
        frmWritemessage& dialog = forms->frmWritemessage();
        dialog.txtCall->setText(QStringLiteral("DL1ABC"));
        dialog.txtTitle->setText(QStringLiteral("Benchmark"));
        dialog.cmdOK->click();
        main->Frame5->txtSendMessage->setText(text);
        main->Frame6->Image1->setEnabled(true);
    }

    // Removes what landed in the outgoing folder; returns its size.
    qint64 takeQueued()
    {
        qint64 size = 0;
        QDir dir(send);
        for (const QString& name : dir.entryList(QDir::Files)) {
            size += QFileInfo(dir.filePath(name)).size();
            dir.remove(name);
        }
        return size;
    }
};

Setup* setup = nullptr;

void BM_QueueMessage(benchmark::State& state)
{
    const QString text = body(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setup->beginMessage(text);
        state.ResumeTiming();
        setup->main->Frame6->Image1_Click();
        state.PauseTiming();
        bytes = setup->takeQueued();
        if (bytes == 0)
            state.SkipWithError("nothing was queued");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_WriteFlushRename(benchmark::State& state)
{
    // The bytes the icon writes for the same body, written the plain way.
    setup->beginMessage(body(state.range(0)));
    setup->main->Frame6->Image1_Click();
    QDir dir(setup->send);
    QByteArray bytes;
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        dir.remove(name);
    }
    const QByteArray work = QFile::encodeName(setup->program + QStringLiteral("/Message.txt"));
    const QByteArray target = QFile::encodeName(setup->send + QStringLiteral("/G1234567.txt"));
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

} // namespace

BENCHMARK(BM_QueueMessage)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WriteFlushRename)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    setup = &s;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
