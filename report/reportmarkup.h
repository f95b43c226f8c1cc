// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// Report text carries its superscripts and subscripts as short ASCII tokens ("KN/mU3",
// "MU0Dx") and marks four fixed lines as headings. The conversion turns it into paragraphs of
// styled runs, with the same result as replacing every token and then every heading, pass by
// pass, throughout the text.

enum class RunStyle : quint8 { Plain, Superscript, Subscript };

// A piece of one paragraph in one style. The text views the StyledText that made the run.
struct StyledRun
{
    QStringView text;
    RunStyle style = RunStyle::Plain;
    bool heading = false; // bold, 12 pt
};

// The converted text: one paragraph per line, each a list of runs in which neighbours always
// differ in style; an empty line is a paragraph without runs. Copies share the text that the
// runs view, so the runs stay valid as long as any copy lives.
class StyledText
{
public:
    qsizetype paragraphCount() const { return m_firstRun.size() - 1; }
    std::span<const StyledRun> paragraph(qsizetype index) const;

private:
    friend StyledText ConvertMarkup(QStringView text);

    QString m_text;
    QList<StyledRun> m_runs;
    QList<qsizetype> m_firstRun{0}; // paragraph i holds the runs [m_firstRun[i], m_firstRun[i+1])
};

// Lines end with CR LF (a lone CR or LF ends a line as well); a last line without an ending is
// a paragraph when it is not empty, so "A\r\n\r\n" gives the paragraphs "A" and "".
StyledText ConvertMarkup(QStringView text);

// The line ends of a text as the conversion counts them: CR LF, a lone CR or a lone LF each end
// one line.
qsizetype CountLineEnds(QStringView text);
