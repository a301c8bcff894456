// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shows the About window beside the main window, non-modal, with its notice.

class WindowRegistry;

namespace modAboutBugfix {

// Puts the About window (loading it first) 1500 twips below and 4000 twips right of the main
// window's top-left corner and shows it without blocking the main window.
void PlaceAbout(WindowRegistry& windows);

// PlaceAbout, then the notice.
void ShowAbout(WindowRegistry& windows);

} // namespace modAboutBugfix
