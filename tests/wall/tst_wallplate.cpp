// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/coefficienttables.h"
#include "wall/wallcalc.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BoundaryType)

namespace {

WallInputs Spans(const QString &lx, const QString &ly)
{
    WallInputs in;
    in.Lx = lx;
    in.Ly = ly;
    return in;
}

QStringList ReportLinesOf(const CalcOutcome &outcome)
{
    QStringList lines = ReportText(outcome.report).split(u"\r\n"_s);
    lines.removeLast();
    return lines;
}

// The tables each type reads, by load.
const CoefficientTable &UniformTable(BoundaryType type)
{
    return type == BoundaryType::A ? kUniformA : type == BoundaryType::B ? kUniformB : kUniformC;
}

const CoefficientTable &TriangularTable(BoundaryType type)
{
    return type == BoundaryType::A   ? kTriangularA
           : type == BoundaryType::B ? kTriangularB
                                     : kTriangularC;
}

// The digits a coefficient's text keeps, from its first nonzero one.
int SignificantDigits(const QString &text)
{
    const QString digits = QString(text).remove(u'-').remove(u'.');
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    return int(digits.size() - first);
}

const QString kRangeA = u"您所选择的板的类型(Ly/Lx)应在0.30→2.00范围内，请重新输入！"_s;
const QString kTablesHeading = u"查表计算结果如下："_s;
const QString kPlateHeading = u"按板理论计算结果如下："_s;

} // namespace

// A wall panel beyond the tables, calculated by plate theory when its range box is answered so.
class TestWallPlate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void plateSection_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        QTest::addColumn<QString>("method"); // the line before the coefficients
        QTest::newRow("A long wall 20 × 5")
            << BoundaryType::A << u"20"_s << u"5"_s
            << u"板理论（Ritz法）：左、右、下边固支，上边自由（CCCF），μ=1/6，级数783项；"
               "M0xz取侧边上距顶边0.05Lmin=0.250m处的Mx"_s;
        QTest::newRow("A tall") << BoundaryType::A << u"2"_s << u"5"_s
                                << u"板理论（Ritz法）：左、右、下边固支，上边自由（CCCF），"
                                   "μ=1/6，级数%1项；M0xz取侧边上距顶边0.05Lmin=0.100m处的Mx"_s;
        QTest::newRow("B long wall")
            << BoundaryType::B << u"20"_s << u"5"_s
            << u"板理论（Ritz法）：左、右、下边固支，上边简支（CCCS），μ=0，级数%1项"_s;
        QTest::newRow("C long wall") << BoundaryType::C << u"20"_s << u"5"_s
                                     << u"板理论（Ritz法）：四边固支（CCCC），μ=0，级数%1项"_s;
    }

    // The same section as from the tables, with the plate's coefficients (of q·Lx² for type A,
    // q·Lmin² for B and C) written to four significant digits and the moments taken from the
    // values written; the method line stands before the first coefficients.
    void plateSection()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        QFETCH(QString, method);
        const WallInputs in = Spans(lx, ly);
        const CalcOutcome tables = CalcWall(type, in);
        QCOMPARE(tables.refusal.size(), 1);
        QCOMPARE(tables.refusal.front().title, u"超出范围"_s);
        QCOMPARE(tables.offer, PlateOffer());

        const CalcOutcome plate = CalcWall(type, in, CoefficientMethod::Plate);
        QVERIFY(plate.accepted());
        QVERIFY(!plate.offer);
        const Computed<WallMoments> m = ComputeWall(type, in, CoefficientMethod::Plate);
        QVERIFY(m && m->plate);
        const QString methodLine = method.arg(m->plate->terms);
        const QStringList lines = ReportLinesOf(plate);
        QVERIFY(!lines.contains(kTablesHeading));
        QCOMPARE(lines.count(kPlateHeading), 2);
        QCOMPARE(lines.count(methodLine), 1);
        QCOMPARE(lines.indexOf(methodLine) + 1, lines.indexOf(kPlateHeading));
        QVERIFY(plate.result.text.startsWith(methodLine + u"\r\n"_s));

        // The coefficients are the plate's values of the tables' columns, as written; every
        // moment takes the coefficient so written.
        const double x = *ParseNumber(lx);
        const double y = *ParseNumber(ly);
        const auto check = [&](const CoefficientTable &table, const CoefficientSet &set,
                               const ColumnMoments &moments, double load) {
            const PanelColumnValues values = PlateColumnValues(PanelTableOf(table), x, y);
            QCOMPARE(set.columns, table.columns);
            for (size_t c = 0; c < size_t(set.columns); ++c) {
                const Coefficient written = PlateCoefficient(values.values[c]);
                QCOMPARE(set.at[c].text, written.text);
                QCOMPARE(set.at[c].value, written.value);
                const qsizetype decimals = written.text.size() - written.text.indexOf(u'.') - 1;
                QVERIFY2(decimals == 5 || SignificantDigits(written.text) == 4,
                         qPrintable(written.text));
                QCOMPARE(moments[c], written.value * load);
            }
        };
        const double l2 = m->span.value * m->span.value;
        check(UniformTable(type), m->uniformCoefficients, m->uniform, m->pressures.Pa * l2);
        check(TriangularTable(type), m->triangularCoefficients, m->water, m->waterPressure * l2);
    }

    // The long wall's lines, as an engineer checks them by hand.
    void longWallLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("ratio") << u"LDy/LDx=0.250"_s;
        QTest::newRow("uniform load") << u"Pa×LDxU2=1,333.33KN-m"_s;
        QTest::newRow("M0xz near the corner") << u"MU0Gxz1=-0.02681×1,333.33=-35.747KN-m"_s;
        QTest::newRow("a small coefficient") << u"MDx1=0.0004132×1,333.33=0.551KN-m"_s;
        QTest::newRow("triangular") << u"MU0Dy2=-0.009250×28,466.67=-263.317KN-m"_s;
        QTest::newRow("sum") << u"MU0Dy=MU0Dy1+MU0Dy2=-299.090KN-m"_s;
        QTest::newRow("water") << u"MU0Dy水=-0.009250×20,000.00=-185.000KN-m"_s;
    }

    void longWallLines()
    {
        QFETCH(QString, line);
        const CalcOutcome plate =
            CalcWall(BoundaryType::A, Spans(u"20"_s, u"5"_s), CoefficientMethod::Plate);
        QVERIFY(ReportLinesOf(plate).contains(line));
    }

    // Only a refusal by the tables' range alone, of a panel the plate reaches, offers the plate;
    // by the plate, only its own reach refuses the spans.
    void offer_data()
    {
        QTest::addColumn<BoundaryType>("type");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<QString>("ly");
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("plateRefusal"); // the first box by the plate; none: accepted
        QTest::newRow("in the tables")
            << BoundaryType::A << u"5"_s << u"5"_s << u"10"_s << false << QString();
        QTest::newRow("beyond them")
            << BoundaryType::C << u"9.8"_s << u"6.6"_s << u"10"_s << true << QString();
        QTest::newRow("a wrong text beside")
            << BoundaryType::A << u"20"_s << u"5"_s << u"q"_s << true
            << u"地面活荷载的数值应为数字,请检查输入是否有误！"_s;
        QTest::newRow("zero span")
            << BoundaryType::A << u"0"_s << u"5"_s << u"10"_s << false << kRangeA;
        QTest::newRow("beyond the plate's reach")
            << BoundaryType::A << u"5001"_s << u"5"_s << u"10"_s << false << kRangeA;
        QTest::newRow("spans not numbers") << BoundaryType::A << u"x"_s << u"5"_s << u"10"_s
                                           << false << u"Lx应为数字,请检查输入是否有误！"_s;
    }

    void offer()
    {
        QFETCH(BoundaryType, type);
        QFETCH(QString, lx);
        QFETCH(QString, ly);
        QFETCH(QString, q);
        QFETCH(bool, offered);
        QFETCH(QString, plateRefusal);
        WallInputs in = Spans(lx, ly);
        in.Q = q;
        QCOMPARE(CalcWall(type, in).offer.has_value(), offered);
        const CalcOutcome plate = CalcWall(type, in, CoefficientMethod::Plate);
        QCOMPARE(plate.accepted(), plateRefusal.isEmpty());
        if (!plate.accepted())
            QCOMPARE(plate.refusal.front().text, plateRefusal);
    }

    // The registry runs the wall by its "method", and the design gets the moments so computed.
    void descriptorFollowsTheMethod()
    {
        const Calculation &wall = WallCalculation();
        FieldTexts texts{{u"type"_s, u"A"_s}, {u"Lx"_s, u"20"_s}, {u"Ly"_s, u"5"_s}};
        QVERIFY(!wall.run({texts}).accepted());
        texts.insert(PlateOffer().texts);
        const CalcOutcome outcome = wall.run({texts});
        QVERIFY(outcome.accepted());
        QCOMPARE(
            outcome.report,
            CalcWall(BoundaryType::A, Spans(u"20"_s, u"5"_s), CoefficientMethod::Plate).report);
        const Computed<QList<ShownMoment>> handed = wall.handedMoments(texts);
        const Computed<WallMoments> plate =
            ComputeWall(BoundaryType::A, Spans(u"20"_s, u"5"_s), CoefficientMethod::Plate);
        QVERIFY(handed && plate);
        QCOMPARE(handed->size(), plate->moments.size());
        for (qsizetype i = 0; i < handed->size(); ++i) {
            QCOMPARE(handed->at(i).name, plate->moments[i].name);
            QCOMPARE(handed->at(i).value.text, plate->moments[i].value.text);
        }
    }
};

QTEST_GUILESS_MAIN(TestWallPlate)
#include "tst_wallplate.moc"
