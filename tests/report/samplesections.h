// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Report sections of the four calculations for their window defaults, and a store holding all
// four with their drawings, as the calculations hand them over.

#include "bottom/bottomcalc.h"
#include "crack/crackcalc.h"
#include "design/designcalc.h"
#include "flotation/flotationcalc.h"
#include "project/projectdata.h"
#include "report/reportstore.h"
#include "tests/kernel/reportparagraphs.h"
#include "wall/wallcalc.h"

using namespace Qt::StringLiterals;

inline ReportLines BottomSample()
{
    return CalcBottomSlab(BottomInputs{}).report;
}

inline ReportLines CrackSample()
{
    return CalcCrackWidth(CrackInputs{}).report;
}

inline ReportLines FlotationSample()
{
    return CalcFlotation(FlotationInputs{}).report;
}

inline CalcOutcome WallOutcome(BoundaryType type)
{
    return CalcWall(type, WallInputs{});
}

// The wall's section with its drawings' lines left empty.
inline ReportLines WallSample(BoundaryType type)
{
    ReportLines lines = WallOutcome(type).report;
    for (ReportLine &line : lines) {
        if (!std::holds_alternative<QString>(line))
            line = QString();
    }
    return lines;
}

// The reinforcement design of the defaults' type C wall and bottom slab, with its table.
inline CalcOutcome DesignOutcome()
{
    QList<ShownMoment> moments = ComputeWall(BoundaryType::C, WallInputs{})->moments;
    moments.append(ComputeBottomSlab(BottomInputs{})->moments);
    return CalcDesign(DesignInputs{}, moments);
}

// A store as after all four calculations, run in an order other than the report's.
inline ReportStore FullStore(BoundaryType wallType)
{
    ReportStore store;
    store.store(u"flotation"_s, CalcFlotation(FlotationInputs{}).report);
    store.store(u"crack"_s, CalcCrackWidth(CrackInputs{}).report);
    store.store(u"wall"_s, WallOutcome(wallType).report);
    store.store(u"bottom"_s, CalcBottomSlab(BottomInputs{}).report);
    return store;
}

// A store of the sections named in order: W the wall of the given type, w the same without its
// drawings, B the bottom slab, C the crack width, F the flotation, D the design. A later wall
// replaces an earlier one.
inline ReportStore StoreOf(const QString &sections, BoundaryType wallType = BoundaryType::C)
{
    ReportStore store;
    for (QChar s : sections) {
        if (s == u'W')
            store.store(u"wall"_s, WallOutcome(wallType).report);
        else if (s == u'w')
            store.store(u"wall"_s, WallSample(wallType));
        else if (s == u'B')
            store.store(u"bottom"_s, BottomSample());
        else if (s == u'C')
            store.store(u"crack"_s, CrackSample());
        else if (s == u'F')
            store.store(u"flotation"_s, FlotationSample());
        else if (s == u'D')
            store.store(u"design"_s, DesignOutcome().report);
    }
    return store;
}

// A project whose report holds those four calculations, of the window defaults.
inline ProjectData FullProject(BoundaryType wallType)
{
    ProjectData data = NewProjectData();
    data.boundaryType = wallType;
    for (const QString &name : {u"wall"_s, u"bottom"_s, u"crack"_s, u"flotation"_s})
        data.calculated.append(CurrentRun(data, name));
    return data;
}
