// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bottom/bottomcalc.h"
#include "design/designcalc.h"
#include "project/projectfile.h"
#include "report/projectreport.h"
#include "tests/kernel/reportparagraphs.h"
#include "wall/wallmoments.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The report text of the runs, each run straight through its calculation.
QString ReportOf(const QList<CalculationRun> &runs)
{
    ReportStore store;
    for (const CalculationRun &run : runs) {
        const Calculation *calculation = FindCalculation(run.calculation);
        store.store(run.calculation, RunCalculation(*calculation, run.texts, runs).report);
    }
    return store.joined();
}

ProjectData EveryCalculationDone(BoundaryType type)
{
    ProjectData data = NewProjectData();
    data.boundaryType = type;
    for (const QString &name : CalculationNames())
        data.calculated.append(CurrentRun(data, name));
    return data;
}

} // namespace

class TestProjectReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // The report holds every run, each section as its calculation writes it, with the drawings.
    void runsEveryCalculation()
    {
        const ProjectData data = EveryCalculationDone(BoundaryType::C);
        const ProjectReport report = RunCalculated(data);
        QVERIFY(report.refused.isEmpty());
        QCOMPARE(report.store.joined(), ReportOf(data.calculated));
        for (const CalculationRun &run : data.calculated) {
            const Calculation *calculation = FindCalculation(run.calculation);
            const CalcOutcome outcome = RunCalculation(*calculation, run.texts, data.calculated);
            QVERIFY(!outcome.report.isEmpty());
            QCOMPARE(report.store.section(run.calculation), outcome.report);
        }
    }

    // Runs refused now are left out of the report, and one box says which and why.
    void leavesOutRefusedRuns()
    {
        ProjectData data = EveryCalculationDone(BoundaryType::A);
        data.calculated[0].texts[u"Lx"_s] = u"abc"_s;
        data.calculated[3].texts[u"H"_s] = u"x"_s;
        const ProjectReport report = RunCalculated(data);

        // The design works on the wall's run: it is left out with the wall's box.
        const Message wallBox = InputError(u"Lx"_s, u"Lx应为数字,请检查输入是否有误！"_s);
        const QList<RefusedRun> expected = {
            {u"wall"_s, {wallBox}},
            {u"flotation"_s,
             {InputError(u"H"_s, u"水位距底板底面高度应为数字,请检查输入是否有误！"_s)}},
            {u"design"_s, {wallBox}},
        };
        QCOMPARE(report.refused, expected);
        QCOMPARE(report.store.joined(),
                 ReportOf(data.calculated.mid(1, 2) << data.calculated.mid(5, 1)));
        QVERIFY(report.store.section(u"wall").isEmpty());

        const Message box = RefusedRunsBox(report.refused);
        QCOMPARE(box.title, u"重新计算"_s);
        QCOMPARE(box.text, u"以下计算按工程中的输入未能重新计算，计算书中不再包含：\n"
                           "壁板计算（输入错误）：Lx应为数字,请检查输入是否有误！\n"
                           "抗浮验算（输入错误）：水位距底板底面高度应为数字,请检查输入是否有误！\n"
                           "配筋计算（输入错误）：Lx应为数字,请检查输入是否有误！"_s);
    }

    // Texts typed after calculating do not change the report of the reopened project: it is
    // the report that was calculated, not one of the texts in the windows.
    void reopenedProjectPrintsTheSameReport()
    {
        ProjectData data = EveryCalculationDone(BoundaryType::B);
        data.texts[u"wall"_s][u"Lx"_s] = u"7.8"_s;
        data.texts[u"bottom"_s][u"Q"_s] = u"80"_s;
        data.texts[u"crack"_s][u"M"_s] = u"not yet"_s;
        data.boundaryType = BoundaryType::C;

        const Expected<ProjectData> reopened =
            ParseProject(SerializeProject(data), u"工程.marlowen"_s);
        QVERIFY(reopened);
        const ProjectReport report = RunCalculated(*reopened);
        QVERIFY(report.refused.isEmpty());
        QCOMPARE(report.store.joined(), RunCalculated(data).store.joined());
        QCOMPARE(report.store.section(u"wall"_s), RunCalculated(data).store.section(u"wall"_s));

        for (const QString &name : {u"wall"_s, u"bottom"_s}) {
            const Calculation *calculation = FindCalculation(name);
            QVERIFY(report.store.section(name) !=
                    RunCalculation(*calculation, CurrentRun(data, name).texts).report);
        }
    }

    void designWorksOnTheReportsRuns_data()
    {
        QTest::addColumn<QStringList>("runs"); // besides the design
        QTest::addColumn<int>("wallRows");
        QTest::addColumn<int>("bottomRows");
        QTest::newRow("wall and bottom slab") << QStringList{u"wall"_s, u"bottom"_s} << 14 << 4;
        QTest::newRow("wall only") << QStringList{u"wall"_s, u"crack"_s} << 14 << 0;
        QTest::newRow("bottom slab only") << QStringList{u"bottom"_s} << 0 << 4;
    }

    // The design's rows are the moments of the runs the report holds, as their calculations
    // give them now, the wall's first: those of a type C wall and of the bottom slab by default.
    void designWorksOnTheReportsRuns()
    {
        QFETCH(QStringList, runs);
        QFETCH(int, wallRows);
        QFETCH(int, bottomRows);
        ProjectData data = NewProjectData();
        data.boundaryType = BoundaryType::C;
        data.texts[u"design"_s][u"tw"_s] = u"450"_s;
        for (const QString &name : runs + QStringList{u"design"_s})
            data.calculated.append(CurrentRun(data, name));
        const ProjectReport report = RunCalculated(data);
        QVERIFY(report.refused.isEmpty());

        QList<ShownMoment> moments;
        if (wallRows > 0)
            moments += ComputeWall(BoundaryType::C, {})->moments;
        if (bottomRows > 0)
            moments += ComputeBottomSlab({})->moments;
        QCOMPARE(moments.size(), wallRows + bottomRows);
        DesignInputs inputs;
        inputs.tw = u"450"_s;
        const CalcOutcome expected = CalcDesign(inputs, moments);
        QVERIFY(expected.accepted());
        QCOMPARE(report.store.section(u"design"_s), expected.report);
        QCOMPARE(TableOf(expected.report).rows.size(), wallRows + bottomRows);
    }

    void designRefusals_data()
    {
        QTest::addColumn<QStringList>("runs"); // besides the design
        QTest::addColumn<QString>("retyped");  // "calculation.field=text" of a run, or none
        QTest::addColumn<Message>("box");
        QTest::newRow("nothing to design")
            << QStringList{u"crack"_s, u"flotation"_s} << QString()
            << Message{MessageIcon::Error, u"配筋计算"_s, u"请先进行壁板或底板计算！"_s, {}};
        QTest::newRow("a design field")
            << QStringList{u"wall"_s} << u"design.cb=-1"_s
            << InputError(u"cb"_s, u"保护层厚度不应小于15mm,请检查输入是否有误！"_s);
        QTest::newRow("the bottom slab's own refusal")
            << QStringList{u"wall"_s, u"bottom"_s} << u"bottom.La=x"_s
            << InputError(u"La"_s, u"Lx的值应为数字,请检查输入是否有误！"_s);
    }

    // A design refused now leaves the report, with its own box or that of a run it works on.
    void designRefusals()
    {
        QFETCH(QStringList, runs);
        QFETCH(QString, retyped);
        QFETCH(Message, box);
        ProjectData data = NewProjectData();
        for (const QString &name : runs + QStringList{u"design"_s})
            data.calculated.append(CurrentRun(data, name));
        if (!retyped.isEmpty()) {
            const QStringList parts = retyped.split(QRegularExpression(u"[.=]"_s));
            for (CalculationRun &run : data.calculated) {
                if (run.calculation == parts[0])
                    run.texts[parts[1]] = parts[2];
            }
        }
        const ProjectReport report = RunCalculated(data);
        QCOMPARE(report.refused.last(), (RefusedRun{u"design"_s, {box}}));
        QVERIFY(report.store.section(u"design"_s).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProjectReport)
#include "tst_projectreport.moc"
