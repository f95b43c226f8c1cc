// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/projectsession.h"
#include "app/splashwindow.h"
#include "app/startupfailure.h"
#include "ui/formkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace {

// Longer than the splash's own minimum, so after a full pause its closeEvent() has nothing left to
// wait for.
constexpr std::chrono::nanoseconds kPause = std::chrono::seconds(4);

} // namespace

void StartupPause()
{
    QElapsedTimer clock;
    clock.start();
    // A timer for the time left wakes the wait; any event in between is handled at once.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::chrono::nanoseconds left;
         (left = kPause - std::chrono::nanoseconds(clock.nsecsElapsed())).count() >= 0;) {
        // Rounded up, with a millisecond more, so that the timer fires after the pause is over:
        // 0.4 ms left starts it for 2 ms. Rounding down could give 0 and spin the loop.
        wake.start(std::chrono::ceil<std::chrono::milliseconds>(left) +
                   std::chrono::milliseconds(1));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::unique_ptr<MainWindow> RunStartup(MessageBoxes &boxes, FileDialogs &files,
                                       const QString &projectFile)
{
    // Declared outside the trapped step, so a window made before a later failure is still
    // returned.
    std::unique_ptr<MainWindow> main;
    RunTrapped(boxes, [&] {
        SplashWindow splash(boxes);
        splash.show();
        QCoreApplication::processEvents();
        StartupPause();
        main = std::make_unique<MainWindow>(boxes, files);
        CentreOnScreen(main.get());
        main->show();
        // Lets the main window paint before the splash uncovers it.
        QCoreApplication::processEvents();
        splash.close();
    });
    if (main) {
        // No longer trapped: an exception from here on reaches the caller.
        main->session().offerRecovery();
        if (!projectFile.isEmpty())
            main->session().openFile(projectFile);
    }
    return main;
}
