// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report/reportlayout.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class ReportCommands;
class ReportPrinter;

// The preview of the calculation report: its A4 pages one under the other as they are printed,
// with the page count, the zoom, and buttons to export the report shown and to print it. A window
// of its own, deleted when closed.
class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    ReportPreview(ReportLayout report, ReportCommands &commands, QWidget *owner);
    ~ReportPreview() override;

    int pageCount() const;
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

private:
    class Pages;

    ReportLayout m_report;
    std::unique_ptr<ReportPrinter> m_printer;
    ReportCommands &m_commands;
    Pages *m_pages = nullptr;
    QScrollArea *m_scroll = nullptr;
    QComboBox *m_zoomBox = nullptr;
    double m_zoom = 1;
};
