/*
 * Fills and edits the property cards for pastoral blocks, forestry blocks, undeveloped blocks and
 * block groups. Each constructor puts the fields on cards and, for the editable views, wires
 * handlers that write straight to the block. Refresh then casts the selection to the type it
 * shows, loads the fields, sets what is read-only, arranges the cards and sizes the back panel
 * round them. The block pointer set by Refresh is shared with the handlers, which test it first,
 * so a selection of the wrong type turns them into no-ops.
 */
#include "screens/22-farm/setup/FrameBlockProperties.h"

#include "Common/UndoClock.h"
#include "Common/VerdanePalette.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Farm.h"
#include "farm/ForestryBlock.h"
#include "farm/General.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FBlockArea.h"
#include "shell/FrameClassRegistry.h"
#include "shell/TreeDialogMakers.h"

namespace verdane {

const TFrameDisplayClass& TFramePastoralProperties::Class() {
    return DeclareFrameDisplayClass<TFramePastoralProperties>(
        "TFramePastoralProperties", TFrameProperties::Class(),
        {"Properties", "blockproperties", 335});
}

const TFrameDisplayClass& TFrameForestryProperties::Class() {
    return DeclareFrameDisplayClass<TFrameForestryProperties>(
        "TFrameForestryProperties", TFrameProperties::Class(),
        {"Properties", "forestproperties", 273});
}

// Declared under the forestry class, where the other three are declared directly under
// TFrameProperties.
const TFrameDisplayClass& TFrameUndevelopedProperties::Class() {
    return DeclareFrameDisplayClass<TFrameUndevelopedProperties>(
        "TFrameUndevelopedProperties", TFrameForestryProperties::Class(),
        {"Properties", "undevproperties", 372});
}

const TFrameDisplayClass& TFrameBlockGroupProperties::Class() {
    return DeclareFrameDisplayClass<TFrameBlockGroupProperties>(
        "TFrameBlockGroupProperties", TFrameProperties::Class(),
        {"Properties", "blockgroupproperties", 0});
}

namespace {

constexpr int BlockCardMargin = 10;
constexpr int NotesHeight = 80;
// The hint's three sentences wrap to four lines at the card's field width.
constexpr int HintHeight = 60;
constexpr const char* AreaCheckCaption = "Edit Area";

// The back panel around the arranged cards, centred.
void sizeBackToCards(TFrameProperties& view) {
    // Reads the size the cards need, so it must run after Arrange. Cards needing 300 by 200 give a
    // back panel of 302 by 202.
    const TCardList& list = view.Cards();
    TCustomPanel& back = view.PanelBack();
    back.SetBounds(back.Left(), back.Top(), list.RequiredWidth() + 2, list.RequiredHeight() + 2);
    view.FrameResize();
}

void setArea(TPropertyField& field, float area, bool isReadOnly) {
    field.Value = area;
    field.Decimals = 1;
    field.Suffix = "ha";
    field.ReadOnly = isReadOnly;
}

void setReadOnlyText(TPropertyField& field, std::string text) {
    field.Text = std::move(text);
    field.ReadOnly = true;
}

// The names of a list's items in order and the index of the chosen one (-1 for none).
template <class List, class Item>
void fillChoice(TPropertyField& field, List& list, const TUndoObject* chosen,
                Item* (List::*item)(int) const, bool isReadOnly) {
    // A null entry still takes a line, with an empty name, so that a line's index equals its index
    // in the list; the validate handlers look the choice up by that index. With nothing chosen the
    // index stays -1, since a null entry is never matched against a null choice.
    field.Items.clear();
    field.ItemIndex = -1;
    for (int i = 0; i < list.Count(); ++i) {
        const Item* entry = (list.*item)(i);
        field.Items.push_back(entry ? entry->Name() : std::string());
        if (entry && entry == chosen) field.ItemIndex = i;
    }
    field.ReadOnly = isReadOnly;
}

// Turns away the -1 of an empty choice as well as an index past the end; with a count of 3, only 0
// to 2 pass.
bool inList(int index, int count) {
    return index >= 0 && index < count;
}

// A check installed in the dialog makers takes the place of the modal area dialog. False means the
// new area was not accepted.
bool blockAreaAccepted(TBlock& block) {
    if (const auto& check = TreeDialogMakers().BlockArea) return check(AreaCheckCaption, block);
    return TfrmBlockArea::Execute(AreaCheckCaption, block, TfrmBlockArea::ShowModal());
}

int currentYear() {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), year, month, day);
    return year;
}

}  // namespace

// Puts the fields on three cards and connects them to the block. The stem percentage gets no
// handler because fillInitial keeps it read-only.
TFramePastoralProperties::TFramePastoralProperties() {
    edtBlockType.Text = "Pastoral";
    edtBlockType.ReadOnly = true;
    pnlName.Fields = {&edtBlockType, &edtName, &edtArea};
    pnlPasture.Fields = {&edtPastureType, &edtUtilisation};
    pnlInitial.Fields = {&edtCover, &edtPctGreen, &edtPctDead, &edtPctStem, &edtControl};
    m_cards.Add(pnlName);
    m_cards.Add(pnlPasture);
    m_cards.Add(pnlInitial);

    edtName.OnValidate = [this](TPropertyField& field) {
        if (!FBlock) return;
        FBlock->SetName(field.Text);
        // A new name reloads the whole view, unlike the other fields here, which only write their
        // value.
        Refresh();
    };
    edtArea.OnValidate = [this](TPropertyField& field) { edtAreaValidate(field.Value); };
    edtPastureType.OnValidate = [this](TPropertyField& field) {
        if (!FBlock || !FFarm) return;
        TPastureTypeList& types = FFarm->PastureTypes();
        // An index outside the list leaves the block's pasture type as it was.
        if (inList(field.ItemIndex, types.Count()))
            FBlock->SetPastureType(types.GetPastureType(field.ItemIndex));
    };
    edtUtilisation.OnValidate = [this](TPropertyField& field) {
        if (!FBlock || !FFarm) return;
        TUtilisationList& patterns = FFarm->Utilisations();
        if (inList(field.ItemIndex, patterns.Count()))
            FBlock->SetUtilisation(patterns.GetUtilisation(field.ItemIndex));
    };
    edtCover.OnValidate = [this](TPropertyField& field) {
        // The cover is written through the block's paddock list, though fillInitial reads it from
        // the block itself.
        if (FBlock) FBlock->Paddocks().List().SetInitialCover(field.Value);
    };
    edtPctGreen.OnValidate = [this](TPropertyField& field) {
        if (FBlock) FBlock->SetInitialPctGreen(field.Value);
    };
    edtPctDead.OnValidate = [this](TPropertyField& field) {
        if (FBlock) FBlock->SetInitialPctDead(field.Value);
    };
    edtControl.OnValidate = [this](TPropertyField& field) {
        // The field shows a percentage and the block holds a fraction: 85 is stored as 0.85, and
        // fillInitial multiplies by 100 to show it.
        if (FBlock) FBlock->SetInitialControl(field.Value / 100.0f);
    };
}

TColor TFramePastoralProperties::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

// Loads the selected pastoral block. With any other selection FBlock becomes null and the method
// stops before making the view editable.
void TFramePastoralProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FBlock = dynamic_cast<TPastoralBlock*>(SelObject());
    if (!FBlock) return;
    Editable = true;
    FFarm = FBlock->GetAncestor<TFarm>();
    // A block without a farm counts as short-term, so its initial values are shown.
    FLongTerm = FFarm && FFarm->General().LongTerm();
    const bool isLocked = Locked();

    edtName.Text = FBlock->Name();
    edtName.ReadOnly = isLocked;
    setArea(edtArea, FBlock->Area(), isLocked);
    if (FFarm) {
        fillChoice(edtPastureType, FFarm->PastureTypes(), FBlock->PastureType(),
                   &TPastureTypeList::GetPastureType, isLocked);
        fillChoice(edtUtilisation, FFarm->Utilisations(), FBlock->Utilisation(),
                   &TUtilisationList::GetUtilisation, isLocked);
    }
    fillInitial(isLocked);

    // Arranging comes last because fillInitial decides whether the initial card is visible, and
    // the back panel is sized from the arranged cards.
    m_cards.Arrange(*this, BlockCardMargin);
    sizeBackToCards(*this);
}

// Loads the starting pasture state, which applies to short-term farms only. On a long-term farm
// the card is hidden and its fields are locked and zeroed; otherwise only the lock decides whether
// they can be edited.
void TFramePastoralProperties::fillInitial(bool isLocked) {
    pnlInitial.Visible = !FLongTerm;
    const bool isReadOnly = isLocked || FLongTerm;
    edtCover.Suffix = "kgDM/ha";
    edtCover.DisplayZero = false;
    for (TPropertyField* field : {&edtPctGreen, &edtPctDead, &edtPctStem, &edtControl}) {
        field->Suffix = "%";
        field->Decimals = 1;
        // Short-term zeros read "0"; a long-term farm shows every field blank.
        field->DisplayZero = !FLongTerm;
    }
    // The upper limit is set on the percentages that can be typed; stem is left out because it is
    // read-only.
    for (TPropertyField* field : {&edtPctGreen, &edtPctDead, &edtControl}) field->RangeMax = 100;
    for (TPropertyField* field : {&edtCover, &edtPctGreen, &edtPctDead, &edtControl})
        field->ReadOnly = isReadOnly;
    edtPctStem.ReadOnly = true;
    // With DisplayZero off, these zeros show as blanks, and values from a block shown earlier
    // don't linger.
    if (FLongTerm) {
        for (TPropertyField* field :
             {&edtCover, &edtPctGreen, &edtPctDead, &edtPctStem, &edtControl})
            field->Value = 0;
        return;
    }
    edtCover.Value = FBlock->InitialCover();
    edtPctGreen.Value = FBlock->InitialPctGreen();
    edtPctDead.Value = FBlock->InitialPctDead();
    edtPctStem.Value = FBlock->InitialPctStem();
    edtControl.Value = FBlock->InitialControl() * 100.0f;
}

// Applies the area first and asks afterwards, so the dialog works on the block with its new area.
// The time is noted before the snapshot and the change, and a refusal passes it to Undo to take
// the edit back.
void TFramePastoralProperties::edtAreaValidate(float area) {
    if (!FBlock) return;
    const double noted = UndoNow();
    FBlock->SaveSnapshot();
    FBlock->SetArea(area);
    if (!blockAreaAccepted(*FBlock)) FBlock->Undo(noted);
}

// Writes one "name,value" line for each property, such as "Area,12.5". A block without a pasture
// type or utilisation pattern still gets its line, with nothing after the comma.
void TFramePastoralProperties::GetCSV1(std::vector<std::string>& Lines) {
    if (!FBlock) return;
    Lines.push_back("Area," + FormatFloat("0.0", FBlock->Area()));
    const TUndoObject* type = FBlock->PastureType();
    const TUndoObject* pattern = FBlock->Utilisation();
    Lines.push_back("Pasture Type," +
                    (type ? static_cast<const TPastureType*>(type)->Name() : std::string()));
    Lines.push_back("Utilisation," +
                    (pattern ? static_cast<const TUtilisation*>(pattern)->Name() : std::string()));
}

// Sets up the single notes card, which the undeveloped view inherits along with these handlers.
TFrameForestryProperties::TFrameForestryProperties() {
    edtBlockType.ReadOnly = true;
    // The position in this list is the number stored as the block's tree type, 0 for the first to
    // 4 for the last, so reordering the names would relabel existing blocks.
    edtTreeType.Items = {"Pinus radiata", "Douglas-fir", "Exotic softwoods", "Exotic hardwoods",
                         "Indigenous forest"};
    edtPlanted.StepButtons = true;
    edtComment.GridHeight = NotesHeight;
    lblHint.Clickable = true;
    lblHint.GridHeight = HintHeight;
    pnlNotes.Fields = {&edtName,    &edtBlockType, &edtArea, &edtTreeType,
                       &edtPlanted, &edtComment,   &lblHint};
    m_cards.Add(pnlNotes);

    edtName.OnValidate = [this](TPropertyField& field) {
        if (FBlock) FBlock->SetName(field.Text);
    };
    edtArea.OnValidate = [this](TPropertyField& field) {
        if (FBlock) FBlock->SetArea(field.Value);
    };
    edtTreeType.OnValidate = [this](TPropertyField& field) {
        // The block is held as a plain TBlock, so the tree fields cast it first and do nothing
        // when it isn't a forestry block.
        auto* forest = dynamic_cast<TForestryBlock*>(FBlock);
        if (forest && inList(field.ItemIndex, static_cast<int>(edtTreeType.Items.size())))
            forest->SetTreeType(static_cast<std::uint8_t>(field.ItemIndex));
    };
    edtPlanted.OnValidate = [this](TPropertyField& field) {
        if (auto* forest = dynamic_cast<TForestryBlock*>(FBlock))
            forest->SetPlanted(static_cast<std::int32_t>(field.Value));
    };
    edtPlanted.OnStep = [this](int direction) { stepPlanted(direction); };
    // Typing only raises the flag; the text reaches the block in edtCommentExit, on validation or
    // from TidyUp.
    edtComment.OnChange = [this](TPropertyField&) { FCommentChanged = true; };
    edtComment.OnValidate = [this](TPropertyField&) { edtCommentExit(); };
    lblHint.OnValidate = [this](TPropertyField&) {
        // A click on the hint asks for the "Area" help topic, if a help handler is set.
        if (OnHelp) OnHelp(*this, "Area");
    };
}

TColor TFrameForestryProperties::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

// Decides which blocks Refresh accepts; the undeveloped view has its own test in place of this
// one.
bool TFrameForestryProperties::Shows(const TBlock& block) const {
    return block.BlockType() == TBlockType::btForestry;
}

void TFrameForestryProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    // The notes loaded below start out as unchanged, so leaving the field untouched writes
    // nothing.
    FCommentChanged = false;
    auto* block = dynamic_cast<TBlock*>(SelObject());
    // A block of another type is dropped here, so the handlers of this view can't write to it.
    FBlock = block && Shows(*block) ? block : nullptr;
    if (!FBlock) return;
    Editable = true;
    FFarm = FBlock->GetAncestor<TFarm>();
    FLongTerm = FFarm && FFarm->General().LongTerm();
    const bool isLocked = Locked();

    edtName.Text = FBlock->Name();
    edtName.ReadOnly = isLocked;
    edtBlockType.Text = BlockTypeCaption();
    setArea(edtArea, FBlock->Area(), isLocked);
    // The tree type and planting year are shown or hidden before Arrange runs, as the layout
    // depends on which fields are visible.
    edtTreeType.Visible = HasTrees();
    edtPlanted.Visible = HasTrees();
    if (auto* forest = dynamic_cast<TForestryBlock*>(FBlock)) {
        edtTreeType.ItemIndex = forest->TreeType();
        edtTreeType.ReadOnly = isLocked;
        // A block never planted shows this year; the block keeps 0 until the year is accepted.
        edtPlanted.Value =
            static_cast<float>(forest->Planted() != 0 ? forest->Planted() : currentYear());
        edtPlanted.Decimals = 0;
        edtPlanted.ReadOnly = isLocked;
        edtPlanted.Enabled = !isLocked;
    }
    edtComment.Text = FBlock->Notes();
    edtComment.ReadOnly = isLocked;
    lblHint.Text = HintSubject() +
                   " are non-grazable. \r\nThey contribute to \"Total Area\", but not to \"Farm "
                   "Area\". \r\nClick here to find out more.";

    m_cards.Arrange(*this, BlockCardMargin);
    sizeBackToCards(*this);
}

// Moves the planting year by the step and stores it at once. For a block never planted, a step of
// +1 in 2030 stores 2031, because the step starts from the current year on show and not from 0.
void TFrameForestryProperties::stepPlanted(int direction) {
    auto* forest = dynamic_cast<TForestryBlock*>(FBlock);
    if (!forest || Locked()) return;
    // The year shown is the one stepped from.
    const std::int32_t year = forest->Planted() != 0 ? forest->Planted() : currentYear();
    forest->SetPlanted(year + direction);
    edtPlanted.Value = static_cast<float>(forest->Planted());
}

// Stores the notes only if they were edited, then lowers the flag, so a second call in a row
// writes nothing.
void TFrameForestryProperties::edtCommentExit() {
    if (FBlock && FCommentChanged) FBlock->SetNotes(edtComment.Text);
    FCommentChanged = false;
}

// Catches notes that were typed but not yet validated when the view is tidied up. With nothing
// selected they are not written.
void TFrameForestryProperties::TidyUp() {
    TFrameProperties::TidyUp();
    if (SelObject()) edtCommentExit();
}

void TFrameForestryProperties::GetCSV1(std::vector<std::string>& Lines) {
    if (FBlock) Lines.push_back("Area," + FormatFloat("0.0", FBlock->Area()));
}

TFrameUndevelopedProperties::TFrameUndevelopedProperties() = default;

// The rest of the view, from loading to storing notes, is the forestry code; this test is what
// makes it take undeveloped blocks.
bool TFrameUndevelopedProperties::Shows(const TBlock& block) const {
    return block.BlockType() == TBlockType::btUndeveloped;
}

// Both fields only report on the group, so they are read-only and get no handlers.
TFrameBlockGroupProperties::TFrameBlockGroupProperties() {
    pnlGroup.Caption.clear();
    pnlGroup.Fields = {&edtTotalArea, &edtBlockType};
    m_cards.Add(pnlGroup);
    edtTotalArea.ReadOnly = true;
    edtBlockType.ReadOnly = true;
}

TColor TFrameBlockGroupProperties::PanelColor() const {
    return Palette().PropertiesPanel.Face();
}

void TFrameBlockGroupProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    // A group is never editable here, whether or not the selection turns out to be one.
    Editable = false;
    FGroup = dynamic_cast<TBlockGroup*>(SelObject());
    if (!FGroup) return;
    setArea(edtTotalArea, FGroup->GetArea(-1), true);
    switch (FGroup->BlockType()) {
        case TBlockType::btPastoral:
            setReadOnlyText(edtBlockType, "Pastoral");
            break;
        case TBlockType::btForestry:
            setReadOnlyText(edtBlockType, "Forestry");
            break;
        case TBlockType::btUndeveloped:
            // Undeveloped groups are labelled "Other" for the user, not by the name of their type.
            setReadOnlyText(edtBlockType, "Other");
            break;
    }
    m_cards.Arrange(*this, BlockCardMargin);
    sizeBackToCards(*this);
}

}  // namespace verdane
