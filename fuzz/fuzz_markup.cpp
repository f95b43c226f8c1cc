// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The markup conversion of report text against the reference that does the passes one character
// at a time: the same paragraphs, runs and styles for any text.

#include "fuzz/fuzzcheck.h"
#include "report/reportmarkup.h"
#include "tests/report/markupreference.h"

namespace {

// The reference is quadratic in the passes; longer inputs only slow the search.
constexpr size_t kMaxBytes = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxBytes)
        return 0;
    const QString text = TextOf(data, size);
    const StyledText styled = ConvertMarkup(text);
    const QStringList paragraphs = Notation(styled);
    Check(paragraphs == ReferenceConversion(text), "the conversion equals the passes",
          paragraphs.join(u'\n'));
    for (qsizetype p = 0; p < styled.paragraphCount(); ++p) {
        const std::span<const StyledRun> runs = styled.paragraph(p);
        for (size_t r = 0; r < runs.size(); ++r) {
            Check(!runs[r].text.isEmpty(), "no run is empty", Notation(runs));
            Check(r == 0 || runs[r].style != runs[r - 1].style ||
                      runs[r].heading != runs[r - 1].heading,
                  "neighbouring runs differ in style", Notation(runs));
        }
    }
    const qsizetype ends = CountLineEnds(text);
    Check(styled.paragraphCount() == ends || styled.paragraphCount() == ends + 1,
          "a paragraph for each line end, and one for a last line without it");
    return 0;
}
