/*
 * Shows the growth-rate library in a fixed-size window and registers it as the PGRLibrary runner
 * during static initialization. A row chosen in either list goes to the plain half, whose OnChange
 * leads back to showModel() to refresh lists, comment, total, plot and table together. Because
 * that refresh can run inside the list's own signal, the lists are changed as little as possible
 * and their signals are held back meanwhile. The table widget works on a grid that belongs to the
 * plain half, which decides the order in the destructor.
 */
#include "screens/17-dialogs/qt/FrmPGRLibraryDialog.h"

#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/FPGRLibrary.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>

#include <string>
#include <vector>

namespace verdane {

namespace {

constexpr int PGRClientWidth = 607;
constexpr int PGRClientHeight = 296;

QString pgrText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Refills only a list whose entries changed: a click's own handler may be running.
void pgrFillList(QListWidget& list, const std::vector<std::string>& items, int index) {
    // Keeps clear() and setCurrentRow() from emitting currentRowChanged, which would look like a
    // click.
    const QSignalBlocker blocker(list);
    bool isSame = list.count() == static_cast<int>(items.size());
    // Stops at the first difference: with A, B wanted and A, C in the list, the counts agree, row
    // 0 matches, row 1 does not, and the list is refilled.
    for (int i = 0; isSame && i < list.count(); ++i)
        isSame = list.item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    if (!isSame) {
        list.clear();
        for (const std::string& item : items) list.addItem(QString::fromStdString(item));
    }
    // clear() loses the current row, so it is set again after a refill; -1 leaves no row current.
    if (list.currentRow() != index) list.setCurrentRow(index);
}

[[maybe_unused]] const bool pgrLibraryRunnerRegistered = [] {
    LandDialogRunners().PGRLibrary = [](TfrmPGRLibrary& model) {
        FrmPGRLibraryDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    return true;
}();

}  // namespace

FrmPGRLibraryDialog::FrmPGRLibraryDialog(TfrmPGRLibrary& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(pgrText(TfrmPGRLibrary::Caption));
    setFixedSize(PGRClientWidth, PGRClientHeight);
    edtRegion = new QListWidget(this);
    edtRegion->setGeometry(8, 8, 130, 248);
    edtSite = new QListWidget(this);
    edtSite->setGeometry(146, 8, 130, 248);
    FairReport1 = new ReportGridWidget(model.FairReport1(), this);
    FairReport1->setGeometry(284, 8, 120, 226);
    lblTotal = new QLabel(this);
    lblTotal->setGeometry(284, 238, 120, 18);
    PlotPanel1 = new TPlotPanel(this);
    PlotPanel1->setGeometry(412, 8, 187, 186);
    PlotPanel1->setColor(clBtnFace);
    edtComment = new QLabel(this);
    edtComment->setGeometry(412, 200, 187, 56);
    edtComment->setWordWrap(true);
    edtComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edtComment->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edtComment->setAutoFillBackground(true);
    edtComment->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 176);"));
    btnUse = new QPushButton(QStringLiteral("OK"), this);
    // OK starts at 607 - 166 = 441 and ends at 516; Cancel runs from 524 to 599, which leaves 8
    // pixels between them and 8 to the right edge.
    btnUse->setGeometry(PGRClientWidth - 2 * 83, PGRClientHeight - 33, 75, 25);
    btnUse->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(PGRClientWidth - 83, PGRClientHeight - 33, 75, 25);

    PlotPanel1->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        m_model.PlotPanel1Paint(sender.Plot(), canvas);
    };
    connect(edtRegion, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_isShowing) m_model.edtRegionClick(row);
    });
    connect(edtSite, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_isShowing) m_model.edtSiteClick(row);
    });
    connect(btnUse, &QPushButton::clicked, this, [this] { m_model.btnUseClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    m_model.OnChange = [this] { showModel(); };
    // The result follows Cancelled(), so the model must have settled it before it calls OnClose.
    m_model.OnClose = [this] { m_model.Cancelled() ? reject() : accept(); };
    showModel();
}

FrmPGRLibraryDialog::~FrmPGRLibraryDialog() {
    // Emptied before the grid widget goes, so that nothing the model does from here on can call
    // into a half-destroyed window.
    m_model.OnChange = nullptr;
    m_model.OnClose = nullptr;
    // The grid widget hands the model's grid back before the model can go.
    delete FairReport1;
    FairReport1 = nullptr;
}

void FrmPGRLibraryDialog::showModel() {
    // Works beside the blocker in pgrFillList: while it is set, the row handlers pass nothing on
    // to the model.
    m_isShowing = true;
    pgrFillList(*edtRegion, m_model.RegionItems(), m_model.RegionIndex());
    pgrFillList(*edtSite, m_model.SiteItems(), m_model.SiteIndex());
    m_isShowing = false;
    edtComment->setText(QString::fromStdString(m_model.CommentText()));
    lblTotal->setText(QString::fromStdString(m_model.TotalText()));
    // The plot is set up first because update() merely queues the paint that will draw it.
    m_model.SetUpPlot(PlotPanel1->Plot());
    PlotPanel1->update();
    m_model.FairReport1().Invalidate();
}

}  // namespace verdane
