// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every calculation of the registry on fuzzed field texts, as the windows, the command line and
// the files hand them over. The input is lines "name=text": the first names the calculation (and
// after a blank a locale, zh_CN when none), the others its fields.

#include "fuzz/fuzzcheck.h"
#include "fuzz/outcomecheck.h"
#include "project/registry.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<NamedText> lines = NamedTexts(TextOf(data, size));
    const QStringList head = lines.front().name.split(u' ');
    const QList<Calculation> &calculations = Calculations();
    const Calculation *calculation = FindCalculation(head.front());
    if (!calculation)
        calculation = &calculations.at(qsizetype(size % size_t(calculations.size())));
    const QString locale = head.size() > 1 ? head.at(1) : QStringLiteral("zh_CN");
    QLocale::setDefault(QLocale(locale));

    FieldTexts texts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Longer texts are refused where they come in: no text box holds them.
        if (lines[i].text.size() <= kMaxFieldTextLength)
            texts.insert(lines[i].name, lines[i].text);
    }
    QStringList fields;
    for (const FieldSpec &field : calculation->fields)
        fields.append(field.name);
    CheckOutcome(RunCalculation(*calculation, texts), fields);
    return 0;
}
