// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tank/tankcalc.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// The whole tank with the window's defaults but its top (0 open, 1 a simply supported cover, 2 a
// fixed one): every wall, slab, flotation, bearing and design row, with the texts of its box and
// its report part, then its numbers alone. The plate coefficients of its panels are solved once
// before the timing and come from the cache after, as they do for every later run of a program.

namespace {

TankInputs WithTop(int top)
{
    TankInputs inputs;
    inputs.top = QString::number(top);
    if (top == 0)
        inputs.hs = QStringLiteral("0");
    return inputs;
}

template <class Run> void Tank(benchmark::State &state, Run run)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const TankInputs inputs = WithTop(int(state.range(0)));
    if (!CalcTank(inputs).accepted()) {
        state.SkipWithError("the tank was refused");
        return;
    }
    for (auto _ : state) {
        auto outcome = run(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}

void WholeTank(benchmark::State &state)
{
    Tank(state, [](const TankInputs &inputs) { return CalcTank(inputs); });
}
BENCHMARK(WholeTank)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void WholeTankNumbers(benchmark::State &state)
{
    Tank(state, [](const TankInputs &inputs) { return ComputeTank(inputs); });
}
BENCHMARK(WholeTankNumbers)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
