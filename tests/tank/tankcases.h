// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tank/tankcalc.h"

#include <QStringList>

// The default inputs with some fields retyped, each given as "name=text".
inline TankInputs TankRetyped(const QStringList &changes)
{
    TankInputs inputs;
    for (const InputField<TankInputs> &f : TankFields())
        inputs.*f.text = LocalDefaultText(inputs.*f.text);
    for (const QString &change : changes) {
        const qsizetype eq = change.indexOf(u'=');
        bool known = false;
        for (const InputField<TankInputs> &f : TankFields()) {
            if (change.first(eq) == QStringView(f.name)) {
                inputs.*f.text = change.mid(eq + 1);
                known = true;
            }
        }
        Q_ASSERT(known);
    }
    return inputs;
}
