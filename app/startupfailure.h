// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QString>

#include <exception>
#include <functional>

class MessageBoxes;

// The application title: the splash shows it and the start-up error boxes carry it.
inline constexpr char16_t kAppTitle[] = u"Marlowen";

// The box for a failure during start-up: the application title and " Error", the failure's
// description and its number in parentheses (the system error code where the failure carries
// one, ENOMEM for a failed allocation, 0 otherwise).
Message StartupErrorBox(const std::exception &failure);

// Runs one step of start-up; a failure in it is shown as a start-up error box and ends only
// that step. True when the step ran to its end.
bool RunTrapped(MessageBoxes &boxes, const std::function<void()> &step);
