// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportlayout.h"

#include "kernel/textlines.h"
#include "project/registry.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The cover: the title some way down the page, the project's name, the calculations, the
// signatures and the date.
constexpr int kLinesAboveTitle = 6;
constexpr char16_t kProjectNameLabel[] = u"工程名称：";
constexpr char16_t kContentsLabel[] = u"计算内容：";
constexpr char16_t kContentsHeading[] = u"目录";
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
// Between a name and the line to sign on, which stands in underscores so that every writer and
// every reader of the text shows it alike.
constexpr char16_t kSignHere[] = u"\u3000\u3000签字：________________";
constexpr char16_t kDateLabel[] = u"日期：";

ParagraphBlock Paragraph(std::span<const StyledRun> runs);

// A table's cells are lines of report text with their own markup, set in the table's roles: the
// header centred, numbers right-aligned, the rest from the left.
TableBlock Table(const ReportTable &table)
{
    const auto kind = [&](qsizetype column) {
        return table.columns.value(column, CellKind::Label);
    };
    const auto cells = [&](const QStringList &texts, TextRole role) {
        QList<ParagraphBlock> row;
        row.reserve(texts.size());
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const StyledText converted = ConvertMarkup(texts[c]);
            ParagraphBlock cell;
            if (converted.paragraphCount() > 0)
                cell = Paragraph(converted.paragraph(0));
            cell.headingLevel = kBodyLevel;
            cell.alignment = role == TextRole::TableHeader ? Alignment::Centre
                             : kind(c) == CellKind::Number ? Alignment::Right
                                                           : Alignment::Left;
            for (LayoutRun &run : cell.runs)
                run.role = role;
            row.append(cell);
        }
        return row;
    };
    TableBlock block{cells(table.header, TextRole::TableHeader), {}, {}};
    for (const QStringList &row : table.rows)
        block.rows.append(cells(row, TextRole::TableCell));
    for (qsizetype c = 0; c < table.header.size(); ++c)
        block.columns.append(kind(c));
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

ParagraphBlock CentredLine(const QString &text, TextRole role = TextRole::Body)
{
    if (text.isEmpty())
        return {};
    return {{{text, role, RunStyle::Plain}}, Alignment::Centre, kBodyLevel};
}

ParagraphBlock TitleLine(const QString &title)
{
    return {{{title, TextRole::Title, RunStyle::Plain}}, Alignment::Centre, kTitleLevel};
}

// The particulars as typed, never read as markup; a typed line break or a run of blanks stands
// as one blank, as the cover has one line for each.
void AppendCover(QList<LayoutBlock> &blocks, const QString &title, const ReportStore &store,
                 const ProjectInfo &info, const QDate &date)
{
    const auto empty = [&](int lines) { blocks.insert(blocks.size(), lines, ParagraphBlock()); };
    empty(kLinesAboveTitle);
    blocks.append(TitleLine(title));
    empty(3);
    if (const QString name = info.name.simplified(); !name.isEmpty()) {
        blocks.append(
            CentredLine(QString::fromUtf16(kProjectNameLabel) + name, TextRole::Subtitle));
        empty(2);
    }
    blocks.append(CentredLine(QString::fromUtf16(kContentsLabel)));
    for (const ReportSection &section : store.sections()) {
        const Calculation *calculation = FindCalculation(section.calculation);
        blocks.append(CentredLine(calculation ? calculation->title : section.calculation));
    }
    empty(4);
    for (const Signature &signature : kSignatures) {
        blocks.append(CentredLine(QString::fromUtf16(signature.label) +
                                  (info.*signature.text).simplified() +
                                  QString::fromUtf16(kSignHere)));
        empty(1);
    }
    empty(1);
    // Format strings read the same in every locale.
    blocks.append(CentredLine(QString::fromUtf16(kDateLabel) + date.toString(u"yyyy年M月d日")));
}

void AppendParagraphs(QList<LayoutBlock> &blocks, const StyledText &text)
{
    for (qsizetype p = 0; p < text.paragraphCount(); ++p)
        blocks.append(Paragraph(text.paragraph(p)));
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

QList<qsizetype> ContentsEntries(const ReportLayout &layout, qsizetype contents)
{
    QList<qsizetype> entries;
    for (qsizetype b = contents + 1; b < layout.blocks.size(); ++b) {
        const auto *paragraph = std::get_if<ParagraphBlock>(&layout.blocks[b]);
        if (paragraph && paragraph->headingLevel == kSectionLevel)
            entries.append(b);
    }
    return entries;
}

QString FooterText(int page, int pages)
{
    QString text;
    for (const auto &[piece, number] :
         {std::pair{kFooterPieces[0], page}, {kFooterPieces[1], pages}, {kFooterPieces[2], -1}}) {
        text += QStringView(piece);
        if (number >= 0)
            text += QString::number(number);
    }
    return text;
}

ReportLayout BuildReportLayout(const ReportStore &store, const QDateTime &now,
                               const ProjectInfo &info)
{
    const bool particulars =
        std::ranges::any_of(std::initializer_list<const QString *>{&info.name, &info.designer,
                                                                   &info.checker, &info.reviewer},
                            [](const QString *text) { return !text->simplified().isEmpty(); });
    ReportLayout layout{u"计算书"_s, now, {}, info.name.simplified(), particulars};
    // The title and the particulars are set apart from the text: the markup never converts them.
    if (layout.cover) {
        AppendCover(layout.blocks, layout.title, store, info, now.date());
        layout.blocks.append(ContentsBlock{QString::fromUtf16(kContentsHeading)});
    } else {
        layout.blocks.append(TitleLine(layout.title));
    }
    for (const ReportSection &section : store.sections()) {
        for (const ReportLine &line : section.lines) {
            std::visit(
                Overloaded{[&](const QString &text) {
                               AppendParagraphs(layout.blocks, ConvertReportLine(text));
                           },
                           [&](const ReportDrawing &drawing) {
                               layout.blocks.append(DrawingBlock{drawing.id});
                           },
                           [&](const ReportTable &table) { layout.blocks.append(Table(table)); }},
                line);
        }
    }
    AppendParagraphs(layout.blocks, ConvertMarkup(ClosingBlock(now)));
    return layout;
}
