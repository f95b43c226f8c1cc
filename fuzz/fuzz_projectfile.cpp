// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of project files (.marlowen) and of the command line's case files: any bytes are a
// project or a refusal that says why; a project saves and opens again as the same project, and
// the calculations of its report run.

#include "fuzz/fuzzcheck.h"
#include "project/projectfile.h"
#include "report/projectreport.h"

#include <QLocale>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(u"zh_CN"_s));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Expected<ProjectData> read = ParseProject(bytes, u"fuzz.marlowen"_s);
    if (!read) {
        Check(read.fault().startsWith(u"fuzz.marlowen："_s) && read.fault().size() > 14,
              "a refusal names the file and says why", read.fault());
        return 0;
    }
    const ProjectData &project = *read;
    const QByteArray saved = SerializeProject(project);
    const Expected<ProjectData> reopened = ParseProject(saved, u"saved.marlowen"_s);
    Check(bool(reopened), "a saved project opens again", reopened ? QString() : reopened.fault());
    Check(ProjectJson(*reopened) == ProjectJson(project),
          "a saved project opens as the same project", QString::fromUtf8(saved));

    const ProjectReport report = RunCalculated(project);
    Check(!ShowsNonFinite(report.store.joined()), "the report shows numbers",
          report.store.joined());
    for (const RefusedRun &run : report.refused)
        Check(!run.refusal.isEmpty(), "a refused run says why", run.calculation);
    return 0;
}
