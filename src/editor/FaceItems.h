// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The face names live in the captions of the five "Font St&yle" items. A menu caption treats
// '&' as an access-key marker, so a name is shown with '&' doubled and kept as read beside
// it; caption() gives back the name, not the escaped text.

#include <QString>

class QAction;

namespace faceitems {

// Shows `name` on the item; a later caption() returns `name` unchanged.
void setCaption(QAction* item, const QString& name);
// The face name the item shows. An item whose text was set directly (not through
// setCaption) gives its text as it stands.
QString caption(const QAction* item);

} // namespace faceitems
