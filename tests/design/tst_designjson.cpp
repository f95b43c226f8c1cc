// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/designjson.h"
#include "designmoments.h"

#include <QJsonArray>
#include <QLocale>
#include <QTest>

#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Checks the JSON form of a design: the exact keys, the words written for element, case, face and
// status, and numbers kept as plain doubles. Results are built with Designed from the default or
// retyped inputs and passed to DesignResultJson. SortedKeys lets key sets be compared without
// regard to order, and kBarKeys lists the values that depend on the chosen bars, shared by the
// test of full rows and the test of a row without bars.
QStringList SortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// A key added to or dropped from the bars' numbers must be changed here too, as shape() demands
// exactly these besides the row's own keys.
const QStringList kBarKeys{u"h0"_s, u"alphaS"_s, u"xi"_s,      u"AsReq"_s, u"d"_s,
                           u"s"_s,  u"As"_s,     u"sigmaSk"_s, u"psi"_s,   u"wMax"_s};

} // namespace

class TestDesignJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A moment of 1000, used in statuses_data(), passes through a text with grouped digits before
    // it is designed, so the locale has to be set before the tests.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void shape()
    {
        const QJsonObject json =
            DesignResultJson(Designed({}, {WallEarth(u"M0y2"_s, -138.293),
                                           WallWater(u"M0x水"_s, -81.893), Bottom(u"Mx"_s, 0)}));
        QCOMPARE(SortedKeys(json), (QStringList{u"materials"_s, u"rows"_s}));
        QStringList materialKeys{u"fc"_s,        u"ft"_s,  u"ftk"_s,       u"fy"_s,
                                 u"Es"_s,        u"nu"_s,  u"alpha1"_s,    u"beta1"_s,
                                 u"epsilonCu"_s, u"xiB"_s, u"alphaSMax"_s, u"rhoMin"_s};
        // Sorted by the same rule as SortedKeys, so the list above can stay in reading order.
        materialKeys.sort();
        const QJsonObject materials = json[u"materials"_s].toObject();
        QCOMPARE(SortedKeys(materials), materialKeys);
        for (const auto &value : materials)
            QVERIFY(value.isDouble());
        QVERIFY(materials[u"ftk"_s].toDouble() == 2.01);
        // Compared without a tolerance, so the expected value is formed by the formula ξb(1 −
        // 0.5ξb) and not typed as 0.39875.
        QVERIFY(materials[u"alphaSMax"_s].toDouble() == 0.55 * (1 - 0.5 * 0.55));

        QStringList rowKeys{u"element"_s, u"case"_s, u"name"_s, u"Mk"_s,    u"face"_s,
                            u"h"_s,       u"c"_s,    u"M"_s,    u"AsMin"_s, u"status"_s};
        rowKeys.append(kBarKeys);
        rowKeys.sort();
        const QJsonArray rows = json[u"rows"_s].toArray();
        QCOMPARE(rows.size(), 3);
        // The row with Mk = 0 needs the full set of keys as well: no key is left out because its
        // value is zero.
        for (const auto &row : rows)
            QCOMPARE(SortedKeys(row.toObject()), rowKeys);

        const QJsonObject wall = rows[0].toObject();
        QCOMPARE(wall[u"element"_s].toString(), u"wall"_s);
        QCOMPARE(wall[u"case"_s].toString(), u"earth"_s);
        QCOMPARE(wall[u"name"_s].toString(), u"M0y2"_s);
        QCOMPARE(wall[u"face"_s].toString(), u"outer"_s);
        QCOMPARE(wall[u"status"_s].toString(), u"ok"_s);
        // The moment went in as -138.293. Its sign survives only in the face, here the outer one.
        QVERIFY(wall[u"Mk"_s].toDouble() == 138.293);
        QVERIFY(wall[u"d"_s].toDouble() == 18 && wall[u"s"_s].toDouble() == 110);
        // Full precision: the double itself, not a rounded text.
        QVERIFY(wall[u"As"_s].toDouble() == std::numbers::pi * (250.0 * 18 * 18 / 110));

        const QJsonObject water = rows[1].toObject();
        QCOMPARE(water[u"case"_s].toString(), u"water"_s);
        QCOMPARE(water[u"face"_s].toString(), u"inner"_s);
        QCOMPARE(water[u"name"_s].toString(), u"M0x水"_s);

        // A zero slab moment counts as positive, so the tension face is the top.
        const QJsonObject slab = rows[2].toObject();
        QCOMPARE(slab[u"element"_s].toString(), u"bottom"_s);
        QCOMPARE(slab[u"case"_s].toString(), u"slab"_s);
        QCOMPARE(slab[u"face"_s].toString(), u"top"_s);
        QVERIFY(slab[u"h"_s].toDouble() == 550 && slab[u"c"_s].toDouble() == 40);
    }

    // A section that fails strength has no bars: their numbers are null, the rest stays.
    void sectionRowHasNullBars()
    {
        // M = 635 on a 200 mm wall. Even the thinnest bar, 10 mm, leaves h0 = 200 − 30 − 5 = 165
        // mm, which is too little for the section.
        const QJsonObject row =
            DesignResultJson(Designed(Retyped({u"tw=200"_s}), {WallEarth(u"Mx"_s, 500)}))[u"rows"_s]
                .toArray()
                .first()
                .toObject();
        QCOMPARE(row[u"status"_s].toString(), u"section"_s);
        // Reading a key that is absent gives an undefined value, for which isNull() is false, so
        // this also fails when a key is left out instead of written as null.
        for (const QString &key : kBarKeys)
            QVERIFY2(row[key].isNull(), qPrintable(key));
        QVERIFY(row[u"M"_s].toDouble() == 1.27 * 500);
        QVERIFY(row[u"AsMin"_s].isDouble());
        QCOMPARE(row[u"face"_s].toString(), u"inner"_s);
    }

    // The three failing statuses that still carry bars; the section status, which has none, is
    // tested above.
    void statuses_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<double>("moment");
        QTest::addColumn<QString>("status");
        QTest::newRow("steel") << QStringList{u"tw=600"_s} << 1000.0 << u"steel"_s;
        QTest::newRow("least steel") << QStringList{u"tw=3000"_s} << 100.0 << u"minimumSteel"_s;
        QTest::newRow("crack") << QStringList{u"wlim=0.05"_s} << 138.293 << u"crack"_s;
    }

    void statuses()
    {
        QFETCH(QStringList, changes);
        QFETCH(double, moment);
        QFETCH(QString, status);
        const QJsonObject row =
            DesignResultJson(Designed(Retyped(changes), {WallEarth(u"Mx"_s, moment)}))[u"rows"_s]
                .toArray()
                .first()
                .toObject();
        QCOMPARE(row[u"status"_s].toString(), status);
        // Each of these failures lists the heaviest arrangement, 28@100, with its numbers filled
        // in, so a reader of the JSON must look at the status and not at the presence of bars.
        QVERIFY(row[u"d"_s].toDouble() == 28 && row[u"s"_s].toDouble() == 100);
        QVERIFY(row[u"wMax"_s].isDouble());
    }
};

QTEST_GUILESS_MAIN(TestDesignJson)
#include "tst_designjson.moc"
