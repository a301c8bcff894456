// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The classic desktop colours the windows are designed with.

#include <QColor>

namespace systemcolors {

// Inactive window border: the closed state of the label-buttons.
inline QColor inactiveBorder()
{
    return QColor(212, 208, 200);
}
// Menu background.
inline QColor menu()
{
    return QColor(212, 208, 200);
}
// Application workspace: the mixer swatches before the first mix.
inline QColor appWorkspace()
{
    return QColor(128, 128, 128);
}
inline QColor windowText()
{
    return QColor(0, 0, 0);
}
inline QColor lightGrey()
{
    return QColor(192, 192, 192);
}
// "Pure red": an open toggle.
inline QColor openToggle()
{
    return QColor(255, 0, 0);
}

} // namespace systemcolors
