#pragma once

#include "controls/model/PanelButton.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/FrameReport.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TFramePastureGrowth2;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TReportCellEdit;

// The paddock table of one pastoral block: name, abbreviation and area of each paddock in walk
// order, an empty row that adds a paddock when typed into, a total row, and the add, delete and
// move buttons. The block and its paddocks belong to the farm.
class TFrameWedgePaddocks : public TFrameReport {
public:
    TFrameWedgePaddocks();
    ~TFrameWedgePaddocks() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TPastoralBlock* Block() const { return FBlock; }
    bool IsLocked() const;
    TPanelButton& btnAdd() { return m_btnAdd; }
    TPanelButton& btnDelete() { return m_btnDelete; }
    TPanelButton& btnMoveUp() { return m_btnMoveUp; }
    TPanelButton& btnMoveDown() { return m_btnMoveDown; }
    void btnAddClick();
    void btnDeleteClick();
    void btnMoveUpClick();
    void btnMoveDownClick();
    // A cell was entered: the buttons follow the selected row.
    void FairReportEnterCell();
    void UpdateButtons();
    int SelectedRow() const;
    void SelectRow(int row, int col = 0);

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);
    void AfterEdit(TReportCellEdit& cell);

private:
    int PaddockCount() const;
    // The undo entry and block snapshot of a delete or move of the selected paddock.
    bool logPaddockChange(const char* action, int row);

    TPastoralBlock* FBlock = nullptr;
    TPlan* FPlan = nullptr;
    int FLastRow = 0;
    int FLastCol = 2;
    TPanelButton m_btnAdd;
    TPanelButton m_btnDelete;
    TPanelButton m_btnMoveUp;
    TPanelButton m_btnMoveDown;
};

// The detail of one pastoral block: its name and area fields above the paddock table (a third
// of the width) and the block's potential growth editor. Owns both hosted views.
class TFrameWedgeBlock : public TFrameReport {
public:
    TFrameWedgeBlock();
    ~TFrameWedgeBlock() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override;
    void FrameResize() override;

    // The fields' texts as the user left them; validating writes them into the block.
    std::string edtNameText;
    float edtAreaValue = 0.0f;
    void edtNameValidate();
    void edtAreaValidate();
    bool IsLocked() const;

    TPastoralBlock* Block() const { return FBlock; }
    TFrameWedgePaddocks& FramePaddocks() const { return *FFramePaddocks; }
    TFramePastureGrowth2& FrameGrowth() const { return *FFrameGrowth; }
    // The client width the frame was last laid out for, and pnlLeft's share of it.
    int ClientWidth = 0;
    int LeftWidth() const { return ClientWidth / 3; }
    // The widget: show the fields again after a refresh.
    std::function<void()> onFieldsChanged;

private:
    TPastoralBlock* FBlock = nullptr;
    TPlan* FPlan = nullptr;
    std::unique_ptr<TFrameWedgePaddocks> FFramePaddocks;
    std::unique_ptr<TFramePastureGrowth2> FFrameGrowth;
};

// The "land" screen: the plan's pastoral blocks on the left with the block tool bar, the
// selected block's detail on the right.
class TFrameWedgeBlocks : public TFrameWedgeBase {
public:
    TFrameWedgeBlocks();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
