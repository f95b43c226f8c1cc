// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fieldtexts.h"

#include "project/project.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString FieldText(const QWidget *container, const QString &name)
{
    if (const auto *box = container->findChild<const QLineEdit *>(name))
        return box->text();
    if (const auto *combo = container->findChild<const QComboBox *>(name))
        return combo->currentText();
    return {};
}

// A combo box shows a text of its list as that entry chosen, any other text as typed.
void SetFieldText(QWidget *container, const QString &name, const QString &text)
{
    if (auto *box = container->findChild<QLineEdit *>(name)) {
        box->setText(text);
    } else if (auto *combo = container->findChild<QComboBox *>(name)) {
        if (const int entry = combo->findText(text, Qt::MatchExactly); entry >= 0)
            combo->setCurrentIndex(entry);
        else
            combo->setEditText(text);
    }
}

// Only a text that differs is set, so that neither the cursor nor the selection of the control
// being typed into moves.
void ShowTexts(QWidget *container, const FieldTexts &texts)
{
    for (auto field = texts.begin(); field != texts.end(); ++field) {
        if (FieldText(container, field.key()) != field.value())
            SetFieldText(container, field.key(), field.value());
    }
}

} // namespace

void BindFieldTexts(QWidget *container, Project &project, const QString &calculation)
{
    const FieldTexts texts = project.texts(calculation);
    ShowTexts(container, texts);
    QObject::connect(&project, &Project::changed, container, [container, &project, calculation] {
        ShowTexts(container, project.texts(calculation));
    });
    for (auto field = texts.begin(); field != texts.end(); ++field) {
        const QString &name = field.key();
        const auto write = [&project, calculation, name](const QString &text) {
            project.setText(calculation, name, text);
        };
        if (auto *box = container->findChild<QLineEdit *>(name))
            QObject::connect(box, &QLineEdit::textChanged, &project, write);
        else if (auto *combo = container->findChild<QComboBox *>(name))
            QObject::connect(combo, &QComboBox::currentTextChanged, &project, write);
    }
}
