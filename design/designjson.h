// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designresult.h"

#include <QJsonObject>

// The numbers of a design at full precision, for checking by other programs: {"materials": {…},
// "rows": [{…}]}. A row of status "section" has no bars: their numbers are null.
QJsonObject DesignResultJson(const DesignResult &result);

// One row of it: {"element", "case", "name", "Mk", "face", …, "status"}.
QJsonObject DesignRowJson(const DesignRow &row);
