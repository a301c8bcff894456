// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tags inserted in two halves: the opening text on one use, the closing text on the next.
// A label-button of the font frame and an item of the Tags menu each keep their own state, in
// what the user sees: the label's red background, the item's "End " caption.

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

class ClickLabel;
class MessageText;
class QAction;

namespace tagtoggles {

struct ToggleTag
{
    const char* caption; // the Tags menu item's closed caption, untranslated, '&' before
                         // its access key
    QLatin1String open;
    QLatin1String close;
};

inline constexpr ToggleTag bold{QT_TRANSLATE_NOOP("tagtoggles", "&Bold"), QLatin1String("<B>"),
                                QLatin1String("</B>")};
inline constexpr ToggleTag center{QT_TRANSLATE_NOOP("tagtoggles", "&Center"),
                                  QLatin1String("<CENTER>"), QLatin1String("</CENTER>")};
inline constexpr ToggleTag hardReturn{QT_TRANSLATE_NOOP("tagtoggles", "&Hard Return"),
                                      QLatin1String("<HR WIDTH=\"100%\" COLOR=\"#000000\">"),
                                      QLatin1String("</HR>")};
inline constexpr ToggleTag italic{QT_TRANSLATE_NOOP("tagtoggles", "&Italic"), QLatin1String("<I>"),
                                  QLatin1String("</I>")};
inline constexpr ToggleTag list{QT_TRANSLATE_NOOP("tagtoggles", "&List"), QLatin1String("<LI>"),
                                QLatin1String("</LI>")};
inline constexpr ToggleTag paragraph{QT_TRANSLATE_NOOP("tagtoggles", "&Paragraph"),
                                     QLatin1String("<P>"), QLatin1String("</P>")};
inline constexpr ToggleTag subscript{QT_TRANSLATE_NOOP("tagtoggles", "&Subscript"),
                                     QLatin1String("<SUB>"), QLatin1String("</SUB>")};
inline constexpr ToggleTag superscript{QT_TRANSLATE_NOOP("tagtoggles", "Supe&rscript"),
                                       QLatin1String("<SUP>"), QLatin1String("</SUP>")};
inline constexpr ToggleTag underline{QT_TRANSLATE_NOOP("tagtoggles", "&Underline"),
                                     QLatin1String("<U>"), QLatin1String("</U>")};

// The Tags menu item's caption while the tag is closed, in the user's language.
QString caption(const ToggleTag& tag);

// A label-button is open exactly while its background is pure red; its tooltip says what the
// next click does. The caption never changes. Guarded.
void toggleLabel(MessageText& message, ClickLabel* label, const ToggleTag& tag);
// A Tags menu item is open exactly while its caption is the closed one after "End". Guarded.
void toggleItem(MessageText& message, QAction* item, const ToggleTag& tag);

} // namespace tagtoggles
