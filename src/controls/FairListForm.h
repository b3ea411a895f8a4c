#pragma once

#include "controls/cePopupPanel.h"
#include "grid/GridHost.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace verdane {

class DropDownListBox;
class RAdudIvaruv;

// The report grid's list drop-down: a black one-pixel outline around an owner-drawn list of
// 16-pixel entries on white, in which "-" is a 3-pixel divider that cannot be chosen. The mouse
// selects the entry under it; a press or Enter chooses the selected entry (Text, ItemIndex),
// hides the list and fires OnSelect; Escape, and Enter with nothing selected, hide it and choose
// nothing. The grid that creates it owns it; FReport is that grid (not owned).
class TFairListForm : public TcePopupPanel, public ReportListDropDown {
public:
    explicit TFairListForm(RAdudIvaruv* AReport = nullptr);
    ~TFairListForm() override;

    RAdudIvaruv* Report() const { return FReport; }
    QListWidget& ListBox() const;
    std::vector<std::string> Items() const;
    const verdane::Font& Font() const { return m_font; }

    // Sized for its first 13 entries, never narrower than it was, and moved left or up at the
    // screen's edges.
    void Show() override;
    void Hide() override;
    bool Visible() const override { return isVisible(); }
    // Left and top in screen coordinates and the width of the cell.
    void SetBounds(int ALeft, int ATop, int AWidth) override;
    void SetItems(const std::vector<std::string>& AItems) override;
    int ItemIndex() const override;
    void SetItemIndex(int AValue) override;
    // The last entry chosen.
    std::string Text() const override { return FText; }
    void SendKey(std::uint16_t AKey) override;
    void SendChar(const std::string& AText) override;
    // Chooses the selected entry, when there is one and it is not a divider.
    void Choose();

    std::function<void(TFairListForm& sender)> OnSelect;

private:
    DropDownListBox* FListBox;
    RAdudIvaruv* FReport;
    std::string FText;
    verdane::Font m_font;
};

}  // namespace verdane
