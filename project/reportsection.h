#pragma once

// The sections of the calculation report, one for each kind of calculation, in the report's
// order.
enum class ReportSection { Wall, Bottom, Crack, Flotation, Design };
