// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plates/tablecheck.h"

#include <QFutureWatcher>
#include <QWidget>

class QLabel;
class QStandardItemModel;
class QTableView;

// 系数表与板理论对照: every entry of the coefficient tables beside the plate-theory value of its
// panel and their difference, in a table view. The panels are solved in the background, a few
// milliseconds each, and their rows come in as they are solved under the wait cursor. A window
// of its own on its owner, no larger than the screen, deleted when closed; Escape closes it.
class TableCheckWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TableCheckWindow(QWidget *owner);
    ~TableCheckWindow() override;

    // Whether every panel has been solved and its rows shown.
    bool isComplete() const;
    const QStandardItemModel &model() const { return *m_model; }

Q_SIGNALS:
    void completed();

private:
    void addRows(int begin, int end);
    void complete();

    QFutureWatcher<TableCheckRow> m_solving;
    QStandardItemModel *m_model;
    QTableView *m_view;
    QLabel *m_status;
    int m_panels = 0;
    int m_differing = 0;
    bool m_complete = false;
};
