// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The single-instance guard: a second start of the same installation brings the running
// one's main window forward and ends without touching any file.

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class SingleInstance;
}

namespace multipleinstance {

class Guard
{
public:
    explicit Guard(const QString& programFolder);
    ~Guard();

    // True when an earlier instance runs and was asked to come forward: this one ends then.
    // Otherwise this instance becomes the one that later starts find.
    bool ActivatePrevInstance();
    // Why a later start could not find this one (empty while the guard works).
    QString unguarded() const;
    // What to do when a later start asks this instance to come forward.
    void onActivate(std::function<void()> activate);

private:
    std::unique_ptr<platform::SingleInstance> m_instance;
};

} // namespace multipleinstance
