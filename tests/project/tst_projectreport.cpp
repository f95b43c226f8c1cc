#include "project/projectfile.h"
#include "report/projectreport.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The report text of the runs, each run straight through its calculation.
QString ReportOf(const QList<CalculationRun> &runs)
{
    ReportStore store;
    for (const CalculationRun &run : runs) {
        const Calculation *calculation = FindCalculation(run.calculation);
        store.store(calculation->section, calculation->run(run.texts));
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
            const CalcOutcome outcome = calculation->run(run.texts);
            QVERIFY(!outcome.report.isEmpty());
            QCOMPARE(report.store.section(calculation->section), outcome.report);
            QCOMPARE(report.store.drawings(calculation->section), outcome.drawings);
        }
        QVERIFY(report.store.wallDone());
    }

    // Runs refused now are left out of the report, and one box says which and why.
    void leavesOutRefusedRuns()
    {
        ProjectData data = EveryCalculationDone(BoundaryType::A);
        data.calculated[0].texts[u"Lx"_s] = u"abc"_s;
        data.calculated[3].texts[u"H"_s] = u"x"_s;
        const ProjectReport report = RunCalculated(data);

        const QList<RefusedRun> expected = {
            {u"wall"_s, {InputError(u"Lx"_s, u"Lx应为数字,请检查输入是否有误！"_s)}},
            {u"flotation"_s,
             {InputError(u"H"_s, u"水位距底板底面高度应为数字,请检查输入是否有误！"_s)}},
        };
        QCOMPARE(report.refused, expected);
        QCOMPARE(report.store.joined(), ReportOf(data.calculated.mid(1, 2)));
        QVERIFY(!report.store.wallDone());

        const Message box = RefusedRunsBox(report.refused);
        QCOMPARE(box.title, u"重新计算"_s);
        QCOMPARE(box.text,
                 u"以下计算按工程中的输入未能重新计算，计算书中不再包含：\n"
                 "壁板计算（输入错误）：Lx应为数字,请检查输入是否有误！\n"
                 "抗浮验算（输入错误）：水位距底板底面高度应为数字,请检查输入是否有误！"_s);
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

        const std::variant<ProjectData, QString> reopened =
            ParseProject(SerializeProject(data), u"工程.marlowen"_s);
        QVERIFY(std::holds_alternative<ProjectData>(reopened));
        const ProjectReport report = RunCalculated(std::get<ProjectData>(reopened));
        QVERIFY(report.refused.isEmpty());
        QCOMPARE(report.store.joined(), RunCalculated(data).store.joined());
        QCOMPARE(report.store.drawings(ReportSection::Wall),
                 RunCalculated(data).store.drawings(ReportSection::Wall));

        for (const QString &name : {u"wall"_s, u"bottom"_s}) {
            const Calculation *calculation = FindCalculation(name);
            QVERIFY(report.store.section(calculation->section) !=
                    calculation->run(CurrentRun(data, name).texts).report);
        }
    }
};

QTEST_GUILESS_MAIN(TestProjectReport)
#include "tst_projectreport.moc"
