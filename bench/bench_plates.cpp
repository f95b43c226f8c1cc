// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platesolver.h"

#include <benchmark/benchmark.h>

// The converged coefficients of one panel, solved afresh (refinement 0 with a new load each
// time would hit the cache, so every iteration asks for a ratio not asked before), and a look-up
// in the cache.

namespace {

PlateProblem Panel(const char *edges, double lxOverLy, double nu)
{
    PlateProblem p;
    p.Lx = lxOverLy;
    p.Ly = 1;
    p.edges = *ParseEdges(QString::fromLatin1(edges));
    p.load = PlateLoad::Hydrostatic();
    p.nu = nu;
    return p;
}

void Solve(benchmark::State &state, const char *edges, double ratio, double nu)
{
    PlateProblem p = Panel(edges, ratio, nu);
    for (auto _ : state) {
        p.Lx *= 1 + 1e-12; // a panel the cache has not seen
        benchmark::DoNotOptimize(SolvePlate(p));
    }
}

void Cached(benchmark::State &state)
{
    const PlateProblem p = Panel("CCCF", 4, 1.0 / 6);
    SolvePlate(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolvePlate(p));
}

} // namespace

BENCHMARK_CAPTURE(Solve, typeA_square, "CCCF", 1.0, 1.0 / 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, typeA_4, "CCCF", 4.0, 1.0 / 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, typeA_20, "CCCF", 20.0, 1.0 / 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, typeA_tall_2, "CCCF", 0.5, 1.0 / 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, slab_0_5, "CCCC", 0.5, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, slab_20, "CCCC", 20.0, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK(Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
