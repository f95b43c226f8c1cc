// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/numberformat.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// Texts are put together on the stack and copied into a QString once.
using TextBuffer = QVarLengthArray<char16_t, 128>;

// The size counts UTF-16 units without the terminating null, so texts can be chained in the buffer
// with nothing between them.
void Append(TextBuffer &out, const QString &text)
{
    out.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
}

// The buffer carries no terminating null, so its length has to be passed along.
QString ToQString(const TextBuffer &buffer)
{
    return QString(reinterpret_cast<const QChar *>(buffer.constData()), buffer.size());
}

// The symbols of the default locale, refreshed whenever the default changes. Qt does not publish
// its grouping rules, so they are read off numbers that Qt formats.
struct LocaleSymbols
{
    // Kept for two uses: CurrentSymbols compares it with the default locale to see a change, and
    // LocaleValue converts texts with it.
    QLocale locale;
    QString decimalPoint;
    QString minus;
    QString groupSeparator;
    char16_t zeroDigit = u'0';
    int firstGroup = 0; // 0: the locale does not group
    // Size of the groups left of the first one. Where 1234567 is written 12,34,567, firstGroup is
    // 3 and this is 2.
    int higherGroup = 0;
    int fewestTopDigits = 1; // a separator needs this many digits to its left
    bool asciiPoint = false; // "." and ASCII digits: plain texts read directly

    explicit LocaleSymbols(const QLocale &l)
        : locale(l)
        , decimalPoint(l.decimalPoint())
        , minus(l.negativeSign())
        , groupSeparator(l.groupSeparator())
    {
        // A zero that takes more than one UTF-16 unit does not fit zeroDigit, which then stays the
        // ASCII zero.
        const QString zero = l.zeroDigit();
        if (zero.size() == 1)
            zeroDigit = zero.front().unicode();
        asciiPoint = decimalPoint == u"." && zeroDigit == u'0';
        // Nineteen digits are long enough to show several groups. The loop walks from the right
        // and closes a group at each separator; the leftmost run has no separator before it and is
        // left out, since it may be shorter than a full group.
        const QString probe = l.toString(qlonglong(1234567890123456789LL));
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
        // Without two closed groups firstGroup stays 0, and appendGrouped then writes no
        // separators.
        if (groups.size() < 2)
            return;
        firstGroup = groups.at(0);
        higherGroup = groups.at(1);
        // Some locales write 1234 but 12.345: the shortest grouped integer tells.
        qlonglong power = 1;
        // Formats 1, 10, 100 and so on until a separator turns up. With groups of three, 1,000 has
        // 4 digits and gives 4 - 3 = 1; a locale that starts at 10.000 gives 5 - 3 = 2. Stopping
        // at 18 digits keeps the power within a qlonglong.
        for (int digits = 1; digits <= 18; ++digits, power *= 10) {
            const QString s = l.toString(power);
            if (std::any_of(s.begin(), s.end(), [](QChar c) { return !c.isDigit(); })) {
                fewestTopDigits = digits - firstGroup;
                break;
            }
        }
    }

    // Takes an ASCII digit only; the locale's ten digits are taken to follow its zero in order.
    char16_t digit(char ascii) const { return char16_t(zeroDigit + (ascii - '0')); }

    void appendDigits(TextBuffer &out, const std::string &digits) const
    {
        for (char c : digits)
            out.append(digit(c));
    }

    // A separator goes where the digits still to come fill the first group plus whole higher
    // groups. With sizes 3 and 2, "1234567" gets one with 5 and one with 3 digits left: 12,34,567.
    // The test of firstGroup comes first because higherGroup is 0 when the locale does not group,
    // and would divide by zero.
    void appendGrouped(TextBuffer &out, const std::string &digits) const
    {
        const int n = int(digits.size());
        for (int i = 0; i < n; ++i) {
            out.append(digit(digits[size_t(i)]));
            const int rest = n - i - 1; // digits to the right of this one
            if (firstGroup > 0 && rest > 0 && i + 1 >= fewestTopDigits &&
                (rest == firstGroup ||
                 (rest > firstGroup && (rest - firstGroup) % higherGroup == 0)))
                Append(out, groupSeparator);
        }
    }
};

// Probing a locale formats several numbers, so each thread keeps its symbols and rebuilds them
// when the default locale differs. The reference shows the new symbols after such a rebuild, so
// take it afresh for each conversion.
const LocaleSymbols &CurrentSymbols()
{
    thread_local LocaleSymbols symbols{QLocale()};
    const QLocale current;
    if (current != symbols.locale)
        symbols = LocaleSymbols(current);
    return symbols;
}

// A finite double as decimal digits: value = 0.d1d2d3… × 10^(exponent + 1).
struct Decimal
{
    bool negative = false;
    std::string digits;
    int exponent = 0; // place value of the first digit is 10^exponent
};

// The value must be finite, since the parsing relies on an exponent part. 1234.5 to 15 digits is
// written 1.23450000000000e+03, which gives the digits 123450000000000 and the exponent 3.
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
    // from_chars accepts a minus but no plus, so a plus before the exponent is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
    return d;
}

// The digits of the places from 10^max(exponent, 0) down to 10^last.
void LayOut(const Decimal &d, int last, std::string &integer, std::string &fraction)
{
    // Starting at the units place or above gives a number below 1 its leading zero. Places without
    // a digit become 0: digits "5" with exponent -2, laid out down to -3, give "0" and "050".
    for (int place = std::max(d.exponent, 0); place >= last; --place) {
        const int index = d.exponent - place;
        const char c = (index >= 0 && index < int(d.digits.size())) ? d.digits[size_t(index)] : '0';
        (place >= 0 ? integer : fraction).push_back(c);
    }
}

// ASCII digits, not yet localised. The integer part has at least one digit, and the fraction has
// exactly the decimals asked for.
struct FixedDigits
{
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// Rounds twice on purpose of decimal ties: first to 15 significant digits, then half away from
// zero. 2.675 is stored slightly below itself, but its 15 digits are 2.67500000000000, so two
// decimals give 2.68.
FixedDigits RoundToFixed(double value, int decimals)
{
    Q_ASSERT(std::isfinite(value) && decimals >= 0);
    Decimal d = ToDecimal(value, 15);
    // Keep the digits whose place value is at least 10^-decimals, rounding half away from zero.
    const int kept = d.exponent + decimals + 1;
    // The first digit lies more than one place below the last one kept, so nothing can round up:
    // 0.0004 to two decimals has kept = -1 and becomes 0.00. With kept at 0 the first digit still
    // decides.
    if (kept < 0) {
        d.digits.clear();
    } else if (kept < int(d.digits.size())) {
        const bool up = d.digits[size_t(kept)] >= '5';
        d.digits.resize(size_t(kept));
        if (up) {
            int i = kept - 1;
            for (; i >= 0 && d.digits[size_t(i)] == '9'; --i)
                d.digits[size_t(i)] = '0';
            if (i >= 0) {
                ++d.digits[size_t(i)];
            } else {
                // The carry ran past the first digit, or no digit was kept. 9.996 to two decimals
                // turns 999 into 000 and then 1000 with exponent 1, so 10.00; 0.006 keeps none and
                // becomes a single 1 at 10^-2, so 0.01.
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    FixedDigits f;
    LayOut(d, -decimals, f.integer, f.fraction);
    // A value that rounds to zero loses its sign: -0.001 to two decimals reads 0.00, without a
    // minus.
    const bool zero = f.integer.find_first_not_of('0') == std::string::npos &&
                      f.fraction.find_first_not_of('0') == std::string::npos;
    f.negative = d.negative && !zero;
    return f;
}

QString Localised(const FixedDigits &f)
{
    const LocaleSymbols &s = CurrentSymbols();
    TextBuffer out;
    if (f.negative)
        Append(out, s.minus);
    s.appendGrouped(out, f.integer);
    if (!f.fraction.empty()) {
        Append(out, s.decimalPoint);
        s.appendDigits(out, f.fraction);
    }
    return ToQString(out);
}

// Writes up to `significant` digits without trailing zeros or group separators. Negative zero is
// caught by the test against 0 and reads as a plain zero.
QString General(double value, int significant)
{
    Q_ASSERT(std::isfinite(value));
    const LocaleSymbols &s = CurrentSymbols();
    if (value == 0)
        return QString(QChar(s.digit('0')));
    Decimal d = ToDecimal(value, significant);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    TextBuffer out;
    if (d.negative)
        Append(out, s.minus);
    // The exponent is that of the rounded digits. With 15 digits, 0.00001234 is written 1.234E-05
    // and 10^15 is written 1E+15, while 0.0001 stays in plain form.
    if (d.exponent < -4 || d.exponent >= significant) {
        out.append(s.digit(d.digits.front()));
        if (d.digits.size() > 1) {
            Append(out, s.decimalPoint);
            s.appendDigits(out, d.digits.substr(1));
        }
        out.append(u'E');
        out.append(d.exponent < 0 ? u'-' : u'+');
        std::string exponent = std::to_string(std::abs(d.exponent));
        if (exponent.size() < 2)
            exponent.insert(exponent.begin(), '0');
        s.appendDigits(out, exponent);
        return ToQString(out);
    }
    std::string integer;
    std::string fraction;
    // The last place is that of the last digit left, but no higher than the units: 12.5 stops at
    // 10^-1, and 1200, stripped to "12", is filled up again to the units.
    LayOut(d, std::min(0, d.exponent - int(d.digits.size()) + 1), integer, fraction);
    s.appendDigits(out, integer);
    if (!fraction.empty()) {
        Append(out, s.decimalPoint);
        s.appendDigits(out, fraction);
    }
    return ToQString(out);
}

// A sign, digits and at most one point: read directly, as QLocale would read it.
std::optional<double> ParsePlain(QStringView text)
{
    // No value from here means only that the locale's conversion must decide; longer texts, a
    // leading plus, group separators and exponents go that way.
    std::array<char, 64> ascii{};
    if (text.isEmpty() || text.size() > qsizetype(ascii.size()))
        return std::nullopt;
    bool point = false;
    bool digit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && i == 0))
            return std::nullopt;
        ascii[size_t(i)] = char(c);
    }
    double value = 0;
    const char *end = ascii.data() + text.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value);
    if (!digit || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The locale's conversion, which gives ±infinity for a number too large for a double. Some
// locales write an invisible bidi mark into their minus sign that QLocale does not read back; the
// mark carries no meaning for the number.
double LocaleValue(const LocaleSymbols &s, QStringView text, bool &ok)
{
    const auto isBidiMark = [](QChar c) {
        return c == u'\u061C' || c == u'\u200E' || c == u'\u200F';
    };
    // Declared outside the block because `text` may point into it until the conversion is done.
    QString cleaned;
    if (std::any_of(text.begin(), text.end(), isBidiMark)) {
        cleaned = text.toString();
        cleaned.removeIf(isBidiMark);
        text = cleaned;
    }
    return s.locale.toDouble(text, &ok);
}

} // namespace

// Words such as "inf" that convert to infinity are refused here too, so callers get a finite
// number or none.
std::optional<double> ParseNumber(QStringView text)
{
    const LocaleSymbols &s = CurrentSymbols();
    if (s.asciiPoint) {
        if (const std::optional<double> plain = ParsePlain(text); plain && std::isfinite(*plain))
            return plain;
    }
    bool ok = false;
    const double value = LocaleValue(s, text, ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "1e999" fails to convert and yields infinity, so it is too large; "abc" or an empty text yields
// 0 and is not.
bool IsNumberTooLarge(QStringView text)
{
    bool ok = false;
    const double value = LocaleValue(CurrentSymbols(), text, ok);
    // "inf" reads as infinity too, as a word the locale knows: only a failed conversion overflowed.
    return !ok && std::isinf(value);
}

// The value must be finite; RoundedFixed is the one that accepts others.
QString FormatFixed(double value, int decimals)
{
    return Localised(RoundToFixed(value, decimals));
}

RoundedText RoundedFixed(double value, int decimals)
{
    // The text stays empty but the value is kept, so that AllFinite finds it and the result can be
    // refused.
    if (!std::isfinite(value))
        return {QString(), value};
    const FixedDigits f = RoundToFixed(value, decimals);
    RoundedText rounded{Localised(f), 0};
    // Reading the text back gives the correctly rounded double of its decimal digits.
    std::string plain;
    plain.reserve(f.integer.size() + f.fraction.size() + 2);
    if (f.negative)
        plain += '-';
    plain += f.integer;
    if (!f.fraction.empty()) {
        plain += '.';
        plain += f.fraction;
    }
    // from_chars leaves its target untouched when out of range, which would leave the 0 set above.
    // The largest double gets here: its 15 digits, 1.79769313486232 × 10^308, lie beyond it.
    if (std::from_chars(plain.data(), plain.data() + plain.size(), rounded.value).ec ==
        std::errc::result_out_of_range) // rounded past the largest double
        rounded.value = f.negative ? -HUGE_VAL : HUGE_VAL;
    return rounded;
}

QString FormatGeneral(double value)
{
    return General(value, 15);
}

// Seven digits hide what widening to double brings out: 0.1f would show as 0.100000001490116 with
// 15.
QString FormatGeneral(float value)
{
    return General(double(value), 7);
}

// Reads as far as the text makes a number, with "." as the point in any locale. Blanks are skipped
// even between digits: "12 3abc" gives 123, "1.2.3" gives 1.2, and "1d3" gives 1000.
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
        } else if ((c == u'+' || c == u'-') &&
                   (number.empty() || (exponentSeen && number.size() == beforeExponent + 1))) {
            number.push_back(char(c));
        } else if (c == u'.' && !pointSeen && !exponentSeen) {
            number.push_back('.');
            pointSeen = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && digitsSeen &&
                   !exponentSeen) {
            // Remembers where the exponent letter stands: a sign is accepted right after it, and
            // an exponent without digits is cut off from here.
            beforeExponent = number.size();
            number.push_back('e');
            exponentSeen = true;
        } else {
            break;
        }
    }
    // Drop an exponent without digits ("1e", "1e+").
    if (exponentSeen) {
        const std::string tail = number.substr(beforeExponent + 1);
        if (tail.find_first_of("0123456789") == std::string::npos)
            number.resize(beforeExponent);
    }
    // Also keeps front() below from being called on an empty string.
    if (!digitsSeen)
        return 0;
    const char *first = number.data() + (number.front() == '+');
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, number.data() + number.size(), value);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) // overflow gives infinity, underflow zero
        return QLocale::c().toDouble(QLatin1StringView(number.data(), qsizetype(number.size())));
    return value;
}

namespace {

// The symbol of `from` that the text holds at `at`, as `to` writes it; none for other characters.
std::optional<QString> Mapped(const QString &text, qsizetype at, qsizetype &length,
                              const LocaleSymbols &from, const LocaleSymbols &to)
{
    const QChar c = text.at(at);
    if (c.unicode() >= from.zeroDigit && c.unicode() <= from.zeroDigit + 9) {
        length = 1;
        return QString(QChar(to.digit(char('0' + (c.unicode() - from.zeroDigit)))));
    }
    const std::pair<const QString &, const QString &> symbols[] = {
        {from.decimalPoint, to.decimalPoint},
        {from.groupSeparator, to.groupSeparator},
        {from.minus, to.minus},
    };
    for (const auto &[own, other] : symbols) {
        // An empty symbol would match anywhere with length 0, and the loop in RelocalisedText
        // would never move on.
        if (!own.isEmpty() && QStringView(text).sliced(at).startsWith(own)) {
            length = own.size();
            return other;
        }
    }
    return std::nullopt;
}

} // namespace

QString RelocalisedText(const QString &text, const QLocale &from, const QLocale &to)
{
    const LocaleSymbols f(from);
    bool ok = false;
    const double value = LocaleValue(f, text, ok);
    // Texts that are no number in `from`, such as a grade, come back unchanged.
    if (!ok || !std::isfinite(value))
        return text;
    const LocaleSymbols t(to);
    QString written;
    // Replacing symbol by symbol keeps the number as it was typed: "0.20" becomes "0,20", with its
    // last zero. One pass over the original also lets point and comma trade places without a
    // swapped one being swapped back.
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = 1;
        const std::optional<QString> mapped = Mapped(text, at, length, f, t);
        written += mapped ? *mapped : QString(text.at(at));
        at += length;
    }
    // The conversion on the left of && runs first and sets `back` before it is tested.
    bool back = false;
    if (LocaleValue(t, written, back) == value && back)
        return written;
    // Symbols that `to` reads otherwise (a blank for a group separator): the plain number.
    return to.toString(value, 'g', QLocale::FloatingPointShortest).remove(to.groupSeparator());
}

// Compares symbols, not languages or group sizes, so different locales can count as the same.
bool SameNumberFormat(const QLocale &a, const QLocale &b)
{
    return a.decimalPoint() == b.decimalPoint() && a.groupSeparator() == b.groupSeparator() &&
           a.zeroDigit() == b.zeroDigit() && a.negativeSign() == b.negativeSign() &&
           a.positiveSign() == b.positiveSign();
}
