// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview/frmLivePreview.h"

#include "controls/ClassicLook.h"
#include "media/PictureLoader.h"
#include "message/HtmlCheck.h"
#include "platform/Paths.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Heard as the page's text, as the toolkit's read-only text views are: a screen reader reads it
// through the text interface, line by line and word by word.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageAccessible(LivePreviewView* view)
        : QAccessibleWidget(view, QAccessible::StaticText)
    {
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return page();
        return QAccessibleWidget::text(t);
    }

    // The text interface: the whole page, read but never selected or edited here.
    QString text(int startOffset, int endOffset) const override
    {
        return page().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(page().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString page() const { return static_cast<const LivePreviewView*>(widget())->toPlainText(); }
};

// The window beside the editor is a frame of its own, as the main window is.
class PreviewWindowAccessible : public QAccessibleWidget
{
public:
    explicit PreviewWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

QAccessibleInterface* pageAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("LivePreviewView"))
        if (auto* view = qobject_cast<LivePreviewView*>(object))
            return new PageAccessible(view);
    if (key == QLatin1String("frmLivePreview"))
        if (auto* window = qobject_cast<QWidget*>(object); window && window->isWindow())
            return new PreviewWindowAccessible(window);
    return nullptr;
}

} // namespace

LivePreviewView::LivePreviewView(QWidget* parent) : QAbstractScrollArea(parent)
{
    [[maybe_unused]] static const bool heard = (QAccessible::installFactory(pageAccessible), true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

LivePreviewView::~LivePreviewView() = default;

QVariant LivePreviewView::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || m_hostFolder.isEmpty())
        return {};
    // References are relative to a page one folder below the host folder.
    const QString relative = name.isRelative() ? name.path() : QString();
    if (!relative.startsWith(QStringLiteral("../")))
        return {};
    const QString path = platform::joinPath(m_hostFolder, relative.mid(3));
    // Wider than the view gains nothing; the decoder makes it no larger.
    const int width = pageWidth();
    const auto picture = media::loadPicture(path, [width](const QSize& size) {
        return size.width() > width ? size.scaled(width, size.height(), Qt::KeepAspectRatio)
                                    : QSize();
    });
    if (!picture)
        return {};
    return picture->image;
}

int LivePreviewView::pageWidth() const
{
    // As wide as the scroll area makes the bar.
    const int bar = verticalScrollBar()->sizeHint().width();
    return qMax(contentsRect().width() - bar, 64);
}

void LivePreviewView::setPage(std::unique_ptr<PageDocument> page)
{
    // Keep the reader's place: the same height, or the end when the end was shown.
    QScrollBar* bar = verticalScrollBar();
    const int at = bar->value();
    const bool atEnd = at > 0 && at == bar->maximum();
    m_page = std::move(page);
    m_anchor = m_cursor = -1;
    updateBars();
    bar->setValue(atEnd ? bar->maximum() : at);
    viewport()->update();
}

void LivePreviewView::pageEdited()
{
    m_anchor = m_cursor = -1;
    updateBars();
    viewport()->update();
}

QString LivePreviewView::toPlainText() const
{
    return m_page ? m_page->toPlainText() : QString();
}

void LivePreviewView::updateBars()
{
    const QSizeF size = m_page ? m_page->size() : QSizeF();
    const QSize room = viewport()->size();
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, qMax(0, qCeil(size.height()) - room.height()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(20);
    // A line that ends a fraction of a pixel past the page is no reason to scroll sideways.
    horizontalScrollBar()->setRange(0, qMax(0, qFloor(size.width()) - room.width()));
}

void LivePreviewView::paintEvent(QPaintEvent* event)
{
    if (!m_page)
        return;
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(event->rect().translated(offset));
    if (m_anchor >= 0 && m_anchor != m_cursor) {
        QTextCursor selected(m_page.get());
        selected.setPosition(m_anchor);
        selected.setPosition(m_cursor, QTextCursor::KeepAnchor);
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = selected;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections << selection;
    }
    m_page->documentLayout()->draw(&painter, context);
}

void LivePreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
    if (pageWidth() != m_lastWidth) {
        m_lastWidth = pageWidth();
        emit pageWidthChanged();
    }
}

void LivePreviewView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->key() == Qt::Key_Home) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event->key() == Qt::Key_End) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

int LivePreviewView::positionAt(const QPoint& viewportPos) const
{
    const QPointF at =
        viewportPos + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return m_page->documentLayout()->hitTest(at, Qt::FuzzyHit);
}

void LivePreviewView::mousePressEvent(QMouseEvent* event)
{
    if (!m_page || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    m_anchor = m_cursor = positionAt(event->position().toPoint());
    viewport()->update();
}

void LivePreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_page || m_anchor < 0 || !(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    const int at = positionAt(event->position().toPoint());
    if (at >= 0 && at != m_cursor) {
        m_cursor = at;
        viewport()->update();
    }
}

void LivePreviewView::selectAll()
{
    if (!m_page)
        return;
    m_anchor = 0;
    m_cursor = m_page->characterCount() - 1;
    viewport()->update();
}

void LivePreviewView::copy() const
{
    if (!m_page || m_anchor < 0 || m_anchor == m_cursor)
        return;
    QTextCursor selected(m_page.get());
    selected.setPosition(m_anchor);
    selected.setPosition(m_cursor, QTextCursor::KeepAnchor);
    QApplication::clipboard()->setText(selected.selection().toPlainText());
}

// One page being parsed: what it is parsed from, and what comes back.
struct frmLivePreview::Build
{
    int change = 0;
    QString filledTemplate;
    QString body;
    QString font;
    QString styleSheet;
    QImage placeholder;
    // The paragraphs of the page shown when the build began, and how many of them, from the
    // top and from the bottom, the new page has unchanged.
    std::shared_ptr<const PageDocument::Paragraphs> shown;
    std::size_t sameFront = 0;
    std::size_t sameBack = 0;
    std::unique_ptr<PageDocument> page;
    QList<htmlcheck::Finding> faults;
};

frmLivePreview::frmLivePreview(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source))
{
    setWindowTitle(tr("Live preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtPage = new LivePreviewView(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setAccessibleName(tr("Message as it will read"));
    // A page is drawn as its HTML says, on white, whatever the desktop's colours: its links
    // and selection keep the colours they have on white.
    setPalette(classiclook::palette());
    // Links take their colour from the desktop's palette as the page is read in; on the white
    // page they are blue, as in a browser.
    m_styleSheet = QStringLiteral("a { color: %1; }").arg(palette().color(QPalette::Link).name());
    // A window one only reads: Escape gets out of it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtPage);
    lblFaults = new QLabel(this);
    lblFaults->setObjectName(QStringLiteral("lblFaults"));
    lblFaults->setTextFormat(Qt::PlainText);
    lblFaults->setWordWrap(true);
    lblFaults->setContentsMargins(6, 3, 6, 3);
    lblFaults->setStyleSheet(QStringLiteral("QLabel { background: #FFF4C0; color: #000000; }"));
    lblFaults->hide();
    layout->addWidget(lblFaults);
    resize(560, 480);

    // What stands for a picture that can't be shown, as the rich-text view has it.
    m_placeholder =
        QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (m_placeholder.isNull()) {
        m_placeholder = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        m_placeholder.fill(Qt::lightGray);
    }

    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &frmLivePreview::refresh);
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &frmLivePreview::layOutSome);
    // Another width needs another layout, once the resizing pauses.
    connect(txtPage, &LivePreviewView::pageWidthChanged, this, [this] {
        if (txtPage->document() || m_layingOut)
            messageChanged();
    });
}

frmLivePreview::~frmLivePreview()
{
    // The worker only touches its own page; it is let finish (one parse at most).
    if (m_worker) {
        m_worker->disconnect(this);
        m_worker->wait();
        delete m_worker;
        if (m_build->page)
            m_build->page->adopt();
    }
}

void frmLivePreview::messageChanged()
{
    m_pause.start();
    // Never while keys are arriving: a page being laid out is out of date now, and the pause
    // starts it again.
    m_slice.stop();
}

void frmLivePreview::refresh()
{
    m_pause.stop();
    ++m_wanted;
    // A parse under way starts the next when it ends; a page being laid out is out of date.
    if (m_worker)
        return;
    m_slice.stop();
    m_layingOut.reset();
    startBuild();
}

bool frmLivePreview::isSettled() const
{
    return !m_worker && !m_layingOut && !m_pause.isActive() && m_building == m_wanted;
}

void frmLivePreview::startBuild()
{
    const Page page = m_source();
    txtPage->setHostFolder(page.hostFolder);
    auto build = std::make_shared<Build>();
    build->change = m_building = m_wanted;
    build->filledTemplate = page.filledTemplate;
    build->body = page.body;
    build->font = txtPage->font().toString();
    build->styleSheet = m_styleSheet;
    build->placeholder = m_placeholder;
    if (const PageDocument* shown = txtPage->page())
        build->shown = shown->paragraphs();
    QThread* mainThread = QCoreApplication::instance()->thread();
    m_worker = QThread::create([build, mainThread] {
        build->page =
            LivePage::parse({build->filledTemplate, build->body, build->font, build->styleSheet},
                            build->placeholder);
        build->faults = htmlcheck::check(build->body);
        if (build->shown) {
            const auto& before = build->shown->keys;
            const auto& now = build->page->paragraphs()->keys;
            const std::size_t common = std::min(before.size(), now.size());
            while (build->sameFront < common && before[build->sameFront] == now[build->sameFront])
                ++build->sameFront;
            while (build->sameBack < common - build->sameFront &&
                   before[before.size() - 1 - build->sameBack] ==
                       now[now.size() - 1 - build->sameBack])
                ++build->sameBack;
        }
        // Handed over before the thread ends: from here on the window's thread owns it.
        build->page->moveToThread(mainThread);
    });
    m_build = build;
    connect(m_worker, &QThread::finished, this, [this, build] { built(build); });
    m_worker->start();
}

void frmLivePreview::built(const std::shared_ptr<Build>& build)
{
    delete m_worker;
    m_worker = nullptr;
    m_build.reset();
    if (build->page)
        build->page->adopt();
    ++m_built;
    if (build->change != m_wanted) {
        // Typed on and paused again while it was parsed: the latest text wins, taken once the
        // typing pauses again when it goes on still.
        ++m_dropped;
        if (!m_pause.isActive())
            startBuild();
        return;
    }
    // A window not shown yet has its size once its layout has run.
    if (!isVisible() && layout())
        layout()->activate();
    const int width = txtPage->pageWidth();
    // Loaded pictures are scaled to the view and come from one host folder.
    if (txtPage->hostFolder() != m_picturesFolder || width != m_picturesWidth) {
        m_pictures.clear();
        m_picturesFolder = txtPage->hostFolder();
        m_picturesWidth = width;
    }
    lblFaults->setText(htmlcheck::listed(build->faults));
    lblFaults->setVisible(!build->faults.isEmpty());
    // Typing changes a paragraph or two: only those are put into the page shown, and only they
    // are laid out again.
    if (PageDocument* shown = txtPage->page();
        shown && build->shown && shown->paragraphs() == build->shown &&
        shown->pageSize().width() == width && txtPage->hostFolder() == m_shownFolder &&
        patchShown(*build->page, build->sameFront, build->sameBack)) {
        freeElsewhere(std::move(build->page));
        emit pageShown();
        return;
    }
    m_layingOut = std::move(build->page);
    m_layingOut->setPictureLoader([this](const QUrl& name) { return picture(name); });
    // The layout's own timer would lay out ever larger pieces at a time (up to 200000
    // characters at once); the pieces are measured out here instead.
    m_layingOut->documentLayout()->installEventFilter(this);
    m_layingOut->setPageSize(QSizeF(width, -1));
    m_next = m_layingOut->begin();
    // The first paragraphs in a turn of their own.
    m_slice.start();
}

bool frmLivePreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only the layout's stepping timer; its other timers just report the size and stop.
    if (event->type() == QEvent::Timer && m_layingOut && watched == m_layingOut->documentLayout()) {
        const int id = static_cast<QTimerEvent*>(event)->timerId();
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(watched))
            if (timer.timerId == id && timer.interval > 0)
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmLivePreview::layOutSome()
{
    if (!m_layingOut)
        return;
    QAbstractTextDocumentLayout* layout = m_layingOut->documentLayout();
    QElapsedTimer spent;
    spent.start();
    // A paragraph at a time (a table as a whole), until the slice is used up.
    while (m_next.isValid() && spent.elapsed() < sliceMs) {
        layout->blockBoundingRect(m_next);
        m_next = m_next.next();
    }
    if (m_next.isValid()) {
        m_slice.start();
        return;
    }
    layout->documentSize();
    layout->removeEventFilter(this);
    m_shownFolder = txtPage->hostFolder();
    txtPage->setPage(std::move(m_layingOut));
    emit pageShown();
}

bool frmLivePreview::patchShown(PageDocument& next, std::size_t sameFront, std::size_t sameBack)
{
    // A few plain paragraphs at most; anything in a table, frame or list, or a larger change, is
    // laid out afresh.
    constexpr std::size_t kMostParagraphs = 64;
    PageDocument& shown = *txtPage->page();
    const PageDocument::Paragraphs& before = *shown.paragraphs();
    const PageDocument::Paragraphs& now = *next.paragraphs();
    if (before.keys.size() != std::size_t(shown.blockCount()) ||
        now.keys.size() != std::size_t(next.blockCount()))
        return false;
    if (before.keys == now.keys) {
        shown.setParagraphs(next.paragraphs());
        return true; // nothing that shows has changed
    }
    const std::size_t oldEnd = before.keys.size() - sameBack;
    const std::size_t newEnd = now.keys.size() - sameBack;
    if (oldEnd <= sameFront || newEnd <= sameFront || oldEnd - sameFront > kMostParagraphs ||
        newEnd - sameFront > kMostParagraphs)
        return false;
    for (std::size_t i = sameFront; i < oldEnd; ++i)
        if (!before.plain[i])
            return false;
    for (std::size_t i = sameFront; i < newEnd; ++i)
        if (!now.plain[i])
            return false;
    const auto whole = [](QTextDocument& doc, std::size_t from, std::size_t to) {
        QTextCursor cursor(&doc);
        cursor.setPosition(doc.findBlockByNumber(int(from)).position());
        const QTextBlock last = doc.findBlockByNumber(int(to - 1));
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        return cursor;
    };
    const QTextDocumentFragment changed(whole(next, sameFront, newEnd));
    QTextCursor target = whole(shown, sameFront, oldEnd);
    target.beginEditBlock();
    target.insertFragment(changed);
    // The paragraphs' own formats, the first one's included, as the new page has them.
    for (std::size_t i = sameFront; i < newEnd; ++i) {
        QTextCursor at(shown.findBlockByNumber(int(i)));
        at.setBlockFormat(next.findBlockByNumber(int(i)).blockFormat());
    }
    target.endEditBlock();
    // The page shown must now be the new page, paragraph for paragraph.
    bool same = shown.blockCount() == next.blockCount();
    for (std::size_t i = sameFront; same && i < newEnd; ++i)
        same = shown.paragraphKey(shown.findBlockByNumber(int(i))) == now.keys[i];
    if (!same)
        return false;
    shown.setParagraphs(next.paragraphs());
    txtPage->pageEdited();
    return true;
}

void frmLivePreview::freeElsewhere(std::unique_ptr<PageDocument> page)
{
    // Megabytes of page are given back away from the window's thread.
    PageDocument* old = page.release();
    // Its timers go with it and are stopped there, on the thread they are then registered on.
    QThread* freer = QThread::create([old] {
        old->adopt();
        delete old;
    });
    old->moveToThread(freer);
    connect(freer, &QThread::finished, freer, &QObject::deleteLater);
    freer->start(QThread::LowPriority);
}

QImage frmLivePreview::picture(const QUrl& name)
{
    // Each picture is decoded once for this host folder and width.
    const QString key = name.toString();
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return *it;
    const QImage image = txtPage->loadResource(QTextDocument::ImageResource, name).value<QImage>();
    m_pictures.insert(key, image);
    return image;
}
