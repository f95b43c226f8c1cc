/*
 * Times CalculateWall on default inputs for each boundary type numbered 1 to 3, with the locale,
 * type and inputs set up once before the timed loop.
 */
#include "wall/wallcalc.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// One wall calculation with the window's defaults, texts included.
void WallCalculation(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const auto type = BoundaryType(state.range(0));
    const WallInputs inputs;
    for (auto _ : state) {
        CalcOutcome outcome = CalculateWall(type, inputs);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(WallCalculation)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
