// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "flotation/flotationcalc.h"
#include "wall/wallcalc.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// Each calculation with the window's defaults, texts included; and its numeric step alone, which
// a follow-on calculation runs.

namespace {

// Calls run once per timed iteration. DoNotOptimize keeps the compiler from dropping a result
// nobody reads, and the locale is set before the loop so that it costs no measured time.
template <class Run> void Calculation(benchmark::State &state, Run run)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    for (auto _ : state) {
        auto outcome = run();
        benchmark::DoNotOptimize(outcome);
    }
}

void WallCalculation(benchmark::State &state)
{
    // The argument registered with Arg, 1 to 3 here, is cast straight to the boundary type, giving
    // one separate measurement for each.
    const auto type = BoundaryType(state.range(0));
    Calculation(state, [type] { return CalcWall(type, WallInputs{}); });
}
BENCHMARK(WallCalculation)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void WallNumbers(benchmark::State &state)
{
    const auto type = BoundaryType(state.range(0));
    // The inputs are built inside the lambda, so making them is part of the time, just as in
    // WallCalculation; the difference between the two is then the cost of the texts.
    Calculation(state, [type] { return ComputeWall(type, WallInputs{}); });
}
BENCHMARK(WallNumbers)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BottomSlab(benchmark::State &state)
{
    Calculation(state, [] { return CalcBottomSlab(BottomInputs{}); });
}
BENCHMARK(BottomSlab)->Unit(benchmark::kMicrosecond);

void BottomSlabNumbers(benchmark::State &state)
{
    Calculation(state, [] { return ComputeBottomSlab(BottomInputs{}); });
}
BENCHMARK(BottomSlabNumbers)->Unit(benchmark::kMicrosecond);

void CrackWidth(benchmark::State &state)
{
    Calculation(state, [] { return CalcCrackWidth(CrackInputs{}); });
}
BENCHMARK(CrackWidth)->Unit(benchmark::kMicrosecond);

void Flotation(benchmark::State &state)
{
    Calculation(state, [] { return CalcFlotation(FlotationInputs{}); });
}
BENCHMARK(Flotation)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
