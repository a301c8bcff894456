// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The live preview: what it draws, when it draws again, where it is built and where its pictures
// come from.

#include "TestRegistry.h"

#include "message/HtmlCheck.h"
#include "preview/LivePage.h"
#include "preview/PageDocument.h"
#include "preview/frmLivePreview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// How deep the page's tables go, and the most cells one of them has.
void tableShape(QTextFrame* frame, int depth, int& deepest, int& mostCells)
{
    // Qt counts a table as a frame, so childFrames() brings tables and plain frames alike and the
    // recursion goes through both. The results are raised in place and not reset here, so the
    // caller has to start both at 0.
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            // depth is the number of tables around this frame. A table on the page itself gives 1,
            // and one in a cell of that table gives 2.
            deepest = std::max(deepest, depth + 1);
            // This counts the places of the grid, rows times columns, so 250 rows of 2 cells give
            // 500.
            mostCells = std::max(mostCells, table->rows() * table->columns());
            tableShape(child, depth + 1, deepest, mostCells);
        } else {
            // A frame that is no table adds no level, so depth goes on unchanged.
            tableShape(child, depth, deepest, mostCells);
        }
    }
}

// Parses the body on a thread of its own and waits for it, so a test gets a page made the way the
// window gets one, but in one plain call. The caller owns the page, which by then belongs to the
// application's thread.
std::unique_ptr<PageDocument> parsedOnWorker(const QString& body)
{
    std::unique_ptr<PageDocument> page;
    // The lambda holds page and body by reference, so the thread has to be finished before this
    // function returns; wait() sees to that.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        page = LivePage::parse({QString(), body, QApplication::font().toString(), {}}, {});
        // Qt lets an object be moved only from the thread it belongs to, so the worker has to give
        // the page away itself, as its last step.
        page->moveToThread(QCoreApplication::instance()->thread());
    }));
    worker->start();
    worker->wait();
    // Taken up as the window takes up a page handed to it.
    page->adopt();
    return page;
}

// Puts the given text into the innermost of depth tables with one cell each. A depth of 2 opens
// two tables, writes the text and closes both.
QString nested(int depth, const QString& inside)
{
    return QStringLiteral("<TABLE><TR><TD>").repeated(depth) + inside +
           QStringLiteral("</TD></TR></TABLE>").repeated(depth);
}

} // namespace

// Each slot ending in _data fills a table of rows, and Qt Test runs the slot of the same name once
// for every row. The window tests hand frmLivePreview a function that returns the current text,
// change that text, call refresh() and then wait for isSettled().
class TestLivePreview : public QObject
{
    Q_OBJECT
private slots:
    void boxesForWhatCantBeShown_data()
    {
        // The strings in present must all occur in the HTML and those in absent must not. The
        // search minds case, so each row names the tag in the case its body uses.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("plain") << "<B>Hello</B>" << QStringList{"<B>Hello</B>"}
                               << QStringList{"Scrolling text"};
        QTest::newRow("marquee")
            << R"(<FONT COLOR="#FF0000"><MARQUEE WIDTH=100% BEHAVIOR="scroll">News!</MARQUEE></FONT> after)"
            << QStringList{"Scrolling text:", "News!", " after"} << QStringList{"MARQUEE"};
        QTest::newRow("marquee left open")
            << "<marquee>runs on" << QStringList{"Scrolling text:", "runs on"}
            << QStringList{"marquee"};
        // The box names the file without its folders: ../HTMLWAV/hello.wav becomes hello.wav. One
        // source is in double quotes and one in single quotes, and both have to be read.
        QTest::newRow("sounds")
            << R"(<EMBED SRC="../HTMLWAV/hello.wav" HIDDEN="true"> and <BGSOUND SRC='../HTMLMID/t.mid'>)"
            << QStringList{"Sound:</B></SMALL> hello.wav", "Sound:</B></SMALL> t.mid", " and "}
            << QStringList{"EMBED", "BGSOUND"};
    }
    void boxesForWhatCantBeShown()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // The head is passed apart from the body and has to come out first and unaltered.
        const QString html = LivePage::html(QStringLiteral("<H3>Head</H3>"), body);
        QVERIFY(html.startsWith(QStringLiteral("<H3>Head</H3>")));
        for (const QString& p : present)
            QVERIFY2(html.contains(p), qPrintable(html));
        for (const QString& a : absent)
            QVERIFY2(!html.contains(a), qPrintable(html));
    }

    void followsTheMessage()
    {
        // The window's function reads this variable by reference each time it is called, so a
        // later assignment is what the next drawing sees. It is declared before the window and so
        // outlives it.
        QString body = QStringLiteral("First <B>version</B>");
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.refresh();
        QTRY_COMPARE(w.txtPage->toPlainText(), QStringLiteral("First version"));

        body = QStringLiteral("Second version");
        // Two changes at once stand for typing. The comparison after them runs before any event is
        // handled, so the old page must still be there.
        w.messageChanged();
        w.messageChanged();
        // Nothing is drawn while the typing goes on ...
        QCOMPARE(w.txtPage->toPlainText(), QStringLiteral("First version"));
        // ... and the page follows within the pause.
        QTRY_COMPARE_WITH_TIMEOUT(w.txtPage->toPlainText(), QStringLiteral("Second version"),
                                  frmLivePreview::pauseMs * 5);
    }

    // Below the page, the faults of the HTML with their lines; none, nothing shown.
    void listsTheFaults()
    {
        // The list of faults comes from HTML Tidy, so a build without it has nothing to compare.
        if (!htmlcheck::available())
            QSKIP("built without HTML Tidy");
        QString body = QStringLiteral("Hello\r\n<TABLE><TR><TD>cell");
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.refresh();
        QTRY_VERIFY(w.isSettled());
        // The window is not shown in this test, so isVisible() would be false whatever the label
        // does. isHidden() tells whether the label itself was hidden.
        QVERIFY(!w.lblFaults->isHidden());
        QCOMPARE(w.lblFaults->text(), QStringLiteral("Line 2: <TABLE> is opened and never closed"));
        body += QStringLiteral("</TD></TR></TABLE>");
        w.refresh();
        QTRY_VERIFY(w.isSettled());
        QVERIFY(w.lblFaults->isHidden());
    }

    // The page is built away from the window's thread and handed over; the window goes back to
    // its event loop at once, and a change made meanwhile replaces the page being built
    // instead of queueing behind it.
    void buildsOffTheWindowsThread()
    {
        // Each of the 8000 lines ends in a BR, and parsing makes such breaks into paragraphs; the
        // block count at the end relies on this.
        const QString big = QStringLiteral("word <B>bold</B> and more<BR>\r\n").repeated(8000);
        QString body = QStringLiteral("oldest ") + big;
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        QSignalSpy shown(&w, &frmLivePreview::pageShown);
        w.refresh();
        // There is no document until the first page is handed over, so a null here shows that
        // refresh() came back before the page was ready.
        QVERIFY(!w.txtPage->document());
        QVERIFY(!w.isSettled());
        // No event is handled between the three calls. The first text is already being built, the
        // second waits, and the third takes the place of the second.
        body = QStringLiteral("older ") + big;
        w.refresh();
        body = QStringLiteral("latest ") + big;
        w.refresh();
        QTRY_VERIFY_WITH_TIMEOUT(w.isSettled(), 30000);
        // Three calls of refresh() end in a single page shown, so the reader doesn't see outdated
        // text on the way.
        QCOMPARE(shown.size(), 1);
        QVERIFY(w.txtPage->toPlainText().startsWith(QStringLiteral("latest word bold")));
        // The oldest was built and dropped; the one between was never built.
        QCOMPARE(w.pagesBuilt(), 2);
        QCOMPARE(w.pagesDropped(), 1);
        auto* page = qobject_cast<PageDocument*>(w.txtPage->document());
        QVERIFY(page);
        // parsedOn() tells which thread did the parsing, while thread() tells where the page
        // belongs now. The first must differ from this thread and the second must be this thread.
        QVERIFY(page->parsedOn() != QThread::currentThreadId());
        QCOMPARE(page->thread(), QThread::currentThread());
        // Laid out whole before it was shown, at the view's width.
        QCOMPARE(page->pageSize().width(), qreal(w.txtPage->pageWidth()));
        QVERIFY(page->blockCount() > 8000);
        QVERIFY(w.txtPage->verticalScrollBar()->maximum() > 0);
    }

    // Parsed on a worker, with its line breaks made paragraphs, the page measures and reads as
    // the rich-text view has it.
    void splitPageLooksTheSame_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("lines") << "one<BR>\r\ntwo <B>bold</B><BR>\r\n<BR>\r\nafter a blank<BR>";
        // A first-line indent applies to the start of a paragraph. When the line after the break
        // becomes a paragraph of its own, it has to go without the indent to look as before.
        QTest::newRow("paragraphs")
            << "<P>first<BR>second</P><P style=\"text-indent:30px\">third<BR>fourth</P>";
        QTest::newRow("heading and sizes")
            << "<H1>big<BR>head</H1><FONT SIZE=6>large<BR>lines</FONT><BR><SMALL>a<BR>b</SMALL>";
        QTest::newRow("centred") << "<CENTER>middle<BR>of the<BR>page</CENTER>";
        QTest::newRow("list and table")
            << "<UL><LI>item<BR>more</LI><LI>next</LI></UL><TABLE BORDER=1><TR><TD>cell<BR>"
               "line</TD><TD>x</TD></TR></TABLE>";
        // Both lines are wider than the 200 pixels set below, so the heights agree only if the
        // wrapping does.
        QTest::newRow("wrapped")
            << QStringLiteral("a fairly long line that wraps in a narrow page ").repeated(6) +
                   "<BR>" + QStringLiteral("and another one ").repeated(9);
    }
    void splitPageLooksTheSame()
    {
        QFETCH(QString, body);
        const QString font = QApplication::font().toString();
        std::unique_ptr<PageDocument> split;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            split = LivePage::parse({QStringLiteral("<H3>Head<BR>line</H3>"), body, font, {}}, {});
            split->moveToThread(QCoreApplication::instance()->thread());
        }));
        worker->start();
        QVERIFY(worker->wait(30000));
        QTextDocument plain;
        // The page to compare with needs the font that was handed to the parser, or the two sizes
        // would differ for that reason alone.
        plain.setDefaultFont(QApplication::font());
        plain.setHtml(LivePage::html(QStringLiteral("<H3>Head<BR>line</H3>"), body));
        // More blocks than the plain document has proves that breaks became paragraphs. Without
        // this the test could pass by comparing two equal documents.
        QVERIFY(split->blockCount() > plain.blockCount());
        // A height of -1 means no division into pages: the text wraps at 200 and grows downwards
        // as far as it needs.
        split->setPageSize(QSizeF(200, -1));
        plain.setPageSize(QSizeF(200, -1));
        QCOMPARE(split->size(), plain.size());
        // toPlainText() writes a line break and a paragraph end both as a newline, so the texts
        // can be equal although the block counts differ.
        QCOMPARE(split->toPlainText(), plain.toPlainText());
    }

    void keepsTheReadersPlace_data()
    {
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("middle") << false;
        QTest::newRow("end") << true;
    }
    void keepsTheReadersPlace()
    {
        QFETCH(bool, atEnd);
        QString body = QStringLiteral("line<BR>").repeated(400);
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.refresh();
        QTRY_VERIFY(w.isSettled());
        QScrollBar* bar = w.txtPage->verticalScrollBar();
        // There has to be room to scroll, or the middle and the end would be the same place.
        QVERIFY(bar->maximum() > 100);
        const int place = atEnd ? bar->maximum() : bar->maximum() / 2;
        bar->setValue(place);
        // The new lines go in at the end, so the text above the reader's place keeps its height.
        body += QStringLiteral("more<BR>").repeated(40);
        w.refresh();
        QTRY_VERIFY(w.isSettled());
        // A reader at the end is taken along to the new end; one in the middle stays at the same
        // scroll value. With a maximum of 1000, the middle row would stay at 500 while the maximum
        // grows.
        QCOMPARE(bar->value(), atEnd ? bar->maximum() : place);
        QVERIFY(bar->maximum() > place);
    }

    void newWidthNewLayout()
    {
        frmLivePreview w([] {
            return frmLivePreview::Page{QString(), QStringLiteral("text "), QString()};
        });
        // The window is shown so that resize() below really gives the view a new width.
        w.show();
        w.refresh();
        QTRY_VERIFY(w.isSettled());
        QCOMPARE(w.txtPage->document()->pageSize().width(), qreal(w.txtPage->pageWidth()));
        w.resize(w.width() + 100, w.height());
        // document() is asked again on each try, because a new page may have taken the place of
        // the first.
        QTRY_COMPARE_WITH_TIMEOUT(w.txtPage->document()->pageSize().width(),
                                  qreal(w.txtPage->pageWidth()), frmLivePreview::pauseMs * 5);
        // One page for the first drawing and one for the new width; the resize must not cause
        // more.
        QCOMPARE(w.pagesBuilt(), 2);
    }

    void picturesFromTheHostFolder()
    {
        QTemporaryDir host;
        QVERIFY(QDir(host.path()).mkpath(QStringLiteral("HTMLIB")));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The file is saved as Sky.JPG while the page asks for sky.jpg, so the name has to be
        // found whatever its case, also where file names are case-sensitive.
        QVERIFY(image.save(host.filePath(QStringLiteral("HTMLIB/Sky.JPG")), "JPG"));
        const QString body =
            QStringLiteral(R"(<IMG SRC="../HTMLIB/sky.jpg"><IMG SRC="/etc/x.jpg">)");
        frmLivePreview w([&] { return frmLivePreview::Page{QString(), body, host.path()}; });
        w.refresh();
        QTRY_VERIFY(w.isSettled());

        QList<QSize> sizes;
        QTextDocument* page = w.txtPage->document();
        // A picture sits in the text as a fragment with an image format, so every fragment of
        // every block is looked at and the pictures come in page order.
        for (QTextBlock b = page->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFormat f = it.fragment().charFormat();
                if (!f.isImageFormat())
                    continue;
                const QUrl name(f.toImageFormat().name());
                // A picture from the host's folders must load. The one with an absolute path is
                // let through here and is tested on its own below.
                QVERIFY(!w.txtPage->loadResource(QTextDocument::ImageResource, name).isNull() ||
                        name.path().startsWith(QStringLiteral("/")));
                sizes << page->resource(QTextDocument::ImageResource, name).value<QImage>().size();
            }
        QCOMPARE(sizes.size(), 2);
        QCOMPARE(sizes.first(), QSize(40, 20));
        // Not from the host's folders: a placeholder, never the named file.
        QVERIFY(w.txtPage->loadResource(QTextDocument::ImageResource, QUrl("/etc/x.jpg")).isNull());
        // The real picture is 40 wide, so a narrower one in the second place must be the
        // placeholder.
        QVERIFY(sizes.last().width() < 40);
    }
    // Tables nested too deep, or of too many cells, are shown flat with a note: the view lays a
    // table out whole, at a cost that doubles with every level. What the page says stays.
    void tablesWithinBounds_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("note");
        // One row of 300 cells. Three of them make 900 cells and 300 make 90000, both above the
        // 500 that the note speaks of.
        const QString row = QStringLiteral("<TR>") + QStringLiteral("<TD>c</TD>").repeated(300) +
                            QStringLiteral("</TR>");
        QTest::newRow("20 nested") << nested(20, QStringLiteral("deep")) << "nested more than";
        // Twelve tables are opened and none is closed, so the depth has to be counted from the
        // opening tags.
        QTest::newRow("nested, left open")
            << QStringLiteral("<table><tr><td>").repeated(12) + "open"
            << "nested more than";
        QTest::newRow("300 x 300") << "<TABLE BORDER=1>" + row.repeated(300) + "</TABLE>"
                                   << "more than 500 cells";
        QTest::newRow("rows without a table") << row.repeated(3) << "more than 500 cells";
        // This row lies exactly on both bounds: the outer tables and the inner one together reach
        // kMaxTableDepth, and 250 rows of 2 cells make 500. An empty note means that nothing may
        // be changed.
        QTest::newRow("within bounds")
            << nested(LivePage::kMaxTableDepth - 1,
                      QStringLiteral("<TABLE BORDER=1>") +
                          QStringLiteral("<TR><TD>a</TD><TD>b</TD></TR>").repeated(250) +
                          QStringLiteral("</TABLE>"))
            << QString();
    }
    void tablesWithinBounds()
    {
        QFETCH(QString, body);
        QFETCH(QString, note);
        const std::unique_ptr<PageDocument> page = parsedOnWorker(body);
        int deepest = 0;
        int mostCells = 0;
        tableShape(page->rootFrame(), 0, deepest, mostCells);
        QVERIFY(deepest <= LivePage::kMaxTableDepth);
        QVERIFY(mostCells <= LivePage::kMaxTableCells);
        // A plain document without any bounds supplies the words that the bounded page must still
        // have.
        QTextDocument plain;
        plain.setHtml(body);
        // Every word of the page is still there, in its order.
        const QString words = plain.toPlainText().simplified();
        const QString shown = page->toPlainText().simplified();
        if (note.isEmpty()) {
            // Within the bounds the HTML comes back exactly as it went in, and the depth shows
            // that the tables were really built.
            QCOMPARE(LivePage::html(QString(), body), body);
            QCOMPARE(deepest, LivePage::kMaxTableDepth);
        } else {
            QVERIFY2(shown.contains(note), qPrintable(shown.left(200)));
            // The notes stand in parentheses, which the bodies of these rows don't use, so
            // removing them leaves the page's own words. Spaces are dropped on both sides because
            // flattened cells are separated differently from table cells.
            QCOMPARE(QString(shown)
                         .remove(QRegularExpression(QStringLiteral("\\(.*\\) ?")))
                         .remove(u' '),
                     QString(words).remove(u' '));
        }
    }

    // A page of 20 nested tables is shown, flattened below the bound, and the window goes on.
    void twentyNestedTablesShown()
    {
        const QString body = nested(20, QStringLiteral("innermost"));
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.show();
        w.refresh();
        QTRY_VERIFY_WITH_TIMEOUT(w.isSettled() && w.txtPage->document(), 60000);
        QVERIFY(w.txtPage->toPlainText().contains(QStringLiteral("innermost")));
        int deepest = 0;
        int mostCells = 0;
        tableShape(w.txtPage->document()->rootFrame(), 0, deepest, mostCells);
        // Equal to the bound, not just below it: the outer tables stay and only the deeper ones
        // are flattened.
        QCOMPARE(deepest, LivePage::kMaxTableDepth);
    }

    // A paragraph of megabytes is cut at spaces into paragraphs the view lays out one by one.
    void longParagraphCut()
    {
        // The phrase has 29 characters, so the paragraph has 290000. Cut at no more than 16384
        // characters each, that makes at least 18 parts.
        const QString body = QStringLiteral("a few words on one long line ").repeated(10000);
        const std::unique_ptr<PageDocument> page = parsedOnWorker(body);
        QVERIFY(page->blockCount() > 10);
        // A block's length includes its end mark, so 16385 allows 16384 characters of text.
        for (QTextBlock b = page->begin(); b.isValid(); b = b.next())
            QVERIFY(b.length() <= 16385);
        // The spaces the cuts took are the breaks between the parts.
        QCOMPARE(page->toPlainText().replace(u'\n', u' '), body);
    }
    // A change of a paragraph or two is put into the page shown, which is not laid out again
    // whole; the page then reads and measures as one drawn afresh. A change in a table is drawn
    // afresh.
    void changedParagraphsOnly()
    {
        QString body = QStringLiteral("first line<BR>\r\n") +
                       QStringLiteral("middle <B>bold</B> words<BR>\r\n").repeated(200) +
                       QStringLiteral("<TABLE BORDER=1><TR><TD>cell</TD></TR></TABLE>last");
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.show();
        w.refresh();
        QTRY_VERIFY_WITH_TIMEOUT(w.isSettled() && w.txtPage->document(), 30000);
        // Kept to tell by its address whether the window still shows the same document.
        const QTextDocument* first = w.txtPage->document();
        // Compares the page shown with one parsed anew from the text as it stands at the time of
        // the call.
        const auto sameAsFresh = [&] {
            const std::unique_ptr<PageDocument> fresh = parsedOnWorker(body);
            // Sizes can be compared only with the same font and width, so both are taken from the
            // window.
            fresh->setDefaultFont(w.txtPage->document()->defaultFont());
            fresh->setPageSize(QSizeF(w.txtPage->pageWidth(), -1));
            QCOMPARE(w.txtPage->toPlainText(), fresh->toPlainText());
            QCOMPARE(w.txtPage->document()->size(), fresh->size());
            QCOMPARE(w.txtPage->document()->blockCount(), fresh->blockCount());
        };
        body.replace(QStringLiteral("first line"), QStringLiteral("first <I>new</I> line"));
        // Position 500 is the last letter of "words" in the sixteenth middle line. The six
        // characters replaced run over its BR and the carriage return, so that line now ends in
        // "wordcentre" and the next one begins with "split". Two neighbouring paragraphs change,
        // well away from the change in the first line.
        body.replace(500, 6, QStringLiteral("centre<BR>\r\nsplit"));
        w.refresh();
        QTRY_VERIFY_WITH_TIMEOUT(w.isSettled(), 30000);
        // The same address means that the changes were put into the document already shown.
        QCOMPARE(w.txtPage->document(), first);
        sameAsFresh();
        body.replace(QStringLiteral(">cell<"), QStringLiteral(">other cell<"));
        w.refresh();
        // Here a different document is waited for, since a change in a table brings a new page.
        QTRY_VERIFY_WITH_TIMEOUT(w.isSettled() && w.txtPage->document() != first, 30000);
        sameAsFresh();
    }
};

ORNAQUIL_TEST(TestLivePreview)
#include "tst_livepreview.moc"
