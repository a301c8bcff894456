// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ClassicLook.h"

#include <QFontDatabase>

namespace classiclook {

QString designFaceName()
{
    return QStringLiteral("MS Sans Serif");
}

QStringList designSubstitutes()
{
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
}

// The static is set on the first call and kept for the life of the process, so fonts installed
// later aren't noticed. The first call needs the application object, because QFontDatabase relies
// on it.
const QString& designFace()
{
    static const QString face = [] {
        // The design face is tried first, then the substitutes in their listed order: with only
        // Arial and Liberation Sans installed, the result is Liberation Sans.
        for (const QString& candidate : QStringList{designFaceName()} + designSubstitutes()) {
            if (QFontDatabase::hasFamily(candidate))
                return candidate;
        }
        return designFaceName(); // Qt's own fallback then draws it
    }();
    return face;
}

QFont designFont(double points, bool bold, bool italic, bool underline)
{
    QFont font(designFace());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Unlike designFont(), this keeps the design name even where the face is missing, so family()
// never turns into a substitute's name.
QFont namedDesignFont(double points)
{
    QFont font(designFaceName());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QPalette palette()
{
    const QColor face(212, 208, 200);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    // The arguments are window text, window, light, dark, mid, text and base, in that order.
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
    // setColor() without a group writes the active, inactive and disabled groups alike, so the
    // disabled colours must come after the general ones or be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, grey);
    return p;
}

// Works on a copy. The blue goes into all three groups, disabled included; the Text role used in
// entry boxes stays as in base.
QPalette blueText(const QPalette& base)
{
    QPalette p = base;
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    return p;
}

void installDesignFont()
{
    QFont::insertSubstitutions(designFaceName(), designSubstitutes());
}

} // namespace classiclook
