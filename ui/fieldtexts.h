#pragma once

#include "kernel/inputfield.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

// The texts of a window's input controls (text boxes and combo boxes, found by object name)
// moved into and out of a calculation's inputs, by the calculation's own field table.

inline QString FieldText(const QWidget *window, const QString &name)
{
    if (const auto *box = window->findChild<const QLineEdit *>(name))
        return box->text();
    if (const auto *combo = window->findChild<const QComboBox *>(name))
        return combo->currentText();
    return {};
}

// A combo box shows a text of its list as that entry chosen, any other text as typed.
inline void SetFieldText(QWidget *window, const QString &name, const QString &text)
{
    if (auto *box = window->findChild<QLineEdit *>(name)) {
        box->setText(text);
    } else if (auto *combo = window->findChild<QComboBox *>(name)) {
        if (const int entry = combo->findText(text, Qt::MatchExactly); entry >= 0)
            combo->setCurrentIndex(entry);
        else
            combo->setEditText(text);
    }
}

template <class Inputs> Inputs ReadFieldTexts(const QWidget *window, InputFields<Inputs> fields)
{
    Inputs inputs;
    for (const InputField<Inputs> &field : fields)
        inputs.*field.text = FieldText(window, QString::fromUtf16(field.name));
    return inputs;
}

template <class Inputs>
void SetFieldTexts(QWidget *window, InputFields<Inputs> fields, const Inputs &values)
{
    for (const InputField<Inputs> &field : fields)
        SetFieldText(window, QString::fromUtf16(field.name), values.*field.text);
}
