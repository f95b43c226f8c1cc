// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output.h"

#include <QByteArray>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// The reason of the first write to standard output that failed; 0 while none has. Later calls
// may overwrite errno, so it is kept when the failure happens.
int g_outputError = 0;

void NoteFailure(FILE *stream)
{
    if (stream == stdout && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

} // namespace

void Write(FILE *stream, const QString &text)
{
    WriteBytes(stream, text.toUtf8());
}

void WriteBytes(FILE *stream, QByteArrayView bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
        NoteFailure(stream);
}

void WriteRefusal(const QList<Message> &boxes, const QString &calculation)
{
    const QString from = calculation.isEmpty() ? QString() : calculation + u": "_s;
    for (const Message &box : boxes)
        Write(stderr, from + box.title + u": "_s + box.text + u"\n"_s);
}

int UsageError(const QString &problem)
{
    Write(stderr, u"marlowen-calc: "_s + problem + u"\nTry 'marlowen-calc --help'.\n"_s);
    return kRefused;
}

void ShowQtMessages(bool verbose)
{
    if (verbose) {
        qInstallMessageHandler(nullptr);
        return;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            Write(stderr, message + u"\n"_s);
    });
}

int Finished(int status)
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        NoteFailure(stdout);
    if (g_outputError == 0)
        return status;
    Write(stderr, u"marlowen-calc: cannot write to standard output: "_s +
                      qt_error_string(g_outputError) + u"\n"_s);
    return kNotWritten;
}
