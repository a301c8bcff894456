// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/FaceItems.h"

#include <QAction>

namespace faceitems {

namespace {

QString menuText(QString name)
{
    return name.replace(u'&', QStringLiteral("&&"));
}

} // namespace

void setCaption(QAction* item, const QString& name)
{
    item->setData(name);
    item->setText(menuText(name));
}

QString caption(const QAction* item)
{
    // The stored name counts only while the text still shows it; anyone who set the text
    // another way since then has the last word.
    const QVariant stored = item->data();
    if (stored.typeId() == QMetaType::QString && item->text() == menuText(stored.toString()))
        return stored.toString();
    return item->text();
}

} // namespace faceitems
