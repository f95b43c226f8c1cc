// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/message.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdio>

// What every command of marlowen-calc prints, and how it ends when it cannot run.

inline constexpr int kNotWritten = 1; // the output could not be written
inline constexpr int kRefused = 2;    // a refused input, a usage problem or a faulty case file

void Write(FILE *stream, const QString &text);
void WriteBytes(FILE *stream, QByteArrayView bytes);

// The boxes of a refusal, one "TITLE: TEXT" line each, on standard error; after the name of the
// calculation they come from when one is given ("wall: TITLE: TEXT").
void WriteRefusal(const QList<Message> &boxes, const QString &calculation = {});

// Prints the problem with a pointer to the help and gives the exit status.
int UsageError(const QString &problem);

// Qt's own messages (that XDG_RUNTIME_DIR is not set, say) are no concern of the user's: they are
// kept back unless `verbose`, but for a fatal one, which says why the program ends. What went
// wrong for the user, the commands say themselves.
void ShowQtMessages(bool verbose);

// Flushes standard output; gives `status` when everything written to it arrived, else says why
// not, with the system's reason, on standard error and gives kNotWritten.
int Finished(int status);
