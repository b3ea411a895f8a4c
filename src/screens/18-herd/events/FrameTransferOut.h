#pragma once

#include "screens/18-herd/events/FrameDispose.h"

#include <string>
#include <vector>

namespace verdane {

class TTransferOut;

// The detail of a transfer out: the disposal's rule ("Move") with the destination chosen by name
// among the like mobs of this enterprise, of the plan's other enterprises of the species and of
// the other open farms whose run holds the date; the transferred live weight; the model and
// actual internal prices of a transfer that crosses an enterprise or farm; and the dry-off on
// transfer. A change of destination moves the matching transfer in from the old destination mob
// to the new one. Owns the list of destination names, rebuilt at each refresh.
class TFrameTransferOut : public TFrameDispose {
public:
    TFrameTransferOut();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TTransferOut* TransferOut() const { return FTransfer; }
    bool CanEditPrices() const { return FCanEdit; }
    // The like mobs found by the last refresh, as their names are written.
    const std::vector<std::string>& DestNames() const { return m_destNames; }

    // lblTransferTo, "Transfer to:", beside the destination while the keep rule is off.
    bool lblTransferToVisible() const { return m_isTransferToVisible; }
    static constexpr int TransferToLeft = 3;
    // "Off-Farm" and the destination names; disabled while locked.
    const TDetailList& edtDest() const { return m_dest; }
    const TDetailField& edtTransferWt() const { return m_transferWt; }
    const TDetailField& edtActualWt() const { return m_actualWt; }
    // The internal prices, with lblInternalPrice and lblBar shown with them (LabelsVisible).
    const TDetailPrices& Prices() const { return m_prices; }
    const TDetailCheckBox& edtDryOff() const { return m_dryOff; }

    // A destination other than the current one: the old destination mob loses its matching
    // transfer in, the link takes the new name and the new destination gains one.
    void edtDestChange(const std::string& chosen);
    void edtDryOffClick(bool checked);
    void edtActualWtValidate(float value);
    void edtActualIntPricePerKgValidate(float value, bool missing);
    void edtActualIntPricePerHeadValidate(float value, bool missing);
    void edtActualIntPriceTotalValidate(float value, bool missing);

    // The disposal's tidy-up commits a typed sell amount or actual internal price too.
    void Refresh() override;

protected:
    void validateField(TDisposeFieldId field, float value, bool missing) override;
    bool tidiesField(TDisposeFieldId field) const override;
    std::function<void()> storedValueRestorer(TDisposeFieldId field) override;

private:
    void FindTransferMobs();
    void ShowTransferValues();

    TTransferOut* FTransfer = nullptr;
    bool FCanEdit = true;
    std::vector<std::string> m_destNames;
    bool m_isTransferToVisible = false;
    TDetailList m_dest;
    TDetailField m_transferWt;
    TDetailField m_actualWt;
    TDetailPrices m_prices;
    TDetailCheckBox m_dryOff;
};

}  // namespace verdane
