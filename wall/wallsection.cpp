// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wall/wallsection.h"

#include "kernel/drawingid.h"
#include "kernel/numberformat.h"

using namespace Qt::StringLiterals;

// Writes the lines that the wall types share in the report, and the whole result box, from a
// finished WallMoments. The report pieces append to the caller's TextLines, so the order of calls
// is the order of the lines: loads, uniform load, triangular load, water. Coefficients and moments
// are printed from their stored texts, so report and box show the same digits. Whether plate is
// set decides between the wording for tables and for plate theory.
void AppendLoadLines(TextLines &report, const WallInputs &in, const WallMoments &m,
                     QStringView waterLabel, QStringView bottomLabel)
{
    const WallPressures &p = m.pressures;
    // Pc and Pw are printed twice, on their own lines and as terms of Pb. Pb is formatted from its
    // own value: with the default inputs 9.33 + 15.17 + 50.00 gives 74.50.
    const QString pa = FormatFixed(p.Pa, 2);
    const QString pw = FormatFixed(p.Pw, 2);
    const QString pc = FormatFixed(p.Pc, 2);
    report.line(u"☆壁板计算：")
        .line(u"（1）荷载计算，图（1）")
        .drawing(DrawingId::LoadDiagram)
        .line(u"摩擦角φ=", in.JD, u"°", u"；", u"土的重度γ＝", in.ZD, u"KN/mU3", u"；")
        .line(u"土的饱和重度γ'＝", in.ZD1, u"KN/mU3")
        .line(u"地面活载q＝", in.Q, u"KN/m", u"；")
        .line(u"HD1=", in.H1, u"m", u"；", u"HD2=", in.H2, u"m", u"；")
        .line(u"计算过程：")
        .line(u"地面活荷载侧压力：", u"Pa=q×tgU2(45°－φ/2)=", pa, u"KN/mU2", u"；")
        .line(waterLabel, pw, u"KN/mU2")
        .line(u"地下水面处：Pc=γ×HD1×tgU2(45°－φ/2)＋Pa=", pc, u"KN/mU2")
        .line(bottomLabel, pc, u"+(γ'-10)×HD2×tgU2(45°－φ/2)", u"+", pw, u"=", FormatFixed(p.Pb, 2),
              u"KN/mU2")
        .line(u"LDx=", in.Lx, u"m", u"；", u"LDy=", in.Ly, u"m")
        .line(u"LDy/LDx=", FormatFixed(m.triangularCoefficients.lRatio, 3));
}

void AppendUniformHeading(TextLines &report, const WallMoments &m, QStringView method)
{
    report.drawing(DrawingId::ReportPanel(m.type))
        .line(u"（2）μ＝1/6 ； ", method)
        .line(u"当μ=0时，在矩形荷载作用下：")
        .line(u"Pa×Min(LDx,LDy)U2 =", u"Pa×", FormatGeneral(m.spanSquared), u"=",
              FormatFixed(m.uniformLoad, 3), u"KN-m");
    // Passing true here and false under the triangular heading prints the plate's method line once
    // in the report.
    AppendResultsHeading(report, m, true);
}

void AppendTriangularHeading(TextLines &report, const WallMoments &m, const QString &s2Text)
{
    report.line(u"当μ=0时，在三角形荷载下：").line(u"(Pb-Pa)×Min(LDx,LDy)U2=", s2Text, u"KN-m");
    AppendResultsHeading(report, m, false);
}

void AppendResultsHeading(TextLines &report, const WallMoments &m, bool first)
{
    if (!m.plate) {
        report.line(u"查表计算结果如下：");
        return;
    }
    if (first)
        report.line(WallPlateMethodLine(m));
    report.line(u"按板理论计算结果如下：");
}

QString WallPlateMethodLine(const WallMoments &m)
{
    // Needs m.plate to be set; both callers in this file test it first.
    QString line = PlateMethodLine(*m.plate);
    // The depth is printed as a factor of the shorter side and as the resulting metres, taken from
    // cornerDepth, which PlateCoefficients sets for type A.
    if (m.type == BoundaryType::A)
        line += u"；M0xz取侧边上距顶边"_s + FormatGeneral(kM0xzBelowTop) + u"Lmin="_s +
                FormatFixed(m.cornerDepth, 3) + u"m处的Mx"_s;
    return line;
}

void AppendWaterLines(TextLines &text, const WallMoments &m,
                      std::span<const char16_t *const> labels, const QString &loadText)
{
    const std::span<const ShownMoment> water = m.waterMoments();
    // Each label is paired by index with a triangular column and a water moment, so there must be
    // no more labels than water moments.
    for (size_t j = 0; j < labels.size(); ++j)
        text.line(labels[j], m.triangularCoefficients.at[j].text, u"×", loadText, u"=",
                  water[j].value.text, u"KN-m");
}

Message WallBox(const WallMoments &m, QStringView earthHeading, QStringView waterHeading,
                const QString &waterLoadText)
{
    TextLines box;
    if (m.plate)
        box.line(WallPlateMethodLine(m));
    box.line(earthHeading).line(u"Pb=", FormatFixed(m.pressures.Pb, 2), u"KN/m2");
    // Earth moments show just their value, since one may be the sum of two loads and has no single
    // coefficient to print.
    for (const ShownMoment &moment : m.earthMoments())
        box.line(moment.name, u"=", moment.value.text, u"KN-m");
    box.line(waterHeading);
    const std::span<const ShownMoment> water = m.waterMoments();
    // Moment j is printed with the coefficient of column j, which holds because AddWaterMoments
    // appends them in column order without gaps.
    for (size_t j = 0; j < water.size(); ++j)
        box.line(water[j].name, u"=", m.triangularCoefficients.at[j].text, u"×", waterLoadText,
                 u"=", water[j].value.text, u"KN-m");
    return ResultBox(box.text());
}
