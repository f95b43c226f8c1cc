// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design/designresult.h"
#include "flotation/flotationcalc.h"
#include "kernel/calcoutcome.h"
#include "kernel/calculation.h"
#include "kernel/computed.h"
#include "tank/tankderivation.h"
#include "tank/tankinputs.h"
#include "tank/tankslabs.h"
#include "tank/tankwalls.h"

#include <QJsonObject>

#include <array>
#include <optional>
#include <tuple>

// The whole tank: entered once, it derives the inputs of the wall, bottom-slab and flotation
// calculations from its geometry, runs them, combines the load cases with their factors, checks
// the bearing of the ground and designs the steel of every element.

// The flotation calculation on the derived texts, when the groundwater stands above the base.
struct TankFlotation
{
    FlotationInputs inputs;
    FlotationCheck check{};

    auto numbers() const { return std::tie(check); }
};

// A row of the design with the element it belongs to.
enum class TankElement { WallL, WallB, Bottom, Cover };

struct TankResult
{
    TankNumbers numbers{};
    TankDerived derived;
    std::array<TankWall, 2> walls; // along L, along B
    TankSlab bottom;
    std::optional<TankSlab> cover;          // none when open
    std::optional<TankFlotation> flotation; // none when the groundwater is below the base
    bool bearingSatisfied = false;          // p_k ≤ f_a
    DesignResult design;
    QList<TankElement> rowElements; // of each design row
};

// The numeric step: the checks, the derivation, every calculation and the design; a refusal
// with the first box of the checks, or of a calculation the tank ran (an overflow the tank's
// own).
Computed<TankResult> ComputeTank(const TankInputs &inputs);

// The result box (the summary) and the report part ☆水池整体计算☆.
CalcOutcome RenderTank(const TankInputs &inputs, const TankResult &result);

CalcOutcome CalcTank(const TankInputs &inputs);

// The numbers at full precision: {"derived", "walls", "bottom", "cover", "flotation",
// "bearing", "design"}.
QJsonObject TankResultJson(const TankResult &result);

// Its "derived" object: the values of the derivation by their keys.
QJsonObject TankDerivedJson(const TankDerived &derived);

// The whole tank as the registry lists it.
const Calculation &TankCalculation();
