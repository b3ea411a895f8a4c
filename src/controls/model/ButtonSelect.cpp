#include "controls/model/ButtonSelect.h"

#include "Common/VerdanePersist.h"
#include "controls/model/PanelButton.h"
#include "platform/rtl/Scope.h"

namespace verdane {

std::string CodeText(char16_t code) {
    std::string text;
    const unsigned value = code;
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
    return text;
}

void TSelectItem::SetSelected(bool value) {
    if (value == FSelected) return;
    FSelected = value;
    if (FSelected && !FParent->FMultiSelect) {
        for (const auto& other : FParent->FList)
            if (other.get() != this) other->SetSelected(false);
    }
    FParent->SelChanged();
}

void TSelectItem::SetVisible(bool value) {
    if (value == FVisible) return;
    {
        const ScopedAssign noRefresh(FParent->FNoRefresh, true);
        FVisible = value;
        if (!FVisible) SetSelected(false);
    }
    FParent->BuildMenu();
}

TButtonSelect::TButtonSelect(const std::string& APageName) : FPageName(APageName) {}

TButtonSelect::~TButtonSelect() {
    releaseButton();
    Clear();
}

void TButtonSelect::releaseButton() {
    if (FButton == nullptr) return;
    FButton->setSelector(nullptr);
    if (FButton->PopupMenu() == &FMenu) FButton->SetPopupMenu(nullptr);
    FButton = nullptr;
}

void TButtonSelect::buttonDestroyed(TPanelButton& button) {
    if (FButton == &button) FButton = nullptr;
}

TSelectItem& TButtonSelect::Add(const std::string& AMenuCaption, const std::string& AButtonCaption,
                                char16_t ACode) {
    auto item = std::make_unique<TSelectItem>(*this);
    item->MenuCaption = AMenuCaption;
    item->ButtonCaption = AButtonCaption;
    item->Code = ACode;
    FList.push_back(std::move(item));
    FMenuBuilt = false;
    return *FList.back();
}

void TButtonSelect::Clear() {
    while (!FList.empty()) FList.pop_back();
    FMenu.Clear();
}

void TButtonSelect::BuildMenu() {
    FMenu.Clear();
    for (int index = 0; index < Count(); ++index) {
        const TSelectItem& item = GetItem(index);
        PopupMenuEntry& entry = FMenu.Add(item.MenuCaption);
        entry.Checked = item.Selected();
        entry.Visible = item.Visible();
        entry.Tag = index;
        entry.OnClick = [this](const PopupMenuEntry& sender) { MenuClick(sender); };
    }
    FMenuBuilt = true;
    FMenuUpdated = true;
}

void TButtonSelect::MenuClick(const PopupMenuEntry& sender) {
    if (sender.Tag < 0 || sender.Tag >= Count()) return;
    TSelectItem& item = GetItem(sender.Tag);
    item.SetSelected(FMultiSelect ? !item.Selected() : true);
    Refresh();
}

bool TButtonSelect::AnySelected() const {
    return SelItem() != nullptr;
}

bool TButtonSelect::AnyVisible() const {
    return FirstVisible() != nullptr;
}

int TButtonSelect::SelCount() const {
    int count = 0;
    for (const auto& item : FList)
        if (item->Selected()) ++count;
    return count;
}

TSelectItem* TButtonSelect::SelItem() const {
    for (const auto& item : FList)
        if (item->Selected()) return item.get();
    return nullptr;
}

TSelectItem* TButtonSelect::FirstVisible() const {
    for (const auto& item : FList)
        if (item->Visible()) return item.get();
    return nullptr;
}

TSelectItem* TButtonSelect::GetByCode(char16_t code) const {
    for (const auto& item : FList)
        if (item->Code == code) return item.get();
    return nullptr;
}

std::string TButtonSelect::Caption() const {
    return SelCount() == 1 ? SelItem()->ButtonCaption : "Show";
}

char16_t TButtonSelect::SelCode() const {
    const TSelectItem* item = SelItem();
    return item != nullptr ? item->Code : char16_t(0);
}

std::string TButtonSelect::AsString() const {
    std::string codes;
    for (const auto& item : FList)
        if (item->Selected()) codes += CodeText(item->Code);
    return codes;
}

void TButtonSelect::SetAsString(const std::string& value) {
    for (const auto& item : FList)
        item->SetSelected(value.find(CodeText(item->Code)) != std::string::npos);
    Refresh();
}

void TButtonSelect::SetButton(TPanelButton* value) {
    if (value != FButton) {
        releaseButton();
        if (value != nullptr && value->selector() != nullptr) value->selector()->releaseButton();
        FButton = value;
    }
    if (FButton != nullptr) {
        FButton->setSelector(this);
        FButton->SetArrow(true);
        FButton->SetArrowDir(TArrowDir::adDown);
        FButton->SetArrowStyle(TArrowStyle::asMini);
        FButton->SetArrowPos(TArrowPos::apRight);
        FButton->SetCaption(Caption());
        FButton->SetPopupMenu(&FMenu);
    }
    Refresh();
}

void TButtonSelect::SetAllowNone(bool value) {
    if (value == FAllowNone) return;
    FAllowNone = value;
    LoadSelection();
}

void TButtonSelect::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    LoadSelection();
}

void TButtonSelect::SetDefault(const std::string& value) {
    if (value == FDefault) return;
    FDefault = value;
    LoadSelection();
}

void TButtonSelect::Refresh() {
    if (!FAllowNone && AnyVisible() && !AnySelected()) FirstVisible()->SetSelected(true);
    if (FButton != nullptr) FButton->SetCaption(Caption());
    if (!FMenuBuilt) {
        BuildMenu();
    } else if (!FMenuUpdated) {
        for (int index = 0; index < Count() && index < FMenu.Count(); ++index)
            FMenu.Item(index).Checked = GetItem(index).Selected();
        FMenuUpdated = true;
    }
}

void TButtonSelect::SelChanged() {
    FMenuUpdated = false;
    Refresh();
    if (!FNoRefresh && OnSelChange) OnSelChange(*this);
}

void TButtonSelect::LoadSelection() {
    const std::string stored = VerdanePersist().GetAsString(settingsKey());
    SetAsString(stored.empty() ? FDefault : stored);
}

void TButtonSelect::SaveSelection() const {
    VerdanePersist().SetAsString(settingsKey(), AsString());
}

}  // namespace verdane
