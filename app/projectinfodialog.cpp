// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/projectinfodialog.h"

#include "ui/formkit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shows the project's particulars as a column of line edits and hands back what was typed. One
// table ties each edit's object name and caption to a ProjectInfo member; the constructor fills
// the edits through it and info() reads them back by the same index. Nothing is written to the
// project here: whoever opened the dialog takes info() once it is accepted.
struct InfoField
{
    const char16_t *name;
    const char16_t *caption;
    QString ProjectInfo::*text;
};

// The order here is the order of the rows, and entry i belongs to m_fields[i], so the table and
// that array must keep the same length.
constexpr InfoField kFields[] = {
    {u"ProjectName", u"工程名称：", &ProjectInfo::name},
    {u"Designer", u"设计：", &ProjectInfo::designer},
    {u"Checker", u"校对：", &ProjectInfo::checker},
    {u"Reviewer", u"审核：", &ProjectInfo::reviewer},
};

constexpr char16_t kTitle[] = u"工程信息";
constexpr char16_t kConfirm[] = u"确定";
constexpr char16_t kCancel[] = u"取消";
constexpr int kFieldWidth = 3600; // twips

} // namespace

ProjectInfoDialog::ProjectInfoDialog(const ProjectInfo &info, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ProjectInfo"_s);
    setWindowTitle(QString::fromUtf16(kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The dialog deletes itself on closing, so it must be created with new, and info() has to be
    // read while it still exists, as in a slot on accepted().
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(FormFont());

    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(info.*kFields[i].text, this);
        m_fields[i]->setObjectName(QString::fromUtf16(kFields[i].name));
        m_fields[i]->setMinimumWidth(Px(kFieldWidth));
        form->addRow(QString::fromUtf16(kFields[i].caption), m_fields[i]);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf16(kConfirm), QDialogButtonBox::AcceptRole)
        ->setObjectName(u"Confirm"_s);
    buttons->addButton(QString::fromUtf16(kCancel), QDialogButtonBox::RejectRole)
        ->setObjectName(u"Cancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The window keeps to its size hint and cannot be resized; the edits' minimum width therefore
    // governs how wide it gets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ProjectInfo ProjectInfoDialog::info() const
{
    ProjectInfo info;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        info.*kFields[i].text = m_fields[i]->text();
    return info;
}
