// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message as it will read, beside the editor, following the typing: drawn again a moment
// after the typing pauses, never on a keystroke. The page is parsed on a worker thread and laid
// out here a few paragraphs per turn of the event loop, beside the page shown, which it
// replaces once whole: a long message never holds the typing up. The latest change wins: a
// page for an older text is dropped, and one build runs at a time.

#include "preview/PageDocument.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QString>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QThread;

// Shows a page already laid out; it never lays a page out itself. Scrolls by keys, wheel and
// bars; text can be selected with the mouse or all at once and copied.
class LivePreviewView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit LivePreviewView(QWidget* parent = nullptr);
    ~LivePreviewView() override;

    void setHostFolder(const QString& folder) { m_hostFolder = folder; }
    const QString& hostFolder() const { return m_hostFolder; }

    // Pictures come from the host's folders (names matched without regard to case) through the
    // media browser's bounded decoder, never from anywhere else.
    QVariant loadResource(int type, const QUrl& name);

    // The page shown; the view takes it, keeping the reader's place.
    void setPage(std::unique_ptr<PageDocument> page);
    QTextDocument* document() const { return m_page.get(); }
    PageDocument* page() const { return m_page.get(); }
    // The page shown was changed in place: its size and what shows of it follow.
    void pageEdited();
    QString toPlainText() const;
    // The width a page is laid out at: the room beside the vertical bar, whether the bar shows
    // or not, so that the bar coming or going never asks for another layout.
    int pageWidth() const;

    void selectAll();
    void copy() const;

signals:
    void pageWidthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void updateBars();
    int positionAt(const QPoint& viewportPos) const;

    std::unique_ptr<PageDocument> m_page;
    QString m_hostFolder;
    int m_lastWidth = -1;
    int m_anchor = -1; // the selection, as document positions
    int m_cursor = -1;
};

class frmLivePreview : public QWidget
{
    Q_OBJECT
public:
    struct Page
    {
        QString filledTemplate;
        QString body;
        QString hostFolder;
    };
    using Source = std::function<Page()>;

    explicit frmLivePreview(Source source, QWidget* parent = nullptr);
    ~frmLivePreview() override;

    // The message changed: draw it again once the typing pauses.
    void messageChanged();
    // Draws the message as it stands now: returns at once, the page follows when it is built.
    void refresh();

    // Nothing being built or laid out: the page shown is the latest.
    bool isSettled() const;
    // How many pages were parsed, and how many of those were dropped for a newer change.
    int pagesBuilt() const { return m_built; }
    int pagesDropped() const { return m_dropped; }

    static constexpr int pauseMs = 400;
    // The most the layout takes of the window's thread before it lets the event loop run.
    static constexpr int sliceMs = 4;

    LivePreviewView* txtPage;
    // Below the page: the faults of the message's HTML, each with its line; hidden without any.
    QLabel* lblFaults = nullptr;

signals:
    // A new page is shown.
    void pageShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Build;
    void startBuild();
    void built(const std::shared_ptr<Build>& build);
    void layOutSome();
    // Puts the paragraphs of `next` that differ from the page shown in its place; false when
    // that can't be done (the page shown is then to be replaced whole).
    bool patchShown(PageDocument& next, std::size_t sameFront, std::size_t sameBack);
    static void freeElsewhere(std::unique_ptr<PageDocument> page);
    QImage picture(const QUrl& name);

    Source m_source;
    QTimer m_pause;
    QTimer m_slice;
    QThread* m_worker = nullptr;
    std::shared_ptr<Build> m_build; // what m_worker makes
    int m_wanted = 0;               // the change the next page must show
    int m_building = 0;             // the change the page being built shows
    int m_built = 0;
    int m_dropped = 0;
    std::unique_ptr<PageDocument> m_layingOut;
    QTextBlock m_next; // the first paragraph of m_layingOut not laid out yet
    // Pictures loaded for this host folder and width, by the page's name for them.
    QHash<QString, QImage> m_pictures;
    QString m_shownFolder; // the host folder the page shown was drawn for
    QString m_picturesFolder;
    int m_picturesWidth = -1;
    QImage m_placeholder;
    QString m_styleSheet;
};
