// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/paragraphtext.h"

#include "document/reportfonts.h"

namespace {

// The .docx's default tab stops, twips.
constexpr double kTabStop = 420;

QTextCharFormat::VerticalAlignment VerticalAlignmentOf(RunStyle position)
{
    // Without a default label the compiler can warn when RunStyle gains a value.
    switch (position) {
    case RunStyle::Superscript:
        return QTextCharFormat::AlignSuperScript;
    case RunStyle::Subscript:
        return QTextCharFormat::AlignSubScript;
    case RunStyle::Plain:
        break;
    }
    return QTextCharFormat::AlignNormal;
}

Qt::Alignment QtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

std::unique_ptr<QTextLayout> ParagraphText(const ParagraphBlock &paragraph, TextRole emptyRole,
                                           double points)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    formats.reserve(paragraph.runs.size());
    for (const LayoutRun &run : paragraph.runs) {
        QTextCharFormat format;
        format.setFont(ReportFont(run.role, points));
        format.setVerticalAlignment(VerticalAlignmentOf(run.position));
        // Must come before the text grows, as its size is the run's start: runs "ab" and "c" give
        // the ranges 0, 2 and 2, 1.
        formats.append({int(text.size()), int(run.text.size()), format});
        text += run.text;
    }
    // The layout's own font gives an empty paragraph its line height.
    const TextRole role = paragraph.runs.isEmpty() ? emptyRole : paragraph.runs.front().role;
    auto layout = std::make_unique<QTextLayout>(text, ReportFont(role, points));
    QTextOption option(QtAlignment(paragraph.alignment));
    // A word longer than the line is broken inside rather than run past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(kTabStop);
    layout->setTextOption(option);
    layout->setFormats(formats);
    // Keeps the shaped text after endLayout, which makes drawing it faster.
    layout->setCacheEnabled(true);
    return layout;
}

// Starts 0, 10, 25 in a text of 40 characters give lines of 10, 15 and 15. Starts have to ascend;
// any lines beyond them break by width.
double LayOutLines(QTextLayout &text, double width, const QList<int> &lineStarts)
{
    text.beginLayout();
    double y = 0;
    for (qsizetype i = 0;; ++i) {
        QTextLine line = text.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        if (i < lineStarts.size()) {
            const int end = i + 1 < lineStarts.size() ? lineStarts[i + 1] : int(text.text().size());
            // The count alone ends the line; the width serves only its alignment.
            line.setNumColumns(end - lineStarts[i], width);
        } else {
            line.setLineWidth(width);
        }
        line.setPosition(QPointF(0, y));
        // The height is known only once the line has been filled.
        y += line.height();
    }
    text.endLayout();
    return y;
}
