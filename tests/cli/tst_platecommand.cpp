// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plates/platesolver.h"
#include "plates/tablecheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the marlowen-calc program as a child process and checks its plate command from outside.
// Calc starts the program and packs exit status, standard output and standard error into a Run,
// which the test slots examine. An accepted problem must give the same numbers as SolvePlate
// called in this process, a refused one status 2 with a message and nothing on standard output,
// and the table check one line for each entry of TableCheckRows.
struct Run
{
    int status = -1;
    QByteArray out;
    QString err;
};

// marlowen-calc in the Chinese locale, as users run it.
Run Calc(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_NUMERIC take precedence over LANG, so a value inherited from the caller would
    // defeat the zh_CN set below.
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_NUMERIC"_s);
    env.insert(u"LANG"_s, u"zh_CN.UTF-8"_s);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MARLOWEN_CALC), args);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestPlateCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Affects the test process only; the child takes its locale from the environment built in
    // Calc.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // The JSON holds the solver's numbers at full precision, null where an edge has none.
    void json()
    {
        const Run run =
            Calc({u"plate"_s, u"--Lx"_s, u"20"_s, u"--Ly"_s, u"5"_s, u"--edges"_s, u"CCCF"_s,
                  u"--load"_s, u"hydrostatic"_s, u"--depth=4"_s, u"--nu"_s, u"0.1667"_s});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        PlateProblem p;
        p.Lx = 20;
        p.Ly = 5;
        p.edges = *ParseEdges(u"CCCF");
        // The command gives the depth as a length, the solver takes it as a share of the height: 4
        // / Ly = 4 / 5 = 0.8.
        p.load = PlateLoad::Hydrostatic(1, 0.8);
        p.nu = 0.1667;
        const PlateResult r = SolvePlate(p);
        QCOMPARE(json[u"Mx"].toDouble(), r.Mx);
        QCOMPARE(json[u"M0Bottom"].toDouble(), *r.M0[size_t(Side::Bottom)]);
        QCOMPARE(json[u"M0LeftMin"][u"y"].toDouble(), r.M0Min[size_t(Side::Left)]->at.y);
        QCOMPARE(json[u"Mxpeak"][u"x"].toDouble(), r.Mxpeak.at.x);
        QCOMPARE(json[u"MFreeTop"].toDouble(), *r.MFree[size_t(Side::Top)]);
        QCOMPARE(json[u"w"][u"value"].toDouble(), r.w.value);
        QCOMPARE(json[u"reactions"][u"left"][u"total"].toDouble(),
                 r.reactions[size_t(Side::Left)]->total);
        QCOMPARE(json[u"terms"].toInt(), r.terms);
        // The single F of CCCF is the top edge, so it has no M0 and no reaction, while the clamped
        // left edge has no MFree. isNull() is false for an absent key: the keys must be written
        // with null, not left out.
        QVERIFY(json[u"M0Top"].isNull());
        QVERIFY(json[u"M0TopMin"].isNull());
        QVERIFY(json[u"MFreeLeft"].isNull());
        QVERIFY(json[u"reactions"][u"top"].isNull());
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QStringList fine = {u"--Lx"_s, u"6"_s,      u"--Ly"_s,        u"5"_s,    u"--edges"_s,
                                  u"CCCF"_s, u"--load"_s, u"hydrostatic"_s, u"--nu"_s, u"0.2"_s};
        const auto with = [&](const QString &name, const QString &value) {
            QStringList args = fine;
            // Replaces the text after the option name, so the name must be one that occurs in the
            // valid list; each row then differs from it in one value.
            args[args.indexOf(name) + 1] = value;
            return args;
        };
        QTest::newRow("nu 0.5") << with(u"--nu"_s, u"0.5"_s)
                                << u"Poisson's ratio must lie in [0, 0.5)"_s;
        QTest::newRow("one support")
            << with(u"--edges"_s, u"CFFF"_s) << u"at least two edges must be supported"_s;
        QTest::newRow("zero span")
            << with(u"--Lx"_s, u"0"_s) << u"the spans Lx and Ly must be positive"_s;
        QTest::newRow("bad edges")
            << with(u"--edges"_s, u"CCXF"_s) << u"--edges takes four letters C, S or F"_s;
        QTest::newRow("bad load") << with(u"--load"_s, u"wind"_s)
                                  << u"--load takes uniform or hydrostatic"_s;
        QTest::newRow("not a number")
            << with(u"--Ly"_s, u"five"_s) << u"--Ly takes a number, not 'five'"_s;
        QTest::newRow("depth above") << fine + QStringList{u"--depth"_s, u"6"_s}
                                     << u"the depth of a hydrostatic load must lie in (0, Ly]"_s;
        QTest::newRow("depth zero") << fine + QStringList{u"--depth"_s, u"0"_s}
                                    << u"the depth of a hydrostatic load must lie in (0, Ly]"_s;
        // The first 8 of the 10 texts, which leaves out --nu and its value.
        QTest::newRow("missing nu") << fine.mid(0, 8) << u"--nu is required"_s;
        QTest::newRow("bad show") << fine + QStringList{u"--show"_s, u"xml"_s}
                                  << u"--show takes json or text"_s;
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = Calc(QStringList{u"plate"_s} + args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // Only a part of standard error has to match; on failure the whole of it is printed.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // One line per table entry after the heading.
    void checkTables()
    {
        const Run run = Calc({u"plate"_s, u"--check-tables"_s});
        QCOMPARE(run.status, 0);
        // Trimmed first, since the line break at the end of the output would otherwise count as
        // one more line.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(size_t(lines.size()), TableCheckRows().size() + 1);
        QVERIFY(lines[1].startsWith("A uniform\tLy/Lx\t0.30\tM0xz\t-0.0345\t"));
    }
};

QTEST_GUILESS_MAIN(TestPlateCommand)
#include "tst_platecommand.moc"
