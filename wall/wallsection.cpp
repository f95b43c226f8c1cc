#include "wall/wallsection.h"

#include "kernel/drawingid.h"
#include "kernel/numberformat.h"
#include "wall/wallcalc.h"

void AppendLoadLines(TextLines &report, const WallInputs &in, const WallPressures &p, float lRatio,
                     QStringView waterLabel, QStringView bottomLabel)
{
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
        .line(u"LDy/LDx=", FormatFixed(lRatio, 3));
}

std::optional<QList<Message>> WallRefusal(BoundaryType type, const WallInputs &in)
{
    if (QList<Message> boxes = ValidateWallInputs(in); !boxes.isEmpty())
        return boxes;
    if (std::optional<Message> range = WallRangeCheck(type, in))
        return QList<Message>{*range};
    return std::nullopt;
}

ShorterSideLoads LoadsOnShorterSide(const WallValues &v, const WallPressures &p)
{
    // Compared as the locale reads them: leading numbers would take Ly "6,5" for shorter than
    // Lx "6,4" where the decimal point is a comma.
    ShorterSideLoads loads;
    loads.side = RoundedFixed(v.ly <= v.lx ? v.ly : v.lx, 3);
    const double l = loads.side.value;
    loads.l = l;
    loads.d = float(p.Pb - double(p.Pa));
    loads.s1 = p.Pa * l * l;
    loads.s2 = loads.d * l * l;
    loads.s3 = v.hw * 10 * l * l;
    return loads;
}

void AppendUniformHeading(TextLines &report, BoundaryType type, QStringView method,
                          const ShorterSideLoads &loads)
{
    report.drawing(DrawingId::ReportPanel(type))
        .line(u"（2）μ＝1/6 ； ", method)
        .line(u"当μ=0时，在矩形荷载作用下：")
        .line(u"Pa×Min(LDx,LDy)U2 =", u"Pa×", FormatGeneral(loads.l * loads.l), u"=",
              FormatFixed(loads.s1, 3), u"KN-m")
        .line(u"查表计算结果如下：");
}

void AppendTriangularHeading(TextLines &report, const QString &s2Text)
{
    report.line(u"当μ=0时，在三角形荷载下：")
        .line(u"(Pb-Pa)×Min(LDx,LDy)U2=", s2Text, u"KN-m")
        .line(u"查表计算结果如下：");
}

double PoissonConverted(double own, double other)
{
    return own + 1.0 / 6.0 * other;
}
