// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The HTML of the scrolling text the marquee dialog builds: a MARQUEE element inside a
// font-colour tag. Values go in exactly as typed.

#include <QString>
#include <QStringView>

namespace MarqueeText {

struct Fields
{
    QString foreColor;    // txtForecolor
    QString width;        // txtWidth, percent
    QString height;       // txtHeight, percent
    QString align;        // cboAlign
    QString hspace;       // txtHspace
    QString vspace;       // txtVspace
    QString bgcolor;      // txtBgcolor
    QString behavior;     // cboBehavior
    QString direction;    // cboDirection
    QString loop;         // txtLoop
    QString scrollamount; // txtScrollamount
    QString scrolldelay;  // txtScrolldelay
    QString text;         // Text1, CR LF line breaks
};

QString build(const Fields& f);

// A combo box whose text is still exactly its attribute's name had nothing chosen: it gets
// the attribute's default. Any other text, typed or picked, stands.
QString settle(const QString& text, QStringView attributeName, const QString& fallback);

} // namespace MarqueeText
