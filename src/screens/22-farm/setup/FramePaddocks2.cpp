/*
 * Shows the paddocks of a block, farm or plan as a list beside a hosted property card for the
 * selected one. Refresh finds the paddock list from the selection, fillList rebuilds the captions
 * and settles which paddock is selected, and showSelected creates, feeds or frees the hosted
 * frame. Adding, duplicating and deleting take a farm snapshot and log an undo entry before they
 * touch the list, then set the new selection and call Refresh, which brings everything else into
 * line.
 */
#include "screens/22-farm/setup/FramePaddocks2.h"

#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/FAssignPaddocks.h"
#include "screens/17-dialogs/FNewPaddock.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFramePaddock::Class() {
    return DeclareFrameDisplayClass<TFramePaddock>("TFramePaddock", TFrameProperties::Class(),
                                                   {"Paddock Properties", {}, 0});
}

const TFrameDisplayClass& TFramePaddocks2::Class() {
    return DeclareFrameDisplayClass<TFramePaddocks2>("TFramePaddocks2", TFrameDisplay::Class(),
                                                     {"Properties", "paddockedit", 334});
}

namespace {

constexpr int PaddockCardMargin = 10;
constexpr const char* PaddocksLayout = "Paddocks";
constexpr int MinListWidth = 20;
constexpr int PaddocksBackWidth = 320;
constexpr int PaddocksBackHeight = 233;
constexpr int PaddocksBackTop = 7;

// Rounds an area to one decimal, the precision the screen shows: 12.34 becomes 123.4, then 123,
// then 12.3. Comparing areas after this step keeps differences too small to see from raising a
// warning.
double tenths(float area) {
    return static_cast<double>(Round(static_cast<double>(area) * 10.0)) / 10.0;
}

}  // namespace

TFramePaddock::TFramePaddock() {
    Editable = true;
    pnlPaddock.Fields = {&edtName, &edtArea, &edtAbbrev, &edtWalkOrder};
    m_cards.Add(pnlPaddock);
    edtArea.Decimals = 2;
    edtArea.Suffix = "ha";
    edtWalkOrder.DisplayZero = false;
    // The handlers test FPaddock because Refresh sets it to null when the selection is not a
    // paddock.
    edtName.OnValidate = [this](TPropertyField& field) {
        if (FPaddock) FPaddock->SetName(field.Text);
    };
    edtArea.OnValidate = [this](TPropertyField& field) {
        if (FPaddock) FPaddock->SetArea(field.Value);
    };
    edtAbbrev.OnValidate = [this](TPropertyField& field) {
        if (FPaddock) FPaddock->SetAbbrev(field.Text);
    };
    edtWalkOrder.OnValidate = [this](TPropertyField& field) {
        if (FPaddock) FPaddock->SetWalkOrder(static_cast<std::int32_t>(Round(field.Value)));
    };
}

TColor TFramePaddock::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

void TFramePaddock::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FPaddock = dynamic_cast<TPaddock*>(SelObject());
    if (!FPaddock) return;
    const bool isLocked = Locked();
    pnlPaddock.Caption = FPaddock->Name();
    edtName.Text = FPaddock->Name();
    edtArea.Value = FPaddock->Area();
    edtAbbrev.Text = FPaddock->Abbrev();
    edtWalkOrder.Value = static_cast<float>(FPaddock->WalkOrder());
    // Relies on the constructor having listed all four fields in the card; a field left out there
    // would ignore the lock.
    for (TPropertyField* field : pnlPaddock.Fields) field->ReadOnly = isLocked;
    m_cards.Arrange(*this, PaddockCardMargin);
    const TCardList& list = Cards();
    TCustomPanel& back = PanelBack();
    back.SetBounds(back.Left(), back.Top(), list.RequiredWidth() + 2, list.RequiredHeight() + 2);
    FrameResize();
}

TFramePaddocks2::TFramePaddocks2() : FPanelBack(std::make_unique<TCustomPanel>()) {
    Editable = true;
    FPanelBack->SetBounds(0, PaddocksBackTop, PaddocksBackWidth, PaddocksBackHeight);
}

TFramePaddocks2::~TFramePaddocks2() {
    // Goes through freeFrame so that the hosted frame is tidied and OnFrameFreeing is called
    // before the frame is destroyed.
    freeFrame();
}

int TFramePaddocks2::ItemIndex() const {
    if (!FPaddocks || !FSelPaddock) return -1;
    return FPaddocks->IndexOf(FSelPaddock);
}

bool TFramePaddocks2::CanAdd() const {
    return FPaddocks && FFarm && !Locked();
}

bool TFramePaddocks2::CanChange() const {
    return CanAdd() && FSelPaddock;
}

int TFramePaddocks2::DefaultHeight() const {
    return CaptionButtonHeight() + FPanelBack->Height() + 26;
}

int TFramePaddocks2::DefaultWidth() const {
    return FPanelBack->Width() + 20;
}

// Drops a zero decimal: 12.34 gives "12.3 ha", 12 gives "12 ha" and 0 gives "0 ha".
std::string TFramePaddocks2::AreaText(float area) {
    std::string text = FormatFloat("0.0", tenths(area)) + " ha";
    if (const auto at = text.find(".0"); at != std::string::npos) text.erase(at, 2);
    return text;
}

void TFramePaddocks2::Refresh() {
    TFrameDisplay::Refresh();
    EnableOutputs(false, false);
    FPaddocks = nullptr;
    FFarm = nullptr;
    m_block = nullptr;
    TUndoObject* selected = SelObject();
    if (selected) {
        FFarm = selected->GetAncestor<TFarm>();
        switch (selected->Code()) {
            case 'B':
                m_block = dynamic_cast<TPastoralBlock*>(selected);
                if (m_block) FPaddocks = &m_block->Paddocks().List();
                break;
            case 'F':
                // The farm node lists the paddocks held by the plan itself, which the title calls
                // unassigned; a block lists its own.
                if (FFarm) FPaddocks = &FFarm->Plan()->Paddocks();
                break;
            case 'P':
                if (auto* plan = selected->GetAncestor<TPlan>()) FPaddocks = &plan->Paddocks();
                break;
            default:
                break;
        }
    }
    PersistedLeftWidth panel(m_listWidth);
    VerdanePersist().LoadPanel(panel, PaddocksLayout);
    // A stored width below the minimum is raised, so the list cannot come back too narrow to use.
    m_listWidth = std::max(MinListWidth, m_listWidth);

    fillList();
    m_totalArea = "Total Area: " + AreaText(FPaddocks ? FPaddocks->TotArea() : 0.0f);
    if (selected && selected->Code() == 'F') {
        Title().SetPageName("Unassigned Paddocks");
        RefreshTitle();
    }
    if (m_block) warnAreas();
    // Called last, so a listener finds the list, total and selection already up to date.
    changed();
}

// Needs both m_block and FPaddocks; Refresh sets them together in its block case. Areas that agree
// to a tenth give no warning.
void TFramePaddocks2::warnAreas() {
    const double blockArea = tenths(m_block->Area());
    const double total = tenths(FPaddocks->TotArea());
    const std::string area = AreaText(m_block->Area());
    if (blockArea > total)
        Warn("Total paddock area is less than block area (" + area + ").");
    else if (total > blockArea)
        Warn("Total paddock area is greater than block area (" + area + ").");
}

void TFramePaddocks2::fillList() {
    // While this is set SelectItem ignores calls, so rebuilding the list cannot change the
    // selection.
    FLoading = true;
    m_captions.clear();
    bool isSelectedShown = false;
    if (FPaddocks)
        for (int i = 0; i < FPaddocks->Count(); ++i) {
            TPaddock* paddock = FPaddocks->GetPaddock(i);
            m_captions.push_back(paddock->Name());
            // The former selection is compared by address and not followed, as its paddock may
            // have gone from the list. If it is not found, the first paddock takes its place, or
            // none when the list is empty.
            if (paddock == FSelPaddock) isSelectedShown = true;
        }
    if (!isSelectedShown) FSelPaddock = m_captions.empty() ? nullptr : FPaddocks->GetPaddock(0);
    FLoading = false;
    showSelected();
}

void TFramePaddocks2::showSelected() {
    if (!FSelPaddock) {
        freeFrame();
        return;
    }
    if (!FFrame) {
        FFrame = std::make_unique<TFramePaddock>();
        FFrame->Hosted = true;
        // Listeners hear of the new frame before it has a paddock; the lock and selection are set
        // next, because the frame's Refresh reads both.
        if (OnFrameCreated) OnFrameCreated();
    }
    FFrame->SetLocked(Locked());
    FFrame->SetSelObject(FSelPaddock);
    FFrame->Refresh();
}

// The order matters: the frame is tidied, then listeners are told while it still exists, and then
// it is destroyed. Without a frame nothing happens, so repeated calls do no harm.
void TFramePaddocks2::freeFrame() {
    if (!FFrame) return;
    FFrame->TidyUp();
    if (OnFrameFreeing) OnFrameFreeing();
    FFrame.reset();
}

void TFramePaddocks2::changed() {
    if (OnChanged) OnChanged();
}

void TFramePaddocks2::SelectItem(int index) {
    if (FLoading || !FPaddocks || index < 0 || index >= FPaddocks->Count()) return;
    FSelPaddock = FPaddocks->GetPaddock(index);
    showSelected();
    changed();
}

void TFramePaddocks2::NewPaddockClick() {
    if (!CanAdd()) return;
    TPlan* plan = FFarm->Plan();
    // Paddocks held by the plan rather than a block count as unassigned; if there are some, the
    // user is asked before another is made.
    const int unassigned = plan ? plan->Paddocks().Count() : 0;
    if (unassigned > 0) {
        TfrmNewPaddock question;
        question.SetCount(unassigned);
        question.ShowModal();
        if (question.Action() == 1) {
            // The unassigned paddocks are offered to a block only.
            if (m_block) {
                TfrmAssignPaddocks assign;
                assign.SetBlock(m_block);
                assign.ShowModal();
                Refresh();
            }
            // Choosing to assign ends here in either case, and no new paddock is made.
            return;
        }
        if (question.Action() != 0) return;
    }
    FFarm->SaveSnapshot();
    UndoLog().Add("Add", "Paddock", "");
    // The name is chosen before the paddock joins the list, so the newcomer does not take part in
    // the search for a free name.
    const std::string name = FPaddocks->UniqueName("Paddock ");
    TPaddock* paddock = FPaddocks->AddPaddock();
    paddock->SetName(name);
    FSelPaddock = paddock;
    Refresh();
}

void TFramePaddocks2::DuplicateClick() {
    if (!CanChange()) return;
    FFarm->SaveSnapshot();
    UndoLog().Add("Duplicate", FSelPaddock->Name(), "");
    TPaddock* copy = FPaddocks->AddPaddock();
    copy->Assign(*FSelPaddock);
    // Comes after Assign so that the IDs set here are the ones the copy keeps, and it does not
    // share an identity with its source. The name is made unique after Assign for the same reason.
    TLifetimeID::InitialiseAll(*copy);
    copy->SetName(FPaddocks->UniqueName(copy->Name()));
    FSelPaddock = copy;
    Refresh();
}

void TFramePaddocks2::DeleteClick() {
    if (!CanChange()) return;
    FFarm->SaveSnapshot();
    UndoLog().Add("Delete", FSelPaddock->Name(), "");
    // The index is kept because the paddock is gone after the deletion. Of three paddocks,
    // deleting index 1 selects the former third, now at 1; deleting index 2 leaves two and selects
    // index 1; deleting the last one left selects none.
    const int index = FPaddocks->IndexOf(FSelPaddock);
    FPaddocks->DeleteItem(index);
    if (index < FPaddocks->Count())
        FSelPaddock = FPaddocks->GetPaddock(index);
    else if (FPaddocks->Count() > 0)
        FSelPaddock = FPaddocks->GetPaddock(FPaddocks->Count() - 1);
    else
        FSelPaddock = nullptr;
    Refresh();
}

void TFramePaddocks2::Splitter1Moved(int width) {
    m_listWidth = std::max(MinListWidth, width);
    // Saved at once under the key that Refresh loads from; otherwise the next Refresh would bring
    // back the old width.
    VerdanePersist().SavePanel(PersistedLeftWidth(m_listWidth), PaddocksLayout);
}

void TFramePaddocks2::RefreshScale() {
    TFrameDisplay::RefreshScale();
    FrameResize();
}

void TFramePaddocks2::TidyUp() {
    TFrameDisplay::TidyUp();
    // The hosted frame is tidied but stays alive; freeFrame is what destroys it.
    if (FFrame) FFrame->TidyUp();
}

}  // namespace verdane
