// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// The program speaks Simplified Chinese whatever the user's locale: Qt's own texts (the buttons
// of the boxes, the context menus of the text boxes, the file dialogs) come from Qt's
// translations, and Chinese glyphs are drawn in a Simplified Chinese face. Numbers still follow
// the user's locale. False when Qt's translations are not installed (its texts stay English).
bool UseChineseDesktop(QApplication &app);
