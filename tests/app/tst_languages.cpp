// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each language it speaks: every window opened as a user opens it shows its
// captions, menus, tooltips and questions in that language, and at the design size every
// caption fits its control. The translation files have no unfinished entry, and a message
// queued in German is byte for byte the one queued in English.

#include "EveryWindow.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "app/Language.h"
#include "app/frmOrnaquil.h"
#include "controls/FitCaption.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("fr"),
                             QStringLiteral("it"), QStringLiteral("es")};

// What reads the same in a language as in English: the program's name, "OK", the words the
// language shares with English; and what is no word of ours but data: HTML (tags, attribute
// names, entities, colours), the type letters, numbers, file names, addresses, the faces of the
// Font Style menu.
bool sameEverywhere(const QString& language, const QString& text)
{
    static const QStringList everywhere{
        QStringLiteral("OK"), QStringLiteral("Ornaquil"), QStringLiteral("&nbsp;"),
        QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Verdana"),
        QStringLiteral("Comic Sans MS"), QStringLiteral("Times New Roman"),
        // Options, Language: each in its own name.
        QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Nederlands"),
        QStringLiteral("Français"), QStringLiteral("Italiano"), QStringLiteral("Español")};
    static const QHash<QString, QStringList> shared{
        {QStringLiteral("de"),
         {QStringLiteral("Editor"), QStringLiteral("Name"), QStringLiteral("&Tags")}},
        {QStringLiteral("nl"),
         {QStringLiteral("Editor"), QStringLiteral("&Help"), QStringLiteral("&Tags"),
          QStringLiteral("E-mail:")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Message"), QStringLiteral("Type"), QStringLiteral("Signature"),
          QStringLiteral("&Signature"), QStringLiteral("&Options"), QStringLiteral("&Images")}},
        {QStringLiteral("it"),
         {QStringLiteral("Editor"), QStringLiteral("File"), QStringLiteral("&File"),
          QStringLiteral("&No"), QStringLiteral("E-mail:")}},
        {QStringLiteral("es"), {QStringLiteral("Editor"), QStringLiteral("&No")}}};
    if (everywhere.contains(text) || shared.value(language).contains(text) || text.contains(u'@') ||
        text.contains(QLatin1String("://")))
        return true;
    static const QRegularExpression fileName(QStringLiteral("^[\\w&]+\\.(txt|ini|htm)$"));
    static const QRegularExpression word(QStringLiteral("[a-z]{2,}"));
    return fileName.match(text).hasMatch() || !word.match(text).hasMatch();
}

// Where a widget is in its window, by names (or class and place) from the window down.
QString path(const QObject* object, const QObject* window)
{
    QStringList parts;
    for (const QObject* o = object; o && o != window; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty() && o->parent()) {
            part = QString::fromLatin1(o->metaObject()->className()) + u'#' +
                   QString::number(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

struct Shown
{
    QString where;
    QString text;
    QWidget* control = nullptr; // the control whose caption it is; nullptr for other texts
};

// Every text of the window a person reads: its title, the captions, tooltips and names of its
// visible controls, the column titles of its tables, and its menus (the right-click menus too).
QList<Shown> textsOf(QWidget* window)
{
    QList<Shown> texts{{QStringLiteral("title"), window->windowTitle(), nullptr}};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (qobject_cast<QMenu*>(w) || !w->isVisibleTo(window))
            continue;
        const QString at = path(w, window);
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            texts.append({at + u":text", label->text(), label});
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({at + u":text", button->text(), button});
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.append({at + u":title", box->title(), box});
        texts.append({at + u":tooltip", w->toolTip(), nullptr});
        texts.append({at + u":name", w->accessibleName(), nullptr});
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int c = 0; c < tree->columnCount(); ++c)
                texts.append(
                    {at + u":column" + QString::number(c), tree->headerItem()->text(c), nullptr});
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        const QString at = path(menu, window);
        texts.append({at + u":title", menu->title(), nullptr});
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                texts.append({at + u'/' + action->objectName(), action->text(), nullptr});
    }
    if (auto* bar = window->findChild<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (!action->menu())
                texts.append(
                    {path(bar, window) + u'/' + action->objectName(), action->text(), nullptr});
    texts.removeIf([](const Shown& s) { return s.text.isEmpty(); });
    return texts;
}

// Two items of one menu (or two menus of the menu bar) with the same access key: Alt and the
// letter would reach only one of them.
QStringList clashingAccessKeys(QWidget* window)
{
    QStringList clashes;
    QList<QWidget*> menus;
    for (QMenu* menu : window->findChildren<QMenu*>())
        menus << menu;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        menus << bar;
    for (QWidget* menu : menus) {
        QHash<QString, QString> taken;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                clashes << QStringLiteral("access key %1 twice: \"%2\" and \"%3\"")
                               .arg(key, taken.value(key), action->text());
            taken.insert(key, action->text());
        }
    }
    return clashes;
}

QHash<QString, QString> byPlace(const QList<Shown>& texts)
{
    QHash<QString, QString> map;
    for (const Shown& s : texts)
        map.insert(s.where, s.text);
    return map;
}

QString tsFile(const QString& language)
{
    return QStringLiteral(ORNAQUIL_RESOURCES) +
           QStringLiteral("/translations/ornaquil_%1.ts").arg(language);
}

// The source texts the translation files know, as the program shows them.
const QSet<QString>& knownTexts()
{
    static const QSet<QString> known = [] {
        QSet<QString> texts;
        QFile file(tsFile(QStringLiteral("de")));
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("source"))
                texts.insert(xml.readElementText());
        return texts;
    }();
    return known;
}

// The unfinished entries of a translation file, by their source text.
QStringList unfinished(const QString& tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(can't read %1)").arg(tsFile)};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList sources;
    static const QRegularExpression message(
        QStringLiteral("<source>(.*?)</source>\\s*(?:<comment>.*?</comment>\\s*)?"
                       "<translation type=\"unfinished\""),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = message.globalMatch(text); it.hasNext();)
        sources << it.next().captured(1);
    return sources;
}

QByteArray queuedFile(Fixture& fx)
{
    Fixture::writeFile(fx.programFile(QStringLiteral("header.txt")),
                       "<HTML><TITLE><subject></TITLE> to <to> (<type>) from <from>\r\n");
    MainView& w = fx.start();
    fx.beginMessage(QStringLiteral("Fieldday"));
    w.insertAtCaret(QStringLiteral("See you at the hut, 73"));
    w.Image1_Click();
    const QStringList queued = QDir(fx.hostFile(QStringLiteral("Mail/SEND")))
                                   .entryList({QStringLiteral("*.txt")}, QDir::Files);
    if (queued.size() != 1)
        return QByteArray();
    return Fixture::readFile(fx.hostFile(QStringLiteral("Mail/SEND/") + queued.constFirst()));
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { language::install(QStringLiteral("en")); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString& language : QStringList{QStringLiteral("en")} + kLanguages)
            for (const QString& window : everywindow::names())
                QTest::addRow("%s %s", qPrintable(language), qPrintable(window))
                    << language << window;
    }

    // Each text differs from the English one in its place, unless it reads the same in both;
    // each caption fits its control.
    void everyWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QHash<QString, QString> english;
        if (language != QLatin1String("en")) {
            Fixture fx;
            english = byPlace(textsOf(everywindow::open(fx, window)));
        }
        language::install(language);
        Fixture fx;
        const QList<Shown> texts = textsOf(everywindow::open(fx, window));
        QStringList problems;
        for (const Shown& s : texts) {
            if (!english.isEmpty() && english.value(s.where) == s.text &&
                !sameEverywhere(language, s.text)) {
                // A text new to the code waits for the next update of the translation files
                // (README, Translations); one the files know must be translated.
                if (knownTexts().contains(s.text))
                    problems << QStringLiteral("not translated: %1 \"%2\"").arg(s.where, s.text);
                else
                    qWarning("not in the translation files yet: %s \"%s\"", qPrintable(s.where),
                             qPrintable(s.text));
            }
            if (s.control && !sameEverywhere(language, s.text) &&
                !fitcaption::fits(s.control, s.text))
                problems << QStringLiteral("does not fit (%1 px): %2 \"%3\"")
                                .arg(s.control->width())
                                .arg(s.where, s.text);
        }
        problems << clashingAccessKeys(&fx.forms().frmOrnaquil());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void noUnfinishedEntries_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void noUnfinishedEntries()
    {
        QFETCH(QString, language);
        const QStringList open = unfinished(tsFile(language));
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u'\n')));
    }

    // Options, Language keeps the choice in the settings file and says that it counts from the
    // next start; the window stays in its language until then.
    void languageAtNextStart()
    {
        Fixture fx;
        fx.start();
        frmOrnaquil& w = fx.window();
        w.findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->trigger();
        QCOMPARE(language::chosen(fx.iniFile()), QStringLiteral("de"));
        QVERIFY(fx.fake().messageBoxes.last().contains(QStringLiteral("Deutsch")));
        QCOMPARE(w.menu(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));

        fx.stop();
        language::install(language::chosen(fx.iniFile()));
        fx.start();
        QCOMPARE(fx.window().menu(QStringLiteral("mnuFile"))->title(), QStringLiteral("&Datei"));
        QVERIFY(fx.window().findChild<QAction*>(QStringLiteral("mnuLanguage_de"))->isChecked());
        fx.window().findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->trigger();
        QCOMPARE(language::chosen(fx.iniFile()), QString());
    }

    // Help opens the page in the language in force where there is one, the English one else.
    void helpPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("German") << "de"
                                << "ornaquil_de.htm";
        QTest::newRow("Dutch") << "nl"
                               << "ornaquil_nl.htm";
        QTest::newRow("French: no page of its own") << "fr"
                                                    << "ornaquil.htm";
        QTest::newRow("English") << "en"
                                 << "ornaquil.htm";
    }

    void helpPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        language::install(language);
        Fixture fx;
        for (const char* name : {"ornaquil.htm", "ornaquil_de.htm", "ornaquil_nl.htm"})
            Fixture::writeFile(fx.programFile(QString::fromLatin1(name)), "<HTML></HTML>");
        fx.start();
        fx.window().mnuHelpHelp_Click();
        QCOMPARE(QFileInfo(fx.fake().opened.last()).fileName(), page);
    }

    // The date stamp is message text: in German it is the English stamp, byte for byte.
    void dateStampInGerman()
    {
        language::install(QStringLiteral("de"));
        Fixture fx;
        fx.fake().clock = QDateTime(QDate(2027, 1, 2), QTime(9, 5, 7));
        MainView& w = fx.start();
        fx.showEditor();
        w.command("mnuDateTime")->trigger();
        QCOMPARE(w.editorText(),
                 QStringLiteral("Message timed: Saturday, Jan 2 2027  09:05:07\r\n"));
    }

    // What is queued is written for the host and the readers, never in the sender's language.
    void queuedTheSameInGerman()
    {
        Fixture english;
        const QByteArray inEnglish = queuedFile(english);
        QVERIFY(!inEnglish.isEmpty());
        language::install(QStringLiteral("de"));
        Fixture german;
        const QByteArray inGerman = queuedFile(german);
        // The same message number, so that only the language could make them differ.
        const QRegularExpression number(QStringLiteral("G\\d+"));
        QCOMPARE(QString::fromLatin1(inGerman).replace(number, QStringLiteral("G#")),
                 QString::fromLatin1(inEnglish).replace(number, QStringLiteral("G#")));
    }
};

ORNAQUIL_TEST(TestLanguages)
#include "tst_languages.moc"
