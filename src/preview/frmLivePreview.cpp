#include "preview/frmLivePreview.h"

#include "controls/ClassicLook.h"
#include "media/PictureLoader.h"
#include "platform/Paths.h"
#include "preview/LivePage.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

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
    const int width = qMax(viewport()->width(), 64);
    const auto picture = media::loadPicture(path, [width](const QSize& size) {
        return size.width() > width ? size.scaled(width, size.height(), Qt::KeepAspectRatio)
                                    : QSize();
    });
    if (!picture)
        return {};
    return picture->image;
}

frmLivePreview::frmLivePreview(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source))
{
    setWindowTitle(QStringLiteral("Live preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtPage = new LivePreviewView(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setOpenLinks(false);
    txtPage->setAccessibleName(QStringLiteral("Message as it will read"));
    // A page is drawn as its HTML says, on white, whatever the desktop's colours: its links
    // and selection keep the colours they have on white.
    setPalette(classiclook::palette());
    // Links take their colour from the desktop's palette as the page is read in; on the white
    // page they are blue, as in a browser.
    txtPage->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(palette().color(QPalette::Link).name()));
    // A window one only reads: Escape gets out of it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtPage);
    resize(560, 480);

    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, &frmLivePreview::refresh);
}

void frmLivePreview::messageChanged()
{
    pause_.start();
}

void frmLivePreview::refresh()
{
    pause_.stop();
    const Page page = source_();
    txtPage->setHostFolder(page.hostFolder);
    // Keep the reader's place while the page is drawn again.
    QScrollBar* bar = txtPage->verticalScrollBar();
    const int at = bar->value();
    const bool atEnd = at > 0 && at == bar->maximum();
    txtPage->setHtml(LivePage::html(page.filledTemplate, page.body));
    bar->setValue(atEnd ? bar->maximum() : at);
}
