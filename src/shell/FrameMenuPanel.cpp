/*
 * Builds the page menu for the current selection and keeps it up to date. Load gathers the facts
 * of the selection, picks the kind of menu from its type code, adds the entries through
 * AddPageItem and then lets restorePage choose the page to show. Folding a group or changing the
 * colours builds the whole menu anew, so the fold states are kept in the panel and not in the
 * items. UpdateMenuCounts instead rewrites captions in place, and selections and control-clicks
 * are passed on to the owner's handlers.
 */
#include "shell/FrameMenuPanel.h"

#include "Common/ProgramSwitches.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Notes.h"
#include "farm/OpenFarms.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/Selection.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "shell/LastView.h"
#include "shell/MenuPanelImages.h"
#include "shell/PageName.h"

namespace verdane {

namespace {

// Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red and not blue.
constexpr TColor menuBadgeRed = 0x0000FF;
constexpr TColor menuDiagFuchsia = 0xFF00FF;

TColor menuGroupFace(PageColourGroup group) {
    const TVerdanePalette& palette = VerdanePalette();
    switch (group) {
        case PageColourGroup::Inputs:
            return palette.MenuPanelInputs.Face();
        case PageColourGroup::Reports:
            return palette.MenuPanel.Face();
        case PageColourGroup::Compare:
            return palette.MenuPanelCompare.Face();
    }
    // Reached only by a value outside the enumeration; it gets the reports' face.
    return palette.MenuPanel.Face();
}

TMenuItemStyle menuItemStyle(PageItemKind kind) {
    switch (kind) {
        case PageItemKind::Header:
            return TMenuItemStyle::isHeader;
        case PageItemKind::Group:
        case PageItemKind::Divider:
            return TMenuItemStyle::isDivider;
        // Badge and Diag are ordinary items in style; AddPageItem gives them their cells or text
        // colour.
        case PageItemKind::Page:
        case PageItemKind::Badge:
        case PageItemKind::Diag:
            break;
    }
    return TMenuItemStyle::isNormal;
}

// The text colour as the item's own, not the panel font's.
void setMenuTextColour(TMenuPanelItem& item, TColor colour) {
    item.SetColorText(colour);
    item.ParentColorText = false;
}

}  // namespace

TFrameMenuPanel::TFrameMenuPanel() : m_color(VerdanePalette().MenuPanel.Face()) {
    m_menuPanel.SetColor(m_color);
    m_menuPanel.SetImages(&ImageListMenuPanel());
    // The owner's handler is looked up at the time of the click, so it may be set or replaced
    // after construction, and without one the click does nothing.
    m_menuPanel.OnSelect = [this](TMenuPanelItem& item) {
        if (OnSelect) OnSelect(item);
    };
    m_menuPanel.OnCtrlClick = [this](TMenuPanelItem& item) {
        if (OnCtrlClick) OnCtrlClick(item);
    };
    m_menuPanel.OnExpand = [this](TMenuPanelItem& item) { MenuPanel1Expand(item); };
    m_menuPanel.SetCanSelectInvisible(true);
}

std::string TFrameMenuPanel::SanitiseName(const std::string& s) {
    return SanitisePageName(s);
}

// Returns null for an entry that is not to be shown, which the caller must check. The item belongs
// to the menu panel, so the pointer is good only until the next Load clears it.
TMenuPanelItem* TFrameMenuPanel::AddPageItem(const std::string& ACaption, PageColourGroup AColour,
                                             PageItemKind AKind, int AImageIndex, bool AVisible,
                                             bool AEnabled, int ACount) {
    if (!IsPageItemAdded(AKind, AVisible, DiagnosticReports())) return nullptr;
    const std::string caption = PageItemCaption(ACaption, ACount);
    TMenuPanelItem& item = m_menuPanel.Add(caption);
    item.SetStyle(menuItemStyle(AKind));
    item.SetColor(menuGroupFace(AColour));
    setMenuTextColour(item, clBlack);
    item.SetImageIndex(AImageIndex);
    item.SetEnabled(AEnabled);
    switch (AKind) {
        // A badge item is shown as two cells, caption and "NEW", sharing the width 4 to 1. Neither
        // cell can be selected, so the selection stays with the item itself, which keeps the
        // caption that restorePage compares.
        case PageItemKind::Badge: {
            TMenuPanelItem& copy = item.Add();
            copy.SetCaption(caption);
            copy.SetImageIndex(AImageIndex);
            copy.SetSelectable(false);
            copy.RelSize = 4.0f;
            TMenuPanelItem& badge = item.Add();
            badge.SetCaption("NEW");
            badge.SetSelectable(false);
            setMenuTextColour(badge, menuBadgeRed);
            badge.RelSize = 1.0f;
            badge.SetBold(true);
            badge.SetSize(7);
            break;
        }
        case PageItemKind::Header:
            // Replaces the group face and black text set above, so it has to come after them.
            item.SetColor(VerdanePalette().MenuPanelCaption.Face());
            setMenuTextColour(item, clWhite);
            break;
        case PageItemKind::Diag:
            setMenuTextColour(item, menuDiagFuchsia);
            break;
        case PageItemKind::Page:
        case PageItemKind::Group:
        case PageItemKind::Divider:
            break;
    }
    return &item;
}

void TFrameMenuPanel::Load() {
    // Without a selection the default facts are used, and the two fold states play no part.
    const PageMenuFacts facts = Sel != nullptr
                                    ? GatherPageMenuFacts(*Sel, m_inputExpanded, m_reportsExpanded)
                                    : PageMenuFacts{};
    m_menuPanel.Clear();
    m_menuPanel.SetColor(VerdanePalette().MenuPanel.Face());
    TFarmData* root = FarmData();
    // With no farm data the menu stays empty, already in the current palette's colour.
    if (root == nullptr || root->None()) return;
    // '?' stands in for the type code when nothing is selected; PageMenuKindFor decides whether
    // that gets a menu. Without a kind the menu stays empty and no page is restored.
    const char code = Sel != nullptr ? Sel->Code() : '?';
    const std::optional<PageMenuKind> kind = PageMenuKindFor(code, Tools, Lite);
    if (!kind) return;
    for (const PageMenuEntry& entry : PageMenuEntries(*kind, facts)) {
        TMenuPanelItem* item = AddPageItem(entry.Caption, entry.Colour, entry.Kind, entry.Icon,
                                           entry.Visible, entry.Enabled, entry.Count);
        if (item == nullptr) continue;
        if (entry.Expands != PageMenuSection::None) {
            item->SetExpandable(true);
            item->SetExpanded(entry.Expanded);
            // The whole header folds its group, not only its arrow.
            item->ExpandOnClick = true;
        }
        item->Arrow = entry.Arrow;
    }
    // Only now are all items present, so the remembered page can be looked for among them.
    restorePage(code);
}

// The remembered page of the code, else the first selectable item. Only the first item of the
// remembered name is selected: two items of one name ("Model Days") name one page, which is shown
// once.
void TFrameMenuPanel::restorePage(char code) {
    // Selecting an item can run a handler that calls Load again. The count of freed items,
    // compared after the loop, shows whether that happened.
    const std::uint64_t freed = m_menuPanel.freedItems();
    if (LastView != nullptr) {
        // The step through unsigned char stops sign extension: where char is signed, 0x80 would
        // otherwise become 0xFF80 and not 0x0080, and name another entry.
        const std::string& remembered =
            LastView->GetByCode(static_cast<char16_t>(static_cast<unsigned char>(code))).Value();
        for (int i = 0; i < m_menuPanel.Count(); ++i) {
            TMenuPanelItem& item = m_menuPanel.GetItem(i);
            // The caption is compared in its sanitised form, so a remembered name matches only if
            // it was stored that way.
            if (SanitiseName(item.Caption()) != remembered || !item.CanSelect()) continue;
            // The handler may have freed this item, so the loop ends at once and does not touch it
            // again.
            item.SetSelected(true);
            break;
        }
    }
    // A handler that rebuilt the menu has chosen for itself.
    if (m_menuPanel.freedItems() != freed) return;
    if (!m_menuPanel.AnySelected())
        if (TMenuPanelItem* first = m_menuPanel.FirstSelectable()) first->SetSelected(true);
}

void TFrameMenuPanel::RefreshColor() {
    m_color = VerdanePalette().MenuPanel.Face();
    m_menuPanel.SetColor(m_color);
    // Items take their colours as they are added, so new colours reach them only through a
    // rebuild.
    Load();
}

// The groups are known by their exact captions; renaming one in the menu entries without changing
// it here would stop it from folding.
void TFrameMenuPanel::MenuPanel1Expand(TMenuPanelItem& Sender) {
    if (Sender.Caption() == "Data Input") m_inputExpanded = !m_inputExpanded;
    if (Sender.Caption() == "Reports") m_reportsExpanded = !m_reportsExpanded;
    // Clears the menu and Sender with it, so Sender must not be used after this call.
    Load();
}

void TFrameMenuPanel::UpdateMenuCounts() {
    if (Sel == nullptr || !Sel->Exists()) return;
    const char code = Sel->Code();
    // At most one of farm and block is set, by the type code. For other codes, or a block that is
    // not pastoral, both are null and no caption changes.
    TFarm* farm = code == TypeCode::Farm ? Sel->Farm() : nullptr;
    auto* block = code == TypeCode::Block ? dynamic_cast<TPastoralBlock*>(Sel->Block()) : nullptr;
    for (int i = 0; i < m_menuPanel.Count(); ++i) {
        TMenuPanelItem& item = m_menuPanel.GetItem(i);
        const std::string& caption = item.Caption();
        // Only the start is compared, as the caption may already carry an earlier count. A new
        // page of this menu whose caption begins with one of these words would be renamed too.
        if (farm != nullptr && caption.starts_with("Notes")) {
            item.SetCaption(PageItemCaption("Notes", farm->Notes().Count()));
        } else if (block != nullptr && caption.starts_with("Crops")) {
            // Crops and nitrogen count their visible entries, while paddocks below count the whole
            // list.
            item.SetCaption(PageItemCaption("Crops", block->Crops().Visible().Count()));
        } else if (block != nullptr && caption.starts_with("Nitrogen")) {
            item.SetCaption(PageItemCaption("Nitrogen", block->Nitrogen().Visible().Count()));
        } else if (block != nullptr && caption.starts_with("Paddocks")) {
            item.SetCaption(PageItemCaption("Paddocks", block->Paddocks().Count()));
        }
    }
}

}  // namespace verdane
