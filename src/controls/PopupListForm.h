#pragma once

#include "controls/cePopupPanel.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QListWidget;

namespace verdane {

class DropDownListBox;

// The size of a drop-down list: 16 pixels an entry and 3 a "-" divider over the first 13
// entries, at least 100 wide or the widest of those entries followed by two blanks, plus a scroll
// bar's width above 12 entries, plus a one-pixel frame; never narrower than the field box.
TPoint DropDownListSize(const std::vector<std::string>& entries,
                        const std::function<int(std::string_view)>& textWidth, int fieldWidth,
                        int scrollBarWidth);

// The drop-down list of the list and text fields: a popup with a black one-pixel frame around
// an owner-drawn list of 16-pixel entries, in which "-" is a 3-pixel divider that cannot be
// chosen. The mouse selects the entry under it and a press chooses it; Enter chooses, Escape
// closes without choosing. Choosing closes the list and fires OnSelect.
class TPopupListForm : public TcePopupPanel {
public:
    TPopupListForm();
    ~TPopupListForm() override;

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    // The last chosen entry.
    const std::string& Text() const { return FText; }
    // The entry at ItemIndex, empty outside the list.
    std::string SelText() const;
    QListWidget& ListBox() const;
    const verdane::Font& Font() const { return m_font; }

    // Shows the list at (Left, Top) with at least its current width, sized and fitted on screen.
    void Show() override;
    // A key the field passes on while the list is open: Enter, Escape, Up and Down act, any other
    // code is typed into the list.
    void KeyPress(std::uint16_t key);
    // Chooses the selected entry.
    void Choose();

    std::function<void(TPopupListForm& sender)> OnSelect;

private:
    QWidget* FPanelBack;
    DropDownListBox* FListBox;
    std::string FText;
    int FItemIndex = -1;
    verdane::Font m_font;
};

}  // namespace verdane
