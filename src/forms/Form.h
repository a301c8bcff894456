// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Base of every window of the program. A window is created (and its Form_Load run) by the
// window registry when first referred to; closing it unloads it: the registry forgets it at
// once and it is deleted.

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <optional>

class WindowRegistry;

class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(WindowRegistry& windows, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = Qt::Window);
    ~Form() override;

    // The registry that made this window; through it a window opens the others.
    WindowRegistry& windows() const { return m_windows; }

    // Runs once, right after construction, before the window is first shown.
    virtual void Form_Load() {}

    // Closes, deletes and forgets the window (the close button does the same).
    void unload();

    // Places and sizes in twips. The outer size is the frame's where the window system
    // knows it (the window has been shown), the widget's otherwise.
    static void place(QWidget* control, int left, int top, int width, int height);
    int outerWidth() const;
    int outerHeight() const;
    int outerLeft() const;
    int outerTop() const;
    void setOuterSize(int width, int height);
    void setOuterWidth(int width);
    void setOuterHeight(int height);
    void moveOuter(int left, int top);
    // Sets the client area's size (twips).
    void setClientSize(int width, int height);
    void centerOnScreen();
    // A window larger than its screen's free area is made smaller in proportion; then it is
    // moved wholly onto that area.
    void fitOnScreen();
    void centerOn(const QWidget* owner);

    // Escape clicks this button (the window's Cancel).
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    // Escape closes the window (one without a Cancel that is closed to get out of it).
    void setEscapeCloses(bool on) { m_escapeCloses = on; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter on a focused button clicks it, as Space does; Escape cancels (see above).
    void keyPressEvent(QKeyEvent* event) override;
    // Lets a window refuse a close request from the window system; true by default.
    virtual bool acceptClose() { return true; }

private:
    QSize frameExtra() const;
    void applyPendingOuterSize();
    WindowRegistry& m_windows;
    // An outer size asked for before the window system told us the frame's size; applied
    // as soon as it does, so that sizes read back and stored again never grow by a frame.
    std::optional<QSize> m_pendingOuter;
    QSize m_pendingInner;
    bool pendingInForce() const;
    bool m_unloading = false;
    QPointer<QAbstractButton> m_cancelButton;
    bool m_escapeCloses = false;
};
