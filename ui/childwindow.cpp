// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/childwindow.h"

#include "ui/formkit.h"

#include <QCloseEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

// Builds a fixed-size form around an inner client widget and routes Escape through close(), so
// that it ends in the same closeEvent as the close box, which emits closed before the deferred
// deletion.
ChildWindow::ChildWindow(const QString &name, const QString &caption, QSize client, QWidget *owner)
    : QWidget(owner)
    , m_client(new QWidget)
{
    ApplyFormLook(this, name, caption, client);
    m_client->setObjectName(u"Client"_s);
    m_client->setFixedSize(client);
    // The client was created without a parent; the scroll area takes ownership of it here.
    ScrollingClient(this, m_client);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
