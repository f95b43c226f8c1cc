// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "project/projectdata.h"

#include <QDialog>

#include <array>

class QLineEdit;

// 工程信息: the project's name and the engineers who design, check and review it, edited in a
// small dialog; the project takes them when it is confirmed.
class ProjectInfoDialog : public QDialog
{
    Q_OBJECT

public:
    ProjectInfoDialog(const ProjectInfo &info, QWidget *parent);

    ProjectInfo info() const;

private:
    std::array<QLineEdit *, 4> m_fields{};
};
