// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designcalc.h"
#include "project/projectdata.h"
#include "project/registry.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// One design of the type C wall with the main window's defaults (its 14 moments) and the bottom
// slab with its defaults (4 moments): 18 rows of 108 arrangements each.

namespace {

struct Shown
{
    StructuralElement element;
    LoadCase loadCase;
    const char16_t *name;
    double value;
};

constexpr Shown kMoments[] = {
    {StructuralElement::Wall, LoadCase::EarthOutside, u"Mx", 63.940},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"My", 40.719},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"M0x", -127.471},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"M0y1", -54.995},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"M0y2", -138.293},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"Mymax", 29.419},
    {StructuralElement::Wall, LoadCase::EarthOutside, u"Mxmax", 53.940},
    {StructuralElement::Wall, LoadCase::WaterInside, u"Mx水", 36.329},
    {StructuralElement::Wall, LoadCase::WaterInside, u"Mxmax水", 37.897},
    {StructuralElement::Wall, LoadCase::WaterInside, u"My水", 11.369},
    {StructuralElement::Wall, LoadCase::WaterInside, u"Mymax水", 20.669},
    {StructuralElement::Wall, LoadCase::WaterInside, u"M0x水", -81.893},
    {StructuralElement::Wall, LoadCase::WaterInside, u"M0y水", -32.822},
    {StructuralElement::Wall, LoadCase::WaterInside, u"M0y2水", -91.345},
    {StructuralElement::BottomSlab, LoadCase::SlabLoad, u"Mx", 103.991},
    {StructuralElement::BottomSlab, LoadCase::SlabLoad, u"My", 81.041},
    {StructuralElement::BottomSlab, LoadCase::SlabLoad, u"M0x", -243.567},
    {StructuralElement::BottomSlab, LoadCase::SlabLoad, u"M0y", -220.523},
};

QList<ShownMoment> Moments()
{
    QList<ShownMoment> moments;
    for (const Shown &m : kMoments)
        moments.append(
            {m.element, m.loadCase, QString::fromUtf16(m.name), RoundedFixed(m.value, 3)});
    return moments;
}

// The numbers only.
void DesignNumbers(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    const QList<ShownMoment> moments = Moments();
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
    const QList<ShownMoment> moments = Moments();
    const DesignInputs inputs;
    for (auto _ : state) {
        CalcOutcome outcome = CalcDesign(inputs, moments);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(DesignWithTexts)->Unit(benchmark::kMicrosecond);

// What the window's button runs: the moments of the project's wall and bottom-slab runs computed
// again from their texts, then the design with its texts.
void DesignOfProject(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    ProjectData data = NewProjectData();
    data.boundaryType = BoundaryType::C;
    for (const QString &name : {QStringLiteral("wall"), QStringLiteral("bottom")})
        data.calculated.append(CurrentRun(data, name));
    const Calculation &design = *FindCalculation(u"design");
    const FieldTexts texts = CurrentRun(data, QStringLiteral("design")).texts;
    for (auto _ : state) {
        CalcOutcome outcome = RunCalculation(design, texts, data.calculated);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(DesignOfProject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
