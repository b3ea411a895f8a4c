#pragma once

#include "controls/model/PopupMenuModel.h"
#include "screens/18-herd/events/FramePurchase.h"

#include <string>

namespace verdane {

class TTransferIn;
class TTransferOut;

// The detail of a transfer in: where the animals come from, the internal prices of a transfer
// that crosses an enterprise or farm, and the arrival's fields, editable where the other end
// does not decide them. Edits of live weight, condition score, prices and comment go to the
// matching transfer out too when it resolves. A transfer from off the farm offers quick options
// for the animals' reproductive state (mnuRepro).
class TFrameTransferIn : public TFrameAcquire {
public:
    TFrameTransferIn();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TTransferIn* TransferIn() const { return FTransferIn; }
    bool CanEditPrices() const { return FCanEdit; }
    // pnlSource: the other end's name.
    const std::string& pnlSource() const { return m_source; }
    const TArrivalCheckBox& edtBuyDry() const { return m_buyDry; }
    const TArrivalPrices& Prices() const { return m_prices; }
    // lblInternalPrice1, lblInternalPrice2 and Label3 show with the prices.
    bool InternalLabelsVisible() const { return m_prices.LabelsVisible; }
    // The transfer out at the other end, when it resolves.
    TTransferOut* MatchingTransferOut() const;

    // The quick options: the header "Quick Options:", Empty/Dry, About to Calve..., Just
    // Calved..., a separator and Open Mating History...
    PopupMenuModel& mnuRepro() { return m_mnuRepro; }
    // Its header item is disabled: it names the options and does nothing.

    void edtWeightValidate(float value) override;
    void edtBCSValidate(float value) override;
    void edtCommentExit() override;
    void edtBuyDryClick(bool checked);
    void edtActualPricePerKgValidate(float value, bool missing);
    void edtActualPricePerHeadValidate(float value, bool missing);
    void edtActualPriceTotalValidate(float value, bool missing);
    // Does nothing: a press on the panel decides (pnlPregMouseDown).
    void pnlPregClick() override {}
    // A press on pnlPreg or its labels: true when the window half is to pop mnuRepro up at the
    // mouse; otherwise the mating history has been shown, locked.
    bool pnlPregMouseDown();
    void itmEmptyDryClick();
    void itmAboutToCalveClick();
    void itmJustCalvedClick();
    void itmMatingHistoryClick();

    void Refresh() override;
    void TidyUp() override;

protected:
    void validateField(TArrivalFieldId field, float value, bool missing) override;
    bool tidiesField(TArrivalFieldId field) const override;

private:
    bool isOffFarm() const;
    // direction 1: the animals calve Days after the transfer; -1: they calved Days before.
    void quickCalving(int direction);

    TTransferIn* FTransferIn = nullptr;
    bool FCanEdit = true;
    std::string m_source;
    TArrivalCheckBox m_buyDry;
    TArrivalPrices m_prices;
    PopupMenuModel m_mnuRepro;
};

}  // namespace verdane
