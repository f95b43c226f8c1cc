// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/computed.h"
#include "kernel/finite.h"

#include <QTest>

#include <array>
#include <limits>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Puts numbers into a result in five kinds of place (plain double, array, nested struct, rounded
// text, list), spoils one place per data row and expects AllFinite and RefusedUnlessFinite to give
// the same verdict. The members a struct returns from numbers() are the ones offered to that walk.
// A separate test shows that RoundedFixed hands a non-finite value on, so the check that comes
// after rounding can still refuse it.
struct Part
{
    float single = 1;
    RoundedText rounded{u"1.000"_s, 1};

    auto numbers() const { return std::tie(single, rounded); }
};

// A result with a number in every kind of place the check walks.
struct Result
{
    double plain = 1;
    std::array<double, 3> row{1, 2, 3};
    Part part;
    QList<Part> parts{Part{}, Part{}};

    auto numbers() const { return std::tie(plain, row, part, parts); }
};

enum Place { Plain, InRow, InPart, RoundedInPart, InList };

struct Inputs
{
    QString small = u"2"_s;
    // Below "2" as a signed number but far above it in size, so a refusal that names this field
    // shows that magnitudes are compared and not signed values.
    QString large = u"-1e300"_s;
};

constexpr InputField<Inputs> kFields[] = {
    {u"small", &Inputs::small, u"", FieldCheck::Number, u"", u"", u"", u"", {}},
    {u"large", &Inputs::large, u"", FieldCheck::Number, u"", u"", u"", u"", {}},
};

} // namespace

class TestFiniteCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPlaceIsWalked_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("finite");
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("plain infinity") << int(Plain) << inf << false;
        QTest::newRow("largest double") << int(Plain) << std::numeric_limits<double>::max() << true;
        QTest::newRow("nan in an array") << int(InRow) << nan << false;
        QTest::newRow("infinity in single precision") << int(InPart) << inf << false;
        QTest::newRow("largest single")
            << int(InPart) << double(std::numeric_limits<float>::max()) << true;
        QTest::newRow("rounded text read back past the largest double")
            << int(RoundedInPart) << -inf << false;
        QTest::newRow("nan in a list") << int(InList) << nan << false;
        QTest::newRow("all finite") << int(InList) << -0.0 << true;
    }

    void everyPlaceIsWalked()
    {
        QFETCH(int, place);
        QFETCH(double, value);
        QFETCH(bool, finite);
        Result result;
        switch (Place(place)) {
        case Plain:
            result.plain = value;
            break;
        case InRow:
            // The last element is the one spoiled, so a walk that stopped early in the array would
            // be caught.
            result.row[2] = value;
            break;
        case InPart:
            // The rows for this place hold only infinity or the largest float. A finite double
            // beyond the float range must not be added, as its conversion is undefined.
            result.part.single = float(value);
            break;
        case RoundedInPart:
            // Only the value changes; the text stays "1.000", so the verdict has to come from the
            // value.
            result.part.rounded.value = value;
            break;
        case InList:
            result.parts[1].single = float(value);
            break;
        }
        QCOMPARE(AllFinite(result), finite);
        const Computed<Result> checked =
            RefusedUnlessFinite(result, InputFields<Inputs>(kFields), Inputs{});
        QCOMPARE(checked.accepted(), finite);
        if (!finite) {
            // The input of largest magnitude takes the focus.
            QCOMPARE(checked.refusal(), QList<Message>{OverflowError(u"large"_s)});
        }
    }

    // A value that is not finite carries on to the check: it keeps its value and gets no text.
    void roundingCarriesWhatIsNotFinite()
    {
        const RoundedText infinite = RoundedFixed(-std::numeric_limits<double>::infinity(), 3);
        QCOMPARE(infinite.text, QString());
        QCOMPARE(infinite.value, -std::numeric_limits<double>::infinity());
        const RoundedText nan = RoundedFixed(std::numeric_limits<double>::quiet_NaN(), 3);
        QCOMPARE(nan.text, QString());
        // NaN is not equal to itself under ==, so the test asks for the kind of value instead.
        QVERIFY(std::isnan(nan.value));
    }
};

QTEST_GUILESS_MAIN(TestFiniteCheck)
#include "tst_finitecheck.moc"
