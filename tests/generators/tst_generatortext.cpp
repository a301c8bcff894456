// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestRegistry.h"
#include "generators/MarqueeText.h"
#include "generators/Mixer.h"
#include "generators/TableText.h"

#include <QTest>

// Lets a whole Fields struct travel through a test data column, which stores its values as
// QVariant. The macro has to stand outside the namespaces and before the first addColumn or QFETCH
// of the type.
Q_DECLARE_METATYPE(TableText::Fields)

namespace {

// Base for the table rows, which copy it and change only what they are about. The two centring
// flags are not set here; the "defaults" row expects no CENTER tag from them.
TableText::Fields tableDefaults()
{
    TableText::Fields f;
    f.tableBgcolor = QStringLiteral("#FF0000");
    f.cellpadding = QStringLiteral("5");
    f.cellspacing = QStringLiteral("5");
    f.border = QStringLiteral("5");
    f.width = QStringLiteral("100");
    f.cellBgcolor = QStringLiteral("#FFFFFF");
    f.fontColor = QStringLiteral("#000000");
    f.fontSize = QStringLiteral("4");
    // The trailing CR LF belongs to the text and must appear in the markup just before the closing
    // TD.
    f.cellText = QStringLiteral("Your text or image here\r\n");
    return f;
}

} // namespace

class TestGeneratorText : public QObject
{
    Q_OBJECT
private slots:
    void mixColor_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("white") << 255 << 255 << 255 << "#FFFFFF";
        // 10 and 5 have one hex digit and need a leading zero (0A, 05), while 171 = 10 * 16 + 11
        // gives AB.
        QTest::newRow("single digits padded, upper case") << 10 << 171 << 5 << "#0AAB05";
        // 15 is the last value with one hex digit and 16 the first with two, so a padding limit
        // that is off by one fails here.
        QTest::newRow("padding ends at 16") << 15 << 16 << 255 << "#0F10FF";
        QTest::newRow("picker start") << 162 << 162 << 162 << "#A2A2A2";
        // Three different channels catch a swap: blue first would give #030201.
        QTest::newRow("order red green blue") << 1 << 2 << 3 << "#010203";
    }
    void mixColor()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, expected);
        // The columns are int but MixColor is called with 16-bit channels. The rows stay within 0
        // to 255, so the narrowing loses nothing.
        const qint16 r = qint16(red), g = qint16(green), b = qint16(blue);
        QCOMPARE(Mixer::MixColor(r, g, b), expected);
        // The same channels must also give the matching QColor, so that the swatch and the written
        // text agree.
        QCOMPARE(Mixer::screenColor(red, green, blue), QColor(red, green, blue));
    }

    void tableText_data()
    {
        QTest::addColumn<TableText::Fields>("fields");
        QTest::addColumn<QString>("expected");

        const TableText::Fields d = tableDefaults();
        QTest::newRow("defaults") << d
                                  << "<TABLE BGCOLOR=\"#FF0000\" CELLPADDING=\"5\" "
                                     "CELLSPACING=\"5\" BORDER=\"5\" WIDTH=100%>"
                                     "<TR><TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000000\" "
                                     "SIZE=\"4\">Your text or image here\r\n"
                                     "</TD> </TR></TABLE>";

        TableText::Fields centred = d;
        // With both flags set, one CENTER goes before TABLE and the other between FONT and the
        // text, each with a space in front.
        centred.centerTable = true;
        centred.centerText = true;
        QTest::newRow("both centred") << centred
                                      << " <CENTER><TABLE BGCOLOR=\"#FF0000\" CELLPADDING=\"5\" "
                                         "CELLSPACING=\"5\" BORDER=\"5\" WIDTH=100%>"
                                         "<TR><TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000000\" "
                                         "SIZE=\"4\"> <CENTER>Your text or image here\r\n"
                                         "</TD> </TR></TABLE>";

        TableText::Fields odd = d;
        // An emptied field still writes its attribute, as BORDER="".
        odd.border.clear();
        // The width is neither trimmed nor parsed. Only a percent sign is added, which gives
        // WIDTH= 5 0%.
        odd.width = QStringLiteral(" 5 0");
        odd.cellpadding = QStringLiteral("a\"b");
        odd.cellText = QStringLiteral("one\r\ntwo");
        odd.centerText = true;
        QTest::newRow("values as typed, empty border")
            << odd
            << "<TABLE BGCOLOR=\"#FF0000\" CELLPADDING=\"a\"b\" CELLSPACING=\"5\" BORDER=\"\" "
               "WIDTH= 5 0%>"
               "<TR><TD BGCOLOR=\"#FFFFFF\"><FONT COLOR=\"#000000\" SIZE=\"4\"> <CENTER>one\r\ntwo"
               "</TD> </TR></TABLE>";
    }
    void tableText()
    {
        QFETCH(TableText::Fields, fields);
        QFETCH(QString, expected);
        QCOMPARE(TableText::build(fields), expected);
    }

    void marqueeText()
    {
        // foreColor goes to the FONT element around the marquee, not to an attribute of MARQUEE.
        // Width and height are written without quotes and with a percent sign.
        MarqueeText::Fields f;
        f.foreColor = QStringLiteral("#0000FF");
        f.width = QStringLiteral("100");
        f.height = QStringLiteral("5");
        f.align = QStringLiteral("Middle");
        f.hspace = QStringLiteral("0");
        f.vspace = QStringLiteral("0");
        f.bgcolor = QStringLiteral("#EBEBEB");
        f.behavior = QStringLiteral("Scroll");
        f.direction = QStringLiteral("Left");
        f.loop = QStringLiteral("0");
        f.scrollamount = QStringLiteral("2");
        f.scrolldelay = QStringLiteral("75");
        f.text = QStringLiteral("Your text here\r\n");
        QCOMPARE(
            MarqueeText::build(f),
            QStringLiteral("<FONT COLOR=\"#0000FF\"><MARQUEE WIDTH=100% HEIGHT=5% ALIGN=\"Middle\""
                           " HSPACE=\"0\" VSPACE=\"0\" BGCOLOR=\"#EBEBEB\" BEHAVIOR=\"Scroll\""
                           " DIRECTION=\"Left\" LOOP=\"0\" SCROLLAMOUNT=\"2\" SCROLLDELAY=\"75\">"
                           "Your text here\r\n</MARQUEE></FONT>"));

        // Every value lands in its own attribute.
        MarqueeText::Fields marked;
        // Some values above are equal, such as hspace and vspace with "0", so a swap would not
        // show there. Here each field has its own marker.
        marked.foreColor = QStringLiteral("f");
        marked.width = QStringLiteral("w");
        marked.height = QStringLiteral("h");
        marked.align = QStringLiteral("a");
        marked.hspace = QStringLiteral("hs");
        marked.vspace = QStringLiteral("vs");
        marked.bgcolor = QStringLiteral("bg");
        marked.behavior = QStringLiteral("be");
        marked.direction = QStringLiteral("d");
        marked.loop = QStringLiteral("l");
        marked.scrollamount = QStringLiteral("sa");
        marked.scrolldelay = QStringLiteral("sd");
        marked.text = QString();
        QCOMPARE(MarqueeText::build(marked),
                 QStringLiteral(
                     "<FONT COLOR=\"f\"><MARQUEE WIDTH=w% HEIGHT=h% ALIGN=\"a\" HSPACE=\"hs\""
                     " VSPACE=\"vs\" BGCOLOR=\"bg\" BEHAVIOR=\"be\" DIRECTION=\"d\" LOOP=\"l\""
                     " SCROLLAMOUNT=\"sa\" SCROLLDELAY=\"sd\"></MARQUEE></FONT>"));
    }

    // The default replaces the text only on an exact match with the caption. Another case, a
    // trailing space or an empty box counts as the user's own input and stays.
    void settle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("untouched") << "ALIGN"
                                   << "Middle";
        QTest::newRow("lower case kept") << "align"
                                         << "align";
        QTest::newRow("picked") << "Top"
                                << "Top";
        QTest::newRow("typed") << "ALIGN "
                               << "ALIGN ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void settle()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(MarqueeText::settle(text, u"ALIGN", QStringLiteral("Middle")), expected);
    }
};

// The Q_OBJECT class is defined in this source file, so the moc include has to follow it here.
ORNAQUIL_TEST(TestGeneratorText)
#include "tst_generatortext.moc"
