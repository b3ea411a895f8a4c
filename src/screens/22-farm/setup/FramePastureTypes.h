#pragma once

#include "screens/22-farm/setup/PropertyCards.h"
#include "shell/FrameList.h"
#include "shell/FrameReport.h"

#include <functional>
#include <string>

namespace verdane {

class TPastureType;
class TReportCell;
class TReportCellEdit;
class TUtilisation;

// The editor of one pasture type: its name in the tool bar, then on the Targets and Quality tabs
// a month grid of the controlled and uncontrolled composition or of the parts' energy, and on
// the Advanced tab the control band and the growth switches. Fields and controls are read-only
// while the view is locked.
class TFramePastureType : public TFrameReport {
public:
    TFramePastureType();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPastureType* Pasture() const { return FPasture; }
    // 0 targets, 1 quality, 2 advanced.
    int Tab() const { return FTab; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    // "Advanced" is offered in the Australian context or with "AdvPasture" set.
    bool AdvancedVisible() const { return m_isAdvancedVisible; }
    // The grid shows on the first two tabs, the advanced panel on the third.
    bool GridVisible() const { return FTab != 2; }

    void Refresh() override;
    void TidyUp() override;
    // One of the three tab buttons went down.
    void TabClick(int tab);

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void AfterEdit(TReportCellEdit& cell);

    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    TPropertyField lblAdvanced{TPropertyFieldKind::Label, ""};
    TPropertyField chkControl{TPropertyFieldKind::Check, "Allow pasture to get out of control"};
    TPropertyField edtCover1{TPropertyFieldKind::Number, "Minimum"};
    TPropertyField edtCover2{TPropertyFieldKind::Number, "Maximum"};
    TPropertyField chkNoLoss{TPropertyFieldKind::Check,
                             "Always grow at full potential, regardless of cover"};
    TPropertyField chkNoDecay{TPropertyFieldKind::Check, "Never lose material to decay."};
    TPropertyField lblDecayNote{TPropertyFieldKind::Label, ""};
    TPropertyField chkEditDecay{TPropertyFieldKind::Check, "Allow decay to be edited monthly."};

    static constexpr TColor DiagnosticColor = RGB(255, 0, 255);

    // The refresh is done: the widget shows the fields again.
    std::function<void()> OnRefreshed;

private:
    void setAdvanced(bool isLocked);
    void setRows();

    TPastureType* FPasture = nullptr;
    int FTab = 0;
    int FMaxCol = 9;
    int FMaxRow = 11;
    bool m_isAdvancedVisible = false;
};

// The farm's pasture types beside the selected one's editor.
class TFramePastureTypes : public TFrameList {
public:
    TFramePastureTypes();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The base duplicate, then the copy is the user's.
    void DuplicateItem() override;
    TStoreList* GetList() override;
};

// The editor of one utilisation pattern: its name and a month grid of percentages.
class TFrameUtilisation : public TFrameReport {
public:
    TFrameUtilisation();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TUtilisation* Util() const { return FUtil; }

    void Refresh() override;
    void TidyUp() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetFootNoteCell(TReportCell& cell);
    void AfterEdit(TReportCellEdit& cell);

    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    std::function<void()> OnRefreshed;

private:
    TUtilisation* FUtil = nullptr;
};

// The farm's utilisation patterns beside the selected one's editor.
class TFrameUtilisations : public TFrameList {
public:
    TFrameUtilisations();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void DuplicateItem() override;
    TStoreList* GetList() override;
};

}  // namespace verdane
