/*
 * Hosts the mob-name model's grid in a resizable window without margins, and registers the maker
 * that creates it. The model is a member here, so it lives and dies with the window.
 */
#include "screens/17-dialogs/qt/FrmRenameMobWidget.h"

#include "controls/ReportGridWidget.h"

#include <QVBoxLayout>

namespace verdane {

namespace {

constexpr int RenameMobWidth = 280;
constexpr int RenameMobHeight = 420;

[[maybe_unused]] const bool renameMobDialogRegistered = [] {
    TreeDialogMakers().RenameMob = []() -> std::unique_ptr<TRenameMobDialog> {
        return std::make_unique<FrmRenameMobWidget>();
    };
    return true;
}();

}  // namespace

FrmRenameMobWidget::FrmRenameMobWidget(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(TfrmRenameMob::Caption.data(),
                                     static_cast<qsizetype>(TfrmRenameMob::Caption.size())));
    resize(RenameMobWidth, RenameMobHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FairReport1 = new ReportGridWidget(m_model.FairReport1(), this);
    layout->addWidget(FairReport1);
}

// Left to the QDialog base, the grid widget would be deleted only after m_model was already
// destroyed.
FrmRenameMobWidget::~FrmRenameMobWidget() {
    // The grid widget hands the plain half's grid its editor and drop-downs back while the plain
    // half lives.
    delete FairReport1;
}

// The result of exec() is dropped, so the callback does not tell the model how the window was
// closed.
void FrmRenameMobWidget::ShowModal() {
    m_model.ShowModal([this] { exec(); });
}

}  // namespace verdane
