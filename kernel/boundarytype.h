#pragma once

// The edge condition of the wall panel: the side edges and the bottom edge are fixed; the top
// edge is free (A), simply supported (B) or fixed (C). The values are those of the selector.
enum class BoundaryType { A = 1, B = 2, C = 3 };
