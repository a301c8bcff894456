// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic look in a dark and in a high-contrast desktop theme: in a grab of each window,
// the text of every label-button and check box and every rule stands out from what it is drawn
// on by at least 4.5:1 (WCAG 2's contrast ratio).

#include "EveryWindow.h"
#include "Fixture.h"
#include "MainView.h"
#include "TestRegistry.h"
#include "controls/CheckButton.h"
#include "controls/ClickLabel.h"
#include "controls/LineControl.h"
#include "preview/frmLivePreview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In an area of the grab: the colour most pixels have (what is drawn on) against the pixel
// that stands out most from it (the text or the rule at its fullest).
double contrastIn(const QImage& grab, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(grab.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[grab.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

QPalette dark()
{
    QPalette p(QColor(230, 230, 230), QColor(45, 45, 48));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    // Links light, for dark pages.
    p.setColor(QPalette::Link, QColor(138, 180, 248));
    return p;
}

QPalette highContrast()
{
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, QColor(255, 255, 0));
    p.setColor(QPalette::Highlight, QColor(0, 255, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(255, 255, 0));
    return p;
}

// The text part of a check box: where its caption is drawn, clear of the box.
QRect captionOf(QAbstractButton* box)
{
    if (auto* check = qobject_cast<QCheckBox*>(box)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    return box->rect().adjusted(4, 4, -4, -4);
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("highContrast");
        for (const char* window :
             {"frmOrnaquil", "frmFontstyles", "frmTables", "frmScrollingtext", "frmPath2Zendrel",
              "frmOpenFile", "frmSaveFile", "frmOutbox", "frmLivePreview", "reference question"}) {
            for (const bool high : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                    QLatin1String(window),
                    high ? QStringLiteral("high contrast") : QStringLiteral("dark"))))
                    << QString::fromLatin1(window) << high;
            }
        }
    }
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(bool, highContrast);
        QApplication::setPalette(highContrast ? ::highContrast() : dark());
        Fixture fx;
        QWidget* shown = everywindow::open(fx, window);
        // Nothing focused, so no focus mark lies over a caption.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        const QImage grab = shown->grab().toImage();
        QVERIFY(!grab.isNull());
        int checked = 0;
        const auto check = [&](QWidget* control, const QRect& local) {
            if (!control->isVisible())
                return;
            const QRect area(control->mapTo(shown, local.topLeft()), local.size());
            const double ratio = contrastIn(grab, area);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1: %2:1")
                                    .arg(control->objectName(), QString::number(ratio, 'f', 2))));
            ++checked;
        };
        for (ClickLabel* label : shown->findChildren<ClickLabel*>()) {
            // A picture, or a swatch whose colour is the user's mix, is no caption on a face.
            if (!label->isClickable() || label->text().isEmpty() ||
                label->objectName() == QLatin1String("lblColor"))
                continue;
            check(label, label->rect().adjusted(2, 2, -2, -2));
        }
        for (QAbstractButton* box : shown->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(box) || qobject_cast<CheckButton*>(box))
                check(box, captionOf(box));
        }
        // Plain captions and the rows of lists, where they are drawn with fixed colours (the
        // outbox's size over the limit) or on a fixed page (the live preview).
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            // A single thin glyph (">") never reaches its full colour in a grab.
            if (!qobject_cast<ClickLabel*>(label) && label->isEnabled() && label->text().size() > 1)
                check(label, label->contentsRect());
        }
        for (QAbstractItemView* view : shown->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    const QRect cell = view->visualRect(index) & view->viewport()->rect();
                    if (!cell.isEmpty() && !index.data().toString().isEmpty())
                        check(view->viewport(), cell);
                }
            }
        }
        for (QTextBrowser* page : shown->findChildren<QTextBrowser*>())
            check(page->viewport(), page->viewport()->rect());
        for (LivePreviewView* page : shown->findChildren<LivePreviewView*>())
            check(page->viewport(), page->viewport()->rect());
        for (LineControl* line : shown->findChildren<LineControl*>()) {
            // The rule and the area around it.
            if (line->objectName() == QLatin1String("Line1"))
                check(line, line->rect().adjusted(0, -3, 0, 3));
        }
        QVERIFY(checked > 0);
    }
};

ORNAQUIL_TEST(TestContrast)
#include "tst_contrast.moc"
