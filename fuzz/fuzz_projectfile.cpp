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
    const std::variant<ProjectData, QString> read = ParseProject(bytes, u"fuzz.marlowen"_s);
    if (const QString *fault = std::get_if<QString>(&read)) {
        Check(fault->startsWith(u"fuzz.marlowen："_s) && fault->size() > 14,
              "a refusal names the file and says why", *fault);
        return 0;
    }
    const ProjectData &project = std::get<ProjectData>(read);
    const QByteArray saved = SerializeProject(project);
    const std::variant<ProjectData, QString> reopened = ParseProject(saved, u"saved.marlowen"_s);
    const QString *fault = std::get_if<QString>(&reopened);
    Check(!fault, "a saved project opens again", fault ? *fault : QString());
    Check(ProjectJson(std::get<ProjectData>(reopened)) == ProjectJson(project),
          "a saved project opens as the same project", QString::fromUtf8(saved));

    const ProjectReport report = RunCalculated(project);
    Check(!ShowsNonFinite(report.store.joined()), "the report shows numbers",
          report.store.joined());
    for (const RefusedRun &run : report.refused)
        Check(!run.refusal.isEmpty(), "a refused run says why", run.calculation);
    return 0;
}
