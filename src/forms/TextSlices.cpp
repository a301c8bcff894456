// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/TextSlices.h"

#include "forms/MessageText.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace textslices {

namespace {

struct Taking
{
    const MessageText* message = nullptr;
    QPointer<QObject> context;
    std::function<void(std::optional<QString>)> done;
    MessageText::RawTextReader reader;
    QString text;
};

void takeSome(const std::shared_ptr<Taking>& taking)
{
    if (!taking->context)
        return;
    switch (taking->reader(taking->text, kSliceMs)) {
    case MessageText::Slice::More:
        QTimer::singleShot(0, taking->context.data(), [taking] { takeSome(taking); });
        return;
    case MessageText::Slice::Changed:
        taking->text.clear();
        if (!taking->message->isBeingWritten()) {
            taking->done(std::nullopt);
            return;
        }
        taking->reader = taking->message->rawTextReader();
        QTimer::singleShot(0, taking->context.data(), [taking] { takeSome(taking); });
        return;
    case MessageText::Slice::Whole:
        break;
    }
    taking->reader = nullptr;
    taking->done(std::exchange(taking->text, QString()));
}

} // namespace

void take(const MessageText& message, QObject* context,
          std::function<void(std::optional<QString>)> done)
{
    auto taking = std::make_shared<Taking>();
    taking->message = &message;
    taking->context = context;
    taking->done = std::move(done);
    taking->reader = message.rawTextReader();
    takeSome(taking);
}

} // namespace textslices
