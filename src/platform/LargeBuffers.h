// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message bodies are taken out of the editor, encoded and written as buffers of megabytes,
// once per queueing. By default the C library maps each such buffer afresh and hands it back
// at once, so every queueing pays for zeroing and faulting in all its pages again; keeping
// them in the heap lets the next message reuse them.

namespace platform {

// Called once at start, before any large buffer exists. Does nothing where the C library
// has no such setting.
void keepLargeBuffers();

} // namespace platform
