// SPDX-FileCopyrightText: 2026 The Marlowen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tablecheckwindow.h"

#include "kernel/numberformat.h"
#include "ui/formkit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPromise>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kTitle[] = u"系数表与板理论对照";
constexpr char16_t kExplanation[] =
    u"各系数表的每一项，与按板理论（Ritz法）计算同一块板所得的值。A型（三边固支、顶边自由）"
    u"取μ=1/6，系数乘q·Lx²；B型（顶边简支）、C型（四边固支）及底板取μ=0，系数乘q·Lmin²。"
    u"三角形荷载为底边最大、顶边为零的静水压力。Mxmax、Mymax取竖向中线x=Lx/2上的最大值。"
    u"A型的M0xz在自由边与固定边相交的角点处为奇点，取侧边上距顶边0.05Lmin处的Mx，不作比较。";
constexpr char16_t kSolving[] = u"正在按板理论计算：第%1块板，共%2块……";
constexpr char16_t kSolved[] = u"共%1项；相差超过%2的%3项已在“说明”中注明。";
constexpr char16_t kNotCompared[] = u"角点为奇点，不作比较";
constexpr char16_t kDiffers[] = u"相差超过%1";
// Added once per column when the constructor works out the window's width, so a column whose
// widest text takes 100 pixels counts as 116.
constexpr int kCellPadding = 16; // pixels beside a cell's text and its grid line

// The columns, each with its heading and the widest text it shows.
struct CheckColumn
{
    const char16_t *heading;
    const char16_t *widest;
};
// The order here is the order of the cells that addRows puts in each row. A column added or moved
// must change in both places, or headings and values no longer match.
constexpr CheckColumn kColumns[] = {{u"系数表", u"C型 矩形荷载（底板）"},
                                    {u"比值", u"Ly/Lx=0.00"},
                                    {u"系数", u"M0y(下边)"},
                                    {u"表中值", u"-0.0000"},
                                    {u"板理论值", u"-0.00000"},
                                    {u"差值", u"-0.00000"},
                                    {u"说明", u"角点为奇点，不作比较"}};

// The item has no owner until appendRow hands it to the model, which then deletes it. Items are
// editable by default, so that is switched off here.
QStandardItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString NoteOf(const TableCheckRow &row)
{
    // Tested before the difference, so a singular corner gets this note however far apart its two
    // values lie.
    if (!row.compared)
        return QString::fromUtf16(kNotCompared);
    // A difference of exactly kTableAgreement gets no note. addRows counts with the same test, and
    // the two must stay alike for the closing status to agree with the notes.
    if (std::abs(row.difference()) > kTableAgreement)
        return QString::fromUtf16(kDiffers).arg(FormatGeneral(kTableAgreement));
    return {};
}

// The rows of every panel, solved one panel after another until the check is cancelled.
QFuture<TableCheckRow> SolveInBackground(const std::vector<TableCheckPanel> &panels)
{
    // A QPromise can be moved but not copied. The shared pointer lets the task be copied, and
    // keeps the promise alive until the task ends, even if the window has gone.
    auto promise = std::make_shared<QPromise<TableCheckRow>>();
    QFuture<TableCheckRow> future = promise->future();
    promise->setProgressRange(0, int(panels.size()));
    // The panels are captured by value, because the caller's vector is gone long before the last
    // one is solved.
    QThreadPool::globalInstance()->start([promise, panels] {
        promise->start();
        int solved = 0;
        for (const TableCheckPanel &panel : panels) {
            // Cancelling is noticed only between panels; results added after it by a panel already
            // under way are dropped by the promise.
            if (promise->isCanceled())
                break;
            for (const TableCheckRow &row : TableCheckRowsOf(panel))
                promise->addResult(row);
            promise->setProgressValue(++solved);
        }
        // Reached after a cancelled loop too, so the future ends in either case.
        promise->finish();
    });
    return future;
}

} // namespace

TableCheckWindow::TableCheckWindow(QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_model(new QStandardItemModel(this))
    , m_view(new QTableView(this))
    , m_status(new QLabel(this))
{
    setObjectName(u"TableCheck"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf16(kTitle));
    setFont(FormFont());

    auto *explanation = new QLabel(QString::fromUtf16(kExplanation), this);
    explanation->setObjectName(u"explanation"_s);
    explanation->setWordWrap(true);
    explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setObjectName(u"status"_s);

    QStringList headings;
    for (const CheckColumn &column : kColumns)
        headings.append(QString::fromUtf16(column.heading));
    m_model->setHorizontalHeaderLabels(headings);
    m_view->setObjectName(u"checkTable"_s);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    // The columns keep the width of their widest text, so that no number is ever cut.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(m_status);
    layout->addWidget(m_view, 1);
    // Closing deletes the window through WA_DeleteOnClose, so Escape during the solving also runs
    // the destructor and cancels the rest.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    const std::vector<TableCheckPanel> panels = TableCheckPanels();
    m_panels = int(panels.size());
    // The signals are connected before setFuture, so that no early result is missed. The watcher
    // delivers them through the event loop, so addRows first runs after this constructor has
    // returned.
    connect(&m_solving, &QFutureWatcherBase::resultsReadyAt, this, &TableCheckWindow::addRows);
    connect(&m_solving, &QFutureWatcherBase::progressValueChanged, this, [this](int solved) {
        m_status->setText(
            QString::fromUtf16(kSolving).arg(std::min(solved + 1, m_panels)).arg(m_panels));
    });
    connect(&m_solving, &QFutureWatcherBase::finished, this, &TableCheckWindow::complete);
    // Shown until the first panel is finished, as no progress value has arrived by then.
    m_status->setText(QString::fromUtf16(kSolving).arg(1).arg(m_panels));
    setCursor(Qt::WaitCursor);
    m_solving.setFuture(SolveInBackground(panels));

    // Wide enough for every column, forty lines high, less where the screen is smaller.
    const QFontMetrics metrics(m_view->font());
    int width = 2 * layout->contentsMargins().left() + 2 * m_view->frameWidth() +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const CheckColumn &column : kColumns)
        width += std::max(metrics.horizontalAdvance(QString::fromUtf16(column.heading)),
                          metrics.horizontalAdvance(QString::fromUtf16(column.widest))) +
                 kCellPadding;
    // The forty lines cover the whole window, explanation and status included: a line height of 16
    // pixels asks for 640 before FittedSize has its say.
    resize(FittedSize(this, QSize(width, 40 * metrics.height())));
    CentreOn(this, owner ? owner->geometry() : screen()->availableGeometry());
    m_view->setFocus();
}

TableCheckWindow::~TableCheckWindow()
{
    // A panel being solved ends on its own; none after it is begun.
    m_solving.cancel();
}

bool TableCheckWindow::isComplete() const
{
    return m_complete;
}

// Takes the results from begin up to but not including end. They are already there when the
// watcher reports them, so resultAt does not block.
void TableCheckWindow::addRows(int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        const TableCheckRow row = m_solving.resultAt(i);
        const Qt::Alignment number = Qt::AlignRight;
        m_model->appendRow({Cell(row.caption),
                            Cell(row.keyedBy + u"="_s + FormatFixed(row.ratio, 2)),
                            Cell(row.columnCaption), Cell(FormatFixed(row.tableValue, 4), number),
                            Cell(FormatFixed(row.plateValue, 5), number),
                            Cell(FormatFixed(row.difference(), 5), number), Cell(NoteOf(row))});
        // The unrounded difference is compared, not the five decimals shown in the cell.
        if (row.compared && std::abs(row.difference()) > kTableAgreement)
            ++m_differing;
    }
    // Only the first batch sets the current row; later ones leave the user's selection where it
    // is.
    if (!m_view->currentIndex().isValid())
        m_view->setCurrentIndex(m_model->index(0, 0));
}

void TableCheckWindow::complete()
{
    // The watcher reports the end after the last rows, which the future may hold unreported.
    m_complete = true;
    unsetCursor();
    // Each arg fills the lowest marker left, so the calls must follow the order of kSolved: rows,
    // tolerance, differing rows.
    m_status->setText(QString::fromUtf16(kSolved)
                          .arg(m_model->rowCount())
                          .arg(FormatGeneral(kTableAgreement))
                          .arg(m_differing));
    // Emitted last, so that a receiver finds isComplete true and the final status in place.
    Q_EMIT completed();
}
