/*
 * Edits stock-class schemes without any window of its own: it keeps a scheme list, the dairy lines
 * of the selected scheme and a rule grid for the selected line. A user event moves an index,
 * FScheme and FLine follow from it, and the lists, headers and command flags are rebuilt from
 * those two pointers. The grid holds no rules itself; it asks getRuleCell for what to show and
 * hands finished edits to afterRuleEdit, which writes to FLine. An open edit must therefore be
 * finished before FLine changes or its rules go. Edits set FAnyChanges, which decides at closing
 * whether the schemes are saved.
 */
#include "screens/17-dialogs/FStockClasses.h"

#include "farm/Question.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Strings.h"
#include "stock/StockClassLine.h"
#include "stock/StockClassRule.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"

#include <array>
#include <cmath>

namespace verdane {

namespace {

constexpr const char* InitialLineName = "Dairy Heifers/Cows";
// The dairy lines are the last three of a scheme.
constexpr int FirstDairyLine = 11;
constexpr TColor ReadOnlyYellow = RGB(255, 255, 224);
constexpr int SchemeTextLeft = 21;
constexpr TColor StockIconKey = 0xFF00FF;

// Shared by all instances, so a newly built editor preselects the line chosen last. It is defined
// above the registration below because variables of one source file are initialised in order, and
// the reset writes to it.
std::string g_lastLineName = InitialLineName;

// The flag exists only to run the registration at start-up; nothing reads it.
[[maybe_unused]] const bool lastLineNameResetRegistered = RegisterProcessStateReset(
    "StockClasses.LastLineName", [] { g_lastLineName = InitialLineName; });

// Maps a line's position in its scheme to an icon: 0 to 3 give 4, 4 to 7 give 5, 8 to 10 give 6,
// and from 11 on 7. The limits depend on the order of lines within a scheme and must move with
// FirstDairyLine.
int lineImage(int line) {
    if (line < 4) return 4;
    if (line < 8) return 5;
    if (line < 11) return 6;
    return 7;
}

bool isUpOrDown(std::uint16_t key) {
    return key == VK_UP || key == VK_DOWN;
}

// A sheet of paper with ruled lines, the scheme icon.
void drawSchemeSheet(BitmapCanvas& canvas) {
    canvas.pen() = {RGB(64, 64, 64), 1, PenStyle::Solid};
    canvas.brush() = {clWhite, BrushStyle::Solid};
    canvas.rectangle({2, 1, 13, 15});
    canvas.pen().Color = RGB(128, 128, 128);
    // Rules at y = 4, 7 and 10, inside the sheet's border.
    for (int y = 4; y < 13; y += 3) {
        canvas.moveTo(4, y);
        canvas.lineTo(11, y);
    }
}

// A green tick over the lower right corner: the current scheme.
void drawCurrentTick(BitmapCanvas& canvas) {
    canvas.pen() = {RGB(0, 140, 0), 1, PenStyle::Solid};
    // Two passes one pixel apart make the stroke two pixels thick: the first turns at (10, 13),
    // the second at (10, 14).
    for (int offset = 0; offset < 2; ++offset) {
        canvas.moveTo(8, 11 + offset);
        canvas.lineTo(10, 13 + offset);
        canvas.lineTo(15, 8 + offset);
    }
}

// A grey padlock over the lower left corner: a locked scheme.
void drawPadlock(BitmapCanvas& canvas) {
    canvas.pen() = {RGB(64, 64, 64), 1, PenStyle::Solid};
    canvas.brush() = {RGB(160, 160, 160), BrushStyle::Solid};
    canvas.rectangle({0, 10, 7, 16});
    canvas.moveTo(1, 10);
    canvas.lineTo(1, 7);
    canvas.lineTo(5, 7);
    canvas.lineTo(5, 10);
}

// A round body in the animal's colour with a darker head: the line icons.
void drawAnimal(BitmapCanvas& canvas, TColor body, TColor head) {
    canvas.pen() = {RGB(64, 64, 64), 1, PenStyle::Solid};
    canvas.brush() = {body, BrushStyle::Solid};
    canvas.polygon({{3, 6}, {11, 5}, {13, 8}, {11, 12}, {3, 12}, {1, 9}});
    canvas.brush() = {head, BrushStyle::Solid};
    canvas.rectangle({11, 3, 16, 8});
}

// Draws one 16 by 16 icon on a background of the key colour. Indices 0 to 3 combine two
// properties: 2 or more means locked, odd means current, so 3 gets both padlock and tick.
// buildSchemeList computes its image index by the same rule.
Bitmap stockClassIcon(int index) {
    Bitmap bitmap(16, 16);
    BitmapCanvas canvas(bitmap);
    canvas.brush() = {StockIconKey, BrushStyle::Solid};
    canvas.fillRect({0, 0, 16, 16});
    switch (index) {
        case 0:
        case 1:
        case 2:
        case 3:
            drawSchemeSheet(canvas);
            // The padlock's outline reaches the bottom-left pixel, which is why that pixel is set
            // back to the key colour after all drawing.
            if (index >= 2) drawPadlock(canvas);
            if (index == 1 || index == 3) drawCurrentTick(canvas);
            break;
        case 4:
            drawAnimal(canvas, RGB(235, 235, 225), RGB(90, 90, 90));
            break;
        case 5:
            drawAnimal(canvas, RGB(150, 80, 40), RGB(100, 50, 20));
            break;
        case 6:
            drawAnimal(canvas, RGB(200, 150, 90), RGB(140, 100, 50));
            break;
        default:
            drawAnimal(canvas, clWhite, clBlack);
            canvas.brush() = {clBlack, BrushStyle::Solid};
            canvas.fillRect({5, 7, 8, 10});
            break;
    }
    // The bottom-left pixel is the transparent colour.
    bitmap.SetPixel(0, 15, StockIconKey);
    return bitmap;
}

// Draws all eight icons once at construction and hands them out by index. An index outside 0 to 7
// gives an empty bitmap instead of reading past the array.
class StockClassImages : public TImageList {
public:
    StockClassImages() {
        for (int i = 0; i < static_cast<int>(m_icons.size()); ++i)
            m_icons[static_cast<std::size_t>(i)] = stockClassIcon(i);
    }
    Bitmap GetBitmap(int index) const override {
        if (index < 0 || index >= static_cast<int>(m_icons.size())) return {};
        return m_icons[static_cast<std::size_t>(index)];
    }

private:
    std::array<Bitmap, 8> m_icons;
};

// The first character upper-cased when it is a letter a to z: names typed by the user.
std::string capitaliseFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// An item whose text begins with "#": an etched line across the middle, with the text after
// the "#" upper-cased over it.
void drawSeparatorItem(Canvas& canvas, const TRect& row, std::string_view text) {
    // Restores the caller's pen, brush and font on every return, including the early one for a
    // lone "#", which draws just the line.
    CanvasStateGuard guard(canvas);
    canvas.brush() = {clWindow, BrushStyle::Solid};
    canvas.fillRect(row);
    // For a row from 0 to 16 the shadow line lies at 8 and the highlight at 9; the pair gives the
    // etched look.
    const int middle = (row.Top + row.Bottom) / 2;
    canvas.pen() = {clBtnShadow, 1, PenStyle::Solid};
    canvas.moveTo(row.Left, middle);
    canvas.lineTo(row.Right, middle);
    canvas.pen() = {clBtnHighlight, 1, PenStyle::Solid};
    canvas.moveTo(row.Left, middle + 1);
    canvas.lineTo(row.Right, middle + 1);
    // The text must not be empty, as substr(1) throws on an empty view. Both callers test for the
    // leading "#" first.
    const std::string caption = UpperCase(text.substr(1));
    if (caption.empty()) return;
    canvas.font().Name = "Arial";
    canvas.setFontSize(6);
    canvas.font().Bold = true;
    canvas.font().Color = clBlack;
    // An opaque background keeps the etched line from running through the letters.
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.textOut(row.Left + 8, middle - canvas.textHeight(caption) / 2, caption);
}

}  // namespace

const std::string& TfrmStockClasses::LastLineName() {
    return g_lastLineName;
}

// Only a space starts a new word, and capitals are never lowered: " dairy heifers/cows " becomes
// "Dairy Heifers/cows", with the letter after the slash unchanged.
std::string TfrmStockClasses::CapitaliseWords(std::string_view text) {
    std::string result(Trim(text));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const bool startsWord = i == 0 || result[i - 1] == ' ';
        if (startsWord && result[i] >= 'a' && result[i] <= 'z')
            result[i] = static_cast<char>(result[i] - 'a' + 'A');
    }
    return result;
}

// The icons are drawn on the first call and shared by all editors from then on.
const TImageList& TfrmStockClasses::Images() {
    static const StockClassImages images;
    return images;
}

TfrmStockClasses::TfrmStockClasses(TStockClassSchemeList& schemes)
    : m_schemes(schemes), m_grid(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruvBand& data = m_grid->Data();
    data.SetColCount(4);
    data.SetRowCount(0);
    // Both handlers capture this, so they are valid only while the editor lives; the destructor
    // detaches them.
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getRuleCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterRuleEdit(cell); };
    // The row height follows the font: a size of 10 gives 18.
    m_grid->SetRowHeight(static_cast<int>(std::lround(m_grid->DefaultFontSize * 1.8)));
    m_grid->BackColor1 = clBtnFace;
    m_grid->BackColor2 = clBtnFace;
}

// The grid is declared before most other members and so is destroyed after them. Without its
// handlers it cannot call back into an editor that is already partly gone.
TfrmStockClasses::~TfrmStockClasses() {
    RAdudIvaruvBand& data = m_grid->Data();
    data.OnGetCell = nullptr;
    data.OnAfterEdit = nullptr;
}

bool TfrmStockClasses::Enabled(TStockClassCommand command) const {
    switch (command) {
        case TStockClassCommand::Delete:
            return m_deleteEnabled;
        case TStockClassCommand::Rename:
            return m_renameEnabled;
        case TStockClassCommand::Select:
        case TStockClassCommand::Duplicate:
        case TStockClassCommand::Export:
            break;
    }
    // Select, Duplicate and Export need no more than a selected scheme, so they share one flag.
    return m_selectEnabled;
}

void TfrmStockClasses::FormShow() {
    m_schemePanelVisible = false;
    // Set before the lists are built: buildSchemeList finds the selected item by comparing with
    // FScheme, and buildLineList takes its lines from it. With no current scheme the line list
    // stays empty and updateCommands hides the panels.
    FScheme = m_schemes.Current();
    buildSchemeList();
    m_schemePanelVisible = true;
    buildLineList();
    selectLine();
    m_schemeHeader = FScheme ? FScheme->Name() : std::string();
}

void TfrmStockClasses::FormClose() {
    // Comes before the test of FAnyChanges, because an edit still open may set that flag through
    // afterRuleEdit.
    m_grid->FinishEditing();
    if (!FAnyChanges) return;
    try {
        m_schemes.SaveAll();
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
}

void TfrmStockClasses::btnAddSchemeClick() {
    TStockClassScheme* scheme = m_schemes.Add();
    scheme->SetName(m_schemes.UniqueName(NewSchemeName, scheme));
    buildSchemeList();
    updateCommands();
}

void TfrmStockClasses::btnSelectClick() {
    if (!FScheme) return;
    // Read before the call below, so that choosing the scheme that is already current does not
    // count as a change.
    const bool wasCurrent = FScheme->IsCurrent();
    FScheme->SetIsCurrent(true);
    if (!wasCurrent) FAnyChanges = true;
    // The current mark is part of each item's image index, so the list has to be built anew.
    buildSchemeList();
    updateCommands();
}

void TfrmStockClasses::btnDuplicateClick() {
    if (!FScheme) return;
    TStockClassScheme* copy = m_schemes.Add();
    copy->Assign(*FScheme);
    // The name is set after Assign, so it stands whatever Assign copies. FScheme still points to
    // the source, which stays selected.
    copy->SetName(m_schemes.UniqueName("Copy of " + FScheme->Name(), copy));
    buildSchemeList();
    updateCommands();
}

void TfrmStockClasses::btnDeleteClick() {
    // The same conditions as m_deleteEnabled, tested again here so that the method does not rely
    // on the button's state.
    if (!FScheme || FScheme->Locked() || FScheme->IsCurrent()) return;
    // Changes that discard data ask first.
    if (!QuestionHandler::Confirm("Delete the scheme " + FScheme->Name() + "?")) return;
    // An open edit belongs to a line of this scheme and must end while that line still exists.
    m_grid->FinishEditing();
    // The file goes first, since finding it takes the scheme object that the next call deletes.
    m_schemes.deleteSchemeFile(*FScheme);
    m_schemes.DeleteScheme(FScheme);
    FScheme = nullptr;
    // The lines went with the scheme.
    FLine = nullptr;
    // With both pointers null the rebuild leaves no selection, an empty line list and a grid
    // without rows, and selectLine ends by disabling the commands.
    buildSchemeList();
    buildLineList();
    selectLine();
    m_schemeHeader.clear();
}

bool TfrmStockClasses::itmRenameClick() const {
    return TreeViewSchemesEditing(m_schemeIndex);
}

bool TfrmStockClasses::TreeViewSchemesEditing(int index) const {
    if (index < 0 || index >= static_cast<int>(m_schemeItems.size())) return false;
    const TStockClassScheme* scheme = m_schemeItems[static_cast<std::size_t>(index)].Scheme;
    return scheme && !scheme->Locked();
}

// Renames the item at the index, which need not be the selected scheme; the header follows only
// when it is. The typed name loses one trailing "*", is checked, gets a capital first letter and
// is then made unique, so "spring*" is stored as "Spring" if that name is free.
void TfrmStockClasses::TreeViewSchemesEdited(int index, std::string_view text) {
    if (!TreeViewSchemesEditing(index)) return;
    TStockClassScheme* scheme = m_schemeItems[static_cast<std::size_t>(index)].Scheme;
    std::string name(text);
    if (!name.empty() && name.back() == '*') name.pop_back();
    // A name that gives no file of its own (empty, blanks, a hidden file) keeps the old one.
    if (!TStockClassSchemeList::IsSchemeName(name)) {
        // Nothing changed in the data, but the higher build count makes the window drop the
        // rejected text and show the old name again.
        buildSchemeList();
        return;
    }
    name = m_schemes.UniqueName(capitaliseFirst(std::move(name)), scheme);
    const bool isCurrent = scheme->IsCurrent();
    scheme->SetName(name);
    // The setting follows, so that the renamed scheme is still current at the next start.
    if (isCurrent) m_schemes.SetCurrentByName(name);
    FAnyChanges = true;
    if (scheme == FScheme) m_schemeHeader = name;
    buildSchemeList();
    updateCommands();
}

void TfrmStockClasses::btnExportClick(const ChooseExportFile& chooseFile) {
    if (!FScheme) return;
    const std::optional<std::string> file =
        chooseFile(FScheme->FileSafeName() + "." + std::string(FileExtension));
    if (!file) return;
    FScheme->SaveToFile(*file);
}

void TfrmStockClasses::btnImportClick(const ChooseImportFile& chooseFile) {
    const std::optional<std::string> file = chooseFile();
    if (!file) return;
    m_schemes.LoadFrom(*file);
    buildSchemeList();
    updateCommands();
}

void TfrmStockClasses::btnHelpClick() {
    // The flag is true for the first help request of this editor and false for later ones.
    if (OnHelp) OnHelp(std::string(HelpPage), FFirstHelp);
    FFirstHelp = false;
}

void TfrmStockClasses::btnClearClick() {
    if (!FLine || FLine->Locked()) return;
    // An edit finished after Clear would write its text into the line just emptied.
    m_grid->FinishEditing();
    FLine->Clear();
    // Clearing is a rule edit: without it the cleared line were neither saved nor shown.
    FAnyChanges = true;
    // No rules are left, so only the row for entering a new one remains.
    m_grid->Data().SetRowCount(1);
    m_grid->Invalidate();
}

bool TfrmStockClasses::TreeViewSchemesMouseDown(int index, bool rightButton) {
    // A press beside the items (-1) keeps the selection. The right button selects too, so the
    // popup menu acts on the item under the pointer.
    if (index >= 0 && index < static_cast<int>(m_schemeItems.size())) m_schemeIndex = index;
    selectScheme();
    return rightButton;
}

void TfrmStockClasses::TreeViewSchemesKeyUp(std::uint16_t key, int index) {
    if (!isUpOrDown(key)) return;
    if (index >= 0 && index < static_cast<int>(m_schemeItems.size())) m_schemeIndex = index;
    selectScheme();
}

void TfrmStockClasses::TreeViewSchemesDblClick() {
    btnSelectClick();
}

void TfrmStockClasses::TreeViewLinesClick(int index) {
    if (index >= 0 && index < static_cast<int>(m_lineItems.size())) m_lineIndex = index;
    selectLine();
}

void TfrmStockClasses::TreeViewLinesKeyUp(std::uint16_t key, int index) {
    if (!isUpOrDown(key)) return;
    TreeViewLinesClick(index);
}

// Rebuilds the items from the scheme list and finds the selection again by pointer, so it survives
// renaming and added schemes. The index is -1 when FScheme is null or no longer listed.
void TfrmStockClasses::buildSchemeList() {
    m_schemeItems.clear();
    m_schemeIndex = -1;
    for (int i = 0; i < m_schemes.Count(); ++i) {
        TStockClassScheme* scheme = m_schemes.GetScheme(i);
        TStockClassItem item;
        item.Text = scheme->Name();
        item.Scheme = scheme;
        // Locked adds 2 and current adds 1, so a locked current scheme gets image 3.
        item.ImageIndex = (scheme->Locked() ? 2 : 0) + (scheme->IsCurrent() ? 1 : 0);
        if (scheme == FScheme) m_schemeIndex = i;
        m_schemeItems.push_back(std::move(item));
    }
    ++m_schemeListBuilds;
}

void TfrmStockClasses::buildLineList() {
    m_lineItems.clear();
    m_lineIndex = -1;
    if (FScheme) {
        for (int i = FirstDairyLine; i < FScheme->Count(); ++i) {
            TStockClassLine* line = FScheme->GetLine(i);
            TStockClassItem item;
            item.Text = line->Name();
            item.Line = line;
            item.ImageIndex = lineImage(i);
            if (line->Name() == g_lastLineName) m_lineIndex = static_cast<int>(m_lineItems.size());
            m_lineItems.push_back(std::move(item));
        }
    }
    ++m_lineListBuilds;
}

void TfrmStockClasses::selectScheme() {
    if (m_schemeIndex >= 0) FScheme = m_schemeItems[static_cast<std::size_t>(m_schemeIndex)].Scheme;
    buildLineList();
    selectLine();
    m_schemeHeader = FScheme ? FScheme->Name() : std::string();
}

// Makes the line at m_lineIndex the one shown, or empties the grid when the index is -1. In that
// case g_lastLineName keeps its value, so the next scheme with such a line preselects it again.
void TfrmStockClasses::selectLine() {
    // An edit in progress belongs to the line shown until now.
    m_grid->FinishEditing();
    FLine = nullptr;
    m_lineHeader.clear();
    m_clearEnabled = false;
    if (m_lineIndex >= 0) {
        FLine = m_lineItems[static_cast<std::size_t>(m_lineIndex)].Line;
        g_lastLineName = FLine->Name();
        m_lineHeader = FLine->Name();
        m_clearEnabled = !FLine->Locked();
    }
    m_grid->Data().SetColCount(4);
    // One row more than there are rules: a line with two rules shows three rows, the last taking a
    // new rule.
    m_grid->Data().SetRowCount(FLine ? FLine->Count() + 1 : 0);
    m_grid->Invalidate();
    updateCommands();
}

// Derives the flags from FScheme and FLine, so it must run after either changes or after a scheme
// becomes current. m_clearEnabled is not among them; selectLine sets it.
void TfrmStockClasses::updateCommands() {
    m_selectEnabled = FScheme != nullptr;
    m_deleteEnabled = FScheme && !FScheme->Locked() && !FScheme->IsCurrent();
    m_renameEnabled = FScheme && !FScheme->Locked();
    m_schemePanelVisible = FScheme != nullptr;
    m_rulePanelVisible = FLine != nullptr;
}

// Fills one cell on request. Each row reads as a sentence: row 0 is "Born as a" and a class, later
// rows are "becomes a", a class, "in the following" and a month. The first rule thus shows no
// month.
void TfrmStockClasses::getRuleCell(TReportCell& cell) const {
    cell.Size = m_grid->DefaultFontSize;
    cell.Alignment = TCellAlignment::caLeft;
    cell.ColWidth = cell.Col == 0 || cell.Col == 3 ? 0.7 : 1.0;
    if (!FLine) return;
    const bool isLocked = FLine->Locked();
    // Null for the entry row below the last rule, which then shows an empty class field and no
    // month.
    const TStockClassRule* rule =
        cell.Row >= 0 && cell.Row < FLine->Count() ? FLine->GetRule(cell.Row) : nullptr;
    // Label cells read as the form's own text.
    const auto label = [&cell](std::string_view text) {
        cell.Color = clBtnFace;
        cell.Frame.Hide();
        cell.SetText(std::string(text));
    };
    // A locked line has a yellow field that cannot be edited; otherwise the field is white and
    // marked editable.
    const auto field = [&cell, isLocked] {
        if (isLocked) {
            cell.Color = ReadOnlyYellow;
        } else {
            cell.Color = clWhite;
            cell.SetState(TCellState::csEditable);
        }
    };
    switch (cell.Col) {
        case 0:
            label(cell.Row == 0 ? "Born as a" : "becomes a");
            cell.Alignment = TCellAlignment::caRight;
            break;
        case 1:
            field();
            cell.SetText(rule ? rule->NewStockClass() : std::string());
            break;
        case 2:
            label(cell.Row == 0 ? "" : "in the following");
            cell.Alignment = TCellAlignment::caCenter;
            if (!rule) cell.TextColor = clGrayText;
            break;
        default:
            if (cell.Row == 0 || !rule) {
                label("");
                break;
            }
            field();
            cell.Style = TCellStyle::csList;
            cell.DropDown = !isLocked;
            cell.SetText(rule->MonthAsString());
            // The names are copied only when the grid asks for the list. Their order, January
            // first, is what afterRuleEdit relies on to turn an item index into a month.
            if (cell.NeedsList) {
                const auto& months = CurrentFormat().LongMonthNames;
                cell.Items.assign(months.begin(), months.end());
            }
            break;
    }
}

// Writes a finished edit to the selected line. A rule is added only for text in the class column
// of the entry row, so leaving that row blank changes nothing, and a month alone cannot create a
// rule.
void TfrmStockClasses::afterRuleEdit(TReportCellEdit& cell) {
    if (!FLine || FLine->Locked()) return;
    TStockClassRule* rule = nullptr;
    if (cell.Row >= 0 && cell.Row < FLine->Count()) {
        rule = FLine->GetRule(cell.Row);
    } else if (cell.Row == FLine->Count() && cell.Col == 1 && !Trim(cell.Text()).empty()) {
        // The last row takes a new rule, entered in July.
        rule = FLine->Add();
    }
    if (!rule) return;
    if (cell.Col == 1) {
        rule->SetNewStockClass(CapitaliseWords(cell.Text()));
    } else if (cell.Col == 3 && cell.Row > 0) {
        // A picked item gives its index plus one, so index 6 sets month 7. Typed text without a
        // matching item is parsed as a month name instead.
        if (cell.ItemIndex >= 0 && cell.ItemIndex < 12)
            rule->SetMonth(cell.ItemIndex + 1);
        else
            rule->SetMonthAsString(cell.Text());
    } else {
        // Nothing was stored, so the change flag and the row count stay as they are. A rule added
        // above never ends here, since it requires column 1.
        return;
    }
    FAnyChanges = true;
    // After a rule is added to a line with two, this gives four rows, so there is again an empty
    // one at the bottom.
    m_grid->Data().SetRowCount(FLine->Count() + 1);
    m_grid->Invalidate();
}

bool TfrmStockClasses::DrawSchemeItem(Canvas& canvas, const TRect& row, int index, bool selected,
                                      bool focused) const {
    if (index < 0 || index >= static_cast<int>(m_schemeItems.size())) return false;
    const TStockClassItem& item = m_schemeItems[static_cast<std::size_t>(index)];
    if (!item.Text.empty() && item.Text[0] == '#') {
        drawSeparatorItem(canvas, row, item.Text);
        return true;
    }
    const bool isCurrent = item.Scheme && item.Scheme->IsCurrent();
    const bool isLocked = item.Scheme && item.Scheme->Locked();
    // Plain items are left to the ordinary drawing before the canvas has been touched.
    if (!isCurrent && !isLocked) return false;

    TColor background = clWindow;
    TColor text = clWindowText;
    // Locked comes before focus: a selected locked scheme is grey on the button face colour even
    // when the list has the focus.
    if (isLocked) {
        background = selected ? clBtnFace : clWindow;
        text = clGrayText;
    } else if (selected && focused) {
        background = clHighlight;
        text = clHighlightText;
    } else if (selected) {
        background = clBtnFace;
    }
    CanvasStateGuard guard(canvas);
    canvas.brush() = {clWindow, BrushStyle::Solid};
    canvas.fillRect(row);
    const Bitmap icon = Images().GetBitmap(item.ImageIndex);
    canvas.drawTransparent(row.Left + 2, row.Top + (row.Height() - icon.Height()) / 2, icon);
    canvas.font().Name = "Arial";
    canvas.setFontSize(8);
    canvas.font().Bold = false;
    canvas.font().Color = text;
    const int left = row.Left + SchemeTextLeft;
    const int top = row.Top + (row.Height() - canvas.textHeight(item.Text)) / 2;
    // The extra pixel makes room for the second, shifted drawing of a current scheme's name.
    const int width = canvas.textWidth(item.Text) + (isCurrent ? 1 : 0);
    canvas.brush() = {background, BrushStyle::Solid};
    // Only the text gets the selection colour. The box starts 19 pixels into the row, just past
    // the 16-pixel icon drawn at 2. A current name 40 pixels wide gets a box from 19 to 64.
    canvas.fillRect({left - 2, row.Top, left + width + 2, row.Bottom});
    // Without a clear brush the second drawing of the text could paint its background over the
    // first.
    canvas.brush().Style = BrushStyle::Clear;
    canvas.textOut(left, top, item.Text);
    // Drawn again a pixel to the right, it reads bold.
    if (isCurrent) canvas.textOut(left + 1, top, item.Text);
    return true;
}

// Draws separators only; false leaves an item, or an index outside the list, to the ordinary
// drawing.
bool TfrmStockClasses::DrawLineItem(Canvas& canvas, const TRect& row, int index) const {
    if (index < 0 || index >= static_cast<int>(m_lineItems.size())) return false;
    const TStockClassItem& item = m_lineItems[static_cast<std::size_t>(index)];
    if (item.Text.empty() || item.Text[0] != '#') return false;
    drawSeparatorItem(canvas, row, item.Text);
    return true;
}

}  // namespace verdane
