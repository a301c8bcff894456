// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message's text taken out of the editor a slice at a time, between the window's other
// work, for a command that goes on with it away from the window.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MessageText;

namespace textslices {

// How long one slice may keep the window (ms).
constexpr int kSliceMs = 8;

// Starts taking the text; `done` runs on `context`'s thread with the whole text, or with nothing
// when no message is being written any more. A text that changes meanwhile is taken again from
// its start: what is wanted is the text as it stands. Nothing runs once `context` is gone; the
// message must outlive it.
void take(const MessageText& message, QObject* context,
          std::function<void(std::optional<QString>)> done);

} // namespace textslices
