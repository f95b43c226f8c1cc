// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every drawing at print resolution into FOLDER as NUMBER.png, for the build to compile
// into the program.

#include "resources/drawings.h"
#include "resources/printeddrawings.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The texts need a GUI application's fonts; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int number = kFirstDrawing; number <= kLastDrawing; ++number) {
        QSaveFile file(folder.filePath(QStringLiteral("%1.png").arg(number)));
        const QByteArray png = DrawingPng(number, kPrintedDrawingDpi);
        if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() ||
            !file.commit()) {
            std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
