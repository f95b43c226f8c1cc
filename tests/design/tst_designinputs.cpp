// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designmoments.h"
#include "materials/grades.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks which typed design inputs are refused, with what message, and which edges still pass.
// Each case retypes a few defaults through Retyped; a refusal is asked of CheckDesignInputs first
// and then of CalcDesign, which must give the same single message and no result text or report.
// Numbers that pass those checks but grow too large in the arithmetic are tried on CalcDesign
// alone. The rows depend on the order of the checks, so moving one check before another changes
// the expected message.
class TestDesignInputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the tests. The grouped number in edgesThatPass_data(),
    // 1,550, is written the way this locale groups digits.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void fieldsAndDefaults()
    {
        QStringList names;
        QStringList defaults;
        const DesignInputs inputs;
        // Walks the field table through its member pointers, so the two lists below fix the order
        // of the table as well as its names and default texts.
        for (const InputField<DesignInputs> &f : DesignFields()) {
            names.append(QString::fromUtf16(f.name));
            defaults.append(inputs.*f.text);
            // Looks at the first character of the text, so a field whose meaning is left empty
            // fails here.
            QVERIFY(*f.meaning);
        }
        QCOMPARE(names, (QStringList{u"Com_Con"_s, u"Com_rein"_s, u"tw"_s, u"cw"_s, u"tb"_s,
                                     u"cb"_s, u"gamma"_s, u"wlim"_s}));
        QCOMPARE(defaults, (QStringList{u"C30"_s, u"HRB335"_s, u"400"_s, u"30"_s, u"550"_s, u"40"_s,
                                        u"1.27"_s, u"0.20"_s}));
        // An empty optional means accepted: the untouched defaults must pass once there are
        // moments to design for.
        QVERIFY(!CheckDesignInputs(inputs, true));
    }

    // The first failing check, in the window's order; nothing is computed.
    void refusals_data()
    {
        // Many rows spoil a second field that is checked later. The message must name the earlier
        // one, which proves the order and not just the check.
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("hasMoments");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");

        const QString input = u"输入错误"_s;
        const auto notNumber = [](const char16_t *label) {
            return QString::fromUtf16(label) + u"应为数字,请检查输入是否有误！"_s;
        };
        // The grade messages are taken from the functions that make them, so a change of their
        // wording needs no change here; the other texts are spelled out and must match to the
        // character.
        const QString concrete = UnknownConcreteGrade().text;
        const QString steel = UnknownReinforcementGrade().text;
        const QString cover = u"保护层厚度不应小于15mm,请检查输入是否有误！"_s;
        const QString gamma = u"荷载分项系数应在1.0至2.0之间,请检查输入是否有误！"_s;
        const QString limit = u"裂缝宽度限值应在0至0.4mm之间,请检查输入是否有误！"_s;
        const QString thinWall = u"壁板厚度过小,请检查输入是否有误！"_s;
        const QString thinSlab = u"底板厚度过小,请检查输入是否有误！"_s;

        // The only refusal with its own title and no field: without moments no input could be
        // corrected to help.
        QTest::newRow("no wall or bottom result, before any field")
            << QStringList{u"Com_Con=C70"_s} << false << u"配筋计算"_s
            << u"请先进行壁板或底板计算！"_s << QString();
        // The grade must match in case too: c30 is refused although C30 is the default.
        QTest::newRow("concrete grade not in the list")
            << QStringList{u"Com_Con=c30"_s, u"Com_rein=X"_s, u"tw=x"_s} << true << input
            << concrete << u"Com_Con"_s;
        QTest::newRow("reinforcement grade not in the list")
            << QStringList{u"Com_rein=HRB500"_s, u"tw=x"_s} << true << input << steel
            << u"Com_rein"_s;
        QTest::newRow("tw") << QStringList{u"tw=40O"_s, u"cw=x"_s} << true << input
                            << notNumber(u"壁板厚度") << u"tw"_s;
        // An emptied field counts as not a number; it does not fall back to its default of 30.
        QTest::newRow("cw") << QStringList{u"cw="_s, u"tb=x"_s} << true << input
                            << notNumber(u"壁板保护层厚度") << u"cw"_s;
        // The middle digit is a full-width one, so the text looks like 550 but is not read as a
        // number.
        QTest::newRow("tb") << QStringList{u"tb=5５0"_s, u"cb=x"_s} << true << input
                            << notNumber(u"底板厚度") << u"tb"_s;
        QTest::newRow("cb") << QStringList{u"cb=4 0"_s, u"gamma=x"_s} << true << input
                            << notNumber(u"底板保护层厚度") << u"cb"_s;
        QTest::newRow("gamma") << QStringList{u"gamma=1.2.7"_s, u"wlim=x"_s} << true << input
                               << notNumber(u"荷载分项系数") << u"gamma"_s;
        QTest::newRow("wlim") << QStringList{u"wlim=0.2mm"_s} << true << input
                              << notNumber(u"裂缝宽度限值") << u"wlim"_s;
        // All texts are read as numbers before any range is judged: the cover of -1 is out of
        // range, yet the unreadable limit after it is reported.
        QTest::newRow("numbers before signs") << QStringList{u"cw=-1"_s, u"wlim=x"_s} << true
                                              << input << notNumber(u"裂缝宽度限值") << u"wlim"_s;
        QTest::newRow("negative wall cover, before the slab's")
            << QStringList{u"cw=-0.5"_s, u"cb=-1"_s} << true << input << cover << u"cw"_s;
        QTest::newRow("negative slab cover, before a thin wall")
            << QStringList{u"cb=-1"_s, u"tw=10"_s} << true << input << cover << u"cb"_s;
        // With the default cover 44 − 30 − 14 = 0, where 14 is half of the largest bar, 28 mm. The
        // room left must be above zero, so exactly zero is refused. The slab is too thin as well,
        // but the wall comes first.
        QTest::newRow("thin wall: h − c − 14 = 0")
            << QStringList{u"tw=44"_s, u"tb=10"_s} << true << input << thinWall << u"tw"_s;
        // The thickness is the default 400, and 400 − 400 − 14 = −14: a large cover is reported on
        // the thickness field, not on the cover.
        QTest::newRow("thin wall by its cover")
            << QStringList{u"cw=400"_s} << true << input << thinWall << u"tw"_s;
        QTest::newRow("negative wall thickness")
            << QStringList{u"tw=-400"_s} << true << input << thinWall << u"tw"_s;
        // 54 − 40 − 14 = 0 with the slab's default cover of 40.
        QTest::newRow("thin slab, before γ")
            << QStringList{u"tb=54"_s, u"gamma=0"_s} << true << input << thinSlab << u"tb"_s;
        QTest::newRow("γ zero") << QStringList{u"gamma=0"_s, u"wlim=0"_s} << true << input << gamma
                                << u"gamma"_s;
        QTest::newRow("γ negative")
            << QStringList{u"gamma=-1.27"_s} << true << input << gamma << u"gamma"_s;
        // 1e305 still fits a double, so it is read as a number and refused by the range, not as an
        // overflow.
        QTest::newRow("γ far beyond its range")
            << QStringList{u"gamma=1e305"_s} << true << input << gamma << u"gamma"_s;
        // The lower end is open, so zero is refused, while 0.4 at the upper end passes in
        // edgesThatPass().
        QTest::newRow("wlim zero")
            << QStringList{u"wlim=0"_s} << true << input << limit << u"wlim"_s;
        QTest::newRow("wlim negative")
            << QStringList{u"wlim=-0.2"_s} << true << input << limit << u"wlim"_s;
    }

    void refusals()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, hasMoments);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, field);
        const Message expected{MessageIcon::Error, title, text, field};
        const DesignInputs inputs = Retyped(changes);
        // The expected message is wrapped in an optional, so inputs accepted by mistake compare as
        // unequal instead of being dereferenced.
        QCOMPARE(CheckDesignInputs(inputs, hasMoments), std::optional<Message>(expected));

        // The moments must agree with hasMoments, since CalcDesign is given the list itself and
        // not the flag.
        const QList<ShownMoment> moments =
            hasMoments ? QList<ShownMoment>{WallEarth(u"Mx"_s, 63.94)} : QList<ShownMoment>{};
        const CalcOutcome outcome = CalcDesign(inputs, moments);
        QCOMPARE(outcome.refusal, QList<Message>{expected});
        QVERIFY(outcome.result.text.isEmpty());
        QVERIFY(outcome.report.isEmpty());
    }

    // Edges that pass: the least cover, a thickness just above the room of the largest bar, the
    // ends of γ and of wlim.
    void edgesThatPass_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("least covers") << QStringList{u"cw=15"_s, u"cb=15"_s};
        QTest::newRow("γ at its least") << QStringList{u"gamma=1.0"_s};
        QTest::newRow("γ at its most") << QStringList{u"gamma=2"_s};
        QTest::newRow("wlim at its most") << QStringList{u"wlim=0.4"_s};
        QTest::newRow("wlim just above zero") << QStringList{u"wlim=0.001"_s};
        // Just past the refused 44 and 54: 44.001 − 30 − 14 = 0.001 and 54.5 − 40 − 14 = 0.5.
        QTest::newRow("h − c − 14 just above zero") << QStringList{u"tw=44.001"_s, u"tb=54.5"_s};
        QTest::newRow("locale's grouping") << QStringList{u"tb=1,550"_s};
    }

    void edgesThatPass()
    {
        QFETCH(QStringList, changes);
        QVERIFY(!CheckDesignInputs(Retyped(changes), true));
    }

    // A number too large for the double type is refused on the largest field, never shown.
    void overflow_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("field");
        // 1e160 is a valid double, but its square, 1e320, lies above the largest one, about
        // 1.8e308.
        QTest::newRow("h0² of the wall") << QStringList{u"tw=1e160"_s} << u"tw"_s;
        QTest::newRow("ρmin·b·h of the slab") << QStringList{u"tb=1e306"_s} << u"tb"_s;
    }

    void overflow()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, field);
        // One moment for each element, so that a huge thickness of either one enters a computed
        // row.
        const QList<ShownMoment> moments{WallEarth(u"M0y2"_s, -138.293),
                                         Bottom(u"M0x"_s, -243.567)};
        const CalcOutcome outcome = CalcDesign(Retyped(changes), moments);
        QCOMPARE(outcome.refusal, QList<Message>{OverflowError(field)});
        QVERIFY(outcome.report.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDesignInputs)
#include "tst_designinputs.moc"
