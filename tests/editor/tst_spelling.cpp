// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Spelling while typing: which words of a line are asked about, which are marked in the editor,
// the editor's menu for a misspelt word, the user's own words across a restart, and a machine
// without dictionaries.

#include "Fixture.h"
#include "MainView.h"
#include "MenuWatch.h"
#include "TestRegistry.h"
#include "app/frmOrnaquil.h"
#include "controls/EditorBox.h"
#include "editor/EditorFrame.h"
#include "editor/SpellMarker.h"
#include "editor/SpellWords.h"
#include "editor/Speller.h"
#include "forms/Settings.h"
#include "platform/Dictionaries.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The flag is kept in a local copy because words() both reads and changes it, while the caller may
// pass no pointer. startsInTag is true for a line that continues a tag left open on the line
// before.
QStringList wordsOf(const QString& line, bool startsInTag = false, bool* endsInTag = nullptr)
{
    bool inTag = startsInTag;
    QStringList list;
    for (const spellwords::Word& w : spellwords::words(line, &inTag))
        list << line.mid(w.start, w.length);
    if (endsInTag)
        *endsInTag = inTag;
    return list;
}

// The tests that need real spelling skip themselves when this is false. It takes both a working
// speller and an en_US dictionary in the machine's folders.
bool haveEnglish()
{
    return Speller::available() &&
           Speller::dictionaries(platform::dictionaryFolders(QString())).contains("en_US");
}

// The words of the editor's text that carry the misspelt mark.
QStringList marked(EditorBox* editor)
{
    QStringList list;
    // The marks are kept as extra formats on each block's layout and not in the document's own
    // character formats, so reading the formats of the text would not find them. Blocks are
    // visited from first to last, which gives the words in text order.
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                list << b.text().mid(r.start, r.length);
    return list;
}

// Starts the program with spelling on in American English and returns with the marks already set,
// so callers can compare at once. The reference is to the view of the program running in fx and
// must not be used after fx.stop().
MainView& writeInEnglish(Fixture& fx, const QString& text)
{
    MainView& w = fx.start();
    fx.forms().settings().setSpelling({true, QStringLiteral("en_US")});
    w.show();
    fx.showEditor();
    w.txtSendMessage->setText(text);
    // The check is forced here instead of waiting for the one that follows typing.
    fx.window().Frame5->spellMarker()->checkNow();
    return w;
}

} // namespace

// The tests fall into two groups. The first call the word splitter and the dictionary search
// directly and run on any machine. The later ones drive the whole program, and those that need
// real marks skip themselves without an English dictionary.
class TestSpelling : public QObject
{
    Q_OBJECT
private slots:
    void wordsAskedAbout_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("text and tags") << "Hello <B>wrld</B><BR>" << QStringList{"Hello", "wrld"};
        // Nothing inside a tag is asked about, not even text a reader may see, such as the
        // misspelt ALT value.
        QTest::newRow("attributes")
            << R"(<IMG SRC="../HTMLIB/pictre.gif" ALT="Sunsett">)" << QStringList();
        // With the entities taken out only "a" and "b" are left, and single letters are not asked
        // about.
        QTest::newRow("entities") << "a&nbsp;b &#8364; &amp;" << QStringList();
        QTest::newRow("callsigns and hierarchical addresses")
            << "DL1ABC PA3XYZ@DB0XYZ.#BAY.DEU.EU G4XYZ" << QStringList();
        // The last item has neither a scheme nor "www", so the dot inside it is enough to keep it
        // out.
        QTest::newRow("addresses and links")
            << "callsign@homebbs http://examplle.org/x www.examplle.org examplle.org"
            << QStringList();
        // Words all in capitals are passed over as abbreviations. "thx" is in the list because
        // this step only picks the words to ask about and does not judge them.
        QTest::newRow("capitals") << "QSL via BBS, thx" << QStringList{"via", "thx"};
        // Both the straight and the curly apostrophe stay part of the word, while the comma, the
        // brackets and the full stop are cut off.
        QTest::newRow("apostrophes and punctuation")
            << "don't, it\u2019s (fine)." << QStringList{"don't", "it\u2019s", "fine"};
        // "and" must be found, so a "<" followed by a space does not open a tag that would hide
        // the rest of the line.
        QTest::newRow("a lone less-than") << "a < b and c<d" << QStringList{"and"};
    }
    void wordsAskedAbout()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(line), words);
    }

    void tagOverLines()
    {
        bool inTag = false;
        // The line ends before any ">", so inTag has to come back true for the next line to use.
        QCOMPARE(wordsOf(QStringLiteral("Text <TABLE BORDER=1"), false, &inTag),
                 QStringList{"Text"});
        QVERIFY(inTag);
        // Started inside the tag, the line gives no word until its ">"; "centre" is skipped and
        // "Wordz" is found. Started outside, the attributes would be taken for text.
        QCOMPARE(wordsOf(QStringLiteral(R"(WIDTH="100%" ALIGN="centre">Wordz)"), true, &inTag),
                 QStringList{"Wordz"});
        QVERIFY(!inTag);
    }

    // One entry for a dictionary however many names link to it; a pair lacking its .aff is none.
    void dictionariesFound()
    {
        QTemporaryDir folder;
        const auto touch = [&](const char* name) {
            // The content does not matter here: the search is tested by file names and links
            // alone.
            Fixture::writeFile(folder.filePath(QString::fromLatin1(name)), "x");
        };
        touch("es_ES.dic");
        touch("es_ES.aff");
        touch("nl.dic"); // no .aff
        // This pair is complete, yet it must not be listed: names starting with "hyph_" belong to
        // hyphenation and not to spelling.
        touch("hyph_de_DE.dic");
        touch("hyph_de_DE.aff");
        for (const char* alias : {"es_AR", "es_MX"}) {
            // QFile::link() takes the existing file first and the new name second. Both halves of
            // each pair are linked, so es_AR and es_MX look like complete dictionaries and can be
            // left out only because they lead to es_ES.
            QFile::link(folder.filePath(QStringLiteral("es_ES.dic")),
                        folder.filePath(QString::fromLatin1(alias) + QStringLiteral(".dic")));
            QFile::link(folder.filePath(QStringLiteral("es_ES.aff")),
                        folder.filePath(QString::fromLatin1(alias) + QStringLiteral(".aff")));
        }
        QCOMPARE(Speller::dictionaries({folder.path()}).keys(), QStringList{"es_ES"});
    }

    void defaultLanguage_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        const QStringList names{"de_AT", "de_DE", "en_US", "fr", "nl"};
        QTest::newRow("same name") << names << "de_AT"
                                   << "de_AT";
        // de_AT and de_DE both fit the language of de_CH, and de_DE wins although it comes second
        // in the list.
        QTest::newRow("same language") << names << "de_CH"
                                       << "de_DE";
        // With no fr_BE and no other French region, the name without a region is taken.
        QTest::newRow("language alone") << names << "fr_BE"
                                        << "fr";
        // When no dictionary has the system's language, the choice falls back to en_US and not to
        // the first name in the list.
        QTest::newRow("none of it") << names << "ja_JP"
                                    << "en_US";
        // With no dictionaries at all the result is an empty name, not a language that could not
        // be loaded.
        QTest::newRow("nothing") << QStringList() << "de_DE"
                                 << "";
    }
    void defaultLanguage()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        QCOMPARE(Speller::defaultLanguage(names, system), chosen);
    }

    // What the editor underlines.
    void marksInTheEditor()
    {
        if (!haveEnglish())
            QSKIP("no American English dictionary");
        Fixture fx;
        // The text also has wrong spellings in a file name inside a tag and in a link. Only the
        // two in plain words may be marked.
        MainView& w = writeInEnglish(
            fx, QStringLiteral(
                    "I recieve <B>your</B> mesage &nbsp; from DL1ABC@DB0XYZ.#BAY.DEU.EU<BR>\r\n"
                    "<IMG SRC=\"../HTMLIB/pictre.gif\"> http://examplle.org QSL "
                    "callsign@homebbs"));
        const int revision = w.txtSendMessage->document()->revision();
        QCOMPARE(marked(w.txtSendMessage), (QStringList{"recieve", "mesage"}));
        // Marks are no edit: no undo step, no change of the text.
        QCOMPARE(w.txtSendMessage->document()->revision(), revision);
        // One step is allowed for because setText() put the text in; setting marks must not add
        // another.
        QVERIFY(!w.txtSendMessage->document()->isUndoAvailable() ||
                w.txtSendMessage->document()->availableUndoSteps() <= 1);

        // Switched off, every mark goes.
        fx.window().mnuSpellingOn->trigger();
        // The menu entry must change the stored setting as well as what the editor shows.
        QVERIFY(!fx.forms().settings().spelling().on);
        fx.window().Frame5->spellMarker()->checkNow();
        QCOMPARE(marked(w.txtSendMessage), QStringList());
    }

    // The editor's menu on a misspelt word: a suggestion replaces it.
    void suggestionFromTheMenu()
    {
        if (!haveEnglish())
            QSKIP("no American English dictionary");
        Fixture fx;
        MainView& w = writeInEnglish(fx, QStringLiteral("We recieve it"));
        QTextCursor caret = w.txtSendMessage->textCursor();
        // "recieve" covers positions 3 to 10, so 5 is inside the word, and the menu acts on the
        // word at the caret.
        caret.setPosition(5);
        w.txtSendMessage->setTextCursor(caret);
        w.txtSendMessage->setFocus();
        QStringList offered;
        {
            // The menu opens inside the key press and is closed once acted on.
            MenuWatch watch([&](QMenu* menu) {
                QAction* pick = nullptr;
                // The whole menu is read before anything is triggered, so offered holds every
                // suggestion even if the wanted one comes first.
                for (QAction* a : menu->actions()) {
                    if (a->objectName() == QLatin1String("mnuSpellSuggestion"))
                        offered << a->text();
                    if (a->text() == QLatin1String("receive"))
                        pick = a;
                }
                if (pick)
                    pick->trigger();
            });
            // The key opens the menu at the caret without a mouse position. By the time this
            // returns the function above has run, so offered and the text can be checked.
            QTest::keyClick(w.txtSendMessage, Qt::Key_Menu);
            // The suggestions are added to the program's own popup menu instead of a separate one,
            // which is why the end of this test checks that they have been taken out again.
            QCOMPARE(watch.menu(), fx.window().mnuPopup);
        }
        QVERIFY2(offered.contains(QStringLiteral("receive")), qPrintable(offered.join(',')));
        QCOMPARE(w.txtSendMessage->text(), QStringLiteral("We receive it"));
        // The program's own menu is whole again.
        for (const QAction* a : fx.window().mnuPopup->actions())
            QVERIFY(!a->objectName().startsWith(QLatin1String("mnuSpell")));
    }

    // A word added is no longer marked, also after the program starts again.
    void addedWordKept()
    {
        if (!haveEnglish())
            QSKIP("no American English dictionary");
        Fixture fx;
        MainView& w = writeInEnglish(fx, QStringLiteral("Zendrelish words"));
        QCOMPARE(marked(w.txtSendMessage), QStringList{"Zendrelish"});
        // speller() gives a const pointer because callers normally only ask about words, and
        // adding one changes the speller.
        QVERIFY(const_cast<Speller*>(fx.window().Frame5->speller())->addWord("Zendrelish"));
        // The text itself has not changed, so recheck() has to come first to have the words
        // already checked looked at again.
        fx.window().Frame5->spellMarker()->recheck();
        fx.window().Frame5->spellMarker()->checkNow();
        QCOMPARE(marked(w.txtSendMessage), QStringList());
        // The program is left by its own exit command before the fixture stops it, as a user
        // would. After the stop, w must not be used.
        fx.window().mnuFileExit_Click();
        fx.stop();

        MainView& again = writeInEnglish(fx, QStringLiteral("Zendrelish again, Zendrelosh"));
        // The second invented word differs by one letter and must be marked. This shows that
        // spelling is really running after the restart, so the missing mark on "Zendrelish" comes
        // from the kept word.
        QCOMPARE(marked(again.txtSendMessage), QStringList{"Zendrelosh"});
    }

    // No dictionary anywhere: spelling is off, the menu says why, the editor works.
    void noDictionary()
    {
        QTemporaryDir empty;
        Fixture fx;
        MainView& w = fx.start();
        // The machine's own folders are replaced by an empty one, so the test gives the same
        // result where dictionaries are installed.
        fx.window().setDictionaryFolders({empty.path()});
        fx.showEditor();
        w.txtSendMessage->setText(QStringLiteral("recieve"));
        // Forcing a check with no dictionary loaded has to be harmless and leave the misspelt word
        // unmarked.
        fx.window().Frame5->spellMarker()->checkNow();
        QCOMPARE(marked(w.txtSendMessage), QStringList());
        QVERIFY(!fx.window().mnuSpellingOn->isEnabled());
        const QAction* why =
            fx.window().mnuSpelling->findChild<QAction*>(QStringLiteral("mnuSpellingWhy"));
        // The reason is about a missing dictionary, so it is required only where the speller
        // itself is available. The pointer is checked before its text is read, since findChild()
        // returns null when nothing has that name.
        if (Speller::available()) {
            QVERIFY(why);
            QVERIFY2(why->text().contains(QLatin1String("No spelling dictionary")),
                     qPrintable(why->text()));
        }
    }
};

ORNAQUIL_TEST(TestSpelling)
#include "tst_spelling.moc"
