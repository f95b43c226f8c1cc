// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/formkit.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Room between a caption and the control it names.
constexpr int kCaptionGap = 2;

// Simplified Chinese faces, the one the package recommends first.
constexpr const char16_t *kChineseFaces[] = {u"Noto Sans CJK SC", u"Source Han Sans SC",
                                             u"WenQuanYi Micro Hei", u"WenQuanYi Zen Hei",
                                             u"AR PL UMing CN"};

// A title bar and a border as desktops draw them, for a window not shown yet.
constexpr QSize kTypicalFrame(2 * 4, 32 + 2 * 4);

const QScreen *ScreenOf(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// No window of the program offers a minimise button: with the main window hidden and no taskbar
// entry for the window in its place, a minimised window would leave nothing to bring it back by.
// Where the window manager minimises one all the same (its own button, a key), it comes back.
class ComesBackWhenMinimised final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
                window->activateWindow();
            });
        }
        return false;
    }
};

} // namespace

QFont FormFont()
{
    return NamedFont(u"SimSun"_s, 9);
}

QFont NamedFont(const QString &family, double points, bool bold)
{
    QFont font = WithChineseFaces(QFont(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont WithChineseFaces(const QFont &font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    // The face the desktop draws for it stays first, so that Latin text keeps its looks.
    if (const QString drawn = QFontInfo(font).family(); !families.contains(drawn))
        families.append(drawn);
    for (const char16_t *face : kChineseFaces) {
        if (!families.contains(QStringView(face)))
            families.append(QString::fromUtf16(face));
    }
    QFont faces = font;
    faces.setFamilies(families);
    return faces;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

void ApplyFormLook(QWidget *window, const QString &name, const QString &caption, QSize client)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(FittedSize(window, client));
    window->setFont(FormFont());
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kFormBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->installEventFilter(new ComesBackWhenMinimised(window));
}

QSize FrameAllowance(const QWidget *window)
{
    if (window && window->isVisible()) {
        const QSize frame = window->frameGeometry().size() - window->geometry().size();
        if (frame.width() > 0 && frame.height() > 0)
            return frame;
    }
    return kTypicalFrame;
}

QSize FittedSize(const QWidget *window, QSize client)
{
    const QSize room = ScreenOf(window)->availableGeometry().size() - FrameAllowance(window);
    QSize fitted = client.boundedTo(room);
    // A scroll bar in one direction takes room from the other.
    const int bar =
        (window ? window->style() : QApplication::style())->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (fitted.height() < client.height())
        fitted.setWidth(std::min(room.width(), client.width() + bar));
    if (fitted.width() < client.width())
        fitted.setHeight(std::min(room.height(), client.height() + bar));
    return fitted;
}

QScrollArea *ScrollingClient(QWidget *window, QWidget *client)
{
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(u"ClientScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab passes on to the controls; the area follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    client->setAutoFillBackground(true);
    scroll->setWidget(client);
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        main->setCentralWidget(scroll);
    } else {
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
    }
    return scroll;
}

void CentreOn(QWidget *window, const QRect &area)
{
    QRect place(QPoint(), window->size());
    place.moveCenter(area.center());
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    const QRect available = (screen ? screen : ScreenOf(window))->availableGeometry();
    // The window's position is that of its frame.
    const QSize whole = window->size() + FrameAllowance(window);
    const auto within = [](int at, int first, int size, int room) {
        return std::max(first, std::min(at, first + room - size));
    };
    window->move(within(place.left(), available.left(), whole.width(), available.width()),
                 within(place.top(), available.top(), whole.height(), available.height()));
}

void CentreOnScreen(QWidget *window)
{
    CentreOn(window, ScreenOf(window)->availableGeometry());
}

QGroupBox *AddFrame(QWidget *parent, const QString &name, const QString &caption, QRect place)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

QLabel *AddLabel(QWidget *parent, const QString &name, const QString &caption, QPoint at)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel *AddFixedLabel(QWidget *parent, const QString &name, const QString &caption, QRect place,
                      Qt::Alignment alignment, const QFont &font, LabelGrowth growth)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment);
    // The text's own height, fallback faces for the Chinese glyphs included.
    const int textHeight = label->sizeHint().height();
    if (place.height() < textHeight) {
        const int more = textHeight - place.height();
        place.translate(0, growth == LabelGrowth::Upward     ? -more
                           : growth == LabelGrowth::Downward ? 0
                                                             : -more / 2);
        place.setHeight(textHeight);
    }
    label->setGeometry(place);
    return label;
}

void KeepInside(QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    const QRect inside = parent->contentsRect();
    const QRect place = control->geometry();
    control->move(
        std::max(inside.left(), std::min(place.left(), inside.right() + 1 - place.width())),
        std::max(inside.top(), std::min(place.top(), inside.bottom() + 1 - place.height())));
}

QLineEdit *AddTextBox(QWidget *parent, const QString &name, const QString &caption, QRect place,
                      int captionWrapWidth)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(place);
    auto *label = new QLabel(caption, parent);
    if (captionWrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(captionWrapWidth);
    }
    PlaceCaptionLeftOf(label, box);
    return box;
}

void PlaceCaptionLeftOf(QLabel *label, QWidget *control)
{
    label->adjustSize();
    const QRect box = control->geometry();
    QRect caption(
        QPoint(box.left() - kCaptionGap - label->width(), box.center().y() - label->height() / 2),
        label->size());
    // Never on the frame's border or its title: where the caption would reach them, it moves
    // into the frame with its control.
    if (const auto *frame = qobject_cast<const QGroupBox *>(control->parentWidget())) {
        const QRect inside = frame->contentsRect();
        const QPoint shift(std::max(0, inside.left() - caption.left()),
                           std::max(0, inside.top() - caption.top()));
        caption.translate(shift);
        control->move(box.topLeft() + shift);
    }
    label->move(caption.topLeft());
    label->setBuddy(control);
}
