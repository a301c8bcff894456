// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the windows are designed with: the classic small sans-serif face and blue captions.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace classiclook {

// The design's face, and faces of about its width for where it is missing: its usual fallback is
// a good deal wider, and captions must stay inside their labels.
QString designFaceName();
QStringList designSubstitutes();

// The face the windows are drawn with here: the design face where it is installed, else the
// first substitute that is. Found once; handing Qt the face itself spares every new size and
// style of the windows' fonts a search through substitutes and fallbacks, which is most of
// the cost of a window's first paint.
const QString& designFace();

// The design face at the given size, for the windows' own captions and controls.
QFont designFont(double points, bool bold = false, bool italic = false, bool underline = false);

// The design face under its own name, for a font the user's settings keep by name (the
// editor's): the substitutes of installDesignFont() draw it where it is missing.
QFont namedDesignFont(double points);

// The classic desktop's colours, whole: dark text on the grey button face and on white
// boxes. The windows set it for themselves, so fixed colours drawn on them (blue captions,
// grey and red label-buttons, the blue rule) keep their contrast under any desktop theme.
QPalette palette();

// The palette with blue text for labels and buttons.
QPalette blueText(const QPalette& base);

// The design face is rare outside Windows: fonts that name it are drawn with a substitute of
// about its width. Call once, before any window.
void installDesignFont();

} // namespace classiclook
