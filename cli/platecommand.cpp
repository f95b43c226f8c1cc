// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/platecommand.h"

#include "cli/options.h"
#include "cli/output.h"
#include "kernel/numberformat.h"
#include "plates/platesolver.h"
#include "plates/tablecheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Solves one rectangular plate described on the command line and prints its coefficients, or
// prints the coefficient tables beside the plate values. RunPlateCommand collects the options into
// a PlateProblem, has it checked by PlateProblemFault and only then calls SolvePlate. ResultJson
// and ResultText present the same result, the first with unrounded numbers and the second with
// fixed decimals; both walk the sides in the order of kSides and name them from this list.
const QStringList kSideNames = {u"Left"_s, u"Right"_s, u"Bottom"_s, u"Top"_s}; // by Side

QJsonObject Placed(const PlateValue &v)
{
    return {{u"value"_s, v.value}, {u"x"_s, v.at.x}, {u"y"_s, v.at.y}};
}

// Keeps the key in the object when there is no value, so a reader finds the same keys for every
// plate.
QJsonValue OrNull(const std::optional<double> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject ResultJson(const PlateResult &r)
{
    QJsonObject json{{u"Mx"_s, r.Mx},
                     {u"My"_s, r.My},
                     {u"Mxmax"_s, Placed(r.Mxmax)},
                     {u"Mymax"_s, Placed(r.Mymax)},
                     {u"Mxpeak"_s, Placed(r.Mxpeak)},
                     {u"Mypeak"_s, Placed(r.Mypeak)},
                     {u"w"_s, Placed(r.w)},
                     {u"terms"_s, r.terms}};
    QJsonObject reactions;
    for (const Side side : kSides) {
        const size_t s = size_t(side);
        const QString &name = kSideNames[qsizetype(s)];
        // The side's name completes the key, as in M0Left, M0LeftMin and MFreeLeft; under
        // reactions the same side is in lower case, as left.
        json.insert(u"M0"_s + name, OrNull(r.M0[s]));
        json.insert(u"M0"_s + name + u"Min"_s,
                    r.M0Min[s] ? QJsonValue(Placed(*r.M0Min[s])) : QJsonValue(QJsonValue::Null));
        json.insert(u"MFree"_s + name, OrNull(r.MFree[s]));
        const auto &reaction = r.reactions[s];
        reactions.insert(name.toLower(),
                         reaction ? QJsonValue(QJsonObject{{u"total"_s, reaction->total},
                                                           {u"max"_s, Placed(reaction->max)}})
                                  : QJsonValue(QJsonValue::Null));
    }
    json.insert(u"reactions"_s, reactions);
    return json;
}

QString Number(double v)
{
    return FormatFixed(v, 6);
}

QString At(const PlateValue &v)
{
    // The value has six decimals, its place four.
    return Number(v.value) + u" at x = "_s + FormatFixed(v.at.x, 4) + u", y = "_s +
           FormatFixed(v.at.y, 4);
}

QString ResultText(const PlateProblem &p, const PlateResult &r)
{
    QString text = u"Plate "_s + EdgesText(p.edges) + u", Lx/Ly = "_s + FormatGeneral(p.Lx / p.Ly) +
                   u", nu = "_s + FormatGeneral(p.nu) + u", "_s + QString::number(r.terms) +
                   u" terms\nMoments of q*Lmin^2, reactions of q*Lmin^2 (total) and q*Lmin "
                   "(per unit length), deflection of q*Lmin^4/D\n"_s;
    text += u"Mx     "_s + Number(r.Mx) + u"\nMy     "_s + Number(r.My) + u"\n"_s;
    text += u"Mxmax  "_s + At(r.Mxmax) + u"\nMymax  "_s + At(r.Mymax) + u"\n"_s;
    text += u"Mxpeak "_s + At(r.Mxpeak) + u"\nMypeak "_s + At(r.Mypeak) + u"\n"_s;
    text += u"w      "_s + At(r.w) + u"\n"_s;
    for (const Side side : kSides) {
        const size_t s = size_t(side);
        const QString &name = kSideNames[qsizetype(s)];
        // A side without a value gets no line here, unlike the null in the JSON. M0 alone is
        // tested, so M0Min has to be set whenever M0 is.
        if (r.M0[s])
            text += u"M0"_s + name + u" "_s + Number(*r.M0[s]) + u", least "_s + At(*r.M0Min[s]) +
                    u"\n"_s;
        if (r.MFree[s])
            text += u"MFree"_s + name + u" "_s + Number(*r.MFree[s]) + u"\n"_s;
        if (r.reactions[s])
            text += u"Reaction"_s + name + u" total "_s + Number(r.reactions[s]->total) +
                    u", largest "_s + At(r.reactions[s]->max) + u"\n"_s;
    }
    return text;
}

QString CheckText()
{
    QString text = u"table\tkey\tratio\tcolumn\ttable value\tplate value\tdifference\n"_s;
    for (const TableCheckRow &row : TableCheckRows()) {
        // The plate value and the difference have one decimal more than the table value, so a
        // difference of 0.00003 still shows, where four decimals would print 0.0000. A row that is
        // not compared keeps its numbers and gets an eighth field with the reason.
        text += row.table + u"\t"_s + row.keyedBy + u"\t"_s + FormatFixed(row.ratio, 2) + u"\t"_s +
                row.column + u"\t"_s + FormatFixed(row.tableValue, 4) + u"\t"_s +
                FormatFixed(row.plateValue, 5) + u"\t"_s + FormatFixed(row.difference(), 5) +
                (row.compared ? QString() : u"\t(not compared: the corner is singular)"_s) +
                u"\n"_s;
    }
    return text;
}

// A number typed on the command line, read as the program reads a field.
std::optional<double> Read(const QString &name, const QString &text, QString &problem)
{
    const std::optional<double> value = ParseNumber(text);
    // Written only on failure, so the caller can tell from an empty problem that the number was
    // read.
    if (!value)
        problem = u"plate: --"_s + name + u" takes a number, not '"_s + text + u"'"_s;
    return value;
}

} // namespace

QString PlateCommandHelp()
{
    return u"\nmarlowen-calc plate --Lx A --Ly B --edges LRBT --load uniform|hydrostatic "
           "[--depth h] --nu V [--show json|text]: the moment coefficients of a rectangular "
           "plate by plate theory, any side ratio\n"
           "  --Lx, --Ly  the spans (m), positive\n"
           "  --edges     left, right, bottom, top: C fixed, S simply supported, F free; at "
           "least two not free (CCCF: the type A wall)\n"
           "  --load      uniform, or hydrostatic: q at the bottom edge, nothing at the top\n"
           "  --depth     of a hydrostatic load (m), in (0, Ly]: nothing at that height and "
           "above; default Ly\n"
           "  --nu        Poisson's ratio, 0 to below 0.5\n"
           "  --show      json (the default, full precision) or text\n"
           "marlowen-calc plate --check-tables: every entry of the coefficient tables beside the "
           "plate value of its panel\n"_s;
}

int RunPlateCommand(const QStringList &args)
{
    // Has to come before ParseOptions, which would ask for a value after --check-tables. It
    // matches only when this is the sole argument.
    if (args == QStringList{u"--check-tables"_s}) {
        Write(stdout, CheckText());
        return 0;
    }
    const std::variant<Options, QString> parsed = ParseOptions(args, u"a text"_s);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(u"plate: "_s + *problem);
    QString problem;
    PlateProblem plate;
    // Optional, so that a number left out differs from a typed 0, which --nu may well be.
    std::optional<double> lx;
    std::optional<double> ly;
    std::optional<double> nu;
    std::optional<double> depth;
    QString load;
    QString edges;
    bool json = true;
    for (const auto &[name, value] : std::get<Options>(parsed).options) {
        if (name == u"Lx") {
            lx = Read(name, value, problem);
        } else if (name == u"Ly") {
            ly = Read(name, value, problem);
        } else if (name == u"nu") {
            nu = Read(name, value, problem);
        } else if (name == u"depth") {
            depth = Read(name, value, problem);
        } else if (name == u"edges") {
            edges = value;
        } else if (name == u"load") {
            load = value;
        } else if (name == u"show") {
            if (value != u"json" && value != u"text")
                return UsageError(u"plate: --show takes json or text"_s);
            json = value == u"json";
        } else {
            return UsageError(u"plate: unknown option --"_s + name);
        }
        // One check serves all the numeric branches: Read leaves its message in problem, and the
        // first bad number in the order typed ends the command.
        if (!problem.isEmpty())
            return UsageError(problem);
    }
    // The first one missing in this fixed order is named, whatever the order typed. The edges and
    // the load are plain texts, so an empty one, as from --edges=, counts as missing.
    for (const auto &[given, name] :
         {std::pair{lx.has_value(), u"--Lx"_s}, std::pair{ly.has_value(), u"--Ly"_s},
          std::pair{!edges.isEmpty(), u"--edges"_s}, std::pair{!load.isEmpty(), u"--load"_s},
          std::pair{nu.has_value(), u"--nu"_s}}) {
        if (!given)
            return UsageError(u"plate: "_s + name + u" is required"_s);
    }
    const std::optional<PlateEdges> parsedEdges = ParseEdges(edges);
    if (!parsedEdges)
        return UsageError(u"plate: --edges takes four letters C, S or F (left, right, bottom, "
                          "top), not '"_s +
                          edges + u"'"_s);
    if (load != u"uniform" && load != u"hydrostatic")
        return UsageError(u"plate: --load takes uniform or hydrostatic"_s);
    // A depth given with a uniform load is refused instead of being ignored, so the user does not
    // take it for applied.
    if (depth && load != u"hydrostatic")
        return UsageError(u"plate: --depth goes with --load hydrostatic"_s);
    // The loop over the required options has returned if one of these was missing, so the three
    // numbers can be read without a test.
    plate.Lx = *lx;
    plate.Ly = *ly;
    plate.nu = *nu;
    plate.edges = *parsedEdges;
    // The depth is typed in metres but handed on as a part of Ly: a depth of 3 with Ly 4 gives
    // 0.75. Left out, it is 1, the full height.
    plate.load = load == u"uniform" ? PlateLoad::Uniform()
                                    : PlateLoad::Hydrostatic(1, depth ? *depth / *ly : 1);
    // So far only the form of the input has been checked. The values are judged here, on the
    // complete problem, and a fault is reported as a usage error before the solver runs.
    if (const QString fault = PlateProblemFault(plate); !fault.isEmpty())
        return UsageError(u"plate: "_s + fault);

    const PlateResult result = SolvePlate(plate);
    // The text form also needs the problem itself, for the heading with edges, side ratio and
    // Poisson's ratio; the JSON holds results only.
    if (json)
        Write(stdout,
              QString::fromUtf8(QJsonDocument(ResultJson(result)).toJson(QJsonDocument::Compact)) +
                  u"\n"_s);
    else
        Write(stdout, ResultText(plate, result));
    return 0;
}
