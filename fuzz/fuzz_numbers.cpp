// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number test and conversion and the number formats, under locales with other decimal
// points, grouping and digits: whatever ParseNumber reads, FormatFixed and FormatGeneral write
// texts that it reads back to the same number, as rounded, and LeadingNumber agrees with it on
// plain texts.

#include "fuzz/fuzzcheck.h"
#include "kernel/numberformat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const char *const kLocales[] = {"zh_CN", "de_DE", "fr_FR", "ar_EG", "hi_IN"};
constexpr int kLocaleCount = int(std::size(kLocales));

QString Shown(double value)
{
    return QString::number(value, 'g', 17);
}

// |a − b| within the rounding to 15 significant digits, and `absolute` more.
bool Near(double a, double b, double absolute = 0)
{
    return std::abs(a - b) <= std::abs(b) * 1e-14 + absolute;
}

void CheckFormats(double value, int decimals)
{
    const QString general = FormatGeneral(value);
    const std::optional<double> readGeneral = ParseNumber(general);
    // The smallest subnormals round to texts below what the conversion reads, and 15 digits of
    // the largest doubles to texts above it.
    if (std::abs(value) >= 1e-300 && std::abs(value) < 1.797693134862315e308)
        Check(readGeneral && Near(*readGeneral, value), "FormatGeneral reads back",
              Shown(value) + u" → "_s + general);

    // Rounding the largest doubles to 15 digits may pass the largest double: no text reads back.
    if (std::abs(value) > 1e307)
        return;
    const QString fixed = FormatFixed(value, decimals);
    const std::optional<double> readFixed = ParseNumber(fixed);
    Check(readFixed && Near(*readFixed, value, 0.5 * std::pow(10.0, -decimals)),
          "FormatFixed reads back", Shown(value) + u" → "_s + fixed);
    const RoundedText rounded = RoundedFixed(value, decimals);
    Check(rounded.text == fixed, "RoundedFixed shows FormatFixed's text", fixed);
    Check(rounded.value == *readFixed, "RoundedFixed carries the value its text reads",
          fixed + u" "_s + Shown(rounded.value) + u" "_s + Shown(*readFixed));
    Check(!fixed.startsWith(QLocale().negativeSign()) || *readFixed != 0,
          "a text that rounds to zero has no minus sign", fixed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int locale = data[0] % kLocaleCount;
    const int decimals = (data[0] / kLocaleCount) % 8;
    QLocale::setDefault(QLocale(QString::fromLatin1(kLocales[locale])));
    const QString text = TextOf(data + 1, size - 1);

    const double leading = LeadingNumber(text);
    const std::optional<double> value = ParseNumber(text);
    if (value) {
        Check(std::isfinite(*value), "ParseNumber gives finite numbers", text);
        CheckFormats(*value, decimals);
        // Where the locale writes plain numbers, the leading number of a number is that number.
        const QLocale current;
        const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-';
        });
        if (plain && current.decimalPoint() == u"." && current.zeroDigit() == u"0")
            Check(leading == *value, "LeadingNumber agrees on a plain number",
                  text + u" "_s + Shown(leading) + u" "_s + Shown(*value));
    }

    // Any eight bytes as a double reach values no text of a few bytes does.
    if (size >= 9) {
        double raw = 0;
        std::memcpy(&raw, data + 1, sizeof raw);
        if (std::isfinite(raw))
            CheckFormats(raw, decimals);
    }
    return 0;
}
