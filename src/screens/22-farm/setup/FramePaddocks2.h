#pragma once

#include "screens/22-farm/setup/PropertyCards.h"
#include "shell/FrameProperties.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCustomPanel;
class TFarm;
class TPaddock;
class TPaddockList;
class TPastoralBlock;

// The property screen of one paddock, embedded in the paddocks screen: name, area,
// abbreviation and walk order, read-only while the view is locked.
class TFramePaddock : public TFrameProperties {
public:
    TFramePaddock();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPaddock* Paddock() const { return FPaddock; }
    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    TColor PanelColor() const;

    void Refresh() override;

    TPropertyCard pnlPaddock{""};
    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    TPropertyField edtArea{TPropertyFieldKind::Number, "Area"};
    TPropertyField edtAbbrev{TPropertyFieldKind::Text, "Abbreviation"};
    TPropertyField edtWalkOrder{TPropertyFieldKind::Number, "Walk Order"};

private:
    TPaddock* FPaddock = nullptr;
    TPropertyCards m_cards;
};

// The paddocks of a pastoral block, or the paddocks of a plan that are in no block (the farm's
// working plan for a farm), in a list beside the selected paddock's embedded property screen,
// with New, Duplicate and Delete and the total area. For a block the total is compared with the
// block's area. The list and the paddocks are the farm's; the embedded screen is this screen's.
class TFramePaddocks2 : public TFrameDisplay {
public:
    TFramePaddocks2();
    ~TFramePaddocks2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPaddockList* Paddocks() const { return FPaddocks; }
    TFarm* Farm() const { return FFarm; }
    // The block shown; null for a plan's or farm's unassigned paddocks.
    TPastoralBlock* Block() const { return m_block; }
    TPaddock* SelPaddock() const { return FSelPaddock; }
    // Null while no paddock is selected.
    TFramePaddock* Frame() const { return FFrame.get(); }
    bool Loading() const { return FLoading; }
    TCustomPanel& PanelBack() const { return *FPanelBack; }

    // The list view's captions in order and the selected index (-1 for none).
    const std::vector<std::string>& ItemCaptions() const { return m_captions; }
    int ItemIndex() const;
    // The list view's width (150 designed, at least 20), kept under "Paddocks".
    int ListWidth() const { return m_listWidth; }
    // "Total Area: " and the total.
    const std::string& lblTotalArea() const { return m_totalArea; }
    bool CanAdd() const;
    bool CanChange() const;

    int DefaultHeight() const override;
    int DefaultWidth() const override;
    bool Sizeable() const override { return false; }
    void Refresh() override;
    void RefreshScale() override;
    void TidyUp() override;

    // A click on the list view's item at the index.
    void SelectItem(int index);
    void NewPaddockClick();
    void DuplicateClick();
    void DeleteClick();
    // The splitter left the list view this wide.
    void Splitter1Moved(int width);

    // The total as the label shows it: rounded to 0.1 ha, "0.0 ha" with the first ".0" gone.
    static std::string AreaText(float area);

    // The list, the label or the selection changed; the embedded screen was made or is to go.
    std::function<void()> OnChanged;
    std::function<void()> OnFrameCreated;
    std::function<void()> OnFrameFreeing;

private:
    void fillList();
    void showSelected();
    void freeFrame();
    void warnAreas();
    void changed();

    TPaddockList* FPaddocks = nullptr;
    TFarm* FFarm = nullptr;
    TPastoralBlock* m_block = nullptr;
    TPaddock* FSelPaddock = nullptr;
    std::unique_ptr<TFramePaddock> FFrame;
    std::unique_ptr<TCustomPanel> FPanelBack;
    bool FLoading = false;
    int FTabIndex = 0;
    int m_listWidth = 150;
    std::vector<std::string> m_captions;
    std::string m_totalArea;
};

}  // namespace verdane
