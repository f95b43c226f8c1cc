// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

// The windows are laid out in twips, 15 to the pixel at the reference resolution; Qt's high-DPI
// scaling takes it from there.
constexpr int Px(int twips)
{
    return (twips + (twips < 0 ? -7 : 7)) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

constexpr QSize TwipsSize(int width, int height)
{
    return {Px(width), Px(height)};
}

// A place or size of a calculation's descriptor, which keeps them in twips.
constexpr QRect Px(QRect twips)
{
    return TwipsRect(twips.left(), twips.top(), twips.width(), twips.height());
}

constexpr QSize Px(QSize twips)
{
    return TwipsSize(twips.width(), twips.height());
}

// The face of every window, box and button unless a control names another font.
QFont FormFont();
QFont NamedFont(const QString &family, double points, bool bold = false);

// The font with Simplified Chinese faces behind its own: where its face lacks a glyph, the
// desktop's fallback follows the locale and may draw the Japanese forms of the characters.
QFont WithChineseFaces(const QFont &font);

inline constexpr QColor kFormBackground(214, 214, 206);
inline constexpr QColor kLabelBlue(0, 0, 255);

void SetTextColor(QWidget *widget, const QColor &color);

// A fixed-size window of the program: the given client size (less where the screen is smaller),
// its object name and caption, the form background and font, a title bar with a close box only;
// minimised all the same by the window manager, it comes back at once.
void ApplyFormLook(QWidget *window, const QString &name, const QString &caption, QSize client);

// What a window's frame adds to its client size: the frame it has once shown, a typical title
// bar and border before.
QSize FrameAllowance(const QWidget *window = nullptr);

// The client size a window of this size can have on its screen: all of it where it fits, else
// as much as the screen's available area holds beside the window's frame.
QSize FittedSize(const QWidget *window, QSize client);

// The window's client area in a scroll area that fills `window`: where the screen is too small
// for the window, the window is made smaller and the client scrolls; at its own size nothing
// changes. Returns the scroll area; `client` keeps its fixed size.
QScrollArea *ScrollingClient(QWidget *window, QWidget *client);

// Moves a window so that its client area is centred on `area` (the screen or the owner), yet
// with the whole window, frame and title bar included, on the screen's available area.
void CentreOn(QWidget *window, const QRect &area);
void CentreOnScreen(QWidget *window);

QGroupBox *AddFrame(QWidget *parent, const QString &name, const QString &caption, QRect place);

// A transparent label sized to its text, with its top-left corner at `at`.
QLabel *AddLabel(QWidget *parent, const QString &name, const QString &caption, QPoint at);

// Which way a fixed label grows where its text is higher than its place (a face with a taller
// line than the design's): about its middle, or with its top or its bottom kept where it is.
enum class LabelGrowth { AboutMiddle, Downward, Upward };

// A transparent label of a fixed place in the given font; never lower than its text (grown as
// `growth` says), so that no caption is cut.
QLabel *AddFixedLabel(QWidget *parent, const QString &name, const QString &caption, QRect place,
                      Qt::Alignment alignment, const QFont &font,
                      LabelGrowth growth = LabelGrowth::AboutMiddle);

// Moves a control up or left as far as needed to stand within its parent's inside (a frame's,
// off its border): a label sized to a face with a taller line than the design's.
void KeepInside(QWidget *control);

// A text box with centred text, and a caption label sized to its text just left of it,
// centred on the box's height; with a wrap width, the caption breaks into lines of that width.
QLineEdit *AddTextBox(QWidget *parent, const QString &name, const QString &caption, QRect place,
                      int captionWrapWidth = 0);

// Puts a label just left of an input control, centred on its height. Where that would put it on
// the border or the title of the control's frame, the control moves right or down by as much.
void PlaceCaptionLeftOf(QLabel *label, QWidget *control);
