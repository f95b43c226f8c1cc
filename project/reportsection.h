// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sections of the calculation report, one for each kind of calculation, in the report's
// order.
enum class ReportSection { Wall, Bottom, Crack, Flotation, Design };
