// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program with a window and a menu bar: the yardstick for the peak
// memory of the started program. Measure both the same way, e.g.
//   QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/time -v bench_minimal_widgets
//   QT_QPA_PLATFORM=offscreen timeout 2 /usr/bin/time -v ornaquil
// and compare "Maximum resident set size".

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.resize(647, 469);
    window.show();
    return QApplication::exec();
}
