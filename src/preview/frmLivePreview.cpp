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

// Heard as the page's text, as the toolkit's read-only text views are.
class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(LivePreviewView* view)
        : QAccessibleWidget(view, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const LivePreviewView*>(widget())->toPlainText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* pageAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("LivePreviewView"))
        if (auto* view = qobject_cast<LivePreviewView*>(object))
            return new PageAccessible(view);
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
    if (type != QTextDocument::ImageResource || hostFolder_.isEmpty())
        return {};
    // References are relative to a page one folder below the host folder.
    const QString relative = name.isRelative() ? name.path() : QString();
    if (!relative.startsWith(QStringLiteral("../")))
        return {};
    const QString path = platform::joinPath(hostFolder_, relative.mid(3));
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
    page_ = std::move(page);
    anchor_ = cursor_ = -1;
    updateBars();
    bar->setValue(atEnd ? bar->maximum() : at);
    viewport()->update();
}

QString LivePreviewView::toPlainText() const
{
    return page_ ? page_->toPlainText() : QString();
}

void LivePreviewView::updateBars()
{
    const QSizeF size = page_ ? page_->size() : QSizeF();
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
    if (!page_)
        return;
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(event->rect().translated(offset));
    if (anchor_ >= 0 && anchor_ != cursor_) {
        QTextCursor selected(page_.get());
        selected.setPosition(anchor_);
        selected.setPosition(cursor_, QTextCursor::KeepAnchor);
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = selected;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        context.selections << selection;
    }
    page_->documentLayout()->draw(&painter, context);
}

void LivePreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
    if (pageWidth() != lastWidth_) {
        lastWidth_ = pageWidth();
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
    return page_->documentLayout()->hitTest(at, Qt::FuzzyHit);
}

void LivePreviewView::mousePressEvent(QMouseEvent* event)
{
    if (!page_ || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    anchor_ = cursor_ = positionAt(event->position().toPoint());
    viewport()->update();
}

void LivePreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (!page_ || anchor_ < 0 || !(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    const int at = positionAt(event->position().toPoint());
    if (at >= 0 && at != cursor_) {
        cursor_ = at;
        viewport()->update();
    }
}

void LivePreviewView::selectAll()
{
    if (!page_)
        return;
    anchor_ = 0;
    cursor_ = page_->characterCount() - 1;
    viewport()->update();
}

void LivePreviewView::copy() const
{
    if (!page_ || anchor_ < 0 || anchor_ == cursor_)
        return;
    QTextCursor selected(page_.get());
    selected.setPosition(anchor_);
    selected.setPosition(cursor_, QTextCursor::KeepAnchor);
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
    std::unique_ptr<PageDocument> page;
    QList<htmlcheck::Finding> faults;
};

frmLivePreview::frmLivePreview(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source))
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
    styleSheet_ = QStringLiteral("a { color: %1; }").arg(palette().color(QPalette::Link).name());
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
    placeholder_ = QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (placeholder_.isNull()) {
        placeholder_ = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
        placeholder_.fill(Qt::lightGray);
    }

    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, &frmLivePreview::refresh);
    slice_.setSingleShot(true);
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &frmLivePreview::layOutSome);
    // Another width needs another layout, once the resizing pauses.
    connect(txtPage, &LivePreviewView::pageWidthChanged, this, [this] {
        if (txtPage->document() || layingOut_)
            messageChanged();
    });
}

frmLivePreview::~frmLivePreview()
{
    // The worker only touches its own page; it is let finish (one parse at most).
    if (worker_) {
        worker_->disconnect(this);
        worker_->wait();
        delete worker_;
    }
}

void frmLivePreview::messageChanged()
{
    pause_.start();
}

void frmLivePreview::refresh()
{
    pause_.stop();
    ++wanted_;
    // A parse under way starts the next when it ends; a page being laid out is out of date.
    if (worker_)
        return;
    slice_.stop();
    layingOut_.reset();
    startBuild();
}

bool frmLivePreview::isSettled() const
{
    return !worker_ && !layingOut_ && !pause_.isActive() && building_ == wanted_;
}

void frmLivePreview::startBuild()
{
    const Page page = source_();
    txtPage->setHostFolder(page.hostFolder);
    auto build = std::make_shared<Build>();
    build->change = building_ = wanted_;
    build->filledTemplate = page.filledTemplate;
    build->body = page.body;
    build->font = txtPage->font().toString();
    build->styleSheet = styleSheet_;
    build->placeholder = placeholder_;
    QThread* mainThread = QCoreApplication::instance()->thread();
    worker_ = QThread::create([build, mainThread] {
        build->page =
            LivePage::parse({build->filledTemplate, build->body, build->font, build->styleSheet},
                            build->placeholder);
        build->faults = htmlcheck::check(build->body);
        // Handed over before the thread ends: from here on the window's thread owns it.
        build->page->moveToThread(mainThread);
    });
    connect(worker_, &QThread::finished, this, [this, build] { built(build); });
    worker_->start();
}

void frmLivePreview::built(const std::shared_ptr<Build>& build)
{
    delete worker_;
    worker_ = nullptr;
    ++built_;
    if (build->change != wanted_) {
        // Typed on and paused again while it was parsed: the latest text wins.
        ++dropped_;
        startBuild();
        return;
    }
    // A window not shown yet has its size once its layout has run.
    if (!isVisible() && layout())
        layout()->activate();
    const int width = txtPage->pageWidth();
    // Loaded pictures are scaled to the view and come from one host folder.
    if (txtPage->hostFolder() != picturesFolder_ || width != picturesWidth_) {
        pictures_.clear();
        picturesFolder_ = txtPage->hostFolder();
        picturesWidth_ = width;
    }
    lblFaults->setText(htmlcheck::listed(build->faults));
    lblFaults->setVisible(!build->faults.isEmpty());
    layingOut_ = std::move(build->page);
    layingOut_->setPictureLoader([this](const QUrl& name) { return picture(name); });
    // The layout's own timer would lay out ever larger pieces at a time (up to 200000
    // characters at once); the pieces are measured out here instead.
    layingOut_->documentLayout()->installEventFilter(this);
    layingOut_->setPageSize(QSizeF(width, -1));
    next_ = layingOut_->begin();
    // The first paragraphs in a turn of their own.
    slice_.start();
}

bool frmLivePreview::eventFilter(QObject* watched, QEvent* event)
{
    // Only the layout's stepping timer; its other timers just report the size and stop.
    if (event->type() == QEvent::Timer && layingOut_ && watched == layingOut_->documentLayout()) {
        const int id = static_cast<QTimerEvent*>(event)->timerId();
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(watched))
            if (timer.timerId == id && timer.interval > 0)
                return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmLivePreview::layOutSome()
{
    if (!layingOut_)
        return;
    QAbstractTextDocumentLayout* layout = layingOut_->documentLayout();
    QElapsedTimer spent;
    spent.start();
    // A paragraph at a time (a table as a whole), until the slice is used up.
    while (next_.isValid() && spent.elapsed() < sliceMs) {
        layout->blockBoundingRect(next_);
        next_ = next_.next();
    }
    if (next_.isValid()) {
        slice_.start();
        return;
    }
    layout->documentSize();
    layout->removeEventFilter(this);
    txtPage->setPage(std::move(layingOut_));
    emit pageShown();
}

QImage frmLivePreview::picture(const QUrl& name)
{
    // Each picture is decoded once for this host folder and width.
    const QString key = name.toString();
    const auto it = pictures_.constFind(key);
    if (it != pictures_.constEnd())
        return *it;
    const QImage image = txtPage->loadResource(QTextDocument::ImageResource, name).value<QImage>();
    pictures_.insert(key, image);
    return image;
}
