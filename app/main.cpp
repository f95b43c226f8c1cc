#include "app/startup.h"
#include "resources/drawings.h"
#include "ui/messageboxes.h"

#include <QApplication>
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
    // The main window ends the program when it is closed; the other windows never do.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(AppIconResource()));
    QGuiApplication::setDesktopFileName(u"marlowen"_s);

    ModalMessageBoxes boxes;
    const std::unique_ptr<MainWindow> window = RunStartup(boxes);
    if (!window)
        return 1;
    return QApplication::exec();
}
