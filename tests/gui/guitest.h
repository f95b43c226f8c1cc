// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/mainwindow.h"
#include "app/selectorwindow.h"
#include "project/recovery.h"
#include "ui/drawingview.h"
#include "ui/filedialogs.h"
#include "ui/goldbutton.h"
#include "ui/messageboxes.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <functional>

// Records the boxes instead of showing them; `onShow` looks at the program as each box appears.
// Questions take the answers given in turn, then the last answer (as closing the box would);
// questions about a list pick the items given in turn, then the first.
class RecordingBoxes final : public MessageBoxes
{
public:
    void show(const Message &box) override
    {
        shown.append(box);
        if (onShow)
            onShow(box);
    }

    int ask(const Message &question, const QStringList &offered, int defaultAnswer) override
    {
        asked.append(question);
        offers.append(offered);
        defaults.append(defaultAnswer);
        lists.append(QStringList());
        return answers.isEmpty() ? int(offered.size()) - 1 : answers.takeFirst();
    }

    int askAbout(const Message &question, const QStringList &items, const QStringList &offered,
                 int &chosen) override
    {
        const int answer = ask(question, offered, 0);
        lists.last() = items;
        chosen = choices.isEmpty() ? 0 : choices.takeFirst();
        return answer;
    }

    QList<Message> shown;
    std::function<void(const Message &)> onShow;
    QList<Message> asked;
    QList<QStringList> offers;
    QList<int> defaults;      // the default answer of each question
    QList<QStringList> lists; // the items of each question; none for a plain one
    QList<int> answers;
    QList<int> choices;
};

// Answers the file dialogs with the paths given in turn, then as if cancelled.
class RecordingFileDialogs final : public FileDialogs
{
public:
    QString openPath(QWidget *, const FileDialogRequest &request) override
    {
        requests.append(request);
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }

    QString savePath(QWidget *, const FileDialogRequest &request) override
    {
        requests.append(request);
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }

    QStringList openPaths;
    QStringList savePaths;
    QList<FileDialogRequest> requests;
};

// The program's settings (the recent files) start empty.
inline void ClearSettings()
{
    QSettings(QSettings::UserScope, QCoreApplication::applicationName()).clear();
}

// The settings and the recovery files of the tests, apart from the user's, and empty at the
// start.
inline void UseTestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
    ClearSettings();
    QDir(RecoveryFolder()).removeRecursively();
}

// The controls of the main window, looked up in their frames: the windows it opens are its
// children and use some of the same names.
inline QLineEdit *WallField(const MainWindow &main, const QString &name)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame2"))->findChild<QLineEdit *>(name);
}

inline GoldButton *MainButton(const MainWindow &main, const QString &name)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame4"))->findChild<GoldButton *>(name);
}

inline DrawingView *PanelDrawing(const MainWindow &main)
{
    return main.findChild<QGroupBox *>(QStringLiteral("Frame3"))
        ->findChild<DrawingView *>(QStringLiteral("Image2"));
}

// The user's typing: whatever stood in the box is replaced. Text beyond ASCII comes as an input
// method commits it.
inline void TypeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    box->del();
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        QTest::keyClicks(box, text);
    } else {
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(box, &typed);
    }
}

inline void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// True when some pixel of the widget is clearly red, as a red caption draws it.
inline bool ShowsRed(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 70 && c.blue() < 70)
                return true;
        }
    }
    return false;
}

// The edge condition as the user chooses it: the selector opened from the drawing, the type's
// picture clicked, the selector closed.
inline void ChooseType(MainWindow &main, BoundaryType type)
{
    Click(PanelDrawing(main));
    auto *selector = main.findChild<SelectorWindow *>();
    QVERIFY(selector);
    Click(selector->findChild<DrawingView *>(QStringLiteral("Image") + QString::number(int(type))));
    selector->close();
    QCOMPARE(main.state().project.boundaryType(), type);
}
