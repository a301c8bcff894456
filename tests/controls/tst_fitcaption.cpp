// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption with shorter variants (as a translation gives them) shows the longest that fits its
// control, and a shortened caption keeps the whole text as tooltip and name.

#include "TestRegistry.h"

#include "controls/FitCaption.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// Checks caption fitting on real labels and buttons of fixed width. Each test joins the long and
// short form of a text into one string, gives it to a control and lets the fitcaption functions
// choose. It then compares the text shown, the tooltip and the remembered whole text. The width
// must be set before fitting, because the choice depends on it.
const QChar kSeparator(0x9c);

// Puts the forms into a single string with the separator between them; the callers here list the
// longest first.
QString variants(const QStringList& texts)
{
    return texts.join(kSeparator);
}

} // namespace

class TestFitCaption : public QObject
{
    Q_OBJECT

private slots:
    void fitAll_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shown");
        // An empty value means that fitting must leave the control's own tooltip as it was.
        QTest::addColumn<QString>("expectedTip");
        QTest::newRow("label with room: the whole caption")
            << "label" << 400 << QString() << "Unterstrichen" << QString();
        QTest::newRow("narrow label: the short one, the whole as tooltip")
            << "label" << 60 << QString() << "Unterstr."
            << "Unterstrichen";
        // The whole caption and the control's own tooltip are joined by a line break, so neither
        // is lost.
        QTest::newRow("narrow label with a tooltip of its own: the whole comes first")
            << "label" << 60 << "Klicken"
            << "Unterstr."
            << "Unterstrichen\nKlicken";
        // At 5 pixels not even the short form fits, yet it is shown rather than an empty caption.
        QTest::newRow("too narrow for any: the shortest")
            << "label" << 5 << QString() << "Unterstr."
            << "Unterstrichen";
        // Both forms carry the '&'. It must stay in the button's text, where Qt reads it as the
        // access key, but not reach the tooltip.
        QTest::newRow("narrow button: its access key is no part of the tooltip")
            << "button" << 70 << QString() << "&Unterstr."
            << "Unterstrichen";
    }

    void fitAll()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(QString, toolTip);
        QFETCH(QString, shown);
        QFETCH(QString, expectedTip);
        QWidget window;
        QWidget* control = nullptr;
        if (kind == QLatin1String("label"))
            control = new QLabel(
                variants({QStringLiteral("Unterstrichen"), QStringLiteral("Unterstr.")}), &window);
        else
            control = new QPushButton(
                variants({QStringLiteral("&Unterstrichen"), QStringLiteral("&Unterstr.")}),
                &window);
        // The window is never shown and has no layout, so this explicit width is the one fitted
        // to.
        control->setGeometry(0, 0, width, 24);
        control->setToolTip(toolTip);
        fitcaption::fitAll(&window);
        // QWidget has no text(), so the cast follows the same kind that chose the class above.
        const QString text = kind == QLatin1String("label")
                                 ? static_cast<QLabel*>(control)->text()
                                 : static_cast<QPushButton*>(control)->text();
        QCOMPARE(text, shown);
        QCOMPARE(control->toolTip(), expectedTip.isEmpty() ? toolTip : expectedTip);
        // Unlike the tooltip, the whole text of a button keeps its '&'.
        QVERIFY(fitcaption::fullText(control).startsWith(kind == QLatin1String("label")
                                                             ? QStringLiteral("Unterstrichen")
                                                             : QStringLiteral("&Unterstrichen")));
    }

    // A tooltip that carries variants shows the whole text only; a caption set later is fitted
    // on its own.
    void tooltipsAndLaterCaptions()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        label->setGeometry(0, 0, 60, 24);
        label->setToolTip(variants({QStringLiteral("Hintergrundfarbe"), QStringLiteral("Grund")}));
        fitcaption::fitAll(&window);
        QCOMPARE(label->toolTip(), QStringLiteral("Hintergrundfarbe"));

        // No further fitAll() follows, so setFitted() itself must choose the form for the 60
        // pixels.
        fitcaption::setFitted(label, variants({QStringLiteral("keine header.txt vorhanden"),
                                               QStringLiteral("Kopf fehlt")}));
        QCOMPARE(label->text(), QStringLiteral("Kopf fehlt"));
        QCOMPARE(fitcaption::fullText(label), QStringLiteral("keine header.txt vorhanden"));
        // A plain caption without variants must also replace the remembered whole text, or the
        // earlier one would still be returned.
        fitcaption::setFitted(label, QStringLiteral("311 Bytes"));
        QCOMPARE(label->text(), QStringLiteral("311 Bytes"));
        QCOMPARE(fitcaption::fullText(label), QStringLiteral("311 Bytes"));
    }
};

ORNAQUIL_TEST(TestFitCaption)
#include "tst_fitcaption.moc"
