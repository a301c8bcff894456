#pragma once
// The tags inserted in two halves: the opening text on one use, the closing text on the next.
// A label-button of the font frame and an item of the Tags menu each keep their own state, in
// what the user sees: the label's red background, the item's "End " caption.

#include <QLatin1String>

class ClickLabel;
class MessageText;
class QAction;

namespace tagtoggles {

struct ToggleTag
{
    QLatin1String caption; // the Tags menu item's caption while the tag is closed, '&' before
                           // its access key
    QLatin1String open;
    QLatin1String close;
};

inline constexpr ToggleTag bold{QLatin1String("&Bold"), QLatin1String("<B>"),
                                QLatin1String("</B>")};
inline constexpr ToggleTag center{QLatin1String("&Center"), QLatin1String("<CENTER>"),
                                  QLatin1String("</CENTER>")};
inline constexpr ToggleTag hardReturn{QLatin1String("&Hard Return"),
                                      QLatin1String("<HR WIDTH=\"100%\" COLOR=\"#000000\">"),
                                      QLatin1String("</HR>")};
inline constexpr ToggleTag italic{QLatin1String("&Italic"), QLatin1String("<I>"),
                                  QLatin1String("</I>")};
inline constexpr ToggleTag list{QLatin1String("&List"), QLatin1String("<LI>"),
                                QLatin1String("</LI>")};
inline constexpr ToggleTag paragraph{QLatin1String("&Paragraph"), QLatin1String("<P>"),
                                     QLatin1String("</P>")};
inline constexpr ToggleTag subscript{QLatin1String("&Subscript"), QLatin1String("<SUB>"),
                                     QLatin1String("</SUB>")};
inline constexpr ToggleTag superscript{QLatin1String("Supe&rscript"), QLatin1String("<SUP>"),
                                       QLatin1String("</SUP>")};
inline constexpr ToggleTag underline{QLatin1String("&Underline"), QLatin1String("<U>"),
                                     QLatin1String("</U>")};

// A label-button is open exactly while its background is pure red; its tooltip says what the
// next click does. The caption never changes. Guarded.
void toggleLabel(MessageText& message, ClickLabel* label, const ToggleTag& tag);
// A Tags menu item is open exactly while its caption is "End " and its closed caption. Guarded.
void toggleItem(MessageText& message, QAction* item, const ToggleTag& tag);

} // namespace tagtoggles
