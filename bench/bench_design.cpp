#include "design/designcalc.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// One design of the type C wall with the main window's defaults (its 14 moments) and the bottom
// slab with its defaults (4 moments): 18 rows of 108 arrangements each.

namespace {

struct Shown
{
    DesignElement element;
    DesignCase loadCase;
    const char16_t *name;
    double value;
};

constexpr Shown kMoments[] = {
    {DesignElement::Wall, DesignCase::Earth, u"Mx", 63.940},
    {DesignElement::Wall, DesignCase::Earth, u"My", 40.719},
    {DesignElement::Wall, DesignCase::Earth, u"M0x", -127.471},
    {DesignElement::Wall, DesignCase::Earth, u"M0y1", -54.995},
    {DesignElement::Wall, DesignCase::Earth, u"M0y2", -138.293},
    {DesignElement::Wall, DesignCase::Earth, u"Mymax", 29.419},
    {DesignElement::Wall, DesignCase::Earth, u"Mxmax", 53.940},
    {DesignElement::Wall, DesignCase::Water, u"Mx水", 36.329},
    {DesignElement::Wall, DesignCase::Water, u"Mxmax水", 37.897},
    {DesignElement::Wall, DesignCase::Water, u"My水", 11.369},
    {DesignElement::Wall, DesignCase::Water, u"Mymax水", 20.669},
    {DesignElement::Wall, DesignCase::Water, u"M0x水", -81.893},
    {DesignElement::Wall, DesignCase::Water, u"M0y水", -32.822},
    {DesignElement::Wall, DesignCase::Water, u"M0y2水", -91.345},
    {DesignElement::Bottom, DesignCase::Slab, u"Mx", 103.991},
    {DesignElement::Bottom, DesignCase::Slab, u"My", 81.041},
    {DesignElement::Bottom, DesignCase::Slab, u"M0x", -243.567},
    {DesignElement::Bottom, DesignCase::Slab, u"M0y", -220.523},
};

QList<DesignMoment> Moments()
{
    QList<DesignMoment> moments;
    for (const Shown &m : kMoments)
        moments.append(
            {m.element, m.loadCase, QString::fromUtf16(m.name), RoundedFixed(m.value, 3)});
    return moments;
}

// The numbers only.
void DesignNumbers(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const QList<DesignMoment> moments = Moments();
    const DesignInputs inputs;
    for (auto _ : state) {
        auto design = ComputeDesign(inputs, moments);
        benchmark::DoNotOptimize(design);
    }
}
BENCHMARK(DesignNumbers)->Unit(benchmark::kMicrosecond);

// The numbers with the result box, the report section and its table.
void DesignWithTexts(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const QList<DesignMoment> moments = Moments();
    const DesignInputs inputs;
    for (auto _ : state) {
        CalcOutcome outcome = CalcDesign(inputs, moments);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(DesignWithTexts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
