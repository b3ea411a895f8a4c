#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCoverLog;
class TCoverPoint;
class TPlan;
class TReportCell;
class TReportCellEdit;

// The detail of one cover measurement: its date, source and farm or block average cover, and at
// farm level a table of each grazing block's cover that day. Edits write an undo entry and a
// snapshot; a date change moves the day's points in the log and below.
class TFrameCoverEvent : public TFrameDisplay {
public:
    TFrameCoverEvent();
    ~TFrameCoverEvent() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TCoverPoint* Point() const;
    TPlan* Plan() const;
    bool FarmLevel() const { return m_isFarmLevel; }
    bool IsLocked() const;
    bool Sizeable() const override { return false; }

    void Refresh() override;

    // ---- What the widget shows ----
    const std::string& CoverCaption() const { return m_coverCaption; }
    // The supplied mass, or 0 (empty) with the displayed cover as prompt.
    float CoverValue() const { return m_coverValue; }
    const std::string& CoverPrompt() const { return m_coverPrompt; }
    bool SourceVisible() const { return m_isSourceVisible; }
    const std::string& SourceText() const { return m_sourceText; }
    const std::string& EventSourceText() const { return m_eventSourceText; }
    TColor HeaderColor() const { return m_headerColor; }
    TColor HeaderShadow() const { return m_headerShadow; }
    TColor HeaderHighlight() const { return m_headerHighlight; }
    bool LogoVisible() const { return m_isLogoVisible; }
    std::int32_t Date() const { return m_date; }
    std::int32_t DateMin() const { return m_dateMin; }
    std::int32_t DateMax() const { return m_dateMax; }
    TColor DateTextColor() const { return m_dateTextColor; }
    bool TableVisible() const { return m_isTableVisible; }
    // The palette's properties face.
    TColor BackColor() const { return m_backColor; }
    RAdudIvaruv& FairReport1() const { return *m_table; }
    // The centred block's height: min(E + 123, client - 10) + 40, E the table's bands + 10 at
    // farm level, -10 otherwise.
    static int BlockHeight(bool farmLevel, int tableHeight, int clientHeight);

    // ---- Edits ----
    void edtCoverValidate(float value);
    void edtDateValidate(std::int32_t day);
    // "Add by Paddock...": the paddock cover dialog on this point.
    void btnCalculateClick();
    void GetColHeader(TReportCell& cell);
    void GetData(TReportCell& cell);
    void DataAfterEdit(TReportCellEdit& cell);

    // The list's SetSelection, called with the moved point after a date change.
    std::function<void(TCoverPoint*)> OnSetSelection;
    // The layout is to be done again (table shown or hidden, rows changed).
    std::function<void()> OnRelayout;
    // Each refresh has ended: the widget shows the state again.
    std::function<void()> OnRefreshed;

private:
    TCoverLog* blockLog(int row) const;

    std::unique_ptr<RAdudIvaruv> m_table;
    bool m_isFarmLevel = false;
    std::string m_coverCaption = "Farm Average Cover";
    float m_coverValue = 0.0f;
    std::string m_coverPrompt;
    bool m_isSourceVisible = false;
    std::string m_sourceText;
    std::string m_eventSourceText;
    TColor m_headerColor = clBtnFace;
    TColor m_headerShadow = clBtnFace;
    TColor m_headerHighlight = clBtnFace;
    bool m_isLogoVisible = false;
    std::int32_t m_date = 0;
    std::int32_t m_dateMin = 0;
    std::int32_t m_dateMax = 0;
    TColor m_dateTextColor = clBlack;
    bool m_isTableVisible = false;
    TColor m_backColor = clBtnFace;
};

}  // namespace verdane
