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
// with the page shown and the page count, the zoom, and buttons to export the report shown and to
// print it. A window of its own on its owner, no larger than the screen, deleted when closed;
// Escape closes it, Home and End (with Ctrl too) go to the first and the last page.
class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    ReportPreview(ReportLayout report, ReportCommands &commands, QWidget *owner);
    ~ReportPreview() override;

    int pageCount() const;
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The page shown (from 0): the one in the middle of the view, the first or the last at the
    // ends.
    int currentPage() const;

    void goToFirstPage();
    void goToLastPage();

private:
    class Pages;

    void showPageNumber();

    ReportLayout m_report;
    std::unique_ptr<ReportPrinter> m_printer;
    ReportCommands &m_commands;
    Pages *m_pages = nullptr;
    QScrollArea *m_scroll = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLabel *m_pageNumber = nullptr;
    double m_zoom = 1;
};
