#pragma once

#include "kernel/message.h"

#include <QList>
#include <QString>

#include <cstdio>

// What every command of marlowen-calc prints, and how it ends when it cannot run.

inline constexpr int kRefused = 2; // a refused input, a usage problem or a faulty case file

void Write(FILE *stream, const QString &text);

// The boxes of a refusal, one "TITLE: TEXT" line each, on standard error.
void WriteRefusal(const QList<Message> &boxes);

// Prints the problem with a pointer to the help and gives the exit status.
int UsageError(const QString &problem);
