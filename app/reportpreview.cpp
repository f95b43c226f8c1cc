// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reportpreview.h"

#include "app/reportcommands.h"
#include "document/reportprinter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kTitle[] = u"预览 - 计算书";
constexpr char16_t kPageCount[] = u"共 %1 页";
constexpr char16_t kZoomLabel[] = u"缩放：";
constexpr int kZoomPercents[] = {50, 75, 100, 125, 150, 200};
constexpr int kDefaultZoom = 100;
constexpr int kPageGap = 12; // pixels between the pages and around them
constexpr double kTwipsPerInch = 1440;

struct PreviewButton
{
    const char16_t *name;
    const char16_t *text;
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
        setAutoFillBackground(true);
        QPalette grey = palette();
        grey.setColor(QPalette::Window, Qt::gray);
        setPalette(grey);
    }

    void setZoom(double zoom)
    {
        const QSizeF twips = ReportPrinter::kPageSize;
        m_page = QSizeF(twips.width() * logicalDpiX(), twips.height() * logicalDpiY()) * zoom /
                 kTwipsPerInch;
        const int pages = m_printer.pageCount();
        resize(int(m_page.width()) + 2 * kPageGap,
               pages * (int(m_page.height()) + kPageGap) + kPageGap);
        update();
    }

    QRectF pageRect(int page) const
    {
        return {QPointF(kPageGap, kPageGap + page * (int(m_page.height()) + kPageGap)), m_page};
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
    const ReportPrinter &m_printer;
    QSizeF m_page;
};

ReportPreview::ReportPreview(ReportLayout report, ReportCommands &commands, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_report(std::move(report))
    , m_printer(std::make_unique<ReportPrinter>(m_report))
    , m_commands(commands)
{
    setObjectName(u"ReportPreview"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(kTitle));

    auto *bar = new QHBoxLayout;
    for (const PreviewButton &button : kButtons) {
        auto *push = new QPushButton(QString::fromUtf16(button.text), this);
        push->setObjectName(QString::fromUtf16(button.name));
        connect(push, &QPushButton::clicked, this,
                [this, run = button.run] { run(m_commands, m_report, this); });
        bar->addWidget(push);
    }
    bar->addStretch();
    bar->addWidget(new QLabel(QString::fromUtf16(kZoomLabel), this));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(u"zoom"_s);
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(u"%1%"_s.arg(percent), percent / 100.0);
    bar->addWidget(m_zoomBox);
    auto *count = new QLabel(QString::fromUtf16(kPageCount).arg(m_printer->pageCount()), this);
    count->setObjectName(u"pageCount"_s);
    bar->addWidget(count);

    m_pages = new Pages(*m_printer, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"scroll"_s);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setWidget(m_pages);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);

    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this] { setZoom(m_zoomBox->currentData().toDouble()); });
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(kDefaultZoom / 100.0));
    setZoom(kDefaultZoom / 100.0);
    // A page wide and most of a page high.
    resize(m_pages->width() + 2 * kPageGap + 24, int(m_pages->pageRect(0).height() * 0.8));
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const
{
    return m_printer->pageCount();
}

void ReportPreview::setZoom(double zoom)
{
    m_zoom = zoom;
    const int index = m_zoomBox->findData(zoom);
    if (index >= 0 && index != m_zoomBox->currentIndex())
        m_zoomBox->setCurrentIndex(index);
    m_pages->setZoom(zoom);
}
