#pragma once

#include "kernel/boundarytype.h"
#include "report/reportstore.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The calculation report as a document: the title, the joined report text with its markup
// converted, the closing block, and the two wall drawings when a wall result exists.

// The three lines that close the report, each ending in CR LF; the last holds the time of the
// export as ☆计算结束时间：HH:MM:SS/MM-DD-YYYY☆.
QString ClosingBlock(const QDateTime &now);

// The drawing of an edge condition in the report, captioned 图（2）: 110, 111 or 112 for types
// A, B and C; 0 for a value that is no boundary type.
int EdgeConditionDrawing(BoundaryType type);

// The report as a .docx package, one paragraph per line: paragraph 1 the title, then the report
// text and the closing block. With a wall result, the load diagram (102) stands at the start of
// paragraph 4 and the drawing of `type`, the edge condition chosen at the time of the export, at
// the start of paragraph 16. Empty when the package could not be made.
// The drawings need a QGuiApplication; each is rendered once per process.
QByteArray BuildReportDocument(const ReportStore &store, BoundaryType type, const QDateTime &now);
