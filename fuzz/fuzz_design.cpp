// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reinforcement design on fuzzed field texts and moments. The input is lines "name=text":
// the design's fields by name, and moments "wall=VALUE", "water=VALUE" or "slab=VALUE" (of the
// wall under earth pressure, under water pressure, of the bottom slab), each rounded to three
// decimals as the result boxes show them.

#include "design/designcalc.h"
#include "fuzz/fuzzcheck.h"
#include "fuzz/outcomecheck.h"
#include "kernel/numberformat.h"
#include "project/registry.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct MomentKind
{
    const char16_t *name;
    StructuralElement element;
    LoadCase load;
};

constexpr MomentKind kMomentKinds[] = {
    {u"wall", StructuralElement::Wall, LoadCase::EarthOutside},
    {u"water", StructuralElement::Wall, LoadCase::WaterInside},
    {u"slab", StructuralElement::BottomSlab, LoadCase::SlabLoad},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(u"zh_CN"_s));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DesignInputs inputs;
    QList<ShownMoment> moments;
    for (const NamedText &line : NamedTexts(TextOf(data, size))) {
        for (const InputField<DesignInputs> &field : DesignFields()) {
            if (line.name == QStringView(field.name) && line.text.size() <= kMaxFieldTextLength)
                inputs.*field.text = line.text;
        }
        for (const MomentKind &kind : kMomentKinds) {
            const std::optional<double> value = ParseNumber(line.text);
            if (line.name != QStringView(kind.name) || !value)
                continue;
            const RoundedText shown = RoundedFixed(*value, 3);
            if (std::isfinite(shown.value))
                moments.append(
                    {kind.element, kind.load, u"M"_s + QString::number(moments.size()), shown});
        }
    }
    QStringList fields;
    for (const InputField<DesignInputs> &field : DesignFields())
        fields.append(QString::fromUtf16(field.name));
    CheckOutcome(CalcDesign(inputs, moments), fields);
    return 0;
}
