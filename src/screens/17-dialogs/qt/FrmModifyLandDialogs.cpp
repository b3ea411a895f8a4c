/*
 * Registers the makers of two auto-adjust dialogs during static initialisation. One tool fits the
 * common template; the other has a class of its own because its window carries an extra number
 * field. That field and the model's edtResponse hold the same value by copying: field to model
 * before the model acts on it, model to field once it may have changed.
 */
#include "controls/NumPanel.h"
#include "screens/17-dialogs/FModifyNitrogen.h"
#include "screens/17-dialogs/FModifyPGR.h"
#include "screens/17-dialogs/qt/FrmModifyDialog.h"

#include <QApplication>

namespace verdane {

namespace {

// The nitrogen tool's window: the common one with the response field in its bottom panel.
class ModifyNitrogenToolDialog final : public TfrmModifyNitrogen, public TModifyDialog {
public:
    explicit ModifyNitrogenToolDialog(QWidget* parent) : m_widget(*this, parent) {
        SetThreadHost(&m_widget.Host());
        m_response = new TNumPanel(&m_widget.BottomPanel());
        m_response->setObjectName(QStringLiteral("edtResponse"));
        m_response->SetCaption(TModifyResponseField::Caption);
        m_response->SetSuffix(TModifyResponseField::Suffix);
        m_response->SetDecimals(TModifyResponseField::Decimals);
        m_response->SetRangeMax(TModifyResponseField::RangeMax);
        m_response->SetAllowMissing(TModifyResponseField::AllowMissing);
        m_response->SetValue(edtResponse.Value);
        m_response->setGeometry(300, 12, 150, 24);
        // The value is read back after validation, so the field shows what the model settled on.
        m_response->OnValidate = [this](TEditPanel&) {
            edtResponse.Value = m_response->Value();
            edtResponseValidate();
            m_response->SetValue(edtResponse.Value);
            m_widget.SyncButtons();
        };
        m_widget.OnSyncButtons = [this] { m_response->setVisible(edtResponse.Visible); };
    }
    void SetPlan(TPlan* plan) override { Plan = plan; }
    void Execute() override { TfrmModifyNitrogen::Execute(); }
    // Takes the field's number again, so the run uses it even if OnValidate has not run since the
    // last edit.
    void btnGoClick() override {
        edtResponse.Value = m_response->Value();
        TfrmModifyNitrogen::btnGoClick();
    }

protected:
    void ShowModal() override {
        FormShow();
        m_response->SetValue(edtResponse.Value);
        m_widget.exec();
    }
    void Close() override { m_widget.done(QDialog::Accepted); }
    void RepaintPlot() override { m_widget.SyncPlot(); }
    void RepaintList() override { m_widget.SyncList(); }

private:
    FrmModifyWidget m_widget;
    TNumPanel* m_response = nullptr;
};

// The makers run later than this lambda, so the parent is the window active when a dialog is made.
[[maybe_unused]] const bool modifyLandRegistered = [] {
    MainDialogs().ModifyPGR = []() -> std::unique_ptr<TModifyDialog> {
        return std::make_unique<TModifyToolDialog<TfrmModifyPGR>>(QApplication::activeWindow());
    };
    MainDialogs().ModifyNitrogen = []() -> std::unique_ptr<TModifyDialog> {
        return std::make_unique<ModifyNitrogenToolDialog>(QApplication::activeWindow());
    };
    return true;
}();

}  // namespace

}  // namespace verdane
