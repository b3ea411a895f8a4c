/*
 * Shows the paddock map in a resizable window and registers it as the PaddockSelect runner, which
 * also loads and saves the window's layout. Painting and mouse events on the map pass straight to
 * the plain half, which answers through OnChange or OnClose. Child widgets are placed by hand in
 * resizeEvent(), which then tells the plain half how large the map area has become.
 */
#include "screens/17-dialogs/qt/FrmPaddockSelectDialog.h"

#include "Common/VerdanePersist.h"
#include "controls/PaintPanel.h"
#include "controls/SizeGrip.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "screens/17-dialogs/qt/PersistedDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>

#include <algorithm>

namespace verdane {

namespace {

constexpr int PaddockBottomHeight = 52;
constexpr int PaddockButtonWidth = 75;
constexpr int PaddockButtonHeight = 25;

QString paddockMapText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[maybe_unused]] const bool paddockSelectRunnerRegistered = [] {
    LandDialogRunners().PaddockSelect = [](TfrmPaddockSelect& model) {
        FrmPaddockSelectDialog dialog(model, QApplication::activeWindow());
        // Refers to the dialog, so it is declared after it and destroyed before it.
        PersistedDialog layout(dialog);
        VerdanePersist().LoadForm(layout, "PaddockMap");
        // Centring follows LoadForm so that it works with the size the window will open at.
        CentreOnScreen(dialog);
        dialog.exec();
        // Runs whatever exec() returned, so a layout changed before Cancel is kept as well.
        VerdanePersist().SaveForm(layout, "PaddockMap");
    };
    return true;
}();

}  // namespace

FrmPaddockSelectDialog::FrmPaddockSelectDialog(TfrmPaddockSelect& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(paddockMapText(model.Caption()));
    PaintBox1 = new TPaintPanel(this);
    PaintBox1->setColor(clBtnFace);
    pnlBottom = new QWidget(this);
    lblStatus = new QLabel(pnlBottom);
    lblHint = new QLabel(pnlBottom);
    btnClear = new QPushButton(QStringLiteral("Clear"), pnlBottom);
    btnOK = new QPushButton(QStringLiteral("OK"), pnlBottom);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), pnlBottom);
    btnOK->setDefault(true);
    // Made after pnlBottom, so it stacks above the panel.
    SizeGrip1 = new TSizeGrip(this);

    PaintBox1->OnPaint = [this](TPaintPanel&, Canvas& canvas) { m_model.PaintBox1Paint(canvas); };
    PaintBox1->OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) {
        m_model.PaintBox1MouseDown(event);
    };
    PaintBox1->OnMouseMove = [this](TPaintPanel&, const MouseEvent& event) {
        m_model.PaintBox1MouseMove(event);
    };
    PaintBox1->OnMouseUp = [this](TPaintPanel&, const MouseEvent& event) {
        m_model.PaintBox1MouseUp(event);
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { m_model.btnClearClick(); });
    m_model.OnChange = [this] { showModel(); };
    m_model.OnClose = [this] { m_model.OK() ? accept() : reject(); };

    // The map area gets at least 300 x 100: a model asking for 200 x 80 opens a window of 300 x
    // 152. The window is still hidden, so resizeEvent() follows when it is shown.
    resize(std::max(model.PaintBoxWidth(), 300),
           std::max(model.PaintBoxHeight(), 100) + PaddockBottomHeight);
    showModel();
}

FrmPaddockSelectDialog::~FrmPaddockSelectDialog() {
    m_model.OnChange = nullptr;
    m_model.OnClose = nullptr;
}

void FrmPaddockSelectDialog::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    // In a window lower than the bottom panel the map shrinks to height 0 rather than going
    // negative.
    PaintBox1->setGeometry(0, 0, w, std::max(0, h - PaddockBottomHeight));
    pnlBottom->setGeometry(0, h - PaddockBottomHeight, w, PaddockBottomHeight);
    // At w = 500 this is 500 - 249 - 12 = 239: Clear starts at 239, OK at 322 and Cancel at 405,
    // ending 20 pixels before the edge. The labels end at 231, 8 pixels before Clear.
    const int buttonsLeft = w - 3 * (PaddockButtonWidth + 8) - 12;
    lblStatus->setGeometry(8, 6, std::max(0, buttonsLeft - 16), 18);
    lblHint->setGeometry(8, 26, std::max(0, buttonsLeft - 16), 18);
    btnClear->setGeometry(buttonsLeft, 13, PaddockButtonWidth, PaddockButtonHeight);
    btnOK->setGeometry(buttonsLeft + PaddockButtonWidth + 8, 13, PaddockButtonWidth,
                       PaddockButtonHeight);
    btnCancel->setGeometry(buttonsLeft + 2 * (PaddockButtonWidth + 8), 13, PaddockButtonWidth,
                           PaddockButtonHeight);
    QDialog::resizeEvent(event);
    // Comes last, when PaintBox1 has its new size. Should the model answer with OnChange,
    // showModel() sets no geometry and so cannot start another resize.
    m_model.SetPaintBoxSize(PaintBox1->width(), PaintBox1->height());
}

void FrmPaddockSelectDialog::showModel() {
    setWindowTitle(paddockMapText(m_model.Caption()));
    lblStatus->setText(paddockMapText(m_model.StatusText()));
    lblHint->setText(paddockMapText(m_model.HintText()));
    lblHint->setVisible(m_model.HintVisible());
    btnOK->setEnabled(m_model.OKEnabled());
    btnClear->setEnabled(m_model.ClearEnabled());
    PaintBox1->update();
}

}  // namespace verdane
