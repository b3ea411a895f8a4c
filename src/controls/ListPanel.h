#pragma once

#include "controls/EditPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPopupListForm;

// How a layout stores a list field's style; nothing reads it.
enum class TComboBoxStyle : std::uint8_t {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

// The captioned choice field: its text is the chosen entry of its drop-down list, which the
// down button or a click on the field opens under the field box. Choosing an entry changes and
// validates the field. Owns the drop-down.
class TListPanel : public TEditPanel {
public:
    explicit TListPanel(QWidget* parent = nullptr);
    ~TListPanel() override;

    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    int TopIndex() const;
    void SetTopIndex(int index);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool isSorted) { FSorted = isSorted; }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count) { FDropDownCount = count; }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style) { FStyle = style; }
    TPopupListForm& ListForm() const { return *FListForm; }

    std::string GetText() const override;
    // Selects the last entry equal to `text`, none when there is none.
    void SetText(const std::string& text) override;
    void StartEdit() override;
    void DoKeyDown(std::uint16_t& key, TShiftState shift) override;
    void PaintField(Canvas& canvas) override;
    // Opens the drop-down under the field box, or closes it when open.
    void ToggleDropDown();
    void Repaint() { repaint(); }

private:
    void choose();

    std::unique_ptr<TPopupListForm> FListForm;
    bool FSorted = false;
    int FDropDownCount = 8;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
};

}  // namespace verdane
