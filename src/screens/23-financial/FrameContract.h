#pragma once

#include "shell/FrameReport.h"

#include <optional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TContract;
class TFarm;
class TReportCell;
class TReportCellEdit;

// What the contract editor needs of the widget that shows it.
class FrameContractHost {
public:
    virtual ~FrameContractHost() = default;
    // The name field's text or read-only state changed.
    virtual void nameShown() = 0;
};

// The editor of one grazing or dry-matter contract (the selected object, not owned): its name in
// the tool bar and its fees in a grid laid out by kind — 21 age bands in two columns, twelve
// months in two columns, or the one weight-gain price. A fee typed in is carried forward over the
// following bands or months that held its old value. Fees are editable only while the farm's
// currency settings allow editing money and the view is not locked; the name only while unlocked.
class TFrameContract : public TFrameReport {
public:
    TFrameContract();
    ~TFrameContract() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TContract* Contract() const { return FContract; }
    TFarm* Farm() const { return FFarm; }
    bool CanEdit() const { return FCanEdit; }

    // "Name".
    const std::string& edtNameCaption() const { return m_nameCaption; }
    const std::string& edtNameText() const { return m_name; }
    bool edtNameReadOnly() const { return m_isNameReadOnly; }
    // What the widget types into the name, kept until validated: a tidy-up stores it.
    void NameTyped(const std::string& text);
    // Stores the text as the contract's name.
    void edtNameValidate(const std::string& text);

    // The name field and the grid's layout for the contract's kind.
    void SetupGrid();

    // The cell handlers of the three layouts.
    void GetAgeHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetAgeDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void AgeAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void GetMonthHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMonthDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void MonthAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void GetWeightGainHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetWeightGainDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void WeightGainAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);

    void setContractHost(FrameContractHost* host) { m_contractHost = host; }

    void Refresh() override;
    // Ends the grid's editing and stores a name typed and not yet validated.
    void TidyUp() override;

private:
    void layout(int headerCols, int dataCols, int dataRows);
    std::string DollarSign() const;
    std::string centSign() const;
    // A fee cell: a data cell of the edit format, white and editable while fees may be edited.
    void initFeeCell(TReportCell& Cell, int decimals) const;
    bool feesEditable() const { return FContract && FCanEdit && !Locked(); }

    TContract* FContract = nullptr;
    TFarm* FFarm = nullptr;
    bool FCanEdit = false;
    std::string m_nameCaption = "Name";
    std::string m_name;
    bool m_isNameReadOnly = false;
    std::optional<std::string> m_typedName;
    FrameContractHost* m_contractHost = nullptr;
};

}  // namespace verdane
