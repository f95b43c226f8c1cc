// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/savepath.h"

#include "ui/filedialogs.h"
#include "ui/messageboxes.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Settles the path to save to: the file dialog's name gets its suffix, and only a name changed by
// that is checked against existing files and asked about.
constexpr char16_t kReplaceText[] = u"文件“%1”已存在，是否替换？";
const QStringList kReplaceAnswers = {u"替换"_s, u"取消"_s};
// Indexes into kReplaceAnswers, so both must keep the same order; KeepFile stands last because
// closing the box gives the last answer.
enum ReplaceAnswer { Replace, KeepFile };

} // namespace

QString WithSuffix(const QString &path, const QString &suffix)
{
    // The dot is part of the test: for pdf, x.PDF stays, but xpdf becomes xpdf.pdf.
    if (path.endsWith(u'.' + suffix, Qt::CaseInsensitive))
        return path;
    return path + u'.' + suffix;
}

QString AskSavePath(FileDialogs &files, MessageBoxes &boxes, QWidget *parent,
                    const FileDialogRequest &request)
{
    const QString chosen = files.savePath(parent, request);
    if (chosen.isEmpty())
        return {};
    QString path = WithSuffix(chosen, request.suffix);
    if (path == chosen || !QFileInfo::exists(path))
        return path;
    const Message question{MessageIcon::Question,
                           request.title,
                           QString::fromUtf16(kReplaceText).arg(QDir::toNativeSeparators(path)),
                           {}};
    return boxes.ask(question, kReplaceAnswers, KeepFile) == Replace ? path : QString();
}
