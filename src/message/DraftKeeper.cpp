#include "message/DraftKeeper.h"

#include <QFile>

DraftKeeper::DraftKeeper(QString path, Snapshot snapshot, Writer writer, QObject* parent)
    : QObject(parent), path_(std::move(path)), snapshot_(std::move(snapshot)),
      writer_(std::move(writer))
{
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    longest_.setSingleShot(true);
    longest_.setInterval(longestMs);
    connect(&pause_, &QTimer::timeout, this, &DraftKeeper::writeNow);
    connect(&longest_, &QTimer::timeout, this, &DraftKeeper::writeNow);
    // One thread: writes and removals reach the disk in the order they were asked for.
    pool_.setMaxThreadCount(1);
}

DraftKeeper::~DraftKeeper()
{
    pool_.waitForDone();
}

void DraftKeeper::changed()
{
    pause_.start();
    if (!longest_.isActive())
        longest_.start();
}

void DraftKeeper::writeNow()
{
    pause_.stop();
    longest_.stop();
    std::optional<Draft::Content> draft = snapshot_();
    if (!draft)
        return;
    if (!draft->written.isValid())
        draft->written = QDateTime::currentDateTimeUtc();
    // The destructor waits for the pool, so `this` outlives the work; the answer is dropped
    // with the object when it goes before the answer is handled.
    pool_.start([this, path = path_, writer = writer_, draft = std::move(*draft)] {
        QString reason;
        const bool ok = writer(path, Draft::serialize(draft), &reason);
        QMetaObject::invokeMethod(
            this, [this, ok, reason] { onWritten(ok, reason); }, Qt::QueuedConnection);
    });
}

void DraftKeeper::discard()
{
    pause_.stop();
    longest_.stop();
    pool_.start([path = path_] { QFile::remove(path); });
}

void DraftKeeper::waitForDone()
{
    pool_.waitForDone();
}

void DraftKeeper::onWritten(bool ok, const QString& reason)
{
    if (ok) {
        failing_ = false;
        return;
    }
    if (failing_)
        return;
    failing_ = true;
    emit writeFailed(reason);
}
