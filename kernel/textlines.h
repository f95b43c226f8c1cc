#pragma once

#include "kernel/message.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cmath>
#include <initializer_list>

// Builds a message or report text line by line; every line ends with CR LF.
class TextLines
{
public:
    TextLines() { m_text.reserve(2048); }

    template <class... Pieces> TextLines &line(const Pieces &...pieces)
    {
        (m_text.append(QStringView(pieces)), ...);
        m_text.append(u"\r\n");
        ++m_lines;
        return *this;
    }

    // An empty line on which the report shows the drawing.
    TextLines &drawing(int id)
    {
        m_drawings.append({m_lines, id});
        return line();
    }

    // An empty line on which the report shows the table.
    TextLines &table(ReportTable table)
    {
        m_tables.append({m_lines, std::move(table)});
        return line();
    }

    const QString &text() const { return m_text; }
    const QList<DrawingAnchor> &drawings() const { return m_drawings; }
    const QList<TableAnchor> &tables() const { return m_tables; }

private:
    QString m_text;
    QList<DrawingAnchor> m_drawings;
    QList<TableAnchor> m_tables;
    qsizetype m_lines = 0;
};

// True when every value is a finite number, as every value written into a text must be.
inline bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}
