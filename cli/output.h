#pragma once

#include <QString>

#include <cstdio>

// What every command of marlowen-calc prints, and how it ends when it cannot run.

inline constexpr int kRefused = 2; // a refused input, a usage problem or a faulty case file

void Write(FILE *stream, const QString &text);

// Prints the problem with a pointer to the help and gives the exit status.
int UsageError(const QString &problem);
