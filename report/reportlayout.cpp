// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportlayout.h"

#include "kernel/textlines.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The lines of the 工程信息 under the title.
constexpr char16_t kProjectNameLabel[] = u"工程名称：";
struct Signature
{
    const char16_t *label;
    QString ProjectInfo::*text;
};
constexpr Signature kSignatures[] = {
    {u"设计：", &ProjectInfo::designer},
    {u"校对：", &ProjectInfo::checker},
    {u"审核：", &ProjectInfo::reviewer},
};
constexpr char16_t kSignatureGap[] = u"\u3000"; // an ideographic space

ParagraphBlock Paragraph(std::span<const StyledRun> runs);

// A table's cells are lines of report text with their own markup, set in the table's roles.
TableBlock Table(const ReportTable &table)
{
    const auto cells = [](const QStringList &texts, TextRole role) {
        QList<ParagraphBlock> row;
        row.reserve(texts.size());
        for (const QString &text : texts) {
            const StyledText converted = ConvertMarkup(text);
            ParagraphBlock cell;
            if (converted.paragraphCount() > 0)
                cell = Paragraph(converted.paragraph(0));
            cell.headingLevel = kBodyLevel;
            for (LayoutRun &run : cell.runs)
                run.role = role;
            row.append(cell);
        }
        return row;
    };
    TableBlock block{cells(table.header, TextRole::TableHeader), {}};
    for (const QStringList &row : table.rows)
        block.rows.append(cells(row, TextRole::TableCell));
    return block;
}

ParagraphBlock Paragraph(std::span<const StyledRun> runs)
{
    ParagraphBlock paragraph;
    paragraph.runs.reserve(qsizetype(runs.size()));
    for (const StyledRun &run : runs) {
        paragraph.runs.append(
            {run.text, run.heading ? TextRole::Heading : TextRole::Body, run.style});
    }
    // A line that is all heading is a section's heading.
    if (!runs.empty() && std::ranges::all_of(runs, &StyledRun::heading))
        paragraph.headingLevel = kSectionLevel;
    return paragraph;
}

ParagraphBlock CentredLine(const QString &text)
{
    return {{{text, TextRole::Body, RunStyle::Plain}}, Alignment::Centre, kBodyLevel};
}

// The particulars as typed, never read as markup; a typed line break or a run of blanks stands
// as one blank, as the title block has one line for each.
QList<ParagraphBlock> ProjectLines(const ProjectInfo &info)
{
    QList<ParagraphBlock> lines;
    if (const QString name = info.name.simplified(); !name.isEmpty())
        lines.append(CentredLine(QString::fromUtf16(kProjectNameLabel) + name));
    QStringList signatures;
    for (const Signature &signature : kSignatures) {
        if (const QString who = (info.*signature.text).simplified(); !who.isEmpty())
            signatures.append(QString::fromUtf16(signature.label) + who);
    }
    if (!signatures.isEmpty())
        lines.append(CentredLine(signatures.join(QString::fromUtf16(kSignatureGap))));
    return lines;
}

} // namespace

QString ClosingBlock(const QDateTime &now)
{
    // Format strings read the same in every locale.
    const QString stamp = now.toString(u"HH:mm:ss/MM-dd-yyyy");
    TextLines lines;
    lines.line(u"本计算书由Marlowen生成，欢迎提出宝贵意见和建议！")
        .line(u"您将免费得到下一个升级版本！")
        .line(u"☆计算结束时间：", stamp, u"☆");
    return lines.text();
}

namespace {

void AppendParagraphs(ReportLayout &layout, const StyledText &text)
{
    for (qsizetype p = 0; p < text.paragraphCount(); ++p)
        layout.blocks.append(Paragraph(text.paragraph(p)));
}

} // namespace

ReportLayout BuildReportLayout(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info)
{
    ReportLayout layout{u"计算书"_s, now, {}};
    // The title and the particulars are set apart from the text: the markup never converts them.
    layout.blocks.append(ParagraphBlock{
        {{layout.title, TextRole::Title, RunStyle::Plain}}, Alignment::Centre, kTitleLevel});
    for (const ParagraphBlock &line : ProjectLines(info))
        layout.blocks.append(line);
    for (const ReportSection &section : store.sections()) {
        for (const ReportLine &line : section.lines) {
            std::visit(
                Overloaded{
                    [&](const QString &text) { AppendParagraphs(layout, ConvertReportLine(text)); },
                    [&](const ReportDrawing &drawing) {
                        layout.blocks.append(DrawingBlock{drawing.id});
                    },
                    [&](const ReportTable &table) { layout.blocks.append(Table(table)); }},
                line);
        }
    }
    AppendParagraphs(layout, ConvertMarkup(ClosingBlock(now)));
    return layout;
}
