#pragma once
// The message as it will read, beside the editor, following the typing: drawn again a moment
// after the typing pauses, never on a keystroke.

#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <functional>

class LivePreviewView : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    void setHostFolder(const QString& folder) { hostFolder_ = folder; }

    // Pictures come from the host's folders (names matched without regard to case) through the
    // media browser's bounded decoder, never from anywhere else.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString hostFolder_;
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

    // The message changed: draw it again once the typing pauses.
    void messageChanged();
    // Draws at once.
    void refresh();

    static constexpr int pauseMs = 400;

    LivePreviewView* txtPage;

private:
    Source source_;
    QTimer pause_;
};
