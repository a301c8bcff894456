// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The HTML check: which faults of a body are said, on which line, and which are not.

#include "TestRegistry.h"
#include "message/HtmlCheck.h"

#include <QTest>

namespace {

// "kind line tag" for each finding: never-closed, never-opened, crossed, unknown, quote.
QStringList summary(const QList<htmlcheck::Finding>& findings)
{
    // The kind of a finding is the index here, so the names must stand in the order of the
    // enumeration's values, and a new kind needs a name added, or the lookup runs past the end.
    static const char* kinds[] = {"never-closed", "never-opened", "crossed", "unknown", "quote"};
    QStringList lines;
    for (const htmlcheck::Finding& f : findings)
        lines
            << QStringLiteral("%1 %2 %3").arg(QLatin1String(kinds[f.kind])).arg(f.line).arg(f.tag);
    return lines;
}

} // namespace

// Expected findings are spelled out as strings, so a row fails on a wrong kind, line, tag or
// order, and also on a finding too many.
class TestHtmlCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, so a build without the checker skips the rows
    // instead of failing them.
    void init()
    {
        if (!htmlcheck::available())
            QSKIP("built without HTML Tidy");
    }

    void findings_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("found");
        // Clean: what the program's own commands write, and what browsers take as it stands.
        QTest::newRow("plain text") << "Hello, world" << QStringList();
        QTest::newRow("closed tags")
            << "<B>bold</B> <I>it</I>\r\n<CENTER>c</CENTER>" << QStringList();
        QTest::newRow("font left open, as the size buttons write it")
            << "<FONT SIZE=3>big\r\n<FONT FACE=\"Arial\">text" << QStringList();
        QTest::newRow("hard return with its end tag")
            << "<HR WIDTH=\"100%\" COLOR=\"#000000\">line</HR>" << QStringList();
        QTest::newRow("paragraphs and list items unclosed") << "<P>a<P>b<LI>c" << QStringList();
        QTest::newRow("a whole table")
            << "<TABLE BORDER=\"1\"><TR><TD BGCOLOR=\"#FF0000\">a</TD><TD>b</TD></TR></TABLE>"
            << QStringList();
        // The end of the table also closes the row and cell left open in it, so neither is a
        // fault.
        QTest::newRow("table cells closed by the table")
            << "<TABLE BORDER=1>\r\n<TR><TD>a\r\n</TABLE>" << QStringList();
        QTest::newRow("media, marquee and entities")
            << "<MARQUEE>x</MARQUEE><EMBED SRC=\"../HTMLWAV/a.wav\" HIDDEN=true><BR>"
               "&nbsp;&amp; <IMG SRC=\"../HTMLIB/a.gif\">"
            << QStringList();
        QTest::newRow("nested bold") << "<B>x<B>y</B></B>" << QStringList();
        // End tags of the page itself pass without an opening tag, unlike those of B and TD in the
        // faults below.
        QTest::newRow("body and page tags typed in") << "text</BODY></HTML>" << QStringList();

        // Faults.
        QTest::newRow("never closed, on the lines they open")
            << "Hi\r\n<B><FONT><TABLE><TD>text\r\nmore"
            << QStringList{"never-closed 2 b", "never-closed 2 table"};
        // The line given is 1, where the table opens, not 3, where the text after it stands.
        QTest::newRow("unclosed table, text after it")
            << "<TABLE><TR><TD>a</TD></TR>\r\n\r\nmore" << QStringList{"never-closed 1 table"};
        QTest::newRow("link left open")
            << "x\r\n\r\n<A HREF=\"http://x\">open link" << QStringList{"never-closed 3 a"};
        QTest::newRow("closed, never opened")
            << "text</B> more\r\n</TD>" << QStringList{"never-opened 1 b", "never-opened 2 td"};
        // One crossing gives one finding, under the outer tag b, and nothing for i.
        QTest::newRow("crossed") << "<B><I>x</B></I>" << QStringList{"crossed 1 b"};
        QTest::newRow("crossed over lines")
            << "<B>a\r\n<I>b\r\n</B>\r\n</I>" << QStringList{"crossed 2 b"};
        // Tags are given in lower case whatever the body used, and the opening and end tag
        // together make one finding.
        QTest::newRow("unknown") << "a\r\n<FOO>y</FOO>" << QStringList{"unknown 2 foo"};
        // Only the quote is to be reported, on the line of its tag, with no further finding for
        // the end tag that follows it.
        QTest::newRow("quote never ends")
            << "line1\r\n<FONT COLOR=\"#FF0000>red</FONT> more\r\ntext"
            << QStringList{"quote 2 font"};
        QTest::newRow("quote never ends in a picture")
            << "one\r\ntwo\r\n<IMG SRC=\"../HTMLIB/a.gif>\r\nmore <B>bold</B>"
            << QStringList{"quote 3 img"};
        QTest::newRow("quote never ends in a link")
            << "line1\r\n<A HREF=\"http://x>link</A>\r\nmore" << QStringList{"quote 2 a"};
        QTest::newRow("editor's own breaks")
            << QString(QStringLiteral("a") + QChar::ParagraphSeparator + QStringLiteral("<U>b"))
            << QStringList{"never-closed 2 u"};
    }
    void findings()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, found);
        QCOMPARE(summary(htmlcheck::check(body)), found);
    }

    void describedWithLineAndTag()
    {
        // The row and cell left open aren't listed, so one entry remains, and the exact comparison
        // also rules out a trailing line break. The tag is shown in capitals here, though the
        // finding itself holds it in lower case.
        const QString text = htmlcheck::listed(htmlcheck::check(u"x\r\n<TABLE><TR><TD>a"));
        QCOMPARE(text, QStringLiteral("Line 2: <TABLE> is opened and never closed"));
    }
};

ORNAQUIL_TEST(TestHtmlCheck)
#include "tst_htmlcheck.moc"
