#pragma once

#include "shell/FrameReport.h"

#include <functional>
#include <optional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
class TTaxYear;

// The editor of one tax year: the Friesian and the Jersey/other dairy values per head by age and
// sex class in two stepped blocks, in the display currency, and a footnote naming the source,
// whose address opens the source's web page through the help event.
class TFrameTaxYear : public TFrameReport {
public:
    static constexpr const char* FootnoteText = " National Market Average Values.   Source: ";
    static constexpr TColor FootnoteTextColor = RGB(96, 96, 96);

    TFrameTaxYear();
    ~TFrameTaxYear() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TTaxYear* Year() const { return FYear; }
    TFarm* Farm() const { return FFarm; }
    bool CanEdit() const { return FCanEdit; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }

    // The year name field of the tool bar (caption "Year").
    const std::string& edtNameCaption() const { return m_nameCaption; }
    const std::string& edtNameText() const { return m_name; }
    bool edtNameReadOnly() const { return Locked(); }
    // What the widget types into the name, kept until validated: a tidy-up stores it.
    void NameTyped(const std::string& text) { m_typedName = text; }
    // Renames the year shown to the typed text.
    void edtNameValidate();

    // Called when the name field changed.
    std::function<void()> OnFieldsShown;

    // The address of the source's page, from the machine-wide settings.
    static std::string SourceAddress();

    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawFootNoteCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // Asks for the source's page through the help event.
    void FootNoteClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    void Refresh() override;
    void TidyUp() override;

private:
    bool valuesEditable() const;

    TTaxYear* FYear = nullptr;
    TFarm* FFarm = nullptr;
    bool FCanEdit = true;
    int FMaxRow = 7;
    int FMaxCol = 3;
    std::string m_nameCaption = "Year";
    std::string m_name;
    std::optional<std::string> m_typedName;
};

}  // namespace verdane
