// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/frmHTMLtags.h"

#include "editor/InsertTexts.h"
#include "editor/SetupFile.h"
#include "forms/WindowRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int designHeight = 315;

} // namespace

frmHTMLtags::frmHTMLtags(WindowRegistry& windows, QWidget* owner)
    // A bare strip: no title bar, no buttons, and, as a tool window of the main window, no
    // entry of its own in the task bar.
    : Form(windows, owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmHTMLtags"));
    setWindowTitle(QString());
    // No caption on screen; a screen reader still names the window.
    setAccessibleName(tr("HTML tags"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    // A list that drops down below the box, a few lines long, in every style; some styles
    // otherwise lay the whole list over the screen, centred on the current entry.
    Combo1->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    QPalette p = Combo1->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, QColor(0, 0, 255));
    Combo1->setPalette(p);
    Combo1->view()->setPalette(p);
    place(Combo1, 0, 0, 4800, designHeight);
    setOuterSize(4900, designHeight);

    Combo1->setAccessibleName(tr("HTML tags"));
    Combo1->installEventFilter(this);
    // Escape in the open list closes the strip at once, not only the list.
    Combo1->view()->installEventFilter(this);
    setEscapeCloses(true);
    connect(Combo1, &QComboBox::activated, this, &frmHTMLtags::Combo1_Click);
}

void frmHTMLtags::Form_Load()
{
    // Read anew at every opening, so edits of the file show the next time.
    const auto lines = setupfile::readLines(windows().programFile(QStringLiteral("htmltags.txt")));
    m_listLoaded = lines.has_value();
    if (!lines)
        return;
    Combo1->addItems(inserttexts::sortedTags(*lines));
    // Nothing is picked until the user picks it.
    Combo1->setCurrentIndex(-1);
}

void frmHTMLtags::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

void frmHTMLtags::Form_Resize()
{
    // Placing the strip resizes it, which comes back here.
    if (m_placing)
        return;
    m_placing = true;
    if (const Form* main = windows().owner()) {
        moveOuter(main->outerLeft(), main->outerTop() + 820);
        setOuterWidth(main->outerWidth());
    }
    place(Combo1, 0, 0, std::max(0, outerWidth() - 100), designHeight);
    m_placing = false;
}

void frmHTMLtags::open()
{
    Form_Resize();
    show();
    raise();
    activateWindow();
    Combo1->setFocus(Qt::ActiveWindowFocusReason);
}

bool frmHTMLtags::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Combo1->hidePopup();
        unload();
        return true;
    }
    if (watched == Combo1 &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The list's own drop-down part takes the focus while it is open and hands it back
        // when it closes; neither counts as the list losing or gaining the focus.
        if (event->type() == QEvent::FocusOut) {
            if (reason == Qt::PopupFocusReason || Combo1->view()->isVisible())
                m_focusInDropDown = true;
            else
                Combo1_LostFocus();
        } else if (m_focusInDropDown) {
            m_focusInDropDown = false;
        } else {
            Combo1_GotFocus();
        }
    }
    return Form::eventFilter(watched, event);
}

void frmHTMLtags::Combo1_GotFocus()
{
    Combo1->showPopup();
}

void frmHTMLtags::Combo1_Click()
{
    const int index = Combo1->currentIndex();
    if (index < 0)
        return;
    emit tagChosen(Combo1->itemText(index));
    // Focusing the editor takes the focus from the list, which closes the strip; close it
    // here as well, since the window system may report that focus change late or not at all.
    unload();
}

void frmHTMLtags::Combo1_LostFocus()
{
    unload();
}
