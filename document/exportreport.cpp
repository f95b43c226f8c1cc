// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/exportreport.h"

#include "document/reportdocument.h"
#include "kernel/atomicfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// More reports than anyone makes in one second; past it something else is wrong.
constexpr int kMaxAttempts = 1000;

constexpr char16_t kWrittenTitle[] = u"计算书";
constexpr char16_t kWrittenText[] = u"计算书已写入：\r\n";
constexpr char16_t kNotOpenedText[] = u"\r\n文件已写入，但没有程序能打开它。";
constexpr char16_t kOpenFolder[] = u"打开所在文件夹";
constexpr char16_t kDone[] = u"确定";
constexpr char16_t kFolderNotOpenedTitle[] = u"打开文件夹失败";
constexpr char16_t kFolderNotOpened[] = u"无法打开文件夹：";
// The print button's failure, and that of the exports to a file, which print nothing.
constexpr char16_t kPrintFailedTitle[] = u"打印计算书失败";
constexpr char16_t kExportFailedTitle[] = u"导出计算书失败";

// How long xdg-open is given to say whether a program took the file. On a desktop of its own it
// hands the file on and ends at once; elsewhere it runs the program itself and ends with it, so
// that still running after this long means that a program has started.
constexpr int kOpenerWaitMs = 3000;

Message WriteFailure(const char16_t *title, const QString &path, const QString &reason)
{
    return {MessageIcon::Error,
            QString::fromUtf16(title),
            u"计算书文件无法写入："_s + QDir::toNativeSeparators(path) + u"\r\n"_s + reason,
            {}};
}

// Gives the file the name `to` unless a file of that name exists, in one step: nothing can come
// in between and be replaced. File systems without such a rename still make links exclusively.
bool MoveNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// A hidden file beside the report while it is written; removed unless it became the report.
class PartFile
{
public:
    explicit PartFile(const QDir &folder)
        : m_file(folder.filePath(u".计算书-%1.tmp"_s.arg(
              qulonglong(QRandomGenerator::global()->generate64()), 16, 16, QChar(u'0'))))
    {}
    ~PartFile()
    {
        if (m_created && !m_kept)
            m_file.remove();
    }

    std::optional<QString> write(const QByteArray &bytes)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return m_file.errorString();
        m_created = true;
        if (std::optional<QString> reason = WriteWhole(m_file, bytes))
            return reason;
        if (::fsync(m_file.handle()) != 0)
            return qt_error_string(errno);
        m_file.close();
        return std::nullopt;
    }

    QString path() const { return m_file.fileName(); }
    void keep() { m_kept = true; }

private:
    QFile m_file;
    bool m_created = false;
    bool m_kept = false;
};

// Writes the bytes under the first report name of that time that no file has: complete in a
// hidden file first, then renamed.
std::optional<Message> WriteNewFile(const QDir &folder, const QDateTime &now,
                                    const QByteArray &bytes, QString &path)
{
    path = folder.filePath(ReportFileName(now));
    PartFile part(folder);
    if (const std::optional<QString> reason = part.write(bytes))
        return WriteFailure(kPrintFailedTitle, path, *reason);
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        path = folder.filePath(ReportFileName(now, attempt));
        if (MoveNoReplace(part.path(), path)) {
            part.keep();
            return std::nullopt;
        }
        if (errno != EEXIST)
            return WriteFailure(kPrintFailedTitle, path, qt_error_string(errno));
    }
    return WriteFailure(kPrintFailedTitle, path, qt_error_string(EEXIST));
}

} // namespace

bool OpenWithDesktop(const QUrl &document)
{
    // QDesktopServices starts xdg-open and takes its start for success, whatever becomes of it.
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty())
        return QDesktopServices::openUrl(document);
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments(
        {document.isLocalFile() ? document.toLocalFile() : document.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    // The program it starts talks to the terminal, if any, and never fills a pipe nobody reads.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerWaitMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

QString ReportFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::tempPath();
}

QString ReportFileName(const QDateTime &now, int attempt, ReportFormat format)
{
    QString name = u"计算书-"_s + now.toString(u"yyyyMMdd-HHmmss");
    if (attempt > 1)
        name += u'-' + QString::number(attempt);
    return name + (format == ReportFormat::Pdf ? u".pdf"_s : u".docx"_s);
}

Message ReportWrittenBox(const ReportExported &written)
{
    QString text = QString::fromUtf16(kWrittenText) + QDir::toNativeSeparators(written.path);
    if (!written.opened)
        text += QString::fromUtf16(kNotOpenedText);
    return {written.opened ? MessageIcon::Information : MessageIcon::Error,
            QString::fromUtf16(kWrittenTitle),
            text,
            {}};
}

QStringList ReportWrittenAnswers()
{
    return {QString::fromUtf16(kOpenFolder), QString::fromUtf16(kDone)};
}

Message FolderNotOpened(const QString &folder)
{
    return {MessageIcon::Error,
            QString::fromUtf16(kFolderNotOpenedTitle),
            QString::fromUtf16(kFolderNotOpened) + QDir::toNativeSeparators(folder),
            {}};
}

std::optional<Message> PrintGate(const ReportStore &store)
{
    if (!store.isEmpty())
        return std::nullopt;
    return Message{MessageIcon::Error, u"错误"_s, u"没有计算数据可写入！请先进行计算！"_s, {}};
}

ReportExported ExportReport(const ReportStore &store, const ProjectInfo &info,
                            const QString &folder, const QDateTime &now, const DocumentOpener &open)
{
    if (std::optional<Message> refused = PrintGate(store))
        return {refused, {}, false};
    const QByteArray document = BuildReportDocument(store, now, info);
    QString path = QDir(folder).filePath(ReportFileName(now));
    if (document.isEmpty())
        return {WriteFailure(kPrintFailedTitle, path, qt_error_string(ENOMEM)), {}, false};
    if (std::optional<Message> failure = WriteNewFile(QDir(folder), now, document, path))
        return {failure, {}, false};
    // Written whole: whatever the desktop does with it, the user is told where it is.
    return {std::nullopt, path, open(QUrl::fromLocalFile(path))};
}

ReportExported SaveReport(const ReportLayout &layout, ReportFormat format, const QString &path)
{
    const QByteArray bytes = WriteReport(layout, format);
    const std::optional<QString> problem =
        bytes.isEmpty() ? std::optional(qt_error_string(ENOMEM)) : WriteFileAtomically(path, bytes);
    if (problem)
        return {WriteFailure(kExportFailedTitle, path, *problem), {}, false};
    return {std::nullopt, path, true};
}
