// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startupfailure.h"

#include "ui/messageboxes.h"

#include <cerrno>
#include <new>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

int NumberOf(const std::exception &failure)
{
    // Matches derived classes as well, such as std::filesystem::filesystem_error.
    if (const auto *system = dynamic_cast<const std::system_error *>(&failure))
        return system->code().value();
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return ENOMEM;
    return 0;
}

} // namespace

Message StartupErrorBox(const std::exception &failure)
{
    // A std::runtime_error saying "no display" reads "no display (0)".
    return {MessageIcon::Error,
            QString::fromUtf16(kAppTitle) + u" Error"_s,
            QString::fromLocal8Bit(failure.what()) + u" ("_s + QString::number(NumberOf(failure)) +
                u")"_s,
            {}};
}

// Catches what derives from std::exception; anything else thrown passes through to the caller.
// What the step did before failing is not undone.
bool RunTrapped(MessageBoxes &boxes, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &failure) {
        boxes.show(StartupErrorBox(failure));
    }
    return false;
}
