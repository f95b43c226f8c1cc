#include "ui/formkit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Room between a caption and the control it names.
constexpr int kCaptionGap = 2;

} // namespace

QFont FormFont()
{
    return NamedFont(u"SimSun"_s, 9);
}

QFont NamedFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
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
    window->setFixedSize(client);
    window->setFont(FormFont());
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kFormBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void CentreOn(QWidget *window, const QRect &area)
{
    QRect place(QPoint(), window->size());
    place.moveCenter(area.center());
    window->move(place.topLeft());
}

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    CentreOn(window, screen->availableGeometry());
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
                      Qt::Alignment alignment, const QFont &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment);
    // The text's own height, fallback faces for the Chinese glyphs included.
    const int textHeight = label->sizeHint().height();
    if (place.height() < textHeight) {
        place.translate(0, -(textHeight - place.height()) / 2);
        place.setHeight(textHeight);
    }
    label->setGeometry(place);
    return label;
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

void PlaceCaptionLeftOf(QLabel *label, const QWidget *control)
{
    label->adjustSize();
    const QRect box = control->geometry();
    label->move(std::max(0, box.left() - kCaptionGap - label->width()),
                box.center().y() - label->height() / 2);
}
