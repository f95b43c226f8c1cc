// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"
#include "tests/report/reportof.h"

#include "ui/chinesedesktop.h"
#include "ui/formkit.h"
#include "ui/messagedialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QMenu>
#include <QPointer>
#include <QRawFont>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// Run under a German locale (see CMakeLists.txt): numbers follow the user's locale, the program
// speaks Simplified Chinese all the same.
class TestLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If a check fails here, Qt Test runs none of the tests below, so missing translations are
    // reported once instead of as many wrong texts.
    void initTestCase()
    {
        UseTestFolders();
        QVERIFY2(UseChineseDesktop(*qApp), "Qt's translations are not installed");
    }

    // Runs after each row, even one that failed half-way, and undoes the default locale that
    // defaultsCalculate() sets. Without it the last row's locale would leak into the tests that
    // follow.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // A fresh window calculates with the defaults it shows, whatever the decimal point.
    void defaultsCalculate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // Three locales times four calculations give twelve rows. An empty window means that the
        // button calculates at once; otherwise it opens that form, whose own GoldButton1
        // calculates.
        for (const char *locale : {"de_DE", "fr_FR", "zh_CN"}) {
            const QString name = QString::fromLatin1(locale);
            QTest::addRow("%s wall", locale) << name << u"GoldButton1"_s << QString();
            QTest::addRow("%s bottom", locale) << name << u"GoldButton2"_s << u"Form3"_s;
            QTest::addRow("%s crack", locale) << name << u"GoldButton5"_s << u"Form4"_s;
            QTest::addRow("%s flotation", locale) << name << u"GoldButton3"_s << u"Form5"_s;
        }
    }

    void defaultsCalculate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, button);
        QFETCH(QString, window);
        // Must precede the main window, so that its fields are filled, and later read back, under
        // the row's locale.
        QLocale::setDefault(QLocale(locale));
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files);
        main.show();
        Click(MainButton(main, button));
        if (!window.isEmpty()) {
            auto *opened = main.findChild<QWidget *>(window, Qt::FindDirectChildrenOnly);
            QVERIFY(opened);
            Click(opened->findChild<GoldButton *>(u"GoldButton1"_s));
        }
        // One box with the result's title means that the shown defaults were accepted as numbers;
        // a complaint about an input would change the title or the count.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, u"计算结果"_s);
        QVERIFY(!ReportOf(main.state().project).isEmpty());
        // The texts are checked for one locale with a decimal comma: 19.1 has to appear as 19,1.
        // The other rows check only that the calculation succeeds.
        if (locale == u"de_DE") {
            QCOMPARE(WallField(main, u"ZD1"_s)->text(), u"19,1"_s);
            QCOMPARE(WallField(main, u"Lx"_s)->text(), u"6,6"_s);
        }
    }

    // Chinese glyphs are drawn in a Simplified Chinese face, whatever the locale's fallback.
    void chineseInSimplifiedChineseFace_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("form") << FormFont();
        QTest::newRow("clock") << NamedFont(u"Tw Cen MT Condensed Extra Bold"_s, 12, true);
        QTest::newRow("application") << QApplication::font();
    }

    void chineseInSimplifiedChineseFace()
    {
        QFETCH(QFont, font);
        // Laying the text out makes Qt choose a face for the characters that the requested font
        // lacks. The glyph runs then name the faces really used, which the QFont alone would not
        // tell.
        QTextLayout layout(u"底板计算"_s, font);
        layout.beginLayout();
        // Glyph runs come from laid-out lines, so without this line the list would be empty.
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs) {
            const QString family = run.rawFont().familyName();
            // Judged by the family name: one ending in " SC" or " CN" passes, one ending in " JP"
            // fails and is printed.
            QVERIFY2(family.endsWith(u" SC") || family.endsWith(u" CN") ||
                         family.contains(u"WenQuanYi"),
                     qPrintable(family));
        }
    }

    // Qt's own texts speak Chinese: the buttons of the boxes, the text boxes' context menu.
    void qtTextsInChinese()
    {
        MessageDialog box({MessageIcon::Information, u"计算结果"_s, u"Mx=1"_s, {}}, nullptr);
        auto *buttons = box.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), u"确定"_s);

        QLineEdit edit(u"19,1"_s);
        // The caller owns the menu that createStandardContextMenu() returns. Declared after edit,
        // it is also deleted before it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text();
        // Looks for the word within the joined texts, since a menu text can also carry a mnemonic
        // and a shortcut.
        QVERIFY2(texts.join(u' ').contains(u"复制"), qPrintable(texts.join(u' ')));
    }

    // The text of a result box can be selected and copied: Ctrl+C copies the selection, or all
    // of it when nothing is selected.
    void resultTextCanBeCopied()
    {
        // Written with \r\n, but expected back from the clipboard with a plain \n.
        const QString text = u"Mx=12.345KN-m\r\nMy=6.789KN-m"_s;
        MessageDialog box({MessageIcon::Information, u"计算结果"_s, text, {}}, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *view = box.findChild<QTextEdit *>(u"MessageText"_s);
        QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(view->isReadOnly());

        // Emptied first, so that text left by something else cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        // Sent to the dialog, not to the text view: copying has to work wherever the focus is in
        // the box.
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Mx=12.345KN-m\nMy=6.789KN-m"_s);

        QTextCursor cursor = view->textCursor();
        // Positions count characters: "Mx=" takes 0 to 2, so moving from 3 to 9 with the anchor
        // kept selects the six characters "12.345".
        cursor.setPosition(3);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"12.345"_s);

        // Return closes the box by its OK button.
        QTest::keyClick(&box, Qt::Key_Return);
        // A dialog's result starts as Rejected, so Accepted shows that Return really went through
        // the accepting path.
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }
};

// Creates the QApplication before the test object, which is why initTestCase() can pass *qApp on.
QTEST_MAIN(TestLocale)
#include "tst_locale.moc"
