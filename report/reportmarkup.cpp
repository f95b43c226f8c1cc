// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportmarkup.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

// The passes are simulated on the text in place, without moving characters: a pass only ever
// matches where its first character stands, so each pass looks at the few places where that
// character occurs. A token's replacement is the token without its first character (which is
// marked deleted) and the heading of the bottom slab gains two stars (which are marked on its
// first and last characters); the text is laid out once at the end.

namespace {

// Per character: the vertical style in the low two bits (a RunStyle), then the heading mark;
// the higher bits are edits waiting for the final layout.
constexpr quint8 kVertical = 0x3;
constexpr quint8 kHeading = 0x4;
constexpr quint8 kStyle = kVertical | kHeading;
constexpr quint8 kDeleted = 0x8;
constexpr quint8 kStarBefore = 0x10;
constexpr quint8 kStarAfter = 0x20;
constexpr quint8 kLineEnd = 0x40;

constexpr char16_t kStar = u'☆';

enum class Edit {
    DropFirst,   // the replacement is the rest of the match (the letters may change case)
    Overwrite,   // the replacement has the length of the match
    WrapInStars, // the replacement is the match between two stars
};

struct Pass
{
    std::u16string_view find;
    std::u16string_view replace;
    Edit edit;
    quint8 style; // a vertical style for tokens, the heading mark for headings
};

constexpr quint8 kSup = quint8(RunStyle::Superscript);
constexpr quint8 kSub = quint8(RunStyle::Subscript);

// In this order; "Dtk" comes before "Dk", superscripts before subscripts ("MU0Dx").
constexpr Pass kPasses[] = {
    {u"U2", u"2", Edit::DropFirst, kSup},
    {u"U3", u"3", Edit::DropFirst, kSup},
    {u"U0", u"0", Edit::DropFirst, kSup},
    {u"D2", u"2", Edit::DropFirst, kSub},
    {u"D1", u"1", Edit::DropFirst, kSub},
    {u"Dw", u"w", Edit::DropFirst, kSub},
    {u"Dx", u"x", Edit::DropFirst, kSub},
    {u"Dy", u"y", Edit::DropFirst, kSub},
    {u"Gox", u"ox", Edit::DropFirst, kSub},
    {u"Gxz", u"xZ", Edit::DropFirst, kSub},
    {u"Gxmax", u"xmax", Edit::DropFirst, kSub},
    {u"Gymax", u"ymax", Edit::DropFirst, kSub},
    {u"Dtk", u"tk", Edit::DropFirst, kSub},
    {u"Dk", u"k", Edit::DropFirst, kSub},
    {u"Dte", u"te", Edit::DropFirst, kSub},
    {u"Deq", u"eq", Edit::DropFirst, kSub},
    {u"Dsk", u"sk", Edit::DropFirst, kSub},
    {u"☆抗浮验算计算结果☆", u"☆抗浮验算计算结果☆", Edit::Overwrite, kHeading},
    {u"☆裂缝宽度验算计算结果☆", u"☆裂缝宽度验算计算结果☆", Edit::Overwrite, kHeading},
    {u"☆配筋计算结果☆", u"☆配筋计算结果☆", Edit::Overwrite, kHeading},
    {u"☆壁板计算：", u"☆壁板计算☆", Edit::Overwrite, kHeading},
    {u"底板计算结果", u"☆底板计算结果☆", Edit::WrapInStars, kHeading},
};

// Derived from the passes, so that a new token is one line in the table above.
constexpr size_t kLongestFind =
    std::ranges::max(kPasses, {}, [](const Pass &p) { return p.find.size(); }).find.size();

constexpr size_t CountFirsts()
{
    size_t count = 0;
    for (size_t i = 0; i < std::size(kPasses); ++i) {
        const auto earlier = std::span(kPasses).first(i);
        count += std::ranges::none_of(
            earlier, [&](const Pass &p) { return p.find.front() == kPasses[i].find.front(); });
    }
    return count;
}

// The distinct first characters of the passes, in the order of the passes: the only places
// where a pass can match.
constexpr auto kFirsts = [] {
    std::array<char16_t, CountFirsts()> firsts{};
    size_t count = 0;
    for (const Pass &p : kPasses) {
        if (std::find(firsts.begin(), firsts.begin() + count, p.find.front()) ==
            firsts.begin() + count)
            firsts[count++] = p.find.front();
    }
    return firsts;
}();

// Where the conversion stops to look: the first characters and the line ends.
constexpr auto kMarked = [] {
    std::array<char16_t, kFirsts.size() + 2> marked{};
    std::ranges::copy(kFirsts, marked.begin());
    marked[kFirsts.size()] = u'\r';
    marked[kFirsts.size() + 1] = u'\n';
    return marked;
}();

constexpr size_t FirstIndex(char16_t c)
{
    return size_t(std::ranges::find(kFirsts, c) - kFirsts.begin());
}

// The simulation can do every pass of the table, checked at compile time: no replacement writes
// a first character anew where a later pass could start (it would not be visited), and only the
// last pass wraps, since its stars exist only in the final layout.
constexpr bool PassesFitTheSimulation()
{
    constexpr size_t count = std::size(kPasses);
    for (size_t i = 0; i < count; ++i) {
        const Pass &p = kPasses[i];
        if (p.edit == Edit::WrapInStars) {
            if (i + 1 != count || p.replace.size() != p.find.size() + 2 ||
                p.replace.front() != kStar || p.replace.back() != kStar ||
                p.replace.substr(1, p.find.size()) != p.find)
                return false;
            continue;
        }
        const size_t skipped = p.edit == Edit::DropFirst ? 1 : 0;
        if (p.replace.size() + skipped != p.find.size())
            return false;
        // A character written anew must not be where a later pass could start.
        for (size_t k = 0; k < p.replace.size(); ++k) {
            const char16_t written = p.replace[k];
            if (written == p.find[k + skipped] || FirstIndex(written) == kFirsts.size())
                continue;
            for (size_t later = i + 1; later < count; ++later) {
                if (kPasses[later].find.front() == written)
                    return false;
            }
        }
    }
    return true;
}
static_assert(PassesFitTheSimulation(),
              "a pass that the simulation cannot do: see PassesFitTheSimulation");

// The new characters of a replacement take the attributes of the first replaced character,
// with the pass's own attribute set: a token pass sets the vertical style (superscript and
// subscript exclude each other), a heading pass adds the heading mark.
quint8 ReplacedStyle(const Pass &pass, quint8 first)
{
    first &= kStyle;
    if (pass.style == kHeading)
        return first | kHeading;
    return quint8((first & ~kVertical) | pass.style);
}

struct Simulation
{
    char16_t *text;
    quint8 *attributes;
    qsizetype size;

    // The places of the pass's characters when the live text (deleted characters skipped)
    // spells it from `start` on.
    bool match(std::u16string_view find, qsizetype start, qsizetype *places) const
    {
        if (attributes[start] & kDeleted)
            return false;
        places[0] = start;
        qsizetype j = start + 1;
        for (size_t k = 1; k < find.size(); ++k, ++j) {
            while (j < size && (attributes[j] & kDeleted))
                ++j;
            if (j >= size || text[j] != find[k])
                return false;
            places[k] = j;
        }
        return true;
    }

    // Replaces every occurrence, left to right and without overlaps, as a find-and-replace of
    // the whole text does; the text written by the pass is not searched again.
    void apply(const Pass &pass, const QVarLengthArray<qsizetype, 256> &anchors)
    {
        qsizetype places[kLongestFind];
        const qsizetype count = qsizetype(pass.find.size());
        qsizetype searchFrom = 0;
        for (qsizetype start : anchors) {
            if (start < searchFrom || !match(pass.find, start, places))
                continue;
            const quint8 style = ReplacedStyle(pass, attributes[start]);
            for (qsizetype k = 0; k < count; ++k)
                attributes[places[k]] = quint8((attributes[places[k]] & ~kStyle) | style);
            switch (pass.edit) {
            case Edit::DropFirst:
                attributes[start] |= kDeleted;
                for (qsizetype k = 1; k < count; ++k)
                    text[places[k]] = pass.replace[size_t(k - 1)];
                break;
            case Edit::Overwrite:
                for (qsizetype k = 0; k < count; ++k)
                    text[places[k]] = pass.replace[size_t(k)];
                break;
            case Edit::WrapInStars:
                attributes[start] |= kStarBefore;
                attributes[places[count - 1]] |= kStarAfter;
                break;
            }
            searchFrom = places[count - 1] + 1;
        }
    }
};

// Marks every character that a pass can start with and every line end, in a loop free of
// branches that the compiler turns into vector instructions: the visits that follow skip the
// rest eight places at a time.
template <size_t... I>
void MarkPlaces(const char16_t *__restrict chars, quint8 *__restrict marks, qsizetype size,
                std::index_sequence<I...>)
{
    const auto is = [](char16_t c, char16_t wanted) { return quint16(-quint16(c == wanted)); };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        marks[i] = quint8((is(c, kMarked[I]) | ...));
    }
}

// The first marked place from `from` on (`size` when none), eight places at a time: most of a
// report is plain text.
qsizetype NextMarked(const quint8 *marks, qsizetype from, qsizetype size)
{
    for (; from + 8 <= size; from += 8) {
        quint64 word;
        std::memcpy(&word, marks + from, 8);
        if (word != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(word)
                                                                       : std::countl_zero(word);
            return from + bit / 8;
        }
    }
    while (from < size && marks[from] == 0)
        ++from;
    return from;
}

} // namespace

std::span<const StyledRun> StyledText::paragraph(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < paragraphCount());
    const qsizetype first = m_firstRun[index];
    return {m_runs.constData() + first, size_t(m_firstRun[index + 1] - first)};
}

StyledText ConvertMarkup(QStringView source)
{
    const qsizetype size = source.size();
    QVarLengthArray<char16_t, 8192> text(size);
    QVarLengthArray<quint8, 8192> attributes(size);
    std::array<QVarLengthArray<qsizetype, 256>, kFirsts.size()> anchors;
    const char16_t *chars = source.utf16();
    std::copy(chars, chars + size, text.data());

    MarkPlaces(chars, attributes.data(), size, std::make_index_sequence<kMarked.size()>());
    for (qsizetype i = NextMarked(attributes.data(), 0, size); i < size;
         i = NextMarked(attributes.data(), i + 1, size)) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            attributes[i] = kLineEnd;
            continue;
        }
        attributes[i] = 0;
        anchors[FirstIndex(c)].append(i);
    }

    Simulation simulation{text.data(), attributes.data(), size};
    for (const Pass &pass : kPasses) {
        simulation.apply(pass, anchors[FirstIndex(pass.find.front())]);
    }

    // The layout: deleted characters left out, stars added, one run per stretch of equal style,
    // one paragraph per line. Plain text between marked places is copied as it is.
    StyledText styled;
    // Room for the stars of the wrapping pass, which can match at most where its first character
    // stands.
    const qsizetype wraps =
        anchors[FirstIndex(kPasses[std::size(kPasses) - 1].find.front())].size();
    styled.m_text.resize(size + 2 * wraps);
    char16_t *out = reinterpret_cast<char16_t *>(styled.m_text.data());
    styled.m_runs.reserve(size / 8 + 16);
    styled.m_firstRun.reserve(size / 16 + 16);
    qsizetype written = 0;
    qsizetype runStart = 0;
    quint8 runStyle = 0;
    bool lineOpen = false;
    const auto startRun = [&](quint8 style) {
        if (style == runStyle)
            return;
        if (written > runStart)
            styled.m_runs.append({QStringView(out + runStart, written - runStart),
                                  RunStyle(runStyle & kVertical), (runStyle & kHeading) != 0});
        runStart = written;
        runStyle = style;
    };
    const auto endLine = [&] {
        startRun(0xFF); // no character has this style: closes the run
        runStyle = 0;
        styled.m_firstRun.append(styled.m_runs.size());
        lineOpen = false;
    };
    qsizetype i = 0;
    while (i < size) {
        const qsizetype marked = NextMarked(attributes.data(), i, size);
        if (marked > i) {
            startRun(0);
            std::memcpy(out + written, text.data() + i, size_t(marked - i) * sizeof(char16_t));
            written += marked - i;
            lineOpen = true;
            i = marked;
            continue;
        }
        const quint8 a = attributes[i];
        const char16_t c = text[i++];
        if (a & kDeleted)
            continue;
        if (a & kLineEnd) {
            if (c == u'\r' && i < size && text[i] == u'\n')
                ++i;
            endLine();
            continue;
        }
        startRun(a & kStyle);
        if (a & kStarBefore)
            out[written++] = kStar;
        out[written++] = c;
        if (a & kStarAfter)
            out[written++] = kStar;
        lineOpen = true;
    }
    if (lineOpen)
        endLine();
    styled.m_text.truncate(written); // in place: the runs keep pointing into it
    return styled;
}

qsizetype CountLineEnds(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++count;
    }
    return count;
}
