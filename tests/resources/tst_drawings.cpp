// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/drawings.h"
#include "resources/printeddrawings.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Tests the numbered drawings both as SVG source and as rendered pixels. Source returns the raw
// bytes, or nothing if the resource can't be opened, and serves the checks on sizes, captions and
// fonts. RenderAtScale and RenderDrawing supply images in which CountPixels counts the pixels that
// IsInk, IsRed or a lambda accepts. Several tests share the table of drawnInMillimetres_data,
// which runs from kFirstDrawing to kLastDrawing.
QByteArray Source(int number)
{
    QFile file(DrawingResource(number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The drawing at an exact scale from its top left corner, so that two drawings that share their
// geometry come out pixel for pixel alike where they are alike.
QImage RenderAtScale(int number, double pixelsPerMm)
{
    QSvgRenderer renderer(DrawingResource(number));
    const QRectF viewBox = renderer.viewBoxF();
    const QSizeF size = viewBox.size() * pixelsPerMm;
    // Rounded up so that a last, partly used pixel row or column is not cut off.
    QImage image(int(std::ceil(size.width())), int(std::ceil(size.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerMm, pixelsPerMm); // the same transform whatever the drawing's height
    // Drawn into its own view box, not the whole image: filling the rounded-up image would stretch
    // each drawing by a slightly different amount and spoil the comparison by pixels.
    renderer.render(&painter, viewBox);
    return image;
}

// The limits on green and blue keep out white and the pale pink of smoothed edges: (255, 128, 128)
// is not red here, (255, 0, 0) is.
bool IsRed(QRgb pixel)
{
    return qRed(pixel) >= 160 && qGreen(pixel) <= 100 && qBlue(pixel) <= 100;
}

// Judges by brightness alone, so strong colours count too: pure red has a grey value of 87.
bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The area must lie inside the image. QRect's right() and bottom() are the last column and row
// that belong to it, hence the <= in both loops.
template <typename Test> int CountPixels(const QImage &image, QRect area, Test test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The font-family in force at each <text> of a drawing (inherited from the groups).
QStringList TextFontFamilies(const QByteArray &source)
{
    QStringList families;
    // The null entry at the bottom stands for "no family set" and keeps last() valid at the root
    // element.
    QStringList stack{QString()};
    QXmlStreamReader xml(source);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView own = xml.attributes().value(u"font-family"_s);
            // Each element pushes one entry, its own family or the one it inherits, and its end
            // pops it again. An element without children also reports both a start and an end, so
            // the stack stays in step.
            stack.append(own.isEmpty() ? stack.last() : own.toString());
            if (xml.name() == u"text")
                families.append(stack.last());
        } else if (xml.isEndElement()) {
            stack.removeLast();
        }
    }
    return families;
}

} // namespace

class TestDrawings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(u"zh_CN"_s)); }

    void drawnInMillimetres_data()
    {
        QTest::addColumn<int>("number");
        for (int number = kFirstDrawing; number <= kLastDrawing; ++number)
            QTest::addRow("%d", number) << number;
    }

    void drawnInMillimetres()
    {
        QFETCH(int, number);
        const QSvgRenderer renderer(DrawingResource(number));
        QVERIFY(renderer.isValid());

        QXmlStreamReader xml(Source(number));
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"svg"_s);
        const QXmlStreamAttributes root = xml.attributes();
        const QSizeF mm = DrawingSizeMm(number);
        QVERIFY(!mm.isEmpty());
        // The attributes must be written just as QString::number writes them: a width of 60 has to
        // read "60mm", not "60.0mm".
        QCOMPARE(root.value(u"width"_s).toString(), QString::number(mm.width()) + u"mm"_s);
        QCOMPARE(root.value(u"height"_s).toString(), QString::number(mm.height()) + u"mm"_s);
        // RenderAtScale and insideItsFrame draw the view box at its own position, so another
        // origin would shift the picture within the image.
        QCOMPARE(renderer.viewBoxF().topLeft(), QPointF(0, 0));
    }

    // Each drawing fills the control that shows it: the windows scale it with its aspect ratio
    // kept, so its shape must be that of the control (places in twips).
    void shapeOfItsPlace_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("place");
        QTest::addColumn<double>("tolerance");

        const QSize slabImage(3915, 3270), loadPicture(3375, 3615);
        const QSize selectorA(3255, 3210), selectorB(3255, 2850), selectorC(3255, 3090);
        // The ratio here is 3030 / 2955 = 1.025. Shape A with 1.014 is 1.1% off and C with 1.053
        // is 2.7% off, both within the 0.03 used below; B with 1.142 would be 11% off.
        const QSize mainImage(3030, 2955);
        QTest::newRow("101 in the bottom-slab window") << 101 << slabImage << 0.005;
        QTest::newRow("103 in the main window") << 103 << loadPicture << 0.005;
        QTest::newRow("104 in the selector") << 104 << selectorA << 0.005;
        QTest::newRow("107 in the selector") << 107 << selectorA << 0.005;
        QTest::newRow("105 in the selector") << 105 << selectorB << 0.005;
        QTest::newRow("108 in the selector") << 108 << selectorB << 0.005;
        QTest::newRow("106 in the selector") << 106 << selectorC << 0.005;
        QTest::newRow("109 in the selector") << 109 << selectorC << 0.005;
        // The main window's control is nearly square; A and C are close to it (B is the selector's
        // flatter shape and gets a white band above and below there).
        QTest::newRow("107 in the main window") << 107 << mainImage << 0.03;
        QTest::newRow("109 in the main window") << 109 << mainImage << 0.03;
        QTest::newRow("113 in the tank window") << 113 << QSize(3600, 2700) << 0.005;
    }

    void shapeOfItsPlace()
    {
        QFETCH(int, number);
        QFETCH(QSize, place);
        QFETCH(double, tolerance);
        const QSizeF mm = DrawingSizeMm(number);
        const double ratio = mm.width() / mm.height();
        // One side is converted first because dividing the integers would turn 3915 / 3270 into 1.
        const double wanted = double(place.width()) / place.height();
        QVERIFY2(std::abs(ratio / wanted - 1) <= tolerance,
                 qPrintable(u"%1 against %2"_s.arg(ratio).arg(wanted)));
    }

    // Nothing of a drawing lies outside its frame, where a window or a page would cut it off.
    void insideItsFrame_data() { drawnInMillimetres_data(); }

    void insideItsFrame()
    {
        QFETCH(int, number);
        constexpr double scale = 12; // pixels per mm
        // At 12 pixels per mm this makes 5 mm of white on each side, where strokes that leave the
        // frame become visible.
        constexpr int margin = 60;   // pixels around the frame
        QSvgRenderer renderer(DrawingResource(number));
        const QRectF viewBox = renderer.viewBoxF();
        const QRect frame(QPoint(margin, margin), (viewBox.size() * scale).toSize() - QSize(1, 1));
        QImage image(frame.size() + QSize(2 * margin + 1, 2 * margin + 1), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(margin, margin);
        painter.scale(scale, scale);
        renderer.render(&painter, viewBox);
        painter.end();
        const int all = CountPixels(image, image.rect(), IsInk);
        // A blank image would pass the comparison below with 0 on both sides.
        QVERIFY(all > 0);
        // The frame is widened by one pixel on each side, so a line drawn right on the edge may
        // spill over by its smoothing. All other ink must lie inside.
        QCOMPARE(CountPixels(image, frame.adjusted(-1, -1, 1, 1), IsInk), all);
    }

    // The bottom slab's Ly stands clear of its dimension line (x = 67.1 mm, from y 5.6 to 46.8).
    void bottomSlabLyClearOfItsLine()
    {
        constexpr double scale = 20; // pixels per mm
        const QImage image = RenderAtScale(101, scale);
        // Turns a strip given in mm into pixels. From 9 to 43 mm it keeps clear of both ends of
        // the dimension line. The strip from 66.4 to 66.95 covers x from 1328 to 1339, just left
        // of the line at 1342.
        const auto band = [&](double left, double right) {
            return QRectF(QPointF(left, 9) * scale, QPointF(right, 43) * scale).toRect();
        };
        // Beside the line on either side, between the ticks: nothing; the label itself is there.
        QCOMPARE(CountPixels(image, band(66.4, 66.95), IsInk), 0);
        QCOMPARE(CountPixels(image, band(67.25, 68.5), IsInk), 0);
        // Shows that the label is really drawn left of the line; without it the two empty strips
        // would prove nothing.
        QVERIFY(CountPixels(image, band(61, 66.4), IsInk) > 100);
    }

    void rendersLines_data() { drawnInMillimetres_data(); }

    void rendersLines()
    {
        QFETCH(int, number);
        const QImage image = RenderDrawing(number, QSize(300, 300));
        const int ink = CountPixels(image, image.rect(), IsInk);
        // At least about 2% of the area must be ink, which is more than 1800 pixels in an image of
        // 300 by 300.
        QVERIFY2(ink > image.width() * image.height() / 50, qPrintable(QString::number(ink)));
    }

    void redOnlyForTheChosenOne_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ticked");
        // Numbers 104 to 106 are the ticked drawings; the rest must show no red pixel at all.
        for (int number = kFirstDrawing; number <= kLastDrawing; ++number)
            QTest::addRow("%d", number) << number << (number >= 104 && number <= 106);
    }

    void redOnlyForTheChosenOne()
    {
        QFETCH(int, number);
        QFETCH(bool, ticked);
        const QImage image = RenderDrawing(number, QSize(220, 220));
        const int red = CountPixels(image, image.rect(), IsRed);
        if (ticked)
            QVERIFY2(red > 40, qPrintable(QString::number(red)));
        else
            QCOMPARE(red, 0);
    }

    // The ticked drawing is the plain one plus the tick in its top right corner.
    void tickIsTheOnlyDifference_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("plain");
        QTest::newRow("A") << 104 << 107;
        QTest::newRow("B") << 105 << 108;
        QTest::newRow("C") << 106 << 109;
    }

    void tickIsTheOnlyDifference()
    {
        QFETCH(int, ticked);
        QFETCH(int, plain);
        // Equal sizes come first, since the loop below reads the same coordinates from both
        // images.
        QCOMPARE(DrawingSizeMm(ticked), DrawingSizeMm(plain));
        const QImage withTick = RenderAtScale(ticked, 6);
        const QImage without = RenderAtScale(plain, 6);
        QCOMPARE(withTick.size(), without.size());
        // The last quarter of the width and the top fifth of the height. In an image of 400 by 300
        // that is x from 300 to 399 and y from 0 to 59.
        const QRect corner(withTick.width() * 3 / 4, 0, withTick.width() / 4,
                           withTick.height() / 5);
        int differing = 0;
        for (int y = 0; y < withTick.height(); ++y) {
            for (int x = 0; x < withTick.width(); ++x) {
                if (withTick.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++differing;
                QVERIFY2(corner.contains(x, y), qPrintable(u"%1,%2"_s.arg(x).arg(y)));
            }
        }
        // Two identical images would pass the loop without a single check, so the tick must change
        // something.
        QVERIFY(differing > 0);
    }

    // The captioned drawing is the plain one with a band below it holding the caption.
    void captionedIsPlainWithCaption_data()
    {
        QTest::addColumn<int>("captioned");
        QTest::addColumn<int>("plain");
        QTest::addColumn<QString>("caption");
        QTest::newRow("load diagram") << 102 << 103 << u"图（1）"_s;
        QTest::newRow("A") << 110 << 107 << u"图（2）"_s;
        QTest::newRow("B") << 111 << 108 << u"图（2）"_s;
        QTest::newRow("C") << 112 << 109 << u"图（2）"_s;
    }

    void captionedIsPlainWithCaption()
    {
        QFETCH(int, captioned);
        QFETCH(int, plain);
        QFETCH(QString, caption);
        // Searches the raw bytes, so the caption has to stand in the source as plain UTF-8
        // characters.
        QVERIFY(Source(captioned).contains(caption.toUtf8()));
        QVERIFY(!Source(plain).contains(caption.toUtf8()));

        const QSizeF band = DrawingSizeMm(captioned) - DrawingSizeMm(plain);
        // Only the height may grow. With equal widths and one scale, the upper part of the
        // captioned image can be compared directly with the plain one.
        QCOMPARE(band.width(), 0.0);
        QVERIFY(band.height() > 5);

        const QImage withCaption = RenderAtScale(captioned, 6);
        const QImage without = RenderAtScale(plain, 6);
        const QRect top(QPoint(0, 0), without.size());
        QCOMPARE(withCaption.copy(top), without);
        // Covers the rows below the plain drawing, where the caption has to leave its ink.
        const QRect bandArea(0, without.height(), withCaption.width(),
                             withCaption.height() - without.height());
        QVERIFY(CountPixels(withCaption, bandArea, IsInk) > 50);
    }

    void noCaptionOnTheOthers_data()
    {
        QTest::addColumn<int>("number");
        for (int number : {101, 103, 104, 105, 106, 107, 108, 109})
            QTest::addRow("%d", number) << number;
    }

    void noCaptionOnTheOthers()
    {
        QFETCH(int, number);
        // Searches for the part that both captions begin with, so either of them would be found.
        QVERIFY(!Source(number).contains(u"图（"_s.toUtf8()));
    }

    // All texts name one font list, led by SimSun; the loader teaches it to Qt's font matching.
    void textsInTheDrawingFont()
    {
        QSet<QString> families;
        for (int number = kFirstDrawing; number <= kLastDrawing; ++number) {
            const QStringList ofTexts = TextFontFamilies(Source(number));
            QVERIFY2(!ofTexts.isEmpty(), qPrintable(QString::number(number)));
            for (const QString &family : ofTexts)
                families.insert(family);
        }
        // The lists are compared as whole strings, so even a different space between two names
        // would count as a second list.
        QCOMPARE(families.size(), 1);
        const QString family = *families.begin();
        QVERIFY(family.startsWith(u"SimSun,"_s));

        QStringList listed;
        for (const QString &name : family.split(u',')) {
            QString trimmed = name.trimmed();
            // A family name may stand in quotes within the list, but the font database gives names
            // without them.
            trimmed.remove(u'\'');
            listed.append(trimmed);
        }
        const QStringList installed = QFontDatabase::families();
        const bool anyInstalled =
            std::any_of(listed.cbegin(), listed.cend(),
                        [&](const QString &n) { return installed.contains(n); });
        // With none of the fonts present Qt has to pick something else, which would say nothing
        // about the drawings, so the rest is skipped and not failed.
        if (!anyInstalled)
            QSKIP("none of the drawings' fonts is installed");
        // The loader has to run before QFontInfo resolves the list below, because the matching
        // depends on what it registers.
        QVERIFY(!DrawingResource(kFirstDrawing).isEmpty());
        // The whole list is passed as one family name, and QFontInfo tells which installed font Qt
        // settled on.
        const QString used = QFontInfo(QFont(family)).family();
        QVERIFY2(listed.contains(used), qPrintable(used));
    }

    void unknownNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("below") << kFirstDrawing - 1;
        QTest::newRow("above") << kLastDrawing + 1;
    }

    void unknownNumbers()
    {
        QFETCH(int, number);
        QVERIFY(DrawingResource(number).isEmpty());
        QVERIFY(DrawingSizeMm(number).isEmpty());
        QVERIFY(PrintedDrawingPng(number).isEmpty());
        // Rendering an unknown number still gives an image of the requested size, so a caller can
        // draw it without a special case.
        const QImage image = RenderDrawing(number, QSize(40, 30));
        QCOMPARE(image.size(), QSize(40, 30));
        // The colour compared with has full alpha, so a transparent pixel would be counted as
        // well: the image must be opaque white throughout.
        QCOMPARE(CountPixels(image, image.rect(), [](QRgb p) { return p != qRgb(255, 255, 255); }),
                 0);
    }

    void pngAtNaturalSize_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("dotsPerInch");
        QTest::newRow("102 at 96 dpi") << 102 << 96;
        QTest::newRow("110 at 96 dpi") << 110 << 96;
        QTest::newRow("112 at 300 dpi") << 112 << 300;
    }

    void pngAtNaturalSize()
    {
        QFETCH(int, number);
        QFETCH(int, dotsPerInch);
        const QImage image = QImage::fromData(DrawingPng(number, dotsPerInch), "PNG");
        QVERIFY(!image.isNull());
        const QSizeF mm = DrawingSizeMm(number);
        // Converts mm to inches and then to pixels: 50.8 mm at 96 dpi is 2 inches, or 192 pixels.
        QCOMPARE(image.width(), int(std::lround(mm.width() / 25.4 * dotsPerInch)));
        QCOMPARE(image.height(), int(std::lround(mm.height() / 25.4 * dotsPerInch)));
        // PNG stores the resolution in whole pixels per metre, so 96 dpi becomes 3779.5, rounded
        // to 3780.
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(dotsPerInch / 0.0254)));
        QVERIFY(CountPixels(image, image.rect(), IsInk) > 0);
    }

    // What the build rendered for the report document is the drawing as rendered here.
    void printedAsRenderedHere_data() { drawnInMillimetres_data(); }

    void printedAsRenderedHere()
    {
        QFETCH(int, number);
        const QImage printed = QImage::fromData(PrintedDrawingPng(number), "PNG");
        const QImage here = QImage::fromData(DrawingPng(number, kPrintedDrawingDpi), "PNG");
        // Two images that both failed to load would compare as equal.
        QVERIFY(!printed.isNull());
        // Comparing two QImages does not look at their resolution, so it is checked on its own.
        // The decoded images are compared, not the PNG bytes, so a different compression does not
        // matter.
        QCOMPARE(printed.dotsPerMeterX(), here.dotsPerMeterX());
        QCOMPARE(printed.format(), here.format());
        QCOMPARE(printed, here);
    }
};

// The font database and text rendering need a GUI application, so the guiless macro would not do.
QTEST_MAIN(TestDrawings)
#include "tst_drawings.moc"
