#include "app/startup.h"
#include "resources/drawings.h"
#include "ui/messageboxes.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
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
