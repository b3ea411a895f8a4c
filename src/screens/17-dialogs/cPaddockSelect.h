#pragma once

#include "controls/model/MenuPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class TfrmPaddockSelect;
class TPaddockPointerList;
class TPastoralBlock;
class TStoreObject;

// The paddocks field of a properties screen, plain half: the paddocks an object covers, listed by
// name between a top line "Paddocks (click to edit)" and a bottom line with their count and area.
// A click opens the paddock map of the block, which the field makes on first use and keeps until
// the block changes; OK writes the map's selection into the object's paddock list as one undoable
// edit. The block, the object and its list are not owned.
class TPaddockSelect {
public:
    static constexpr std::string_view TopCaption = "Paddocks (click to edit)";
    static constexpr int PanelHeight = 20;

    TPaddockSelect();
    ~TPaddockSelect();
    TPaddockSelect(const TPaddockSelect&) = delete;
    TPaddockSelect& operator=(const TPaddockSelect&) = delete;

    TPastoralBlock* Block() const { return FBlock; }
    // Another block drops the map made for the one before.
    void SetBlock(TPastoralBlock* block);
    TStoreObject* SelObject() const { return FSelObject; }
    void SetSelObject(TStoreObject* object) { FSelObject = object; }
    TPaddockPointerList* SelPaddocks() const { return FSelPaddocks; }
    void SetSelPaddocks(TPaddockPointerList* paddocks) { FSelPaddocks = paddocks; }
    bool AllowNone() const { return FAllowNone; }
    void SetAllowNone(bool allow) { FAllowNone = allow; }

    // The names of the listed paddocks, in the menu panel's colour RGB(197, 215, 185).
    TMenuPanel& List() { return m_list; }
    // "N Paddocks, x.x ha".
    const std::string& BottomCaption() const { return m_bottomCaption; }
    // The map dialog, once made.
    TfrmPaddockSelect* Dialog() const { return m_dialog.get(); }

    // A click on the field, any of its panels or the list: opens the map, and on OK takes its
    // selection.
    void Click();
    // Lists the paddocks and their count and area again.
    void Refresh();

    // The field is to be repainted.
    std::function<void()> OnChange;

private:
    void takeSelection();

    TPastoralBlock* FBlock = nullptr;
    TStoreObject* FSelObject = nullptr;
    TPaddockPointerList* FSelPaddocks = nullptr;
    bool FAllowNone = false;
    TMenuPanel m_list;
    std::string m_bottomCaption = "0 Paddocks, 0.0 ha";
    std::unique_ptr<TfrmPaddockSelect> m_dialog;
};

}  // namespace verdane
