// The live preview: what it draws, when it draws again, and where its pictures come from.

#include "TestRegistry.h"

#include "preview/LivePage.h"
#include "preview/frmLivePreview.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

class TestLivePreview : public QObject
{
    Q_OBJECT
private slots:
    void boxesForWhatCantBeShown_data()
    {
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
        const QString html = LivePage::html(QStringLiteral("<H3>Head</H3>"), body);
        QVERIFY(html.startsWith(QStringLiteral("<H3>Head</H3>")));
        for (const QString& p : present)
            QVERIFY2(html.contains(p), qPrintable(html));
        for (const QString& a : absent)
            QVERIFY2(!html.contains(a), qPrintable(html));
    }

    void followsTheMessage()
    {
        QString body = QStringLiteral("First <B>version</B>");
        frmLivePreview w([&body] { return frmLivePreview::Page{QString(), body, QString()}; });
        w.refresh();
        QCOMPARE(w.txtPage->toPlainText(), QStringLiteral("First version"));

        body = QStringLiteral("Second version");
        w.messageChanged();
        w.messageChanged();
        // Nothing is drawn while the typing goes on ...
        QCOMPARE(w.txtPage->toPlainText(), QStringLiteral("First version"));
        // ... and the page follows within the pause.
        QTRY_COMPARE_WITH_TIMEOUT(w.txtPage->toPlainText(), QStringLiteral("Second version"),
                                  frmLivePreview::pauseMs * 5);
    }

    void picturesFromTheHostFolder()
    {
        QTemporaryDir host;
        QVERIFY(QDir(host.path()).mkpath(QStringLiteral("HTMLIB")));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(host.filePath(QStringLiteral("HTMLIB/Sky.JPG")), "JPG"));
        const QString body =
            QStringLiteral(R"(<IMG SRC="../HTMLIB/sky.jpg"><IMG SRC="/etc/x.jpg">)");
        frmLivePreview w([&] { return frmLivePreview::Page{QString(), body, host.path()}; });
        w.refresh();

        QList<QSize> sizes;
        for (QTextBlock b = w.txtPage->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFormat f = it.fragment().charFormat();
                if (!f.isImageFormat())
                    continue;
                const QVariant r = w.txtPage->loadResource(QTextDocument::ImageResource,
                                                           QUrl(f.toImageFormat().name()));
                sizes << r.value<QImage>().size();
            }
        QCOMPARE(sizes, (QList<QSize>{QSize(40, 20), QSize(0, 0)}));
    }
};

ORNAQUIL_TEST(TestLivePreview)
#include "tst_livepreview.moc"
