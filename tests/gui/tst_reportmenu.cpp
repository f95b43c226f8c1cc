// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guitest.h"

#include "app/reportpreview.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// gateBeforeAnyCalculation compares the list of shown boxes with a list holding just this one, so
// a second box fails the test as much as a wrong one.
const Message kGate{MessageIcon::Error, u"错误"_s, u"没有计算数据可写入！请先进行计算！"_s, {}};

// The name must be that of an action below the main window: findChild gives null for any other,
// and the call goes straight through the pointer.
void Trigger(MainWindow &main, const QString &action)
{
    main.findChild<QAction *>(action)->trigger();
}

// Null as long as no preview was made, which the gate test uses as its proof that none was opened.
ReportPreview *Preview(const MainWindow &main)
{
    return main.findChild<ReportPreview *>(u"ReportPreview"_s);
}

} // namespace

// The 计算书 menu: the preview window, the exports through the file dialogs, printing through the
// print dialog; all behind the print button's gate.
class TestReportMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Counted by the print lambda of seams(). One test object serves all tests and rows, so init()
    // sets it back to 0.
    int m_printDialogs = 0;
    QList<QUrl> m_folders;

    ReportSeams seams()
    {
        // Filled by position: the first member stays empty, then come the folder opener and the
        // print dialog.
        return {{},
                [this](const QUrl &url) {
                    // Only noted, so no file manager starts; exportFromMenu compares the list with
                    // the folder it expects.
                    m_folders.append(url);
                    return true;
                },
                [this](QPrinter &printer, QWidget *) {
                    ++m_printDialogs;
                    // The pages go to a PDF file in m_home, so no printer is needed and the tests
                    // can read back what was printed.
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(m_home.filePath(u"printed.pdf"_s));
                    return true;
                }};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh_CN"_s));
        UseTestFolders();
        QVERIFY(m_home.isValid());
        // The documents folder of these tests, missing until a report is exported.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Qt looks here for user-dirs.dirs. Finding none in this fresh folder, it takes Documents
        // under HOME, the path the export tests expect, and not a folder set or translated on the
        // developer's own desktop.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u".config"_s)));
    }

    // Called before every test and every data row. Files in m_home are not cleared here, so a test
    // that needs one gone removes it itself.
    void init()
    {
        m_printDialogs = 0;
        m_folders.clear();
    }

    void gateBeforeAnyCalculation_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("preview") << u"actionPreview"_s;
        QTest::newRow("export pdf") << u"actionExportPdf"_s;
        QTest::newRow("export word") << u"actionExportWord"_s;
        QTest::newRow("print") << u"actionPrintPages"_s;
    }

    void gateBeforeAnyCalculation()
    {
        QFETCH(QString, action);
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files, seams());
        main.show();
        // trigger() does nothing on a disabled action, so the box also shows that the action is
        // enabled before a calculation.
        Trigger(main, action);
        QCOMPARE(boxes.shown, QList<Message>{kGate});
        // The gate has to come first: no file dialog, print dialog or preview may appear beside
        // the box.
        QVERIFY(files.requests.isEmpty());
        QCOMPARE(m_printDialogs, 0);
        QVERIFY(!Preview(main));
    }

    // The exports ask where to write, starting at 计算书-date-time in the documents folder (made
    // when missing); then say where the report went and open its folder when asked.
    void exportFromMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("suffix");
        // The first bytes of the written file: a PDF starts with %PDF-, and a docx is a ZIP
        // archive, which starts with PK.
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("pdf") << u"actionExportPdf"_s << u"pdf"_s << "%PDF-"_ba;
        QTest::newRow("word") << u"actionExportWord"_s << u"docx"_s << "PK"_ba;
    }

    void exportFromMenu()
    {
        QFETCH(QString, action);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, magic);
        // Removed in each row, or the second would find the folder made by the first and prove
        // nothing.
        QDir(m_home.filePath(u"Documents"_s)).removeRecursively();
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files, seams());
        main.show();
        // Calculates the wall, which opens the gate for the reports.
        Click(MainButton(main, u"GoldButton1"_s));
        const QString chosen = m_home.filePath(u"chosen."_s + suffix);
        // One path for two exports: the first takes it, and the second, with none left, is the
        // cancelled dialog below.
        files.savePaths = {chosen};
        boxes.answers = {0};
        Trigger(main, action);

        QCOMPARE(files.requests.size(), 1);
        const FileDialogRequest &request = files.requests.first();
        QCOMPARE(request.suffix, suffix);
        // The report itself goes to m_home, so this folder can only have been made for the dialog
        // to start in.
        QVERIFY(QFileInfo(m_home.filePath(u"Documents"_s)).isDir());
        QCOMPARE(QFileInfo(request.path).absolutePath(), m_home.filePath(u"Documents"_s));
        // The time of the export is unknown here, so only the shape is matched: eight digits, a
        // hyphen, six digits and the row's suffix.
        QVERIFY2(QFileInfo(request.path)
                     .fileName()
                     .contains(QRegularExpression(u"^计算书-\\d{8}-\\d{6}\\."_s + suffix + u"$"_s)),
                 qPrintable(request.path));
        QFile written(chosen);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(magic.size()) == magic);
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().text,
                 u"计算书已写入：\r\n"_s + QDir::toNativeSeparators(chosen));
        // The folder opened is that of the chosen file, not the documents folder the dialog
        // started in.
        QCOMPARE(m_folders, QList<QUrl>{QUrl::fromLocalFile(m_home.path())});

        // Cancelled: nothing written, nothing said.
        QVERIFY(QFile::remove(chosen));
        Trigger(main, action);
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(boxes.asked.size(), 1);
    }

    // The preview shows the pages with their count and zoom; its buttons export what it shows and
    // print through the print dialog.
    void previewWindow()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files, seams());
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        Trigger(main, u"actionPreview"_s);
        ReportPreview *preview = Preview(main);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->pageCount() >= 1);
        QCOMPARE(preview->findChild<QLabel *>(u"pageCount"_s)->text(),
                 u"第 1 页 / 共 %1 页"_s.arg(preview->pageCount()));

        QWidget *pages = preview->findChild<QWidget *>(u"pages"_s);
        QComboBox *zoom = preview->findChild<QComboBox *>(u"zoom"_s);
        QCOMPARE(zoom->currentText(), u"100%"_s);
        const QSize full = pages->size();
        zoom->setCurrentIndex(zoom->findText(u"50%"_s));
        QCOMPARE(preview->zoom(), 0.5);
        // 12 pixels of the width are taken as not scaling with the zoom. With a full width of 812,
        // (812 - 12) / 2 is 400, so widths from 400 to 424 pass.
        QVERIFY(qAbs(pages->width() - 12 - (full.width() - 12) / 2) <= 12);
        QVERIFY(pages->height() < full.height());
        // Ink on the first page: the title and the text are drawn.
        const QImage image = pages->grab(QRect(0, 0, pages->width(), pages->width())).toImage();
        // Counts the pixels with a grey value below 100 (0 is black, 255 white) in a square at the
        // top, as wide as the pages. An empty white sheet would give 0.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 100;
        }
        QVERIFY(ink > 100);

        const QString chosen = m_home.filePath(u"preview.pdf"_s);
        files.savePaths = {chosen};
        Click(preview->findChild<QPushButton *>(u"exportPdf"_s));
        QCOMPARE(files.requests.size(), 1);
        // size() is 0 for a missing file too, so this covers both a file not written and an empty
        // one.
        QVERIFY(QFileInfo(chosen).size() > 0);
        QCOMPARE(boxes.asked.size(), 1);

        Click(preview->findChild<QPushButton *>(u"print"_s));
        QCOMPARE(m_printDialogs, 1);
        QFile printed(m_home.filePath(u"printed.pdf"_s));
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        preview->close();
    }

    // Home and End, with Ctrl too, go to the first and the last page, which the page number
    // shows as it does for scrolling; Escape closes the preview.
    void previewKeys()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files, seams());
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        // The bottom slab, the flotation check and the crack width too, in their windows.
        for (const auto &[button, form] :
             {std::pair{u"GoldButton2"_s, u"Form3"_s}, std::pair{u"GoldButton3"_s, u"Form5"_s},
              std::pair{u"GoldButton5"_s, u"Form4"_s}}) {
            // These calculations lengthen the report to the three pages or more that the steps
            // below need.
            Click(MainButton(main, button));
            auto *window = main.findChild<QWidget *>(form, Qt::FindDirectChildrenOnly);
            QVERIFY(window);
            // Searched from the window just opened, as the main window has a GoldButton1 of its
            // own.
            Click(window->findChild<GoldButton *>(u"GoldButton1"_s));
            window->close();
        }
        Trigger(main, u"actionPreview"_s);
        // A QPointer turns null when the preview is destroyed, which the Escape step at the end
        // waits for; a plain pointer would dangle.
        QPointer<ReportPreview> preview = Preview(main);
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const int pages = preview->pageCount();
        QVERIFY(pages >= 3);
        auto *label = preview->findChild<QLabel *>(u"pageCount"_s);
        auto *scroll = preview->findChild<QScrollArea *>(u"scroll"_s);
        // Takes the page as the label counts it, from 1, while currentPage() counts from 0: at the
        // end of three pages the label says 3 and currentPage() gives 2.
        const auto shows = [&](int page) {
            return label->text() == u"第 %1 页 / 共 %2 页"_s.arg(page).arg(pages);
        };
        QVERIFY(shows(1));

        QTest::keyClick(preview, Qt::Key_End);
        QCOMPARE(preview->currentPage(), pages - 1);
        QVERIFY2(shows(pages), qPrintable(label->text()));
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        QTest::keyClick(preview, Qt::Key_Home);
        QVERIFY(shows(1));
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);
        QTest::keyClick(preview, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(shows(pages));
        QTest::keyClick(preview, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(shows(1));

        // Scrolled by hand to the middle of the second page.
        QWidget *sheets = preview->findChild<QWidget *>(u"pages"_s);
        // The height of one page with its gap. For 3 pages and a height of 3012 it is 1000, so the
        // second page's middle is at 1500; a viewport 600 high is scrolled to 1200 to have it in
        // its centre.
        const int stride = (sheets->height() - 12) / pages;
        scroll->verticalScrollBar()->setValue(stride + stride / 2 -
                                              scroll->viewport()->height() / 2);
        QVERIFY2(shows(2), qPrintable(label->text()));

        QTest::keyClick(preview, Qt::Key_Escape);
        // The window may be destroyed only once events are handled, so this polls and does not
        // check at once.
        QTRY_VERIFY(preview.isNull());
    }

    // The boxes after a report was written say what became of it: an export's failure is no
    // printing's, 确定 is the default, and a document or folder that nothing opened is told.
    void writtenReportBoxes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("opensDocument"); // the print button hands it to a program
        QTest::newRow("打印计算书") << u"actionPrint"_s << true;
        QTest::newRow("导出 PDF…") << u"actionExportPdf"_s << false;
        QTest::newRow("导出 Word…") << u"actionExportWord"_s << false;
    }

    void writtenReportBoxes()
    {
        QFETCH(QString, action);
        QFETCH(bool, opensDocument);
        // A desktop where nothing opens anything: the desktop's own opener says so.
        QTemporaryDir bin;
        const QString opener = bin.filePath(u"xdg-open"_s);
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write("#!/bin/sh\nexit 3\n") > 0);
        script.close();
        // A new file is not executable, and the search along PATH would pass it over.
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // Put in front, so this xdg-open is found before the system's; the rest of PATH still
        // serves other programs.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files); // the desktop's seams
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        // Drops the box with the wall's result, so that the counts below start from the report.
        boxes.shown.clear();
        // Taken in turn by the exports: the first fails as its folder does not exist, the second
        // can be written.
        files.savePaths = {m_home.filePath(u"no such folder/计算书.x"_s),
                           m_home.filePath(u"written"_s)};
        if (!opensDocument) {
            Trigger(main, action);
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown.first().title, u"导出计算书失败"_s);
            QVERIFY(boxes.asked.isEmpty());
            boxes.shown.clear();
        }
        // Asks for the folder, which the failing opener cannot show either; that gives the
        // FolderNotOpened box checked at the end.
        boxes.answers = {OpenFolderAnswer};
        Trigger(main, action);
        // PATH belongs to the whole process; it is put back before the comparisons below, which
        // leave the function when they fail.
        qputenv("PATH", path);

        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.defaults, QList<int>{DoneAnswer});
        QCOMPARE(boxes.offers.first(), ReportWrittenAnswers());
        const Message &written = boxes.asked.first();
        QCOMPARE(written.title, u"计算书"_s);
        QCOMPARE(written.icon, opensDocument ? MessageIcon::Error : MessageIcon::Information);
        QCOMPARE(written.text.endsWith(u"文件已写入，但没有程序能打开它。"_s), opensDocument);
        // The print button writes to the documents folder without asking, an export to the folder
        // of the path chosen.
        const QString folder = opensDocument ? m_home.filePath(u"Documents"_s) : m_home.path();
        QCOMPARE(boxes.shown, QList<Message>{FolderNotOpened(folder)});
        QCOMPARE(boxes.shown.first().title, u"打开文件夹失败"_s);
    }

    void printFromMenu()
    {
        RecordingBoxes boxes;
        RecordingFileDialogs files;
        MainWindow main(boxes, files, seams());
        main.show();
        Click(MainButton(main, u"GoldButton1"_s));
        // previewWindow prints to the same file, and a copy left from there would satisfy the size
        // check below.
        QFile::remove(m_home.filePath(u"printed.pdf"_s));
        Trigger(main, u"actionPrintPages"_s);
        QCOMPARE(m_printDialogs, 1);
        QVERIFY(QFileInfo(m_home.filePath(u"printed.pdf"_s)).size() > 0);
        QCOMPARE(boxes.shown.size(), 1); // the wall's result only
    }
};

QTEST_MAIN(TestReportMenu)
#include "tst_reportmenu.moc"
