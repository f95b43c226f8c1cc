#pragma once

#include "kernel/boundarytype.h"
#include "report/reportstore.h"

// What outlasts the windows: the chosen edge condition of the wall panel and the report sections
// of the calculations. The main window owns it for the whole run; nothing of it is saved.
struct AppState
{
    BoundaryType boundaryType = BoundaryType::A;
    ReportStore report;
};
