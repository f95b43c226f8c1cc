/*
 * Reads numbers written in the default locale and writes doubles with that locale's digits, signs
 * and separators. Writing goes through Decimal: ToDecimal yields significant digits and a power of
 * ten, FormatFixed rounds them or General trims them as text, and the locale's symbols go in last.
 * Those symbols are cached per thread and compared with the default locale at each use.
 * RoundedThroughText chains FormatFixed and ParseNumber, so both have to follow the same locale.
 * LeadingNumber ignores the locale and takes what number it finds at the start of a text.
 */
#include "report/numberformat.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The symbols of the default locale, refreshed whenever the default changes.
struct LocaleSymbols
{
    QLocale locale;
    QString decimalPoint;
    QString minus;
    QString groupSeparator;
    char16_t zeroDigit = u'0';
    int firstGroup = 0; // 0: the locale does not group
    int higherGroup = 0;

    explicit LocaleSymbols(const QLocale &l)
        : locale(l)
        , decimalPoint(l.decimalPoint())
        , minus(l.negativeSign())
        , groupSeparator(l.groupSeparator())
    {
        // A zero that takes two UTF-16 units does not fit in a char16_t; the ASCII digits then
        // stay in use.
        const QString zero = l.zeroDigit();
        if (zero.size() == 1)
            zeroDigit = zero.front().unicode();
        // Qt does not publish the group sizes; read them off a long number.
        const QString probe = l.toString(qlonglong(1234567890123456789LL));
        // Group lengths are collected from the right: 3, 3, … for 1,234,567,890,123,456,789 and 3,
        // 2, … where higher groups are pairs. The leftmost run has no separator before it and is
        // not recorded, as it may be short.
        QList<int> groups;
        int run = 0;
        for (qsizetype i = probe.size() - 1; i >= 0; --i) {
            if (probe.at(i).isDigit()) {
                ++run;
            } else if (run > 0) {
                groups.append(run);
                run = 0;
            }
        }
        if (groups.size() >= 2) {
            firstGroup = groups.at(0);
            higherGroup = groups.at(1);
        }
    }

    // Counts on the locale's ten digits following its zero in code order; `ascii` has to be '0' to
    // '9'.
    QChar digit(char ascii) const { return QChar(char16_t(zeroDigit + (ascii - '0'))); }
};

const LocaleSymbols &CurrentSymbols()
{
    // One copy per thread needs no lock. The returned reference shows new symbols once a later
    // call on the same thread finds another default locale.
    thread_local LocaleSymbols symbols{QLocale()};
    const QLocale current;
    if (current != symbols.locale)
        symbols = LocaleSymbols(current);
    return symbols;
}

struct Decimal
{
    bool negative = false;
    std::string digits; // significant digits, no leading zeros unless the value is zero
    int exponent = 0;   // place value of the first digit is 10^exponent
};

// The value has to be finite, because the parsing below relies on the exponent part of the
// scientific form. With 15 digits, 1234.5 becomes 123450000000000 with exponent 3; trailing zeros
// stay.
Decimal ToDecimal(double value, int significant)
{
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, significant - 1);
    Q_ASSERT(ec == std::errc());
    Decimal d;
    const char *p = buffer.data();
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    // from_chars refuses a leading plus but reads a minus, so only the plus is stepped over: e+03
    // gives 3, e-02 gives -2.
    std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
    return d;
}

// Integer digits with the locale's grouping and digits.
QString GroupedInteger(const std::string &digits, const LocaleSymbols &s)
{
    // Up to 18 digits fit in 64 bits and QLocale can group them; a large double written out has up
    // to 309, which are grouped by hand below.
    if (digits.size() <= 18)
        return s.locale.toString(qulonglong(std::stoull(digits)));
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        const int fromRight = n - i; // digits left, this one included
        out.append(s.digit(digits[size_t(i)]));
        const int rest = fromRight - 1;
        // With groups of 3 and then 2, separators fall where 3, 5, 7 … digits remain. The test of
        // firstGroup also keeps a higherGroup of 0 away from the modulo.
        if (s.firstGroup > 0 && rest > 0
            && (rest == s.firstGroup
                || (rest > s.firstGroup && (rest - s.firstGroup) % s.higherGroup == 0)))
            out.append(s.groupSeparator);
    }
    return out;
}

// The sign comes apart from the digits, since the integer part of -0.4 is a plain 0.
// `integerDigits` must not be empty, as std::stoull throws on an empty string.
QString Localised(bool negative, const std::string &integerDigits, const std::string &fraction)
{
    const LocaleSymbols &s = CurrentSymbols();
    QString out;
    if (negative)
        out.append(s.minus);
    out.append(GroupedInteger(integerDigits, s));
    if (!fraction.empty()) {
        out.append(s.decimalPoint);
        for (char c : fraction)
            out.append(s.digit(c));
    }
    return out;
}

} // namespace

std::optional<double> ParseNumber(QStringView text)
{
    // Some locales write an invisible bidi mark into their minus sign that QLocale does not read
    // back; the mark carries no meaning for the number.
    const auto isBidiMark = [](QChar c) {
        return c == u'\u061C' || c == u'\u200E' || c == u'\u200F';
    };
    // Declared outside the branch because `text` may view its characters until the conversion is
    // done.
    QString cleaned;
    if (std::any_of(text.begin(), text.end(), isBidiMark)) {
        cleaned = text.toString();
        cleaned.removeIf(isBidiMark);
        text = cleaned;
    }
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    // QLocale also accepts words for infinity and not-a-number, which are turned away here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatFixed(double value, int decimals)
{
    Q_ASSERT(std::isfinite(value) && decimals >= 0);
    // Fifteen digits bring back the decimal form a double stands for: 1.005 is stored slightly
    // below itself, but its digits read 100500000000000, so two decimals give 1.01.
    Decimal d = ToDecimal(value, 15);
    // Keep the digits whose place value is at least 10^-decimals, rounding half away from zero.
    const int kept = d.exponent + decimals + 1;
    // Below zero, even the first digit lies more than one place past the last decimal, so nothing
    // can round up. At exactly zero it can: 0.06 with one decimal keeps no digit, carries a 1 and
    // gives 0.1.
    if (kept < 0) {
        d.digits.clear();
    } else if (kept < int(d.digits.size())) {
        const bool up = d.digits[size_t(kept)] >= '5';
        d.digits.resize(size_t(kept));
        if (up) {
            // The carry runs left through the nines. For 9.996 with two decimals, 999 turns into
            // 000, a 1 goes in front and the exponent rises to 1, giving 10.00.
            int i = kept - 1;
            for (; i >= 0 && d.digits[size_t(i)] == '9'; --i)
                d.digits[size_t(i)] = '0';
            if (i >= 0) {
                ++d.digits[size_t(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    // Lay the kept digits out on their places, from 10^max(exponent, 0) down to 10^-decimals.
    std::string integer;
    std::string fraction;
    // Starting no lower than place 0 gives the integer part at least one digit. Places outside the
    // kept digits are filled with zeros.
    for (int place = std::max(d.exponent, 0); place >= -decimals; --place) {
        const int index = d.exponent - place;
        const char c = (index >= 0 && index < int(d.digits.size())) ? d.digits[size_t(index)] : '0';
        (place >= 0 ? integer : fraction).push_back(c);
    }
    // A value rounded away to nothing loses its sign: -0.004 with two decimals is 0.00.
    const bool zero = integer.find_first_not_of('0') == std::string::npos
                      && fraction.find_first_not_of('0') == std::string::npos;
    return Localised(d.negative && !zero, integer, fraction);
}

namespace {

QString General(double value, int significant)
{
    Q_ASSERT(std::isfinite(value));
    // Negative zero compares equal to 0 too, so it is written without a sign.
    if (value == 0)
        return QString(CurrentSymbols().digit('0'));
    Decimal d = ToDecimal(value, significant);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const LocaleSymbols &s = CurrentSymbols();
    // The exponent is the one after rounding. With 15 digits, 0.0001 is written out and 0.00001
    // becomes 1E-05; 123456789012345 is written out and 10^15 becomes 1E+15.
    if (d.exponent < -4 || d.exponent >= significant) {
        QString out = d.negative ? s.minus : QString();
        out.append(s.digit(d.digits.front()));
        if (d.digits.size() > 1) {
            out.append(s.decimalPoint);
            for (size_t i = 1; i < d.digits.size(); ++i)
                out.append(s.digit(d.digits[i]));
        }
        const int e = std::abs(d.exponent);
        out.append(d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"));
        if (e < 10)
            out.append(s.digit('0'));
        for (char c : std::to_string(e))
            out.append(s.digit(c));
        return out;
    }
    std::string integer;
    std::string fraction;
    // Stops at the last significant digit but not before the units: 1200, held as 12 with exponent
    // 3, still gets its two zeros. No group separators are added in this form.
    const int last = std::min(0, d.exponent - int(d.digits.size()) + 1);
    for (int place = std::max(d.exponent, 0); place >= last; --place) {
        const int index = d.exponent - place;
        const char c = (index >= 0 && index < int(d.digits.size())) ? d.digits[size_t(index)] : '0';
        (place >= 0 ? integer : fraction).push_back(c);
    }
    QString out = d.negative ? s.minus : QString();
    for (char c : integer)
        out.append(s.digit(c));
    if (!fraction.empty()) {
        out.append(s.decimalPoint);
        for (char c : fraction)
            out.append(s.digit(c));
    }
    return out;
}

} // namespace

QString FormatGeneral(double value)
{
    return General(value, 15);
}

QString FormatGeneral(float value)
{
    // A float carries about 7 digits; at 15, 0.1f would show as 0.100000001490116.
    return General(double(value), 7);
}

double RoundedThroughText(double value, int decimals)
{
    const std::optional<double> back = ParseNumber(FormatFixed(value, decimals));
    Q_ASSERT(back);
    return *back;
}

// Blanks are skipped even between digits and the first character that does not fit ends the
// number: "1 2.5m" gives 12.5, "1,5" gives 1, and a text without digits gives 0.
double LeadingNumber(QStringView text)
{
    std::string number;
    bool digitsSeen = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    size_t beforeExponent = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (c >= u'0' && c <= u'9') {
            number.push_back(char(c));
            digitsSeen = true;
        } else if ((c == u'+' || c == u'-')
                   && (number.empty() || (exponentSeen && number.size() == beforeExponent + 1))) {
            // A sign counts only at the start or right after the exponent letter, so "1-2" reads
            // as 1.
            number.push_back(char(c));
        } else if (c == u'.' && !pointSeen && !exponentSeen) {
            number.push_back('.');
            pointSeen = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digitsSeen
                   && !exponentSeen) {
            beforeExponent = number.size();
            // A d is stored as e, the letter from_chars knows: "1d3" gives 1000.
            number.push_back('e');
            exponentSeen = true;
        } else {
            break;
        }
    }
    // Drop an exponent without digits ("1e", "1e+") and a lone sign or point.
    if (exponentSeen) {
        const std::string tail = number.substr(beforeExponent + 1);
        if (tail.find_first_of("0123456789") == std::string::npos)
            number.resize(beforeExponent);
    }
    if (!digitsSeen)
        return 0;
    // from_chars takes no leading plus; `number` holds at least one digit here, so front() is
    // valid.
    const char *first = number.data() + (number.front() == '+');
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, number.data() + number.size(), value);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) // overflow gives infinity, underflow zero
        return QLocale::c().toDouble(QLatin1StringView(number.data(), qsizetype(number.size())));
    return value;
}
