// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project/project.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the project held in memory: its window texts, boundary type, particulars, calculated runs
// and the mark that says it is modified. Each slot makes a Project of its own, changes it through
// the setters and compares the data and the number of signals sent, so a change that changes
// nothing must stay silent. Where only the order or the presence of runs matters, they are made up
// here with a single Lx text instead of being taken from the windows. The slots on stale and
// current runs use CurrentRun, which reads the project's own texts.
CalculationRun RunOf(const QString &calculation, const QString &lx = u"6.6"_s)
{
    return {calculation, {{u"Lx"_s, lx}}};
}

// Gives the names as they are stored, without sorting, so that a comparison also checks the order.
QStringList Order(const Project &project)
{
    QStringList names;
    for (const CalculationRun &run : project.data().calculated)
        names.append(run.calculation);
    return names;
}

} // namespace

// Holds no members, so the slots share nothing but the process-wide default locale, which
// defaultsFollowTheLocale() changes and puts back.
class TestProject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new project holds every window's default texts and nothing else.
    void newProjectHoldsTheDefaults()
    {
        const Project project;
        // Equal counts rule out texts of a calculation that the loop below does not visit.
        QCOMPARE(project.data().texts.size(), Calculations().size());
        for (const Calculation &calculation : Calculations()) {
            FieldTexts defaults;
            // Listed fields are not window texts and must be missing from the project's map; since
            // whole maps are compared, an extra key fails as well as a lost one.
            for (const FieldSpec &field : calculation.fields) {
                if (!field.listed)
                    defaults.insert(field.name, LocalDefaultText(field.defaultText));
            }
            QCOMPARE(project.texts(calculation.name), defaults);
        }
        // The wall's type is kept as the boundary type, so asking for it as a text gives an empty
        // string.
        QCOMPARE(project.text(u"wall", u"type"), QString());
        QCOMPARE(project.boundaryType(), BoundaryType::A);
        QVERIFY(project.data().calculated.isEmpty());
        QVERIFY(project.info().isEmpty());
        QVERIFY(!project.isModified());
    }

    // The defaults are written as the user's locale writes numbers, so that they read back.
    void defaultsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("de wall ZD1") << u"de_DE"_s << u"wall"_s << u"ZD1"_s << u"19,1"_s;
        QTest::newRow("de wall Lx") << u"de_DE"_s << u"wall"_s << u"Lx"_s << u"6,6"_s;
        QTest::newRow("de wall Ly") << u"de_DE"_s << u"wall"_s << u"Ly"_s << u"9,8"_s;
        QTest::newRow("de bottom Lb") << u"de_DE"_s << u"bottom"_s << u"Lb"_s << u"10,2"_s;
        // Without grouping: 5000 stays "5000" and does not become "5.000" in German.
        QTest::newRow("de no grouping") << u"de_DE"_s << u"flotation"_s << u"Gb1"_s << u"5000"_s;
        // A default that is no number is left as it is in any locale.
        QTest::newRow("de grade") << u"de_DE"_s << u"crack"_s << u"Com_Con"_s << u"C30"_s;
        QTest::newRow("de bar") << u"de_DE"_s << u"crack"_s << u"D_steel"_s << u"20"_s;
        QTest::newRow("zh wall ZD1") << u"zh_CN"_s << u"wall"_s << u"ZD1"_s << u"19.1"_s;
        QTest::newRow("zh as written") << u"zh_CN"_s << u"design"_s << u"wlim"_s << u"0.20"_s;
        // The trailing zero survives the change of the decimal sign: 0.20 becomes "0,20" and not
        // "0,2".
        QTest::newRow("de as written") << u"de_DE"_s << u"design"_s << u"wlim"_s << u"0,20"_s;
        QTest::newRow("fr bottom Lb") << u"fr_FR"_s << u"bottom"_s << u"Lb"_s << u"10,2"_s;
    }

    void defaultsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, calculation);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // A default-built QLocale is a copy of the current default, kept here to be put back.
        const QLocale before;
        // The locale must be set before the project is built, because its texts are written then.
        QLocale::setDefault(QLocale(locale));
        const Project project;
        // Put back before the comparison, since a failing QCOMPARE leaves the function at once and
        // the next rows would run in the wrong locale. The text compared afterwards is still the
        // one written under the row's locale.
        QLocale::setDefault(before);
        QCOMPARE(project.text(calculation, field), text);
    }

    void setText_data()
    {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changes");

        QTest::newRow("a number") << u"wall"_s << u"Lx"_s << u"7.2"_s << true;
        // The project does not check or trim what is typed; the blank in front and the stray
        // letter are kept.
        QTest::newRow("kept as typed, invalid too") << u"crack"_s << u"M"_s << u" 1,5x"_s << true;
        QTest::newRow("emptied") << u"flotation"_s << u"H"_s << QString() << true;
        // The text is read from a new project, so the row stays right when the default changes.
        QTest::newRow("the same text")
            << u"bottom"_s << u"La"_s << Project().text(u"bottom", u"La") << false;
        QTest::newRow("a field it does not have") << u"wall"_s << u"La"_s << u"1"_s << false;
        // The type has its own setter, setBoundaryType(); through setText() it is ignored like an
        // unknown field.
        QTest::newRow("the wall's type is no text") << u"wall"_s << u"type"_s << u"B"_s << false;
        QTest::newRow("no such calculation") << u"roof"_s << u"Lx"_s << u"1"_s << false;
    }

    // A change of a text marks the project modified once and tells every time.
    void setText()
    {
        QFETCH(QString, calculation);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, changes);
        Project project;
        const ProjectData before = project.data();
        // The spies are connected before the first change, as they count only what is sent after
        // that.
        QSignalSpy changed(&project, &Project::changed);
        QSignalSpy modified(&project, &Project::modifiedChanged);

        project.setText(calculation, field, text);
        QCOMPARE(project.isModified(), changes);
        QCOMPARE(changed.size(), changes ? 1 : 0);
        QCOMPARE(modified.size(), changes ? 1 : 0);
        if (!changes) {
            // A refused or equal text must leave the whole project alone, not just the field asked
            // for.
            QCOMPARE(project.data(), before);
            return;
        }
        QCOMPARE(modified.at(0).at(0).toBool(), true);
        QCOMPARE(project.text(calculation, field), text);
        QCOMPARE(project.texts(calculation).value(field), text);

        // Adding a digit makes a text that surely differs, even from the empty one. It is a second
        // change, but the project was already modified, so modifiedChanged is not sent again.
        project.setText(calculation, field, text + u"0"_s);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(modified.size(), 1);
    }

    // Saving clears the mark; replacing the whole project counts as saved.
    void modifiedUntilSaved()
    {
        Project project;
        QSignalSpy changed(&project, &Project::changed);
        QSignalSpy modified(&project, &Project::modifiedChanged);

        project.setBoundaryType(BoundaryType::C);
        project.setInfo({u"水池"_s, u"王"_s, {}, {}});
        // The same particulars again, and below the same type again, send nothing: of the four
        // calls only two count as changes.
        project.setInfo({u"水池"_s, u"王"_s, {}, {}});
        project.setBoundaryType(BoundaryType::C);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(modified.size(), 1);
        QCOMPARE(project.boundaryType(), BoundaryType::C);
        QCOMPARE(project.info().designer, u"王"_s);

        // Saving sends modifiedChanged with false but not changed, as the data stay the same; a
        // second call finds the mark already clear and is silent.
        project.markSaved();
        QVERIFY(!project.isModified());
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified.at(1).at(0).toBool(), false);
        project.markSaved();
        QCOMPARE(modified.size(), 2);

        project.setText(u"wall"_s, u"Lx"_s, u"9"_s);
        QVERIFY(project.isModified());
        ProjectData opened = NewProjectData();
        opened.boundaryType = BoundaryType::B;
        // The fourth change, after type, particulars and Lx. It also sends the fourth
        // modifiedChanged, since the text typed before it had set the mark again.
        project.replace(opened);
        QCOMPARE(project.data(), opened);
        QVERIFY(!project.isModified());
        QCOMPARE(changed.size(), 4);
        QCOMPARE(modified.size(), 4);
    }

    // The mark says whether the project differs from its file: a text typed back as it was
    // saved clears it; a project recovered after a crash is in no file and keeps it.
    void modifiedFollowsTheFile()
    {
        Project project;
        // Takes the present data as what the file holds; later changes are compared with them.
        project.markSaved();
        QSignalSpy modified(&project, &Project::modifiedChanged);
        const QString saved = project.text(u"wall", u"Lx");

        project.setText(u"wall"_s, u"Lx"_s, u"9"_s);
        QVERIFY(project.isModified());
        project.setText(u"wall"_s, u"Lx"_s, saved);
        QVERIFY(!project.isModified());
        project.setBoundaryType(BoundaryType::B);
        project.setBoundaryType(BoundaryType::A);
        QVERIFY(!project.isModified());
        // Two trips away from the saved state and back, each sending true and then false.
        QCOMPARE(modified.size(), 4);

        // From here on the data match no file, so typing Lx back to its old text must not clear
        // the mark. Only saving does.
        project.markModified();
        project.setText(u"wall"_s, u"Lx"_s, u"9"_s);
        project.setText(u"wall"_s, u"Lx"_s, saved);
        QVERIFY(project.isModified());
        project.markSaved();
        QVERIFY(!project.isModified());
    }

    // The report's run of a calculation goes stale when a window's text or the wall's type
    // changes after it, and is current again when they are typed back; the way it was taken is
    // no input.
    void staleRuns()
    {
        Project project;
        project.setCalculated(CurrentRun(project.data(), u"wall"_s));
        project.setCalculated(CurrentRun(project.data(), u"crack"_s));
        // Taken by the plate, on the window's texts: current.
        CalculationRun byPlate = CurrentRun(project.data(), u"bottom"_s);
        // Replaces the "table" that CurrentRun puts there. The method is not a window text, so the
        // run must not count as stale for it.
        byPlate.texts.insert(u"method"_s, u"plate"_s);
        project.setCalculated(byPlate);
        QCOMPARE(StaleRuns(project.data()), QStringList());

        const QString typed = project.text(u"crack", u"M");
        project.setText(u"crack"_s, u"M"_s, u"80"_s);
        // The boundary type is part of the wall's run alone, so this makes only the wall stale.
        project.setBoundaryType(BoundaryType::C);
        project.setText(u"flotation"_s, u"H"_s, u"9"_s); // not in the report
        QCOMPARE(StaleRuns(project.data()), (QStringList{u"wall"_s, u"crack"_s}));

        project.setText(u"crack"_s, u"M"_s, typed);
        project.setBoundaryType(BoundaryType::A);
        QCOMPARE(StaleRuns(project.data()), QStringList());
    }

    // The report holds each calculation once, in the report's order, whatever order they ran in.
    void calculatedInTheReportsOrder()
    {
        Project project;
        QSignalSpy changed(&project, &Project::changed);
        // The design comes after the wall and the bottom slab, as a later run of either would take
        // it out of the report again. Otherwise the order is mixed on purpose of the check below.
        for (const QString &name :
             {u"flotation"_s, u"tank"_s, u"wall"_s, u"bottom"_s, u"design"_s, u"crack"_s})
            project.setCalculated(RunOf(name));
        QCOMPARE(Order(project), CalculationNames());

        project.setCalculated(RunOf(u"crack"_s, u"7"_s));
        QCOMPARE(Order(project), CalculationNames());
        QCOMPARE(project.calculated(u"crack")->texts.value(u"Lx"_s), u"7"_s);
        // Six first runs and one replaced run. Setting an equal run again, as done next, adds
        // none.
        QCOMPARE(changed.size(), 7);

        project.setCalculated(RunOf(u"crack"_s, u"7"_s));
        QCOMPARE(changed.size(), 7);

        project.dropCalculated(u"bottom");
        // Dropping a calculation that is not there does nothing, so both calls together send one
        // signal.
        project.dropCalculated(u"bottom");
        QCOMPARE(Order(project),
                 (QStringList{u"wall"_s, u"crack"_s, u"flotation"_s, u"design"_s, u"tank"_s}));
        QCOMPARE(project.calculated(u"bottom"), nullptr);
        QCOMPARE(changed.size(), 8);
        // Dropping the bottom slab's run is not a later run of it, so the design stays in the
        // report.
        QVERIFY(project.data().outdated.isEmpty());
    }

    void laterRunOutdatesDesign_data()
    {
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("lx");
        QTest::addColumn<bool>("outdates");
        QTest::newRow("wall") << u"wall"_s << u"7"_s << true;
        // An equal run still puts the design out of date: what counts is that the wall ran later,
        // not that its texts changed.
        QTest::newRow("wall on the same texts") << u"wall"_s << u"6.6"_s << true;
        QTest::newRow("bottom slab") << u"bottom"_s << u"9"_s << true;
        QTest::newRow("crack width") << u"crack"_s << u"7"_s << false;
        QTest::newRow("flotation") << u"flotation"_s << u"6.6"_s << false;
    }

    // A later run of a calculation the design works on puts the design out of date: the report
    // no longer holds it until it runs again.
    void laterRunOutdatesDesign()
    {
        QFETCH(QString, calculation);
        QFETCH(QString, lx);
        QFETCH(bool, outdates);
        Project project;
        for (const QString &name : {u"wall"_s, u"bottom"_s, u"crack"_s, u"flotation"_s})
            project.setCalculated(RunOf(name));
        // The design runs last, so that it starts up to date; the spies come after this and count
        // from zero.
        project.setCalculated(RunOf(u"design"_s));
        project.markSaved();
        QSignalSpy changed(&project, &Project::changed);
        QSignalSpy outdated(&project, &Project::outdated);

        project.setCalculated(RunOf(calculation, lx));
        QCOMPARE(project.calculated(u"design") == nullptr, outdates);
        QCOMPARE(project.data().outdated, outdates ? QStringList{u"design"_s} : QStringList());
        QCOMPARE(outdated.size(), outdates ? 1 : 0);
        if (outdates) {
            QCOMPARE(outdated.first().first().toString(), u"design"_s);
            // Replacing the run and taking out the design is told as one change.
            QCOMPARE(changed.size(), 1);
            QVERIFY(project.isModified());
        }

        // Still out of date after another run; back in the report once it runs again.
        project.setCalculated(RunOf(calculation, lx));
        // The design is already out of the report, so the second run has nothing to put out of
        // date and the signal is not repeated.
        QCOMPARE(outdated.size(), outdates ? 1 : 0);
        project.setCalculated(RunOf(u"design"_s, u"8"_s));
        QVERIFY(project.data().outdated.isEmpty());
        QCOMPARE(Order(project),
                 (QStringList{u"wall"_s, u"bottom"_s, u"crack"_s, u"flotation"_s, u"design"_s}));
    }

    // A run made now is the calculation's texts; the wall's carries the selector's type, and
    // the wall and the bottom slab take their coefficients from the tables.
    void currentRun()
    {
        ProjectData data = NewProjectData();
        data.boundaryType = BoundaryType::C;
        data.texts[u"wall"_s][u"Lx"_s] = u"7.5"_s;
        const CalculationRun wall = CurrentRun(data, u"wall"_s);
        FieldTexts expected = data.texts.value(u"wall"_s);
        // The selector's type C goes into the run as text, although data.texts has no "type" for
        // the wall.
        expected.insert(u"type"_s, u"C"_s);
        expected.insert(u"method"_s, u"table"_s);
        QCOMPARE(wall, (CalculationRun{u"wall"_s, expected}));
        FieldTexts bottom = data.texts.value(u"bottom"_s);
        bottom.insert(u"method"_s, u"table"_s);
        QCOMPARE(CurrentRun(data, u"bottom"_s), (CalculationRun{u"bottom"_s, bottom}));
        // The crack width has neither a type nor a method, so its run is the window texts and
        // nothing more.
        QCOMPARE(CurrentRun(data, u"crack"_s),
                 (CalculationRun{u"crack"_s, data.texts.value(u"crack"_s)}));
    }
};

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
