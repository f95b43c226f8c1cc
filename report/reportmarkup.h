// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// Report text carries its superscripts and subscripts as short ASCII tokens ("KN/mU3",
// "MU0Dx") and marks fixed lines as headings. The conversion turns it into paragraphs of styled
// runs, replacing every token and then every heading, pass by pass, throughout the text.

enum class RunStyle : quint8 { Plain, Superscript, Subscript };

// A piece of one paragraph in one style.
struct StyledRun
{
    QString text;
    RunStyle style = RunStyle::Plain;
    bool heading = false; // bold, 12 pt

    friend bool operator==(const StyledRun &, const StyledRun &) = default;
};

// The converted text: one paragraph per line, each a list of runs in which neighbours always
// differ in style; an empty line is a paragraph without runs.
class StyledText
{
public:
    qsizetype paragraphCount() const { return m_paragraphs.size(); }
    std::span<const StyledRun> paragraph(qsizetype index) const { return m_paragraphs.at(index); }

private:
    friend StyledText ConvertMarkup(QStringView text);
    friend StyledText ConvertReportLine(QStringView line);

    QList<QList<StyledRun>> m_paragraphs;
};

// Lines end with CR LF (a lone CR or LF ends a line as well); a last line without an ending is
// a paragraph when it is not empty, so "A\r\n\r\n" gives the paragraphs "A" and "".
StyledText ConvertMarkup(QStringView text);

// One line of a report section, as the joined text holds it with its CR LF: one paragraph, or
// one more for each line break the line holds.
StyledText ConvertReportLine(QStringView line);

// The line ends of a text as the conversion counts them: CR LF, a lone CR or a lone LF each end
// one line.
qsizetype CountLineEnds(QStringView text);
