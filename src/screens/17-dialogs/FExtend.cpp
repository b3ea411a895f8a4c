/*
 * Extends a farm in two steps: the first page chooses the source, either the farm's own plan or
 * another file, and the second assigns a template and a new name to each row. FData holds the
 * rows, the grid callbacks read and edit them, and go() writes them to the farm and extends it.
 * FSrcPlan is the plan the template lists are drawn from and is set when Next leaves the first
 * page. Templates are plain pointers into the source farm, so a loaded farm must outlive each row
 * that names one of its objects.
 */
#include "screens/17-dialogs/FExtend.h"

#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudModel.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "platform/notify/WaitCursor.h"
#include "screens/17-dialogs/ExtendData.h"
#include "shell/FilerDialogs.h"
#include "shell/FrameReport.h"
#include "stock/MobClass.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace verdane {

namespace {

// Object, its name, Template, New Name.
constexpr int ExtendColumns = 4;
constexpr TColor ExtendTextColor = RGB(47, 25, 25);

// The plan's pastoral blocks, in list order.
std::vector<TPastoralBlock*> extendBlocksOf(TPlan& plan) {
    // The pointers belong to the plan and hold only while its blocks exist.
    std::vector<TPastoralBlock*> blocks;
    ForEachPastoralBlock(plan, [&blocks](TPastoralBlock& block) { blocks.push_back(&block); });
    return blocks;
}

// The mobs of the source plan a mob row may take as template: those whose enterprise is of the
// species of the row's first mob and whose class is like that mob's.
std::vector<TMob*> extendTemplateChoices(TPlan& source, const TMob& first) {
    // A mob without an enterprise has no species to compare and is left out.
    std::vector<TMob*> mobs;
    ForEachMob(source, [&mobs, &first](TMob& mob) {
        const TEnterprise* enterprise = mob.Enterprise();
        if (enterprise && enterprise->Species() == first.Species() &&
            mob.MobClass().IsLike(first.MobClass()))
            mobs.push_back(&mob);
    });
    return mobs;
}

// The farm that an object of a farm's tree belongs to.
const TFarm* extendFarmOf(const TFarmObject* object) {
    // Gives null for no object, or when the root found is not a TFarm.
    return object ? dynamic_cast<const TFarm*>(FindFarm(object)) : nullptr;
}

}  // namespace

TfrmExtend::TfrmExtend()
    : FData(std::make_unique<TExtendData>()), FFairReport(std::make_unique<RAdudIvaruv>()) {
    // The grid starts without data rows; FormShow sets their number once the rows are filled. The
    // callbacks hold this, so the dialog must not move while the grid exists.
    RAdudIvaruvBand& header = FFairReport->ColHeader();
    header.SetColCount(ExtendColumns);
    header.SetRowCount(1);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = FFairReport->Data();
    data.SetColCount(ExtendColumns);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
    // Row height is 1.8 times the font size, rounded: a size of 10 gives 18.
    FFairReport->SetRowHeight(static_cast<int>(std::lround(FFairReport->DefaultFontSize * 1.8)));
}

TfrmExtend::~TfrmExtend() = default;

// The loaded file's farm is the first one under its root; null means that no other file has been
// loaded.
TFarm* TfrmExtend::ExternalFarm() const {
    return FExtFarms && FExtFarms->Farms().Count() > 0 ? FExtFarms->Farms().GetFarm(0) : nullptr;
}

std::string TfrmExtend::HelpLineFor(int runMonths) {
    const char* ordinal = "additional";
    const char* ending = ".";
    // A run of 12 months or less asks for the second year, copied from each template's first; 13
    // to 24 months ask for the third. Beyond 48 months the wording becomes general.
    if (runMonths <= 12) {
        ordinal = "second";
        ending = "'s first year.";
    } else if (runMonths <= 24) {
        ordinal = "third";
        ending = "'s second year.";
    } else if (runMonths <= 36) {
        ordinal = "fourth";
        ending = "'s third year.";
    } else if (runMonths <= 48) {
        ordinal = "fifth";
        ending = "'s fourth year.";
    }
    return std::string("Events etc. for the ") + ordinal +
           " year will be copied from each template" + ending;
}

TFileDialogOptions TfrmExtend::SourceFileOptions() {
    TFileDialogOptions options;
    options.Title = SelectSourceCaption;
    // Every farm-file form by its own pattern, the current ones first.
    options.Filter = "Verdane Files|*.vdnd;*.brkd;*.brk;*.vdn";
    return options;
}

// On the first page the farm's own plan can go on at once, while another file needs both its name
// and its loaded farm.
bool TfrmExtend::NextEnabled() const {
    if (m_definePage) return true;
    return !m_sourceExternal || (!m_fileName.empty() && ExternalFarm());
}

// Showing -------------------------------------------------------------------------------------

void TfrmExtend::FormShow() {
    m_caption = "Extend " + (FFarm ? FFarm->Name() : std::string()) + " One Year";
    m_sourceExternal = false;
    FOK = false;
    m_closed = false;
    showPage1();
    m_helpLine = HelpLineFor(FFarm ? FFarm->FarmCal()->Run()->Count() : 0);
    // The rows are filled before the grid is given their count; the other order would size it by
    // the previous rows.
    if (FFarm) FData->FillFromFarm(*FFarm);
    FFairReport->Data().SetRowCount(FData->RowCount());
    FFairReport->Data().Touch();
    FFairReport->Invalidate();
}

void TfrmExtend::showPage1() {
    m_definePage = false;
    m_header = SelectSourceCaption;
    m_backCaption = "Cancel";
    m_nextCaption = "Next >";
}

void TfrmExtend::showPage2() {
    m_definePage = true;
    m_header = DefineTemplatesCaption;
    m_backCaption = "< Back";
    m_nextCaption = "Go";
}

// Only the choice changes here; the rows and FSrcPlan follow when Next is clicked.
void TfrmExtend::btnSourcePlanClick() {
    m_sourceExternal = false;
}

void TfrmExtend::btnSourceExternalClick() {
    m_sourceExternal = true;
}

// The other file -------------------------------------------------------------------------------

void TfrmExtend::edtFileNameButtonClick(
    const std::function<std::string(const TFileDialogOptions&)>& chooseFile) {
    const std::string path = chooseFile(SourceFileOptions());
    // An empty path means nothing was chosen, so the present source stays.
    if (path.empty()) return;
    LoadSourceFile(path);
}

void TfrmExtend::LoadSourceFile(const std::string& path) {
    // The name is set only after the load returns, so a load that throws leaves the earlier name
    // beside the earlier farm.
    loadSource(path, {}, false);
    m_fileName = std::filesystem::path(path).filename().string();
}

void TfrmExtend::btnSelectClick(const std::function<TCloudModel*()>& chooseCloudModel) {
    if (!SelectEnabled()) return;
    TCloudModel* model = chooseCloudModel();
    if (!model) return;
    TCloudFile* file = model->Files().Current();
    loadSource(file->FilePath(), model->FarmName(), true);
    m_fileName = model->PseudoFileName();
}

void TfrmExtend::loadSource(const std::string& path, const std::string& cloudFarmName,
                            bool padded) {
    // A new root for every file: a failed read leaves the farm loaded before as it was, and a
    // second file never overwrites objects that rows still name.
    auto farms = std::make_unique<TFarmData>(nullptr);
    // The new farm is read completely before any reference to the old one is dropped.
    farms->SetTemporary(true);
    if (padded)
        farms->AddFarm()->LoadFromFileWithPadding(path, cloudFarmName, 1);
    else
        farms->AddFarm()->LoadFromFile(path);

    // Replacing FExtFarms lets go of the previous farm, so each pointer into it is cleared first:
    // the rows' templates, FSrcPlan and the plan that FData remembers. Templates from the farm's
    // own plan are kept.
    if (const TFarm* previous = ExternalFarm()) {
        for (int r = 0; r < FData->RowCount(); ++r) {
            TExtendItem& row = *FData->Rows(r);
            if (extendFarmOf(row.Source()) == previous) row.SetSource(nullptr);
        }
        if (FSrcPlan && FSrcPlan->owningFarm() == previous) FSrcPlan = nullptr;
        if (FData->SrcPlan() && FData->SrcPlan()->owningFarm() == previous) FData->ForgetSource();
    }
    FExtFarms = std::move(farms);
}

// The buttons ----------------------------------------------------------------------------------

void TfrmExtend::btnNextClick() {
    if (!NextEnabled()) return;
    if (m_definePage) {
        go();
        return;
    }
    TFarm* sourceFarm = m_sourceExternal ? ExternalFarm() : FFarm;
    // Checked before the page changes, so the second page, from which go() runs, is not shown
    // without a farm.
    if (!sourceFarm || !FFarm) return;
    showPage2();
    TPlan& source = *sourceFarm->Plan();
    // Skipped when FData already holds this plan, so going Back and then Next with the same source
    // does not assign the automatic templates over those picked by hand.
    if (&source != FData->SrcPlan()) FData->SetAutomaticTemplates(source, *FFarm);
    FData->FillFromSource(source);
    FSrcPlan = &source;
    FFairReport->Data().Touch();
    FFairReport->Invalidate();
}

// Steps back from the second page; on the first, where the button reads Cancel, it closes the
// dialog with OK false.
void TfrmExtend::btnBackClick() {
    if (m_definePage) {
        showPage1();
        return;
    }
    FOK = false;
    m_closed = true;
}

void TfrmExtend::go() {
    {
        // The inner block ends the wait cursor before the warning can appear.
        const WaitCursor busy;
        UndoLog().Add("Extend", "One Year", "");
        // The undo entry and the snapshot come before UpdateFarm, the first step that changes the
        // farm, so that they hold the state before the extension.
        FFarm->SaveSnapshot();
        FData->UpdateFarm(*FFarm);
        // Cleared so that the count read after Extend does not include one left by an earlier
        // extension.
        FFarm->SetExtendWarning1(0);
        FFarm->Extend(FMonths);
        // The templates may lie in the other file's farm, which goes with the dialog.
        if (FExtFarms) FFarm->SetExtensionSourcesFromSelf();
    }
    // Whatever the extension's changes told the root, the edit is one undo step.
    UndoLog().Ratify();
    const std::int32_t missing = FFarm->ExtendWarning1();
    if (missing > 0)
        WarningHandler::Warn("Warning - Verdane could not set a destination mob for " +
                             std::to_string(missing) + " future stock transfer event" +
                             (missing == 1 ? "" : "s") + ".");
    // The extension counts as done even when the warning was given, so OK is set either way.
    FOK = true;
    m_closed = true;
}

// The template grid ----------------------------------------------------------------------------

void TfrmExtend::GetHeaderCell(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.ShrinkText = false;
    switch (cell.Col) {
        case 0:
            cell.SetText("Object");
            cell.ColWidth = 0.7;
            // The heading covers columns 0 and 1, the group's header and the object's name, so
            // column 1 needs no case.
            cell.ColSpan = 2;
            break;
        case 2:
            cell.SetText("Template");
            cell.ColWidth = 1.5;
            break;
        case 3:
            cell.SetText("New Name");
            break;
        default:
            break;
    }
}

void TfrmExtend::GetDataCell(TReportCell& cell) {
    if (cell.Col <= 1)
        TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    else
        TFrameReport::InitBasicCell(cell);
    // These settings follow the Init calls so that they override the styles set there.
    cell.GradientFill = false;
    cell.Frame.SetColor(clBlack);
    cell.Size = VerdanePersist().ScreenText();
    cell.ShrinkText = false;
    if (cell.Col == 0) cell.ColWidth = 0.7;
    if (cell.Col == 2) cell.ColWidth = 1.5;
    if (cell.Col >= 2) {
        cell.Color = clWhite;
        cell.TextColor = ExtendTextColor;
    }
    TExtendItem* row = FData->Rows(cell.Row);
    if (!row) return;
    switch (cell.Col) {
        case 0:
            // Only a row with a positive span carries the group's header, and its cell stretches
            // over that many rows; the others leave column 0 empty.
            if (row->Span() > 0) {
                cell.SetText(row->Header());
                cell.RowSpan = row->Span();
            }
            break;
        case 1:
            cell.SetText(row->Name());
            break;
        case 2: {
            cell.Style = TCellStyle::csList;
            cell.SetState(TCellState::csEditable);
            cell.DropDown = true;
            // IsBlock() tells what a template points to, so the cast to TMob is valid only in the
            // branch for the other rows.
            if (row->IsBlock() || !row->Source())
                cell.SetText(row->SourceName());
            else
                cell.SetText(static_cast<TMob*>(row->Source())->LongName());
            // The choices are gathered only when the grid asks for them; otherwise the cell's text
            // is enough.
            if (!cell.NeedsList) break;
            cell.Items = {TExtendItem::NoTemplate};
            if (!FSrcPlan) break;
            if (row->IsBlock()) {
                for (TPastoralBlock* block : extendBlocksOf(*FSrcPlan))
                    cell.Items.push_back(block->Name());
            } else if (!row->List().empty()) {
                // The row's first mob stands for all its mobs when the choices are filtered. A row
                // without mobs offers only the empty choice.
                const auto& first = static_cast<const TMob&>(*row->List().front());
                for (TMob* mob : extendTemplateChoices(*FSrcPlan, first))
                    cell.Items.push_back(mob->LongName());
            }
            break;
        }
        case 3:
            // A block row has no new name to edit; afterEdit ignores this column for it too.
            if (row->IsBlock()) {
                cell.Shaded = true;
                break;
            }
            cell.SetText(row->NewName());
            cell.SetState(TCellState::csEditable);
            break;
        default:
            break;
    }
}

void TfrmExtend::afterEdit(TReportCellEdit& cell) {
    TExtendItem* row = FData->Rows(cell.Row);
    if (!row) return;
    const std::string text = cell.Text();
    if (cell.Col == 2) {
        // The entry comes back as text, so the lookup must use the same name the list was built
        // from: Name() for blocks, LongName() for mobs. The empty choice, or having no source
        // plan, clears the template.
        if (row->IsBlock()) {
            row->SetSource(FSrcPlan && text != TExtendItem::NoTemplate
                               ? FSrcPlan->Blocks().PastoralList().FindByName(text)
                               : nullptr);
        } else {
            // Must be worked out before SetSource replaces the old template. A new name equal to
            // the template's name, or empty without a template, counts as not typed by hand and
            // follows the choice: with "Cows" in both, picking a mob named "Heifers" renames the
            // row to "Heifers", while a typed "Herd B" stays.
            const bool follows =
                row->Source() ? row->NewName() == row->Source()->Name() : row->NewName().empty();
            TMob* chosen = FSrcPlan && text != TExtendItem::NoTemplate
                               ? FSrcPlan->Enterprises().FindMobByLongName(text)
                               : nullptr;
            row->SetSource(chosen);
            // Clearing the template also empties a name that was following it.
            if (follows) row->SetNewName(chosen ? chosen->Name() : std::string());
        }
    } else if (cell.Col == 3 && !row->IsBlock()) {
        row->SetNewName(text);
    } else {
        // Edits that change no row skip the repaint and OnChange.
        return;
    }
    FFairReport->Invalidate();
    if (OnChange) OnChange();
}

}  // namespace verdane
