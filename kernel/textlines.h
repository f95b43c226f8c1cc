#pragma once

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
        return *this;
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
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
