// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/drawings.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The key=value lines of the desktop entry's main group.
QMap<QString, QString> DesktopEntry()
{
    // The map stays empty when the file can't be opened; desktopEntry() checks for that before it
    // looks up a key.
    QMap<QString, QString> entry;
    QFile file(QStringLiteral(MARLOWEN_RESOURCES_DIR "/marlowen.desktop"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool inMainGroup = false;
    for (const QString &line : lines) {
        // Each group header switches the flag, so keys of later groups can't overwrite those of
        // the main one.
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]";
        const qsizetype equals = line.indexOf(u'=');
        // Splits at the first equals sign, so a value may hold more of them. "Exec=marlowen %f"
        // has it at 4 and gives Exec and "marlowen %f". Lines without the sign, or with nothing
        // before it, are skipped.
        if (inMainGroup && equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    return entry;
}

} // namespace

// Tests the application icon by rendering it and counting pixels, and the desktop entry by
// comparing its values with a table. The desktop entry and the MIME description are read from the
// resources directory named at build time, and the last test checks that the two agree on the
// project file type.
class TestAppIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void squareAndValid()
    {
        const QSvgRenderer renderer(AppIconResource());
        QVERIFY(renderer.isValid());
        const QSizeF size = renderer.viewBoxF().size();
        // Two zero sides would pass the comparison below.
        QVERIFY(!size.isEmpty());
        QCOMPARE(size.width(), size.height());
    }

    // Small sizes are where an emblem stops being readable: it must still fill its square with a
    // few clearly different colours.
    void readableWhenSmall_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }

    void readableWhenSmall()
    {
        QFETCH(int, pixels);
        QSvgRenderer renderer(AppIconResource());
        QImage image(pixels, pixels, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Starting from transparent makes the alpha of each
        // pixel show how far the icon covers it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();

        // Edge pixels of the rounded tile are partly covered; count those at least half covered.
        int covered = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) >= 128)
                    ++covered;
                // Only opaque pixels count, as blended edges would add colours the icon does not
                // have. Dividing by 64 leaves 4 steps per channel, so near shades fall together:
                // 200 gives 3 and 130 gives 2.
                if (qAlpha(pixel) == 255)
                    colours.insert(qRgb(qRed(pixel) / 64, qGreen(pixel) / 64, qBlue(pixel) / 64));
            }
        }
        // At 16 pixels the bound is 256 * 3 / 4 = 192, so at least 193 pixels must be covered.
        QVERIFY2(covered > pixels * pixels * 3 / 4, qPrintable(QString::number(covered)));
        QVERIFY2(colours.size() >= 4, qPrintable(QString::number(colours.size())));
    }

    void usableAsWindowIcon()
    {
        const QIcon icon(AppIconResource());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }

    void desktopEntry_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("type") << u"Type"_s << u"Application"_s;
        QTest::newRow("name") << u"Name"_s << u"Marlowen"_s;
        QTest::newRow("chinese name") << u"Name[zh_CN]"_s << u"Marlowen 水池结构计算"_s;
        QTest::newRow("program, opening a file") << u"Exec"_s << u"marlowen %f"_s;
        QTest::newRow("project files") << u"MimeType"_s << u"application/x-marlowen-project;"_s;
        QTest::newRow("icon, the installed icon's name") << u"Icon"_s << u"marlowen"_s;
        QTest::newRow("categories") << u"Categories"_s << u"Science;Engineering;"_s;
    }

    void desktopEntry()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QMap<QString, QString> entry = DesktopEntry();
        QVERIFY(!entry.isEmpty());
        // A missing key gives an empty string, which differs from each expected value and so fails
        // here.
        QCOMPARE(entry.value(key), value);
    }

    // The type the desktop entry opens is the one the shared MIME entry defines for *.marlowen.
    void projectFileType()
    {
        QFile file(QStringLiteral(MARLOWEN_RESOURCES_DIR "/marlowen-mime.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList types, globs;
        // The reader also reports its end after a parse error, so a malformed file ends the loop
        // and is caught by hasError() below.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"mime-type")
                types << xml.attributes().value(u"type"_s).toString();
            else if (xml.name() == u"glob")
                globs << xml.attributes().value(u"pattern"_s).toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Comparing whole lists also rules out a second type or pattern.
        QCOMPARE(types, QStringList{u"application/x-marlowen-project"_s});
        QCOMPARE(globs, QStringList{u"*.marlowen"_s});
        // MimeType is a list in which each entry ends with a semicolon, hence the added character.
        QCOMPARE(DesktopEntry().value(u"MimeType"_s), types.first() + u';');
    }
};

// QIcon and QPixmap need a GUI application, which this macro sets up.
QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
