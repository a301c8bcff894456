// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form.h"

#include "controls/ClassicLook.h"
#include "forms/WindowRegistry.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

using platform::pixelsFromTwips;
namespace {

// A window is heard as what it is: the main window a frame, the others dialogs, so opening one
// is announced. (Qt hears a plain top-level widget as a filler.)
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window,
                            window->parentWidget() ? QAccessible::Dialog : QAccessible::Window)
    {
    }
};

QAccessibleInterface* describeWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String("Form"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() ? new WindowAccessible(widget) : nullptr;
}

} // namespace

using platform::toTwips;

Form::Form(WindowRegistry& windows, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_windows(windows)
{
    // The windows are drawn with fixed classic colours (blue captions, grey label-buttons,
    // the blue rule); every colour they are drawn against is fixed too, so a dark or
    // high-contrast desktop theme never puts them on a background they vanish on.
    setPalette(classiclook::palette());
    [[maybe_unused]] static const bool heard = (QAccessible::installFactory(describeWindow), true);
}

Form::~Form()
{
    // An unloaded window was forgotten already, and the registry may be gone by the time it dies.
    if (!m_unloading)
        m_windows.forget(this);
}

void Form::unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_windows.forget(this);
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (!m_unloading && !acceptClose()) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Buttons outside a dialog box leave Enter to their window; here it clicks them.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && button->window() == this && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    if (plain && event->key() == Qt::Key_Escape) {
        if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) {
            event->accept();
            m_cancelButton->click();
            return;
        }
        if (m_escapeCloses) {
            event->accept();
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(platform::pixelRectFromTwips(left, top, width, height));
}

QSize Form::frameExtra() const
{
    if (!isWindow() || isHidden() || !windowHandle())
        return QSize(0, 0);
    const QMargins m = windowHandle()->frameMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

bool Form::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        applyPendingOuterSize();
        break;
    default:
        break;
    }
    return handled;
}

void Form::applyPendingOuterSize()
{
    if (!pendingInForce() || frameExtra().isNull())
        return;
    const QSize outer = *m_pendingOuter;
    m_pendingOuter.reset();
    setOuterSize(outer.width(), outer.height());
}

bool Form::pendingInForce() const
{
    return m_pendingOuter && size() == m_pendingInner;
}

int Form::outerWidth() const
{
    if (pendingInForce())
        return m_pendingOuter->width();
    return toTwips(width() + frameExtra().width());
}

int Form::outerHeight() const
{
    if (pendingInForce())
        return m_pendingOuter->height();
    return toTwips(height() + frameExtra().height());
}

int Form::outerLeft() const
{
    return toTwips(isHidden() ? x() : frameGeometry().x());
}

int Form::outerTop() const
{
    return toTwips(isHidden() ? y() : frameGeometry().y());
}

void Form::setOuterSize(int width, int height)
{
    const QSize extra = frameExtra();
    const QSize inner(std::max(0, pixelsFromTwips(width) - extra.width()),
                      std::max(0, pixelsFromTwips(height) - extra.height()));
    if (isWindow() && extra.isNull())
        m_pendingOuter = QSize(width, height);
    else
        m_pendingOuter.reset();
    m_pendingInner = inner;
    resize(inner);
}

void Form::setOuterWidth(int width)
{
    setOuterSize(width, outerHeight());
}

void Form::setOuterHeight(int height)
{
    setOuterSize(outerWidth(), height);
}

void Form::moveOuter(int left, int top)
{
    // QWidget::move places the frame's top-left corner for top-level windows.
    move(pixelsFromTwips(left), pixelsFromTwips(top));
}

void Form::setClientSize(int width, int height)
{
    resize(pixelsFromTwips(width), pixelsFromTwips(height));
}

void Form::fitOnScreen()
{
    const QRect placed(pixelsFromTwips(outerLeft()), pixelsFromTwips(outerTop()),
                       pixelsFromTwips(outerWidth()), pixelsFromTwips(outerHeight()));
    const QScreen* screen = QGuiApplication::screenAt(placed.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || placed.isEmpty())
        return;
    const QRect area = screen->availableGeometry();
    // Too big for the screen: smaller in proportion, so the layout keeps its shape.
    const double scale = std::min(
        {1.0, double(area.width()) / placed.width(), double(area.height()) / placed.height()});
    int width = outerWidth();
    int height = outerHeight();
    if (scale < 1.0) {
        width = int(std::floor(width * scale));
        height = int(std::floor(height * scale));
        setOuterSize(width, height);
    }
    // Then wholly on the screen, the title bar first.
    const int areaLeft = toTwips(area.left());
    const int areaTop = toTwips(area.top());
    const int left =
        std::max(areaLeft, std::min(outerLeft(), areaLeft + toTwips(area.width()) - width));
    const int top =
        std::max(areaTop, std::min(outerTop(), areaTop + toTwips(area.height()) - height));
    if (left != outerLeft() || top != outerTop())
        moveOuter(left, top);
}

void Form::centerOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + frameExtra();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::centerOn(const QWidget* owner)
{
    if (!owner) {
        centerOnScreen();
        return;
    }
    const QRect ownerFrame = owner->frameGeometry();
    const QSize outer = size() + frameExtra();
    QPoint at = ownerFrame.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // A window wider or taller than its owner stays on the owner's screen, its top left
    // corner (title bar and menus) always in reach.
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - outer.width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - outer.height())));
    }
    move(at);
}
