// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reportpreview.h"

#include "app/reportcommands.h"
#include "document/reportprinter.h"
#include "ui/formkit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The first argument goes in for %1, the page counted from 1, and the second for %2, the number of
// pages; see showPageNumber().
constexpr char16_t kTitle[] = u"预览 - 计算书";
constexpr char16_t kPageNumber[] = u"第 %1 页 / 共 %2 页";
constexpr char16_t kZoomLabel[] = u"缩放：";
constexpr int kZoomPercents[] = {50, 75, 100, 125, 150, 200};
// Must be one of kZoomPercents: the constructor looks it up in the zoom box, and a value not found
// there would leave the box with no entry selected.
constexpr int kDefaultZoom = 100;
constexpr int kPageGap = 12; // pixels between the pages and around them
constexpr double kTwipsPerInch = 1440;

struct PreviewButton
{
    const char16_t *name;
    const char16_t *text;
    // A plain function pointer, so the lambdas in the table below can capture nothing; the
    // commands, the report and the parent for dialogs come in as arguments.
    void (*run)(ReportCommands &, const ReportLayout &, QWidget *);
};

constexpr PreviewButton kButtons[] = {
    {u"exportPdf", u"导出 PDF…",
     [](ReportCommands &c, const ReportLayout &r, QWidget *w) { c.save(r, ReportFormat::Pdf, w); }},
    {u"exportWord", u"导出 Word…",
     [](ReportCommands &c, const ReportLayout &r, QWidget *w) {
         c.save(r, ReportFormat::Docx, w);
     }},
    {u"print", u"打印…",
     [](ReportCommands &c, const ReportLayout &r, QWidget *w) { c.print(r, w); }},
};

} // namespace

// The pages on grey, at the zoom's size of paper on this screen.
class ReportPreview::Pages : public QWidget
{
public:
    Pages(const ReportPrinter &printer, QWidget *parent)
        : QWidget(parent)
        , m_printer(printer)
    {
        setObjectName(u"pages"_s);
        // Qt fills the widget with the palette's Window colour before paintEvent(), which
        // therefore draws nothing but the pages.
        setAutoFillBackground(true);
        QPalette grey = palette();
        grey.setColor(QPalette::Window, Qt::gray);
        setPalette(grey);
    }

    // Lays the pages out anew and resizes the widget to hold them, which in turn gives the scroll
    // area its range. Two pages 1122.5 pixels high get their tops at 12 and 12 + 1122 + 12 = 1146,
    // and the widget becomes 1146 + 1122 + 12 = 2280 high, the last gap included.
    void setZoom(double zoom)
    {
        m_zoom = zoom;
        // Each page's top, one under the other; a landscape page is as wide as a portrait one
        // is high.
        m_tops.clear();
        double y = kPageGap;
        double widest = 0;
        for (int page = 0; page < m_printer.pageCount(); ++page) {
            m_tops.append(y);
            const QSizeF size = pixels(page);
            y += std::floor(size.height()) + kPageGap;
            widest = std::max(widest, size.width());
        }
        m_width = int(widest) + 2 * kPageGap;
        resize(m_width, int(y));
        update();
    }

    // Centres the page across the widget, so that a narrow page sits in the middle of a width set
    // by the widest. It needs the tops and width that setZoom() stores.
    QRectF pageRect(int page) const
    {
        const QSizeF size = pixels(page);
        return {QPointF((m_width - size.width()) / 2, m_tops.value(page)), size};
    }

    // The page at a height of the pages: in its gap, the page below.
    int pageAt(int y) const
    {
        // Adding the gap to the height makes the gap above a page count as that page. With tops at
        // 12 and 1146, a height of 1133 looks up 1145 and gives page 0, while 1134 looks up 1146
        // and gives page 1. The clamp turns a height above the first page, or an empty list, into
        // 0.
        const auto below = std::ranges::upper_bound(m_tops, double(y) + kPageGap);
        return std::clamp(int(below - m_tops.begin()) - 1, 0,
                          std::max(m_printer.pageCount() - 1, 0));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (int page = 0; page < m_printer.pageCount(); ++page) {
            const QRectF rect = pageRect(page);
            // Only the pages in sight are drawn.
            if (rect.intersects(event->rect()))
                m_printer.paintPage(painter, page, rect);
        }
    }

private:
    // The page's size at the zoom on this screen.
    QSizeF pixels(int page) const
    {
        const QSizeF twips = m_printer.pageSize(page);
        // Twips over 1440 are inches, and inches times the dots per inch are pixels: at 96 dpi and
        // a zoom of 1.5, 1440 twips become 144 pixels.
        return QSizeF(twips.width() * logicalDpiX(), twips.height() * logicalDpiY()) * m_zoom /
               kTwipsPerInch;
    }

    // Owned by the preview, whose members are destroyed before QWidget deletes this child, so a
    // destructor here must not use it.
    const ReportPrinter &m_printer;
    double m_zoom = 1;
    // In rising order, which the binary search in pageAt() relies on.
    QList<double> m_tops;
    int m_width = 0;
};

// m_report is declared ahead of m_printer, so the printer is built from the report already moved
// in; swapping the two members would break that.
ReportPreview::ReportPreview(ReportLayout report, ReportCommands &commands, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_report(std::move(report))
    , m_printer(std::make_unique<ReportPrinter>(m_report))
    , m_commands(commands)
{
    setObjectName(u"ReportPreview"_s);
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it is
    // not valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(kTitle));

    auto *bar = new QHBoxLayout;
    for (const PreviewButton &button : kButtons) {
        auto *push = new QPushButton(QString::fromUtf16(button.text), this);
        push->setObjectName(QString::fromUtf16(button.name));
        // The buttons pass on this window's own copy of the report, so what is exported or printed
        // is what the pages show, even if the project has changed since.
        connect(push, &QPushButton::clicked, this,
                [this, run = button.run] { run(m_commands, m_report, this); });
        bar->addWidget(push);
    }
    bar->addStretch();
    bar->addWidget(new QLabel(QString::fromUtf16(kZoomLabel), this));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(u"zoom"_s);
    // Each entry carries its zoom as a factor, 125 as 1.25, and setZoom() finds the entry again by
    // that factor.
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(u"%1%"_s.arg(percent), percent / 100.0);
    bar->addWidget(m_zoomBox);
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(u"pageCount"_s);
    bar->addWidget(m_pageNumber);

    m_pages = new Pages(*m_printer, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"scroll"_s);
    m_scroll->setAlignment(Qt::AlignHCenter);
    // The scroll area becomes the parent of the pages and leaves them the size that
    // Pages::setZoom() gives, as it is not told to resize its widget.
    m_scroll->setWidget(m_pages);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this] { setZoom(m_zoomBox->currentData().toDouble()); });
    QScrollBar *scrolled = m_scroll->verticalScrollBar();
    connect(scrolled, &QScrollBar::valueChanged, this, &ReportPreview::showPageNumber);
    // A new zoom or window size can change the page in view without moving the scroll bar's value,
    // so the range is watched too.
    connect(scrolled, &QScrollBar::rangeChanged, this, &ReportPreview::showPageNumber);
    // The box already stands on its first entry, so moving it to the default signals and runs
    // setZoom(). The call after it covers a default that is itself the first entry, where the
    // index would not change and no signal would come.
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(kDefaultZoom / 100.0));
    setZoom(kDefaultZoom / 100.0);

    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    const auto addKeys = [this](const QKeySequence &keys, void (ReportPreview::*go)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, go);
    };
    addKeys(Qt::Key_Home, &ReportPreview::goToFirstPage);
    addKeys(Qt::CTRL | Qt::Key_Home, &ReportPreview::goToFirstPage);
    addKeys(Qt::Key_End, &ReportPreview::goToLastPage);
    addKeys(Qt::CTRL | Qt::Key_End, &ReportPreview::goToLastPage);

    // A page wide and most of a page high, less where the screen is smaller; on the owner.
    resize(FittedSize(this, QSize(m_pages->width() + 2 * kPageGap + 24,
                                  int(m_pages->pageRect(0).height() * 0.8))));
    CentreOn(this, owner ? owner->geometry() : screen()->availableGeometry());
    showPageNumber();
}

// Defined here because the unique_ptr needs the whole ReportPrinter type to delete it, and the
// header only declares it.
ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const
{
    return m_printer->pageCount();
}

// Works for the box and for callers alike. Moving the box signals and enters this function a
// second time with the same zoom, but then the index already matches and the recursion ends. A
// zoom that is not in the list leaves the box as it was and still scales the pages.
void ReportPreview::setZoom(double zoom)
{
    m_zoom = zoom;
    const int index = m_zoomBox->findData(zoom);
    if (index >= 0 && index != m_zoomBox->currentIndex())
        m_zoomBox->setCurrentIndex(index);
    m_pages->setZoom(zoom);
}

int ReportPreview::currentPage() const
{
    // At either end the first or the last page, even when the page in the middle is another.
    const QScrollBar *scrolled = m_scroll->verticalScrollBar();
    // Tested first, so a report that fits the view whole, where minimum and maximum are equal,
    // counts as on its first page.
    if (scrolled->value() <= scrolled->minimum())
        return 0;
    if (scrolled->value() >= scrolled->maximum())
        return pageCount() - 1;
    // A scroll value of 900 in a view 800 high asks for the page at 900 + 400 = 1300.
    return m_pages->pageAt(scrolled->value() + m_scroll->viewport()->height() / 2);
}

void ReportPreview::goToFirstPage()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::goToLastPage()
{
    // The gap is taken off so that it stays visible above the page: a top at 1146 scrolls to 1134,
    // or to the bar's maximum if that is less.
    const QRectF last = m_pages->pageRect(pageCount() - 1);
    // Its top at the top of the view, as far as the pages go.
    m_scroll->verticalScrollBar()->setValue(int(last.top()) - kPageGap);
}

void ReportPreview::showPageNumber()
{
    m_pageNumber->setText(QString::fromUtf16(kPageNumber).arg(currentPage() + 1).arg(pageCount()));
}
