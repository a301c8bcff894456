// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the windows are designed with: the classic small sans-serif face and blue captions.

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace classiclook {

// The design's face, and faces of about its width for where it is missing: its usual fallback is
// a good deal wider, and captions must stay inside their labels.
inline QString designFaceName()
{
    return QStringLiteral("MS Sans Serif");
}
inline QStringList designSubstitutes()
{
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
}

// The face the windows are drawn with here: the design face where it is installed, else the
// first substitute that is. Found once; handing Qt the face itself spares every new size and
// style of the windows' fonts a search through substitutes and fallbacks, which is most of
// the cost of a window's first paint.
inline const QString& designFace()
{
    static const QString face = [] {
        for (const QString& candidate : QStringList{designFaceName()} + designSubstitutes()) {
            if (QFontDatabase::hasFamily(candidate))
                return candidate;
        }
        return designFaceName(); // Qt's own fallback then draws it
    }();
    return face;
}

// The design face at the given size, for the windows' own captions and controls.
inline QFont designFont(double points, bool bold = false, bool italic = false,
                        bool underline = false)
{
    QFont font(designFace());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// The design face under its own name, for a font the user's settings keep by name (the
// editor's): the substitutes of installDesignFont() draw it where it is missing.
inline QFont namedDesignFont(double points)
{
    QFont font(designFaceName());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

// The classic desktop's colours, whole: dark text on the grey button face and on white
// boxes. The windows set it for themselves, so fixed colours drawn on them (blue captions,
// grey and red label-buttons, the blue rule) keep their contrast under any desktop theme.
inline QPalette palette()
{
    const QColor face(212, 208, 200);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    QPalette p(black, face, white, grey, QColor(160, 160, 160), black, white);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, white);
    p.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    p.setColor(QPalette::Midlight, QColor(227, 225, 221));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    p.setColor(QPalette::Highlight, QColor(10, 36, 106));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, grey);
    return p;
}

// The palette with blue text for labels and buttons.
inline QPalette blueText(const QPalette& base)
{
    QPalette p = base;
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    return p;
}

// The design face is rare outside Windows: fonts that name it are drawn with a substitute of
// about its width. Call once, before any window.
inline void installDesignFont()
{
    QFont::insertSubstitutions(designFaceName(), designSubstitutes());
}

} // namespace classiclook
