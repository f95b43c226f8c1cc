#include "ui/childwindow.h"

#include "ui/formkit.h"

#include <QCloseEvent>

ChildWindow::ChildWindow(const QString &name, const QString &caption, QSize client, QWidget *owner)
    : QWidget(owner)
{
    ApplyFormLook(this, name, caption, client);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}
