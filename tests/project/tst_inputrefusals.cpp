// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/projectdata.h"
#include "project/registry.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs a calculation on its default window texts with a few of them replaced, and compares what
// comes back. RunWith builds the texts and calls RunCalculation; refused() expects a single
// message on the right field and no report, endsAccepted() expects a report. Qt Test calls a slot
// ending in _data first, then runs the slot of the same name once for each row. The rows count on
// the number format of the locale that initTestCase() sets.
const QString kCheck = u",请检查输入是否有误！"_s;

// A run of the calculation on its window defaults with the texts given ("field=text"); the design
// works on the wall of the defaults.
CalcOutcome RunWith(const QString &calculation, const QStringList &typed)
{
    // The texts come from CurrentRun and not from data.texts, because a run also carries what the
    // window texts lack, such as the wall's type and method.
    const ProjectData data = NewProjectData();
    FieldTexts texts = CurrentRun(data, calculation).texts;
    for (const QString &entry : typed) {
        // The first equals sign splits the entry: in "Ly=3" it is at 2, which gives the name "Ly"
        // and the text "3". An entry needs one, since an index of -1 would make the entire entry
        // both name and text.
        const qsizetype equals = entry.indexOf(u'=');
        texts.insert(entry.left(equals), entry.sliced(equals + 1));
    }
    // The name must be a known one, as the result of FindCalculation is dereferenced at once. The
    // wall run passed along is built from data and not from texts, so typed entries do not reach
    // it.
    return RunCalculation(*FindCalculation(calculation), texts,
                          {CurrentRun(data, kWallCalculation.toString())});
}

} // namespace

// Inputs that no tank has are refused like other inputs: title 输入错误, the focus on the field,
// where the calculation checks them; the values at the ends of the ranges keep their answers.
class TestInputRefusals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In zh_CN the point is the decimal sign and the comma groups digits, so "0,200" below reads
    // as 200.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void refused_data()
    {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text"); // before ",请检查输入是否有误！"

        const QString water = u"池内水位高度不能大于壁板高度"_s;
        QTest::newRow("wall: water above the wall")
            << u"wall"_s << QStringList{u"Hw=9.81"_s} << u"Hw"_s << water;
        // Hw is not typed here: with Ly lowered to 3 the default water level stands above the
        // wall, and the refusal still names Hw.
        QTest::newRow("wall: water above a low wall")
            << u"wall"_s << QStringList{u"Ly=3"_s, u"Lx=5"_s} << u"Hw"_s << water;
        // Both entries are wrong but only ZD is reported, so the sign is checked before the water
        // level.
        QTest::newRow("wall: a negative quantity first")
            << u"wall"_s << QStringList{u"Hw=20"_s, u"ZD=-1"_s} << u"ZD"_s << u"土的重度不能为负"_s;

        const QString cover = u"保护层厚度不应小于15mm"_s;
        QTest::newRow("design: wall cover under 15 mm")
            << u"design"_s << QStringList{u"cw=14.99"_s} << u"cw"_s << cover;
        QTest::newRow("design: slab cover under 15 mm")
            << u"design"_s << QStringList{u"cb=0"_s} << u"cb"_s << cover;
        QTest::newRow("design: covers before the thicknesses")
            << u"design"_s << QStringList{u"cb=10"_s, u"tw=20"_s} << u"cb"_s << cover;
        const QString limit = u"裂缝宽度限值应在0至0.4mm之间"_s;
        QTest::newRow("design: crack limit with a comma, 200 here")
            << u"design"_s << QStringList{u"wlim=0,200"_s} << u"wlim"_s << limit;
        QTest::newRow("design: crack limit above 0.4")
            << u"design"_s << QStringList{u"wlim=0.41"_s} << u"wlim"_s << limit;
        // The lower end is open: 0 is refused, while endsAccepted() takes 0.001.
        QTest::newRow("design: crack limit zero")
            << u"design"_s << QStringList{u"wlim=0"_s} << u"wlim"_s << limit;
        const QString gamma = u"荷载分项系数应在1.0至2.0之间"_s;
        QTest::newRow("design: load factor under 1.0")
            << u"design"_s << QStringList{u"gamma=0.99"_s} << u"gamma"_s << gamma;
        QTest::newRow("design: load factor above 2.0")
            << u"design"_s << QStringList{u"gamma=2.01"_s} << u"gamma"_s << gamma;
        QTest::newRow("design: load factor before the crack limit")
            << u"design"_s << QStringList{u"gamma=5"_s, u"wlim=0,200"_s} << u"gamma"_s << gamma;
        // With the two other rows that type two wrong fields, this fixes the order of the design's
        // checks: covers, thicknesses, load factor, crack limit.
        QTest::newRow("design: thicknesses before the load factor")
            << u"design"_s << QStringList{u"tb=50"_s, u"gamma=5"_s} << u"tb"_s << u"底板厚度过小"_s;

        // A number too large for any calculation: "过大" in the words of the field's message,
        // where its number check stands.
        const QString digits(kMaxFieldTextLength, u'9');
        QTest::newRow("wall: 32,767 digits")
            << u"wall"_s << QStringList{u"ZD="_s + digits} << u"ZD"_s << u"土的重度过大"_s;
        // A double ends near 1.8e308, so 1e400 does not fit in one.
        QTest::newRow("wall: an exponent too large")
            << u"wall"_s << QStringList{u"Q=1e400"_s} << u"Q"_s << u"地面活荷载的数值过大"_s;
        // The size is reported and not the sign, although a negative number is typed.
        QTest::newRow("wall: too large below zero")
            << u"wall"_s << QStringList{u"Lx=-1e400"_s} << u"Lx"_s << u"Lx过大"_s;
        QTest::newRow("bottom: 32,767 digits")
            << u"bottom"_s << QStringList{u"La="_s + digits} << u"La"_s << u"Lx的值过大"_s;
        QTest::newRow("crack: moment")
            << u"crack"_s << QStringList{u"M="_s + digits} << u"M"_s << u"弯矩M值过大"_s;
        QTest::newRow("crack: bar diameter") << u"crack"_s << QStringList{u"D_steel="_s + digits}
                                             << u"D_steel"_s << u"钢筋直径过大"_s;
        QTest::newRow("crack: spacing") << u"crack"_s << QStringList{u"Distance="_s + digits}
                                        << u"Distance"_s << u"钢筋间距过大"_s;
        QTest::newRow("flotation: 32,767 digits") << u"flotation"_s << QStringList{u"H="_s + digits}
                                                  << u"H"_s << u"水位距底板底面高度过大"_s;
        QTest::newRow("design: 32,767 digits")
            << u"design"_s << QStringList{u"tw="_s + digits} << u"tw"_s << u"壁板厚度过大"_s;
        // A number that a double holds is read, and its result refused if it overflows.
        QTest::newRow("wall: 308 digits") << u"wall"_s << QStringList{u"Q="_s + QString(308, u'1')}
                                          << u"Q"_s << u"输入的数值过大，计算结果溢出"_s;
        // Words, not numbers, are still no numbers.
        QTest::newRow("wall: infinity is a word")
            << u"wall"_s << QStringList{u"Q=inf"_s} << u"Q"_s << u"地面活荷载的数值应为数字"_s;
        // 9x is neither a number nor an entry of the list, so the message names both ways to give
        // a diameter.
        QTest::newRow("crack: bars not in the list")
            << u"crack"_s << QStringList{u"D_steel=9x"_s} << u"D_steel"_s
            << u"钢筋直径应为数字或列表中的直径组合"_s;
    }

    void refused()
    {
        QFETCH(QString, calculation);
        QFETCH(QStringList, typed);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const CalcOutcome outcome = RunWith(calculation, typed);
        // Comparing the whole list also proves that there is exactly one message, and that it is
        // on the expected field.
        QCOMPARE(outcome.refusal, QList<Message>{InputError(field, text + kCheck)});
        QVERIFY(outcome.report.isEmpty());
    }

    void endsAccepted_data()
    {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("wall: water at the top") << u"wall"_s << QStringList{u"Hw=9.8"_s};
        QTest::newRow("wall: a low wall full")
            << u"wall"_s << QStringList{u"Ly=5"_s, u"Lx=5"_s, u"Hw=5"_s};
        QTest::newRow("design: least covers")
            << u"design"_s << QStringList{u"cw=15"_s, u"cb=15.0"_s};
        QTest::newRow("design: load factor 1.0") << u"design"_s << QStringList{u"gamma=1.0"_s};
        QTest::newRow("design: load factor 2.0") << u"design"_s << QStringList{u"gamma=2"_s};
        QTest::newRow("design: crack limit 0.4") << u"design"_s << QStringList{u"wlim=0.4"_s};
        // Just above the open lower end, and typed without a zero before the point.
        QTest::newRow("design: crack limit 0.001") << u"design"_s << QStringList{u"wlim=.001"_s};
    }

    void endsAccepted()
    {
        QFETCH(QString, calculation);
        QFETCH(QStringList, typed);
        const CalcOutcome outcome = RunWith(calculation, typed);
        // value(0) gives an empty message when nothing was refused, so the failure text needs no
        // entry in the list.
        QVERIFY2(outcome.accepted(), qPrintable(outcome.refusal.value(0).text));
        QVERIFY(!outcome.report.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInputRefusals)
#include "tst_inputrefusals.moc"
