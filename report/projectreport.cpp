// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/projectreport.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kRefusedTitle[] = u"重新计算";
constexpr char16_t kRefusedIntro[] = u"以下计算按工程中的输入未能重新计算，计算书中不再包含：";
constexpr char16_t kRefusedLine[] = u"%1（%2）：%3";

} // namespace

ProjectReport RunCalculated(const ProjectData &data)
{
    ProjectReport report;
    for (const CalculationRun &run : data.calculated) {
        const Calculation *calculation = FindCalculation(run.calculation);
        // A run of an unknown name is passed over, neither stored nor listed as refused.
        if (!calculation)
            continue;
        // The whole list goes along, so a calculation that takes moments gets them from this
        // project's own runs, wherever they stand in the list.
        const CalcOutcome outcome = RunCalculation(*calculation, run.texts, data.calculated);
        if (outcome.accepted())
            report.store.store(calculation->name, outcome.report);
        else
            report.refused.append({run.calculation, outcome.refusal});
    }
    return report;
}

Message RefusedRunsBox(const QList<RefusedRun> &refused)
{
    QStringList lines{QString::fromUtf16(kRefusedIntro)};
    for (const RefusedRun &run : refused) {
        const Calculation *calculation = FindCalculation(run.calculation);
        // The raw name stands in when no calculation has it.
        const QString name = calculation ? calculation->title : run.calculation;
        // Each box gets its own line. The three texts are filled in by one arg call, so a %1
        // inside a box's text is not replaced in turn.
        for (const Message &box : run.refusal)
            lines.append(QString::fromUtf16(kRefusedLine).arg(name, box.title, box.text));
    }
    return {MessageIcon::Information, QString::fromUtf16(kRefusedTitle), lines.join(u'\n'), {}};
}
