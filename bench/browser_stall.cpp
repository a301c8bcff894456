// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest time the window's thread is busy at once while the user clicks through a folder
// of 20 large photographs (6000 x 4000 JPEG) and 20 metafiles, one after the other as soon as
// the thumbnail of the one before is shown. A timer beats every millisecond on that thread; the
// longest gap between two beats, less the millisecond, is the longest stall, whether the
// click's handler or anything it leaves to later caused it. Printed: the longest and the median
// gap, and the whole round's time.
//
//   QT_QPA_PLATFORM=offscreen bench_browser_stall

#include "BenchSupport.h"
#include "FakeServices.h"
#include "PictureFiles.h"
#include "app/Forms.h"
#include "app/frmOrnaquil.h"
#include "controls/DirListBox.h"
#include "controls/FileListBox.h"
#include "media/MediaBrowser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Waits, in the event loop, until the browser shows what was clicked last.
template <class Browser> void waitShown(Browser& browser)
{
    if constexpr (requires { browser.isLoadingPicture(); }) {
        if (browser.isLoadingPicture()) {
            QEventLoop loop;
            QObject::connect(&browser, &Browser::pictureShown, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::ScopedFakeServices services;
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString folder = root.filePath(QStringLiteral("host/HTMLIB"));
    QDir().mkpath(program);
    QDir().mkpath(folder);
    benchsupport::writePhoto(folder + QStringLiteral("/photo00.jpg"));
    for (int i = 1; i < 20; ++i)
        QFile::copy(folder + QStringLiteral("/photo00.jpg"),
                    folder + QStringLiteral("/photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 20; ++i) {
        QFile f(folder + QStringLiteral("/drawing%1.wmf").arg(i, 2, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) ||
            !f.write(picturefiles::make(QStringLiteral("wmf"), QSize(800 + i, 600), Qt::blue)))
            return 1;
    }

    Forms forms(program);
    frmOrnaquil& window = forms.frmOrnaquil();
    window.show();
    MediaBrowser& browser = *window.media;
    browser.Dir1->setPath(folder);
    const QStringList names = browser.File1->fileNames();

    std::vector<double> stretches;
    QElapsedTimer sinceBeat;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (sinceBeat.isValid())
            stretches.push_back(std::max(0.0, double(sinceBeat.nsecsElapsed()) / 1e6 - 1.0));
        sinceBeat.start();
    });
    beat.start();

    QElapsedTimer round;
    round.start();
    for (int row = 0; row < names.size(); ++row) {
        // The click comes from the event loop, as a user's does.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            browser.File1->selectionModel()->setCurrentIndex(browser.File1->model()->index(row, 0),
                                                             QItemSelectionModel::ClearAndSelect);
            loop.quit();
        });
        loop.exec();
        waitShown(browser);
    }
    const double roundMs = double(round.nsecsElapsed()) / 1e6;
    beat.stop();

    std::vector<double> sorted = stretches;
    std::sort(sorted.begin(), sorted.end());
    std::printf("files %lld  beats %zu  longest_stall_ms %.2f  median_ms %.3f  round_ms %.1f\n",
                static_cast<long long>(names.size()), sorted.size(),
                sorted.empty() ? 0.0 : sorted.back(),
                sorted.empty() ? 0.0 : sorted[sorted.size() / 2], roundMs);
    return 0;
}
