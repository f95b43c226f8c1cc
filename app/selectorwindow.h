// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kernel/boundarytype.h"
#include "ui/childwindow.h"

#include <array>

class DrawingView;
class QRadioButton;

// Form2, the edge-condition selector: three drawings and three options. A choice shows at once
// on the main window; it is handed back as the boundary type when the window is closed.
class SelectorWindow : public ChildWindow
{
    Q_OBJECT

public:
    SelectorWindow(BoundaryType current, QWidget *owner);

    BoundaryType checkedType() const;

Q_SIGNALS:
    // The user chose a type: the main window shows its drawing.
    void typeShown(BoundaryType type);
    // The window is closing with this type on.
    void chosen(BoundaryType type);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showRow(BoundaryType type);
    void choose(BoundaryType type);

    std::array<DrawingView *, 3> m_images{};
    std::array<QRadioButton *, 3> m_options{};
};
