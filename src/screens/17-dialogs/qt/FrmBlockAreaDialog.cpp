/*
 * Lets the user edit a block's areas in a borderless modal window and registers the check that
 * opens it. The grid widget works on the plain half's own report; when the hint changes,
 * OnHintChanged brings the header, the hint and OK's enabling up to date. OK and both ways of
 * cancelling tell the plain half before the dialog closes. The plain half outlives the window, so
 * the destructor has to undo what ties the two together.
 */
#include "screens/17-dialogs/qt/FrmBlockAreaDialog.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "shell/TreeDialogMakers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace verdane {

namespace {

constexpr int BlockAreaHeaderHeight = 28;
constexpr int BlockAreaFooterHeight = 64;

QString blockAreaText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Execute is handed ShowBlockAreaDialog as its way of showing the form, and its result goes back
// to whoever asked for the check.
[[maybe_unused]] const bool blockAreaCheckRegistered = [] {
    TreeDialogMakers().BlockArea = [](const std::string& caption, TBlock& block) {
        return TfrmBlockArea::Execute(caption, block, ShowBlockAreaDialog);
    };
    return true;
}();

}  // namespace

FrmBlockAreaDialog::FrmBlockAreaDialog(TfrmBlockArea& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_model(model) {
    setWindowTitle(blockAreaText(TfrmBlockArea::Caption));
    auto* layout = new QVBoxLayout(this);
    // One pixel stays free on every side, because child widgets would cover the frame that
    // paintEvent draws on the dialog itself.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    pnlHeader = new QWidget(this);
    pnlHeader->setFixedHeight(BlockAreaHeaderHeight);
    auto* header = new QHBoxLayout(pnlHeader);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    Panel1 = new QLabel(pnlHeader);
    // A label leaves its background unpainted by default, so the green would not show without
    // this.
    Panel1->setAutoFillBackground(true);
    QPalette green = Panel1->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    green.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(green);
    QFont bold = Panel1->font();
    bold.setBold(true);
    Panel1->setFont(bold);
    Panel1->setContentsMargins(6, 0, 6, 0);
    header->addWidget(Panel1, 1);
    imgClose = new QToolButton(pnlHeader);
    imgClose->setText(QStringLiteral("X"));
    imgClose->setAutoRaise(true);
    imgClose->setToolTip(QStringLiteral("Cancel"));
    header->addWidget(imgClose);
    layout->addWidget(pnlHeader);

    FairReport1 = new ReportGridWidget(m_model.FairReport1(), this);
    layout->addWidget(FairReport1, 1);

    pnlFooter = new QWidget(this);
    pnlFooter->setFixedHeight(BlockAreaFooterHeight);
    auto* footer = new QVBoxLayout(pnlFooter);
    footer->setContentsMargins(0, 4, 6, 6);
    lblHint2 = new QLabel(pnlFooter);
    lblHint2->setAlignment(Qt::AlignCenter);
    lblHint2->setWordWrap(true);
    // The hint spans the footer's width from its left edge.
    footer->addWidget(lblHint2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), pnlFooter);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), pnlFooter);
    // Enter belongs to the grid's editor.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    footer->addLayout(buttons);
    layout->addWidget(pnlFooter);

    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick();
        accept();
    });
    // Shared by Cancel and the header's close button, so that both tell the plain half before
    // rejecting.
    const auto cancel = [this] {
        m_model.btnCancelClick();
        reject();
    };
    connect(btnCancel, &QPushButton::clicked, this, cancel);
    connect(imgClose, &QToolButton::clicked, this, cancel);
    m_model.OnHintChanged = [this] { showModel(); };
    showModel();
    // Comes last because the height is worked out from the plain half and the centring needs the
    // final size.
    placeOnScreen();
}

FrmBlockAreaDialog::~FrmBlockAreaDialog() {
    // The hook captures `this` and would otherwise be left pointing at a destroyed window.
    m_model.OnHintChanged = nullptr;
    // The grid's widget goes while the plain half lives: it hands the grid its editor back.
    delete FairReport1;
}

void FrmBlockAreaDialog::placeOnScreen() {
    // Without a parent the primary screen is used, and without a screen a 1024 by 768 desktop.
    // virtualGeometry spans all the monitors of the desktop, not just the one the parent is on.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
    resize(TfrmBlockArea::Width, m_model.FormHeight(BlockAreaHeaderHeight, BlockAreaFooterHeight,
                                                    desktop.top(), desktop.height()));
    const QRect over = parentWidget() ? parentWidget()->window()->frameGeometry() : desktop;
    // Centres the window over the parent's frame, or over the desktop, and so must follow resize.
    // For a 400 by 300 window over a centre of (960, 540), rect().center() is (199, 149) and the
    // window moves to (761, 391).
    move(over.center() - rect().center());
}

void FrmBlockAreaDialog::showModel() {
    Panel1->setText(QString::fromStdString(m_model.Header()));
    lblHint2->setText(QString::fromStdString(m_model.Hint()));
    btnOK->setEnabled(m_model.OKEnabled());
}

void FrmBlockAreaDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges at x + width and y + height. For a width of
    // 400 the rectangle is cut to 399, which puts the right edge on column 399, the last visible
    // one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShowBlockAreaDialog(TfrmBlockArea& form) {
    FrmBlockAreaDialog dialog(form, QApplication::activeWindow());
    // The result of exec() is not needed: the button handlers have already told the form which way
    // it ended.
    dialog.exec();
}

}  // namespace verdane
