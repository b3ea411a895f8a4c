/*
 * Builds one page out of three report parts, feeding, production and pasture cover, and keeps them
 * in step. The constructor creates the parts, points their callbacks at the page and turns three
 * print menu entries into per-part sub-menus. A change of milking state passes through
 * SetLactState and ends in Refresh, which hands mob, plan, state and lock to the parts, refreshes
 * them and then lays the page out. The layout reads the header and table heights of the parts, so
 * FrameResize belongs after their refresh, and it divides the size last given to SetDisplaySize.
 */
#include "screens/20-dairy/FrameDairy.h"

#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FileIO.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/LastLactState.h"
#include "screens/20-dairy/OfferedBasisNote.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ShowHide.h"
#include "shell/ViewHost.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace verdane {

const TFrameDisplayClass& TFrameDairy::Class() {
    return DeclareFrameDisplayClass<TFrameDairy>("TFrameDairy", TFrameDisplay::Class(),
                                                 {"Dairy Performance", "dairyperf", 246});
}

namespace {

// The second tool bar of a report part's widget.
constexpr int PartSubToolBarHeight = 24;

}  // namespace

TFrameDairy::TFrameDairy()
    : FFrameIntake1(std::make_unique<TFrameDairyIntake>()),
      FFrameProd1(std::make_unique<TFrameDairyProd>()),
      FFrameCover1(std::make_unique<TFrameCover2>()) {
    // While this flag is set, SetLactState stores the value and returns, so the constructor starts
    // no refresh before an object has been selected.
    FCreating = true;
    // The cover part is owned by this page.
    FFrameCover1->Hosted = true;
    FFrameCover1->SetShowPGR(true);
    FFrameIntake1->Show().SetActive(true);
    FFrameProd1->Show().SetActive(true);
    FFrameCover1->Show().SetActive(true);
    hookParts();
    fillPartMenu(m_mnuExportPart, &TFrameDisplay::itmExportClick);
    fillPartMenu(m_mnuCopyTextPart, &TFrameDisplay::itmCopyTextClick);
    fillPartMenu(m_mnuCopyImagePart, &TFrameDisplay::itmCopyImageClick);
    PopupMenuModel& menu = PrintMenu();
    // Entries are found by their exact caption, so a renamed caption in the print menu must be
    // changed here too; otherwise that entry keeps its page-wide command and gets no sub-menu.
    for (int i = 0; i < menu.Count(); ++i) {
        PopupMenuEntry& entry = menu.Item(i);
        PopupMenuModel* sub = nullptr;
        if (entry.Caption == "Export to CSV...") {
            entry.Caption = "Export to CSV";
            sub = &m_mnuExportPart;
        } else if (entry.Caption == "Copy Text to Clipboard") {
            sub = &m_mnuCopyTextPart;
        } else if (entry.Caption == "Copy Image to Clipboard") {
            sub = &m_mnuCopyImagePart;
        }
        if (sub == nullptr) continue;
        entry.SubMenu = sub;
        // The entry now leads to a sub-menu, so its own command is dropped and the commands filled
        // in by fillPartMenu take over.
        entry.OnClick = nullptr;
    }
    // Only the page's field is set here. The parts receive the state in refreshParts at the first
    // Refresh.
    SetLactState(LastLactState());
    FCreating = false;
}

TFrameDairy::~TFrameDairy() {
    SetLastLactState(FLactState);
    // The parts go while the page's other members still exist, because their callbacks capture the
    // page. FrameResize, LayoutStale and the colour, scale and fade methods test the part
    // pointers, so they tolerate a part that is already gone.
    FFrameCover1.reset();
    FFrameProd1.reset();
    FFrameIntake1.reset();
}

// The callbacks capture the page and not the local references. The page owns the parts, so the
// callbacks do not outlive it.
void TFrameDairy::hookParts() {
    TFrameDairyIntake& intake = *FFrameIntake1;
    TFrameDairyProd& prod = *FFrameProd1;
    TFrameCover2& cover = *FFrameCover1;
    intake.OnOwnerResize = [this](TFrameDairyIntake&) { FrameResize(); };
    intake.OnOwnerLactState = [this](TFrameDairyIntake&, TDairyState state) {
        SetLactState(state);
    };
    intake.OnOwnerMonthExpanded = [this](TFrameDairyIntake&) {
        FFrameProd1->Refresh();
        FFrameCover1->Refresh();
    };
    intake.OnOwnerFade = [this](bool faded) { SetFaded(faded); };
    // The feeding part's help requests (its "Feeding Out" editor's) go where the page's go.
    intake.OnHelp = [this](TFrameDisplay&, const std::string& page) {
        if (OnHelp) OnHelp(*this, page);
    };
    prod.OnOwnerResize = [this](TFrameDairyProd&) { FrameResize(); };
    prod.OnOwnerLactState = [this](TFrameDairyProd&, TDairyState state) { SetLactState(state); };
    prod.OnOwnerMonthExpanded = [this](TFrameDairyProd&) {
        FFrameIntake1->Refresh();
        FFrameCover1->Refresh();
    };
    prod.OnFadeHost = [this](bool faded) { SetFaded(faded); };
    prod.OnHelp = [this](TFrameDisplay&, const std::string& page) {
        if (OnHelp) OnHelp(*this, page);
    };
    cover.OnLayout = [this] { FrameResize(); };
    cover.OnMonthExpanded = [this] {
        FFrameIntake1->Refresh();
        FFrameProd1->Refresh();
    };
    cover.OnFadeHost = [this](bool faded) { SetFaded(faded); };
}

// Each entry keeps a reference to its part, so it must not be clicked once the part is freed. The
// command is a member pointer of the base class, so a virtual one such as itmExportClick runs the
// part's own override.
void TFrameDairy::fillPartMenu(PopupMenuModel& menu, void (TFrameDisplay::*command)()) {
    const auto add = [&](const char* caption, TFrameDisplay& part) {
        menu.Add(caption).OnClick = [&part, command](const PopupMenuEntry&) { (part.*command)(); };
    };
    add("Feed Offered", *FFrameIntake1);
    add("Production", *FFrameProd1);
    add("Cover", *FFrameCover1);
}

void TFrameDairy::SetLactState(TDairyState value) {
    // A part reports its state to the page and the page sends it back to both parts. The field is
    // written before they are told, so an echo of the same value stops here instead of looping.
    if (value == FLactState) return;
    FLactState = value;
    if (FCreating) return;
    FFrameIntake1->SetLactState(value);
    FFrameProd1->SetLactState(value);
    Refresh();
}

// ---- Refresh ----

void TFrameDairy::Refresh() {
    TFrameDisplay::Refresh();
    // With no dairy mob selected the cast gives null; the plan is then null too, and the parts are
    // handed null objects.
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob != nullptr ? FMob->GetAncestor<TPlan>() : nullptr;
    SetShowPopout(false);
    m_isHeaderPanelVisible = false;
    headerChanged();
    m_isProdPlaced = true;
    // The parts refresh before the layout, because a refresh can change which tables show and how
    // many rows they have, and FrameResize works from those heights.
    refreshParts();
    FrameResize();
    ShowOfferedBasisNoteOnce();
}

void TFrameDairy::refreshParts() {
    TFrameDairyIntake& intake = *FFrameIntake1;
    TFrameDairyProd& prod = *FFrameProd1;
    TFrameCover2& cover = *FFrameCover1;
    // Object, state and lock reach all three parts before the first one refreshes, so no refresh
    // runs while another part still holds the previous mob. Cover takes the plan rather than the
    // mob and has no milking state.
    intake.SetSelObject(FMob);
    intake.SetLactState(FLactState);
    intake.SetLocked(Locked());
    prod.SetSelObject(FMob);
    prod.SetLactState(FLactState);
    prod.SetLocked(Locked());
    cover.SetSelObject(FPlan);
    cover.SetLocked(Locked());
    intake.Refresh();
    prod.Refresh();
    cover.Refresh();
}

void TFrameDairy::RefreshColor() {
    TFrameDisplay::RefreshColor();
    if (FFrameIntake1) FFrameIntake1->RefreshColor();
    if (FFrameProd1) FFrameProd1->RefreshColor();
    if (FFrameCover1) FFrameCover1->RefreshColor();
}

void TFrameDairy::RefreshScale() {
    TFrameDisplay::RefreshScale();
    if (FFrameIntake1) FFrameIntake1->RefreshScale();
    if (FFrameProd1) FFrameProd1->RefreshScale();
    if (FFrameCover1) FFrameCover1->RefreshScale();
}

void TFrameDairy::SetFaded(bool value) {
    TFrameDisplay::SetFaded(value);
    if (FFrameIntake1) FFrameIntake1->SetFaded(value);
    if (FFrameProd1) FFrameProd1->SetFaded(value);
    if (FFrameCover1) FFrameCover1->SetFaded(value);
}

// ---- Layout ----

void TFrameDairy::SetDisplaySize(int width, int height) {
    m_displayWidth = width;
    m_displayHeight = height;
}

int TFrameDairy::CoverHeaderHeight() const {
    // The cover part's own header (title, tool bar, warnings, margins) and the sub-tool bar the
    // page's parts share.
    const TFrameCover2& cover = *FFrameCover1;
    return cover.HeaderHeight() + (cover.SubToolBarVisible() ? PartSubToolBarHeight : 0);
}

int TFrameDairy::CoverTableHeight() const {
    return FFrameCover1->Show().Table().Visible() ? FFrameCover1->TableHeight() : 0;
}

int TFrameDairy::fixedHeight() const {
    const TFrameDairyIntake& intake = *FFrameIntake1;
    const TFrameDairyProd& prod = *FFrameProd1;
    // A hidden table counts as 0, but the three headers count whether or not their tables show.
    return (intake.Show().Table().Visible() ? intake.TableHeight() : 0) +
           (prod.Show().Table().Visible() ? prod.TableHeight() : 0) + CoverTableHeight() +
           intake.HeaderHeight() + prod.HeaderHeight() + CoverHeaderHeight();
}

bool TFrameDairy::LayoutStale() const {
    if (!FFrameIntake1 || !FFrameProd1 || !FFrameCover1) return false;
    // The stored height starts at -1, which no sum from 0 upwards equals, so a page not yet laid
    // out counts as stale.
    return fixedHeight() != m_laidOutFixed;
}

void TFrameDairy::FrameResize() {
    TFrameDisplay::FrameResize();
    if (!FFrameIntake1 || !FFrameProd1 || !FFrameCover1) return;
    const TFrameDairyIntake& intake = *FFrameIntake1;
    const TFrameDairyProd& prod = *FFrameProd1;
    const TFrameCover2& cover = *FFrameCover1;
    const int intakeTable = intake.Show().Table().Visible() ? intake.TableHeight() : 0;
    const int prodTable = prod.Show().Table().Visible() ? prod.TableHeight() : 0;
    const int coverTable = CoverTableHeight();
    m_laidOutFixed = fixedHeight();
    // With a display height of 900, tables of 120, 80 and 100 and three headers of 40, the room is
    // 900 - 300 - 120 = 480. Three shown plots then get 160 each, two get 240.
    const int room = m_displayHeight - intakeTable - prodTable - coverTable -
                     intake.HeaderHeight() - prod.HeaderHeight() - CoverHeaderHeight();
    const bool intakePlot = intake.Show().Plot().Visible();
    const bool prodPlot = prod.Show().Plot().Visible();
    const bool coverPlot = cover.Show().Plot().Visible();
    const int plots = (intakePlot ? 1 : 0) + (prodPlot ? 1 : 0) + (coverPlot ? 1 : 0);
    // The test on plots avoids a division by zero when every plot is hidden, and the test on room
    // keeps a negative remainder from shrinking the parts below their tables.
    const int share = plots > 0 && room > 0 ? room / plots : 0;
    const int intakeHeight = intakeTable + intake.HeaderHeight() + (intakePlot ? share : 0);
    const int prodHeight = prodTable + prod.HeaderHeight() + (prodPlot ? share : 0);
    m_pageHeight =
        std::max(m_displayHeight, intakeHeight + prodHeight + coverTable + CoverHeaderHeight());
    // The rectangles run left, top, right, bottom, and each top is the bottom of the part above.
    // Cover ends at the page height, so it also takes the remainder of the division: a room of 481
    // over three plots gives 160, 160 and 161.
    m_intakeBounds = {0, 0, m_displayWidth, intakeHeight};
    m_prodBounds = {0, intakeHeight, m_displayWidth, intakeHeight + prodHeight};
    m_coverBounds = {0, intakeHeight + prodHeight, m_displayWidth, m_pageHeight};
    // This fires last, when the page height and all three rectangles are set, since the widget
    // reads them to place the parts.
    if (OnLayout) OnLayout();
}

// ---- Outputs ----

void TFrameDairy::AddToPrintQueue(bool ANewItem) {
    FFrameIntake1->AddToPrintQueue(ANewItem);
    FFrameProd1->AddToPrintQueue(ANewItem);
    FFrameCover1->AddToPrintQueue(ANewItem);
}

void TFrameDairy::ExportToFile(std::ostream& F, bool DataOnly) {
    FFrameIntake1->ExportToFile(F, DataOnly);
    FFrameProd1->ExportToFile(F, DataOnly);
    FFrameCover1->ExportToFile(F, DataOnly);
}

// The parts are exported into memory first, so that a part that fails or a write that fails
// leaves no part of a file behind.
void TFrameDairy::ExportPage(const std::string& path) {
    std::ostringstream text;
    ExportToFile(text, false);
    WriteFileAtomically(path, text.str());
}

void TFrameDairy::itmExportClick() {
    ViewHost* viewHost = host();
    if (viewHost == nullptr) return;
    SaveFileRequest request;
    request.Title = "Export As...";
    // Without a mob the suggested name is just ".csv".
    request.FileName = (FMob != nullptr ? FMob->Name() : std::string()) + ".csv";
    request.Filter = "Comma-delimited Text (*.csv)";
    const std::optional<std::string> chosen = viewHost->chooseSaveFile(request);
    if (!chosen) return;
    ExportPage(*chosen);
}

}  // namespace verdane
