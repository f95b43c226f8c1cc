// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "resources/drawings.h"
#include "ui/chinesedesktop.h"
#include "ui/filedialogs.h"
#include "ui/messageboxes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Answered before the application starts, so that it needs no display. MARLOWEN_VERSION is
    // the project's version, defined by the build.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        if (std::fputs("marlowen " MARLOWEN_VERSION "\n", stdout) >= 0 && std::fflush(stdout) == 0)
            return 0;
        std::fprintf(stderr, "marlowen: cannot write the version: %s\n", std::strerror(errno));
        return 1;
    }
    QApplication app(argc, argv);
    // The settings (the recent files) and the recovery files are kept under this name.
    QCoreApplication::setApplicationName(u"marlowen"_s);
    // The main window ends the program when it is closed; the other windows never do.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(AppIconResource()));
    QGuiApplication::setDesktopFileName(u"marlowen"_s);
    UseChineseDesktop(app);

    QCommandLineParser options;
    options.setApplicationDescription(u"Marlowen: structural design of rectangular water tanks"_s);
    options.addHelpOption();
    options.addPositionalArgument(u"FILE"_s, u"the project (.marlowen) to open"_s, u"[FILE]"_s);
    options.process(app);

    ModalMessageBoxes boxes;
    DesktopFileDialogs files;
    const QStringList positional = options.positionalArguments();
    const std::unique_ptr<MainWindow> window =
        RunStartup(boxes, files, positional.isEmpty() ? QString() : positional.first());
    if (!window)
        return 1;
    return QApplication::exec();
}
