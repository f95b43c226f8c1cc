#include "ui/messageboxes.h"

#include "ui/formkit.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

MessageBoxes::~MessageBoxes() = default;

void ModalMessageBoxes::show(const Message &box)
{
    QMessageBox dialog(IconOf(box.icon), box.title, box.text, QMessageBox::Ok,
                       QApplication::activeWindow());
    dialog.setFont(FormFont());
    // Result texts hold "<1.05" and the like: never read them as markup.
    dialog.setTextFormat(Qt::PlainText);
    dialog.exec();
}
