// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/messagedialog.h"

#include "ui/formkit.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The widest a box's text grows before its lines wrap, however wide the screen, and the
// narrowest it is made where the screen has the room.
constexpr int kWidestText = 900;
constexpr int kNarrowestText = 200;

QStyle::StandardPixmap IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Error:
        break;
    }
    return QStyle::SP_MessageBoxCritical;
}

} // namespace

MessageDialog::MessageDialog(const Message &message, QWidget *parent)
    : QDialog(parent)
    // The texts join their lines by CR LF; a lone CR would count as a line break of its own.
    , m_text(QString(message.text).replace(u"\r\n"_s, u"\n"_s))
{
    setObjectName(u"MessageBox"_s);
    setWindowTitle(message.title);
    setFont(FormFont());

    auto *icon = new QLabel(this);
    icon->setObjectName(u"MessageIcon"_s);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(IconOf(message.icon), nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Plain text, never markup: result texts hold "<1.05" and the like.
    m_view = new QTextEdit(this);
    m_view->setObjectName(u"MessageText"_s);
    m_view->setReadOnly(true);
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_view->setPlainText(m_text);
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    m_view->setPalette(palette);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(m_view, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen();
}

void MessageDialog::fitToScreen()
{
    const QScreen *screen = parentWidget() && parentWidget()->screen()
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() - FrameAllowance();
    // What the box's margins, icon and button row take around the text, measured with a text
    // area higher than the icon.
    constexpr QSize kProbe(100, 100);
    m_view->setFixedSize(kProbe);
    const QSize around = layout()->sizeHint() - kProbe;

    const QFontMetrics metrics(m_view->font());
    // Measured on a copy: the text area lays its own document out at its current width.
    const std::unique_ptr<QTextDocument> document(m_view->document()->clone());
    const int natural = metrics.boundingRect(QRect(), Qt::TextExpandTabs, m_text).width() +
                        2 * int(document->documentMargin()) + 1;
    const int widest = std::min(kWidestText, room.width() - around.width());
    int textWidth = std::clamp(natural, std::min(kNarrowestText, widest), widest);
    document->setTextWidth(textWidth);
    int height = int(std::ceil(document->size().height()));
    int viewWidth = textWidth;
    if (const int highest = room.height() - around.height(); height > highest) {
        // Too high for the screen: it scrolls, and its scroll bar takes from the width.
        height = highest;
        const int bar = m_view->verticalScrollBar()->sizeHint().width();
        textWidth = std::max(1, std::min(textWidth, widest - bar));
        viewWidth = textWidth + bar;
    }
    m_view->setFixedSize(viewWidth, std::max(height, metrics.height()));
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (m_view->textCursor().hasSelection())
            m_view->copy();
        else
            QGuiApplication::clipboard()->setText(m_text);
        return;
    }
    QDialog::keyPressEvent(event);
}
