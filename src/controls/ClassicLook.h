#pragma once
// The look the windows are designed with: the classic small sans-serif face and blue captions.

#include <QColor>
#include <QFont>
#include <QPalette>

namespace classiclook {

// "MS Sans Serif" at the given size; where it is missing, installDesignFont() picks a face of
// about its width.
inline QFont designFont(double points, bool bold = false, bool italic = false,
                        bool underline = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// The palette with blue text for labels and buttons.
inline QPalette blueText(const QPalette& base)
{
    QPalette p = base;
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    return p;
}

// The design face is rare outside Windows and its usual fallback is a good deal wider; a face
// of about its width keeps captions inside their labels. Call once, before any window.
inline void installDesignFont()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
}

} // namespace classiclook
