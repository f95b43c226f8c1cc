// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tankcases.h"

#include <QJsonArray>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Pins down the JSON of a calculated tank: its keys at every level, the order of walls and design
// rows, and where null stands for something absent. JsonOf calculates a tank from a few changed
// fields, and shape() walks the result from the top level down to single moments and rows. Both
// sides of a key comparison are sorted and compared whole, so a missing key fails as much as an
// added one. The two data rows, one covered with groundwater and one open without, bring out both
// forms of each optional part.
QStringList Sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// A key added to the derived values has to be added here too, or shape() fails for both tanks.
const QStringList kDerived =
    Sorted({u"Lx_L"_s,   u"Lx_B"_s,  u"Ly"_s,     u"type"_s,    u"d0"_s,        u"K"_s,
            u"H1"_s,     u"H2"_s,    u"Qeff"_s,   u"La"_s,      u"Lb"_s,        u"A_base"_s,
            u"A_foot"_s, u"A_top"_s, u"G_wall"_s, u"G_cover"_s, u"G_soilTop"_s, u"G_soilToe"_s,
            u"q_b"_s,    u"g1"_s,    u"g2"_s,     u"q3"_s,      u"q_c"_s,       u"d_base"_s,
            u"H_f"_s,    u"p_k"_s,   u"b"_s,      u"gamma_b"_s, u"gamma_m"_s,   u"f_a"_s});
const QStringList kDesignRow =
    Sorted({u"element"_s, u"case"_s, u"name"_s,    u"Mk"_s,  u"face"_s,  u"h"_s,      u"c"_s,
            u"M"_s,       u"h0"_s,   u"alphaS"_s,  u"xi"_s,  u"AsReq"_s, u"AsMin"_s,  u"d"_s,
            u"s"_s,       u"As"_s,   u"sigmaSk"_s, u"psi"_s, u"wMax"_s,  u"status"_s, u"Mq"_s});

// A refused tank gives an empty object, which already fails at the first comparison of keys.
QJsonObject JsonOf(const QStringList &changes)
{
    const Computed<TankResult> tank = ComputeTank(TankRetyped(changes));
    return tank ? TankResultJson(*tank) : QJsonObject();
}

} // namespace

class TestTankJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    // Exactly the keys of the whole tank's JSON, at every level; null where an element or a
    // check is absent.
    void shape_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<bool>("flotation");
        QTest::newRow("covered") << QStringList{u"L=6"_s, u"B=5"_s} << true << true;
        // The base of the open tank lies at 4.5 + 0.4 = 4.9, far above groundwater at 20, so
        // flotation is absent as well as the cover.
        QTest::newRow("open, no groundwater")
            << QStringList{u"L=4"_s, u"B=5"_s, u"top=0"_s, u"hs=0"_s, u"dw=20"_s} << false << false;
    }

    void shape()
    {
        QFETCH(QStringList, changes);
        QFETCH(bool, covered);
        QFETCH(bool, flotation);
        const QJsonObject json = JsonOf(changes);
        // The keys for cover and flotation are expected in both rows: an absent part is written as
        // null, not left out.
        QCOMPARE(Sorted(json.keys()), Sorted({u"derived"_s, u"walls"_s, u"bottom"_s, u"cover"_s,
                                              u"flotation"_s, u"bearing"_s, u"design"_s}));
        const QJsonObject derived = json[u"derived"_s].toObject();
        QCOMPARE(Sorted(derived.keys()), kDerived);
        // The load on the cover is the one derived value that depends on there being a cover; its
        // key stays and its value turns null.
        QCOMPARE(derived[u"q_c"_s].isNull(), !covered);
        QVERIFY(derived[u"type"_s].isString());

        const QJsonArray walls = json[u"walls"_s].toArray();
        QCOMPARE(walls.size(), 2);
        QCOMPARE(walls[0][u"panel"_s].toString(), u"L"_s);
        QCOMPARE(walls[1][u"panel"_s].toString(), u"B"_s);
        for (const QJsonValue wall : walls) {
            QCOMPARE(Sorted(wall.toObject().keys()),
                     Sorted({u"panel"_s, u"method"_s, u"moments"_s}));
            // Both tanks are sized so that their walls stay within the tables.
            QCOMPARE(wall[u"method"_s].toString(), u"table"_s);
            QStringList cases;
            for (const QJsonValue m : wall[u"moments"_s].toArray()) {
                QCOMPARE(Sorted(m.toObject().keys()),
                         Sorted({u"case"_s, u"name"_s, u"Mk"_s, u"Mg"_s, u"M"_s, u"Mq"_s}));
                cases.append(m[u"case"_s].toString());
            }
            // Twelve moments for each wall, those from the earth outside first and those from the
            // water inside last.
            QCOMPARE(cases.size(), 12);
            QCOMPARE(cases.first(), u"earth"_s);
            QCOMPARE(cases.last(), u"water"_s);
        }

        const QStringList slabKeys = Sorted({u"method"_s, u"moments"_s});
        const QStringList slabMomentKeys =
            Sorted({u"name"_s, u"Mk"_s, u"M1"_s, u"M2"_s, u"M3"_s, u"M"_s, u"Mq"_s});
        // Bottom and cover share one shape, so the cover joins the list only when there is one and
        // the same loop checks both.
        QList<QJsonValue> slabs{json[u"bottom"_s]};
        if (covered)
            slabs.append(json[u"cover"_s]);
        else
            QVERIFY(json[u"cover"_s].isNull());
        for (const QJsonValue &slab : slabs) {
            QCOMPARE(Sorted(slab.toObject().keys()), slabKeys);
            for (const QJsonValue m : slab[u"moments"_s].toArray())
                QCOMPARE(Sorted(m.toObject().keys()), slabMomentKeys);
        }
        QCOMPARE(json[u"bottom"_s][u"moments"_s].toArray().size(), 4);
        if (covered) {
            QCOMPARE(json[u"cover"_s][u"method"_s].toString(), u"plate"_s);
            // Two moments, as the default top of 1 is a simply supported cover; one fixed at its
            // edges has four.
            QCOMPARE(json[u"cover"_s][u"moments"_s].toArray().size(), 2);
        }

        if (flotation) {
            QCOMPARE(Sorted(json[u"flotation"_s].toObject().keys()),
                     Sorted({u"A"_s, u"H"_s, u"G1"_s, u"G2"_s, u"G3"_s, u"G4"_s, u"G5"_s, u"F"_s,
                             u"G"_s, u"Kf"_s, u"ok"_s}));
            QVERIFY(json[u"flotation"_s][u"ok"_s].isBool());
        } else {
            QVERIFY(json[u"flotation"_s].isNull());
        }
        QCOMPARE(Sorted(json[u"bearing"_s].toObject().keys()), Sorted({u"pk"_s, u"fa"_s, u"ok"_s}));
        // The same pressure is written in two places, and they must not drift apart.
        QCOMPARE(json[u"bearing"_s][u"pk"_s].toDouble(), derived[u"p_k"_s].toDouble());

        const QJsonArray rows = json[u"design"_s][u"rows"_s].toArray();
        QCOMPARE(json[u"design"_s].toObject().keys(), QStringList{u"rows"_s});
        // 24 rows are 12 for each of the two walls, then the bottom's four and the cover's two: 30
        // when covered, 28 when open.
        QCOMPARE(rows.size(), 24 + 4 + (covered ? 2 : 0));
        QStringList elements;
        for (const QJsonValue row : rows) {
            QCOMPARE(Sorted(row.toObject().keys()), kDesignRow);
            // Keeps a name only when it differs from the one before, so 12 rows of wallL become
            // one entry. If an element's rows were split up, its name would appear twice and the
            // comparison below would fail.
            if (elements.isEmpty() || elements.last() != row[u"element"_s].toString())
                elements.append(row[u"element"_s].toString());
        }
        QStringList expected{u"wallL"_s, u"wallB"_s, u"bottom"_s};
        if (covered)
            expected.append(u"cover"_s);
        QCOMPARE(elements, expected);
    }
};

QTEST_GUILESS_MAIN(TestTankJson)
#include "tst_tankjson.moc"
