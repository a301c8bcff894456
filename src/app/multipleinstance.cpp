// SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/multipleinstance.h"

#include "platform/SingleInstance.h"

namespace multipleinstance {

// Hands each call on to a platform::SingleInstance made for the program folder.
Guard::Guard(const QString& programFolder)
    : m_instance(std::make_unique<platform::SingleInstance>(programFolder))
{
}

// Defined here because the header only declares SingleInstance, and unique_ptr needs the complete
// type to delete it.
Guard::~Guard() = default;

bool Guard::ActivatePrevInstance()
{
    return m_instance->activatePreviousOrListen();
}

QString Guard::unguarded() const
{
    return m_instance->unguarded();
}

void Guard::onActivate(std::function<void()> activate)
{
    // The instance is also the context object, so the connection ends with it.
    QObject::connect(m_instance.get(), &platform::SingleInstance::activateRequested,
                     m_instance.get(), std::move(activate));
}

} // namespace multipleinstance
