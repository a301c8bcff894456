// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small helper program of ours, started for one piece of untrusted work (decoding a file
// format whose decoder can't be bounded from inside) and talked to over its standard input and
// output. It is spawned, not forked: its start costs the same however much memory the program
// holds. It limits itself as it starts (limitThisProcess); on Windows it runs in a job object
// that carries the limits of its --cpu and --memory arguments and ends it when we end. The wall
// clock is watched here, and the helper is killed once its time is up.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

namespace platform {

// The helper program `name` beside the running executable (for the test and benchmark programs
// of a build: in the build's bin folder beside theirs). Empty when there is none.
QString helperProgram(const QString& name);

class HelperProcess
{
public:
    // Starts `program` with `arguments`; its errors go nowhere. The whole exchange must be over
    // within `wallMs`.
    HelperProcess(const QString& program, const QStringList& arguments, int wallMs);
    ~HelperProcess(); // kills the helper if it still runs
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Each false when the helper failed, ended or ran out of time; the helper is killed then.
    bool write(const char* data, qint64 size);
    bool read(char* data, qint64 size);
    // Closes its input and waits for it to end; true when it ended well (exit code 0).
    bool finish();

private:
    void kill();
    int remainingMs() const;
    template <class Step> bool transfer(int fd, short events, qint64 size, qint64 piece, Step step);
    long long m_pid = -1;
#ifdef Q_OS_WIN
    // Read and write `size` bytes through `pipe` within the time left.
    bool move(void* pipe, char* data, qint64 size, bool writing);
    void* m_job = nullptr; // holds the helper's limits and ends it with us
    void* m_process = nullptr;
    void* m_inPipe = nullptr;
    void* m_outPipe = nullptr;
#else
    int m_in = -1;  // the helper's standard input
    int m_out = -1; // its standard output
#endif
    int m_wallMs;
    QElapsedTimer m_clock;
};

} // namespace platform
