/*
 * Fills a tabbed report grid from a TOverseerFile and writes the user's edits back into it.
 * Prepare sets up the tabs and row counts, with one tab after the fixed ones for each species that
 * has stock. The grid then calls getCell to fill a cell and afterEdit to store an edit. Both work
 * out from group, column and row which field a cell stands for, so their column maps must agree
 * with each other and with the header tables. The species behind the tabs are remembered from the
 * last Prepare, so it has to run again when the file or the species with stock change.
 */
#include "overseer/FrameOverseerGrid.h"

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerFile.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"
#include "platform/rtl/FormatSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

namespace {

// The values are the group numbers of the fixed tabs, in the order of the captions in Prepare.
// getCell and afterEdit catch the four block tabs by the range ogPastoral to ogFodder, so those
// must stay together. Species tabs are all folded to FixedTabCount and take the default cases.
enum OverseerGridTab : int {
    ogFarm,
    ogPastoral,
    ogLocation,
    ogSoil,
    ogFodder,
    ogSupplements,
};

// One column of a header band. A null top is covered by the span of a column to its left; a
// null bottom puts the top caption over both rows.
struct OverseerGridHeader {
    const char* Top;
    const char* Bottom;
    // The number of columns the top caption covers, this one included; the others it covers have a
    // null top.
    int Span = 1;
    // A relative factor, used for the header column and, except on the farm tab, for the data
    // column below it.
    double Width = 1.0;
};

// The tables are built once, on the first call, and handed out by reference. Each has as many
// columns as ogDataColumns gives for its tab, except the farm table, where each of the four
// species captions stands over three data columns.
const std::vector<OverseerGridHeader>& ogHeaders(int tab) {
    static const std::vector<OverseerGridHeader> farm = {
        {"Sheep", nullptr}, {"Beef", nullptr}, {"Deer", nullptr}, {"Dairy", nullptr}};
    static const std::vector<OverseerGridHeader> pastoral = {{"Block", nullptr},
                                                             {"Template", "Block"},
                                                             {"Area (ha)", nullptr},
                                                             {"Relative", "Yield"},
                                                             {"Nitrogen kg N/ha", "Total", 2},
                                                             {nullptr, "Winter"},
                                                             {"Sold Supplement t DM", "Hay", 3},
                                                             {nullptr, "Baleage"},
                                                             {nullptr, "Silage"}};
    static const std::vector<OverseerGridHeader> location = {{"Block", nullptr},
                                                             {"Region", nullptr},
                                                             {"Topography", nullptr},
                                                             {"Distance", "from Coast km"},
                                                             {"Rainfall", "mm"},
                                                             {"Temperature", "\u00b0C"},
                                                             {"Irrigation", "mm/yr", 3},
                                                             {nullptr, "from"},
                                                             {nullptr, "to"}};
    static const std::vector<OverseerGridHeader> soil = {
        {"Block", nullptr}, {"Soil", "Group"},  {"Olsen P", nullptr}, {"QT K", nullptr},
        {"QT Ca", nullptr}, {"QT Mg", nullptr}, {"QT Na", nullptr},   {"Organic", "S"}};
    static const std::vector<OverseerGridHeader> fodder = {
        {"Block", nullptr},      {"Template", "Block"}, {"Area (ha)", nullptr},
        {"Crop", nullptr},       {"Yield", "(tDM/ha)"}, {"Month", "Cultivate", 4},
        {nullptr, "Feed Start"}, {nullptr, "Feed End"}, {nullptr, "Resow"}};
    static const std::vector<OverseerGridHeader> supplements = {{"Supplement", nullptr, 1, 2.0},
                                                                {"Feed ", "Category", 1, 2.0},
                                                                {"Feed ", "Type", 1, 2.0},
                                                                {"t DM", "Bought"},
                                                                {"Fed To", nullptr}};
    static const std::vector<OverseerGridHeader> stock = [] {
        std::vector<OverseerGridHeader> columns = {
            {"Mob", nullptr, 1, 3.0}, {"Class", nullptr, 1, 3.0}, {"Breed", nullptr, 1, 3.0}};
        // The letters run from July to June, the order in which getCell and afterEdit map these
        // columns to month numbers.
        static const char* const letters[] = {"J", "A", "S", "O", "N", "D",
                                              "J", "F", "M", "A", "M", "J"};
        // Only the first month carries the Number caption, with a span of 12; the other eleven
        // have a null top and lie under it.
        for (int i = 0; i < 12; ++i)
            columns.push_back({i == 0 ? "Number" : nullptr, letters[i], i == 0 ? 12 : 1});
        // The span of 4 covers Max, Start, End and Carc., columns 15 to 18, which leaves Age as
        // column 19.
        columns.push_back({"Weight (kg)", "Max", 4});
        columns.push_back({nullptr, "Start"});
        columns.push_back({nullptr, "End"});
        columns.push_back({nullptr, "Carc."});
        columns.push_back({"Age", "(m)"});
        return columns;
    }();
    switch (tab) {
        case ogFarm:
            return farm;
        case ogPastoral:
            return pastoral;
        case ogLocation:
            return location;
        case ogSoil:
            return soil;
        case ogFodder:
            return fodder;
        case ogSupplements:
            return supplements;
        default:
            return stock;
    }
}

// The farm tab has 12 columns, a label, a value and a month for each of four species. The default
// is a species tab: 3 columns of names, 12 months, 4 weights and an age make 20.
int ogDataColumns(int tab) {
    switch (tab) {
        case ogFarm:
            return 12;
        case ogSoil:
            return 8;
        case ogSupplements:
            return 5;
        case ogPastoral:
        case ogLocation:
        case ogFodder:
            return 9;
        default:
            return 20;
    }
}

// The width factor of a data column.
double ogDataWidth(int tab, int col) {
    if (tab == ogFarm) {
        // The three parts add up to 2.0 for each species, so all four come out equally wide.
        // Column 4, for example, is part 1 of Beef and gets 0.4.
        const int part = col % 3;
        return part == 1 ? 0.4 : part == 2 ? 0.6 : 1.0;
    }
    const auto& headers = ogHeaders(tab);
    return col < static_cast<int>(headers.size()) ? headers[static_cast<std::size_t>(col)].Width
                                                  : 1.0;
}

const char* const ogSpeciesCaptions[] = {"Sheep", "Beef", "Deer", "Dairy"};

// The item text at a stored position, empty outside the list.
std::string ogItem(const std::vector<std::string>& items, int index) {
    // Stored codes are not checked before they get here, so a code that matches no item shows as
    // blank instead of reading past the list.
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

// A list edit's position when it names an item of a list of that many.
bool ogChosen(const TReportCellEdit& cell, int count, int& index) {
    // The position is written to index even when the answer is false, so a caller may use it only
    // after a true answer. On false the callers leave the stored field as it was.
    index = cell.ItemIndex;
    return index >= 0 && index < count;
}

// The project's top-level fields of the dairy block, by row.
const char* const ogDairyFields[] = {"MilkIn",      "MilkYield",       "Fat", "LactLen", "OADmilk",
                                     "DairyWeight", "DairyReplacement"};
// Matches ogDairyFields entry by entry, so a row added or moved in one array must be added or
// moved in the other. Both hold the 7 rows that Prepare gives the farm tab.
const char* const ogDairyLabels[] = {
    "Milk Solids (kg/yr)", "Milk Volume (l/yr)", "Milk Fat (kg/yr)", "Lacatation Length",
    "OAD Milking",         "Cow Mature Wt (kg)", "Replacement %"};
// Indexed by species 0 to 2; getCell deals with Dairy, species 3, before it reads this.
const char* const ogBirthWords[] = {"Lambing", "Calving", "Fawning"};

// How a data cell looks and what it holds; each setter makes it one kind of cell.
class OverseerGridCell {
public:
    // Keeps only a reference, so the wrapper must not outlive the cell; getCell makes one on its
    // stack for each data cell.
    explicit OverseerGridCell(TReportCell& cell) : m_cell(cell) {}

    // Leaves the cell's state as it came, where number, whole and list make it editable.
    void label(const std::string& text, int colSpan = 1) {
        m_cell.Shaded = true;
        m_cell.ColSpan = colSpan;
        m_cell.SetText(text);
    }
    void number(double value, int decimals, int colSpan = 1) {
        m_cell.SetState(TCellState::csEditable);
        m_cell.Decimals = decimals;
        m_cell.ColSpan = colSpan;
        m_cell.SetAsFloat(value);
    }
    void whole(std::int32_t value) {
        m_cell.SetState(TCellState::csEditable);
        m_cell.SetAsInteger(value);
    }
    // A number the row does not let the user change.
    void fixed(double value) {
        m_cell.Shaded = true;
        m_cell.SetAsFloat(value);
    }
    // Items are handed over only when the cell asks for them through NeedsList, while the text is
    // set each time. A caller can therefore pass an empty list when NeedsList is false and spare
    // itself the work of building one.
    void list(const std::vector<std::string>& items, const std::string& text, int colSpan = 1) {
        m_cell.Style = TCellStyle::csList;
        m_cell.SetState(TCellState::csEditable);
        m_cell.ColSpan = colSpan;
        if (m_cell.NeedsList) m_cell.Items = items;
        m_cell.SetText(text);
    }
    // Puts <None> first, so old block i becomes item i + 1, a shift that ogSetTemplate undoes. A
    // null chosen block shows as <None>.
    void templateList(const TOverseerBlocks& blocks, TBlockClass blockClass,
                      const TOverseerBlock* chosen) {
        std::vector<std::string> items;
        if (m_cell.NeedsList) {
            items.push_back("<None>");
            for (int i = 0; i < blocks.OldBlockCountByClass(blockClass); ++i)
                items.push_back(blocks.OldBlocksByClass(blockClass, i)->Name());
        }
        list(items, chosen ? chosen->Name() : std::string("<None>"));
        m_cell.Color = clWhite;
    }

private:
    TReportCell& m_cell;
};

// Turns a list position back into a template. With three old blocks of the class the list has four
// items: 0 clears the template, 3 picks old block 2, and 4 is refused and leaves the template
// alone.
void ogSetTemplate(const TOverseerBlocks& blocks, TNewBlock& block, const TReportCellEdit& cell) {
    int index = 0;
    if (!ogChosen(cell, 1 + blocks.OldBlockCountByClass(block.FBlockClass), index)) return;
    block.SetTemplate(index == 0 ? nullptr : blocks.OldBlocksByClass(block.FBlockClass, index - 1));
}

void ogHeaderCell(TReportCell& cell, int tab) {
    cell.GradientFill = false;
    cell.Frame.Show();
    const auto& headers = ogHeaders(tab);
    if (cell.Col < 0 || cell.Col >= static_cast<int>(headers.size())) return;
    const OverseerGridHeader& header = headers[static_cast<std::size_t>(cell.Col)];
    cell.ColWidth = header.Width;
    if (cell.Row == 0) {
        if (!header.Top) return;
        cell.SetText(header.Top);
        cell.ColSpan = header.Span;
        if (!header.Bottom) {
            cell.RowSpan = 2;
        } else if (header.Span == 1) {
            // Two captions over a single column read as one heading, such as Distance above from
            // Coast km, so the line between them is hidden here and again from the lower cell.
            // Under a caption that spans several columns the line stays and parts it from its
            // sub-columns.
            cell.Frame.Bottom.Hide();
        }
    } else if (header.Bottom) {
        cell.SetText(header.Bottom);
        if (header.Top && header.Span == 1) cell.Frame.Top.Hide();
    }
}

}  // namespace

// Both callbacks hold this, so the frame has to stay at one address for as long as the grid can
// call them. The grid is owned by the frame and goes with it.
TFrameOverseerGrid::TFrameOverseerGrid() : FFairReport1(std::make_unique<RAdudIvaruv>()) {
    RAdudIvaruv& grid = *FFairReport1;
    grid.GroupHeader().SetRowCount(0);
    grid.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getCell(cell); };
    grid.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
}

// The unique_ptr needs the grid's full type to delete it, which is known in this file.
TFrameOverseerGrid::~TFrameOverseerGrid() = default;

// The empty first item makes a position equal to the month number, with 0 for no month. That gives
// 13 items, the count afterEdit checks against. The names are read on each call, so they follow
// the format settings of the moment.
std::vector<std::string> TFrameOverseerGrid::MonthItems() {
    std::vector<std::string> items{""};
    for (const std::string& name : CurrentFormat().ShortMonthNames) items.push_back(name);
    return items;
}

// A position is the region number itself. The 18 items, 0 to 17, match the count that afterEdit
// allows for a region, so the two must change together.
std::vector<std::string> TFrameOverseerGrid::RegionItems() {
    std::vector<std::string> items;
    for (int region = 0; region <= 17; ++region) items.push_back(TOverseerFile::RegionName(region));
    return items;
}

// afterEdit stores the position in FSoilOrder, with the empty item as 0, so moving or removing an
// item would change what stored values mean. The count it checks against is taken from this list.
const std::vector<std::string>& TFrameOverseerGrid::SoilGroupItems() {
    static const std::vector<std::string> items = {
        "",       "Allophanic", "Brown",   "Gley",   "Granular", "Melanic",  "Organic",
        "Oxidic", "Pallic",     "Podzols", "Pumice", "Recent",   "Semiarid", "Ultic"};
    return items;
}

// The position is what afterEdit stores in FTopography, 0 being the empty item, so the order has
// to stay as it is.
const std::vector<std::string>& TFrameOverseerGrid::TopographyItems() {
    static const std::vector<std::string> items = {"", "Flat", "Rolling", "Easy hill",
                                                   "Steep hill"};
    return items;
}

// The position is stored as FFodderCode, while getCell takes the text it shows from
// TNewBlock::FodderAsString. The order here has to agree with the codes used there, or a cell
// would show another crop than the one picked.
const std::vector<std::string>& TFrameOverseerGrid::FodderCropItems() {
    static const std::vector<std::string> items = {
        "",       "Turnips Barkant", "Turnips Globe", "Kale", "Rape",
        "Swedes", "Oats leafy",      "Triticale",     "Maize"};
    return items;
}

// There is no empty item here, so the stored value is the position plus 1: Never is stored as 1
// and Half Season as 5. That leaves 0 for no choice.
const std::vector<std::string>& TFrameOverseerGrid::OnceADayItems() {
    static const std::vector<std::string> items = {"Never", "All", "Calving", "Drying Off",
                                                   "Half Season"};
    return items;
}

// Groups after the fixed tabs index FTabSpecies. With stock for Sheep and Dairy only, the list is
// {0, 3}, so the first species tab gives 0 and the second gives 3. A fixed tab or a group past the
// list gives -1.
int TFrameOverseerGrid::TabSpecies(int group) const {
    const int i = group - FixedTabCount;
    return i >= 0 && i < static_cast<int>(FTabSpecies.size())
               ? FTabSpecies[static_cast<std::size_t>(i)]
               : -1;
}

// Works without a file too: the fixed tabs are then still set up, the farm tab with its 7 rows and
// the others with none, and getCell leaves their cells as they come.
void TFrameOverseerGrid::Prepare() {
    RAdudIvaruv& grid = *FFairReport1;
    // An open edit belongs to the tabs as they were, and afterEdit finds its species through
    // FTabSpecies, so editing ends before that list is cleared.
    grid.FinishEditing();
    FTabSpecies.clear();
    if (FOverseerFile) {
        TOverseerStockRec& stock = FOverseerFile->StockRec();
        for (int species = 0; species < 4; ++species)
            if (stock.ByIndex(species).Any()) FTabSpecies.push_back(species);
    }
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(FixedTabCount + static_cast<int>(FTabSpecies.size()));

    // The blocks can be null even when there is a file; the block tabs then get no rows.
    const TOverseerBlocks* blocks = FOverseerFile ? FOverseerFile->Blocks() : nullptr;
    const int pastoral = blocks ? blocks->NewBlockCountByClass(TBlockClass::bcPastoral) : 0;
    const int fodder = blocks ? blocks->NewBlockCountByClass(TBlockClass::bcFodder) : 0;
    const int supplements = FOverseerFile ? FOverseerFile->Supps().SuppCount() : 0;
    static const char* const captions[] = {"Farm", "Pastoral Blocks",    "Location",
                                           "Soil", "Fodder Crop Blocks", "Supplements"};
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        // All species tabs share one layout and so one tab number; TabSpecies(g) tells them apart
        // where the species matters.
        const int tab = g < FixedTabCount ? g : FixedTabCount;
        int rows = 0;
        switch (tab) {
            case ogFarm:
                rows = 7;
                break;
            case ogPastoral:
            // Location and Soil show more fields of the same pastoral blocks, so a row number
            // means the same block on all three tabs.
            case ogLocation:
            case ogSoil:
                rows = pastoral;
                break;
            case ogFodder:
                rows = fodder;
                break;
            case ogSupplements:
                rows = supplements;
                break;
            default:
                // Only a species tab gets here, and those exist only when there is a file, so the
                // pointer needs no test of its own.
                rows = FOverseerFile->StockRec().ByIndex(TabSpecies(g)).Count();
                break;
        }
        group.Caption = g < FixedTabCount ? captions[g] : ogSpeciesCaptions[TabSpecies(g)];
        group.ColHeader().SetColCount(static_cast<int>(ogHeaders(tab).size()));
        group.ColHeader().SetRowCount(2);
        group.Data().SetColCount(ogDataColumns(tab));
        group.Data().SetRowCount(rows);
    }
    grid.SyncTabs();
    grid.Refresh(true);
}

// Fills one cell each time the grid asks. After the settings common to data cells, each fixed tab
// has a section that returns for its own cells, so whatever reaches the end belongs to a species
// tab. A field shown at some column and row here must be the one afterEdit writes for that place.
void TFrameOverseerGrid::getCell(TReportCell& cell) {
    if (!FOverseerFile || cell.Group < 0 || cell.Group >= FFairReport1->GroupCount()) return;
    const int tab = cell.Group < FixedTabCount ? cell.Group : FixedTabCount;
    if (cell.BandType() == TBandType::btColHeader) {
        ogHeaderCell(cell, tab);
        return;
    }
    if (cell.BandType() != TBandType::btData) return;
    cell.GradientFill = false;
    cell.Frame.Show();
    cell.BlankZero = true;
    cell.ColWidth = ogDataWidth(tab, cell.Col);
    OverseerGridCell show(cell);
    TOverseerFile& file = *FOverseerFile;
    const int col = cell.Col;
    const int row = cell.Row;

    if (tab == ogFarm) {
        // Each species takes three columns: part 0 is the label, part 1 the value and part 2 the
        // month. Column 10, for example, is part 1 of species 3, Dairy.
        const int species = col / 3;
        const int part = col % 3;
        TOverseerStockRecSpecies& stock = file.StockRec().ByIndex(species);
        // Cells under another's span keep no span of their own.
        if (!stock.Any()) {
            // A species without stock becomes a single shaded area: its top left cell spans 3
            // columns and all 7 rows, and the cells beneath that span are only shaded.
            cell.Shaded = true;
            if (part == 0 && row == 0) {
                cell.ColSpan = 3;
                cell.RowSpan = 7;
            }
            return;
        }
        // Rows with nothing to show for the species: row 6 for Sheep, Beef and Deer, and row 5 for
        // Beef, which has neither wool nor velvet. One empty label fills such a row.
        const bool wholeRowLabel = species != 3 && (row == 6 || (row == 5 && species == 1));
        // Rows whose value also takes the month column, with a span of 2. Rows 2 and 3 are left
        // out for all but Dairy, because there part 1 is a day and part 2 its month.
        const bool valueOverMonth = species == 3 || row == 0 || row == 1 || row == 4 || row == 5;
        // The covered cells leave here, so in these rows the code below only has to tell the label
        // from the value.
        if ((wholeRowLabel && part > 0) || (valueOverMonth && part == 2)) {
            cell.Shaded = wholeRowLabel;
            return;
        }
        if (wholeRowLabel) {
            show.label("", 3);
            return;
        }
        if (species == 3) {
            if (part == 0) {
                show.label(ogDairyLabels[row]);
                return;
            }
            TOverseerField& field = file.FindOrCreateByName(ogDairyFields[row]);
            // Row 4 is the once-a-day milking choice, stored from 1: a stored 3 shows item 2,
            // Calving, and a stored 0 turns into -1, which ogItem shows as blank.
            if (row == 4)
                show.list(OnceADayItems(), ogItem(OnceADayItems(), field.FNew.AsInteger() - 1), 2);
            else
                show.number(field.FNew.AsFloat(), 0, 2);
            return;
        }
        const std::string birth = ogBirthWords[species];
        switch (row) {
            case 0:
                if (part == 0)
                    show.label(birth + " %");
                else
                    show.number(stock.FBirthPct, 0, 2);
                return;
            case 1:
                if (part == 0)
                    show.label("Replacement %");
                else
                    show.number(stock.FReplacementPct, 0, 2);
                return;
            case 2:
                if (part == 0)
                    show.label(birth + " Day");
                else if (part == 1)
                    show.whole(stock.BirthDay());
                else
                    show.list(MonthItems(), ogItem(MonthItems(), stock.BirthMonth()));
                return;
            case 3:
                if (part == 0)
                    show.label("Weaning Day");
                else if (part == 1)
                    show.whole(stock.WeanDay());
                else
                    show.list(MonthItems(), ogItem(MonthItems(), stock.WeanMonth()));
                return;
            case 4:
                if (part == 0)
                    show.label("Weaning Wt (kg)");
                else
                    show.number(stock.FWeanWt, 0, 2);
                return;
            // This is row 5 for Sheep or Deer only, as row 6 and the Beef row 5 have already
            // returned as empty labels.
            default:
                if (part == 0)
                    show.label(species == 0 ? "Wool (kg/yr)" : "Velvet (kg/yr)");
                else
                    show.number(file.FindOrCreateByName(species == 0 ? "WoolIn" : "VelvetIn")
                                    .FNew.AsFloat(),
                                0, 2);
                return;
        }
    }

    // The four block tabs find their block by class and row together, since rows are counted
    // within a class. A row with no block gets no content.
    if (tab >= ogPastoral && tab <= ogFodder) {
        if (!file.Blocks()) return;
        const TOverseerBlocks& blocks = *file.Blocks();
        const TBlockClass blockClass =
            tab == ogFodder ? TBlockClass::bcFodder : TBlockClass::bcPastoral;
        TNewBlock* block = blocks.NewBlocksByClass(blockClass, row);
        if (!block) return;
        if (col == 0) {
            show.label(block->FName);
            return;
        }
        if (tab == ogPastoral) {
            switch (col) {
                case 1:
                    show.templateList(blocks, blockClass, block->FTemplate);
                    return;
                case 2:
                    show.number(block->FArea, 1);
                    return;
                case 3:
                    show.number(block->FRelYield, 2);
                    return;
                case 4:
                    show.number(block->FNFert, 2);
                    return;
                case 5:
                    show.number(block->FNWinter, 2);
                    return;
                case 6:
                    show.number(block->FSoldHay, 2);
                    return;
                case 7:
                    show.number(block->FSoldBaleage, 2);
                    return;
                default:
                    show.number(block->FSoldSilage, 2);
                    return;
            }
        }
        if (tab == ogLocation) {
            switch (col) {
                case 1:
                    // The region belongs to the file as a whole and not to a block, so it is
                    // edited in the first row only and the other rows repeat it as a label.
                    if (row == 0)
                        show.list(RegionItems(), file.RegionAsString());
                    else
                        show.label(file.RegionAsString());
                    return;
                case 2:
                    show.list(TopographyItems(), block->TopographyAsString());
                    return;
                case 3:
                    show.number(block->FKmFromCoast, 0);
                    return;
                case 4:
                    show.number(block->FRainfall, 0);
                    return;
                case 5:
                    show.number(block->FTemperature, 1);
                    return;
                case 6:
                    show.number(block->FIrrigRate, 0);
                    return;
                case 7:
                    show.list(MonthItems(), block->IrrigMonth1AsString());
                    return;
                default:
                    show.list(MonthItems(), block->IrrigMonth2AsString());
                    return;
            }
        }
        if (tab == ogSoil) {
            // Columns 2 to 7 in the order of the soil headings, from Olsen P to Organic S.
            // afterEdit holds the addresses of the same fields in the same order.
            const float values[] = {block->FFertP,  block->FFertK,  block->FFertCa,
                                    block->FFertMg, block->FFertNa, block->FFertS};
            if (col == 1)
                show.list(SoilGroupItems(), block->SoilOrderAsString());
            else
                show.number(values[col - 2], 1);
            return;
        }
        // Columns 5 to 8 in the order Cultivate, Feed Start, Feed End and Resow. A stored month of
        // 0 picks the empty first item.
        const std::int32_t months[] = {block->FFodderMonth1, block->FFodderMonth2,
                                       block->FFodderMonth3, block->FFodderMonth4};
        switch (col) {
            case 1:
                show.templateList(blocks, blockClass, block->FTemplate);
                return;
            case 2:
                show.number(block->FArea, 1);
                return;
            case 3:
                show.list(FodderCropItems(), TNewBlock::FodderAsString(block->FFodderCode));
                return;
            case 4:
                show.number(block->FFodderYield, 1);
                return;
            default:
                show.list(MonthItems(), ogItem(MonthItems(), months[col - 5]));
                return;
        }
    }

    if (tab == ogSupplements) {
        TOverseerSupps& supps = file.Supps();
        if (row < 0 || row >= supps.SuppCount()) return;
        const TOverseerSupp& supp = supps.Supp(row);
        std::vector<std::string> items;
        switch (col) {
            case 0:
                show.label(supp.FName);
                return;
            case 1:
                // Categories, types and animal types are numbered from 1 and list items from 0, so
                // category 1 is item 0. afterEdit adds the 1 back when it stores a choice.
                if (cell.NeedsList)
                    for (int c = 1; c <= TOverseerSupps::CatCount(); ++c)
                        items.push_back(TOverseerSupps::CatName(c));
                show.list(items, TOverseerSupps::CatName(supp.SuppCat()));
                return;
            case 2:
                // The types on offer are those of the row's present category, so this list differs
                // from row to row and changes when the category does.
                if (cell.NeedsList)
                    for (int t = 1; t <= supps.TypeCount(supp.SuppCat()); ++t)
                        items.push_back(supps.TypeName(supp.SuppCat(), t));
                show.list(items, supps.TypeName(supp.SuppCat(), supp.FSuppType));
                return;
            case 3:
                show.number(supp.FBought, 2);
                return;
            default:
                if (cell.NeedsList)
                    for (int t = 1; t <= TOverseerSupps::AnimalTypeCount(); ++t)
                        items.push_back(TOverseerSupps::AnimalTypeName(t));
                show.list(items, TOverseerSupps::AnimalTypeName(supp.FAnimalType));
                return;
        }
    }

    // Only species tabs are left. The group was checked against the grid's count, which Prepare
    // derives from FTabSpecies, so TabSpecies finds a species here and not -1.
    TOverseerStockRecSpecies& species = file.StockRec().ByIndex(TabSpecies(cell.Group));
    if (row < 0 || row >= species.Count()) return;
    const TOverseerStockRecClass& mob = species.Classes(row);
    // The class rows carry no weaned flag, so only a mixed-age mob fixes its start weight and
    // age, as it fixes its end and carcass weights.
    std::vector<std::string> items;
    if (col == 0) {
        show.label(mob.FMobName);
    } else if (col == 1) {
        // Unlike the supplement codes, stock classes and breeds are numbered from 0, so an item's
        // position is the stored value as it stands.
        if (cell.NeedsList)
            for (int i = 0; i < species.ClassCount(); ++i) items.push_back(species.ClassName(i));
        show.list(items, species.ClassName(mob.FStockClass));
    } else if (col == 2) {
        if (cell.NeedsList)
            for (int i = 0; i < species.BreedCount(); ++i) items.push_back(species.BreedName(i));
        show.list(items, species.BreedName(mob.FBreed));
    } else if (col <= 14) {
        // Turns a column into a calendar month for a year that starts in July: column 3 is month
        // 7, column 8 is 12, column 9 is 1 and column 14 is 6.
        show.whole(mob.GetNumber(col <= 8 ? col + 4 : col - 8));
    } else if (col == 15) {
        // The maximum weight stays open to editing even for a mixed-age mob, unlike the four
        // values after it.
        show.number(mob.FMatureWt, 0);
    } else {
        // Columns 16 to 19: start, end and carcass weight, then the start age.
        const float values[] = {mob.FLwtStart, mob.FLwtEnd, mob.FCarcassWt, mob.FStartAge};
        const double value = values[col - 16];
        if (mob.FMixedAge)
            show.fixed(value);
        else
            show.number(value, 0);
    }
}

// Retraces getCell's steps from cell to field and stores the edited value there. It tests the
// place for itself and does not rely on how the cell was drawn: label columns, rows outside the
// data and list positions outside their list leave the file unchanged.
void TFrameOverseerGrid::afterEdit(TReportCellEdit& cell) {
    if (!FOverseerFile || cell.BandType() != TBandType::btData) return;
    if (cell.Group < 0 || cell.Group >= FFairReport1->GroupCount()) return;
    const int tab = cell.Group < FixedTabCount ? cell.Group : FixedTabCount;
    TOverseerFile& file = *FOverseerFile;
    const int col = cell.Col;
    const int row = cell.Row;
    int index = 0;

    if (tab == ogFarm) {
        const int species = col / 3;
        const int part = col % 3;
        TOverseerStockRecSpecies& stock = file.StockRec().ByIndex(species);
        // Refuses species without stock and label cells, and keeps row within 0 to 6, the range of
        // ogDairyFields read just below.
        if (!stock.Any() || part == 0 || row < 0 || row > 6) return;
        if (species == 3) {
            TOverseerField& field = file.FindOrCreateByName(ogDairyFields[row]);
            // Row 4 is picked from a list and stored as an integer from 1; the other dairy rows
            // are plain numbers stored as floats.
            if (row != 4) {
                field.FNew.SetAsFloat(cell.AsFloat());
            } else if (ogChosen(cell, static_cast<int>(OnceADayItems().size()), index)) {
                field.FNew.SetAsInteger(index + 1);
            }
            return;
        }
        switch (row) {
            case 0:
                stock.FBirthPct = static_cast<float>(cell.AsFloat());
                return;
            case 1:
                stock.FReplacementPct = static_cast<float>(cell.AsFloat());
                return;
            case 2:
            case 3:
                // Part 1 holds the day and part 2 the month. Picking the empty month item stores
                // 0.
                if (part == 1) {
                    if (row == 2)
                        stock.SetBirthDay(cell.AsInteger());
                    else
                        stock.SetWeanDay(cell.AsInteger());
                } else if (ogChosen(cell, 13, index)) {
                    if (row == 2)
                        stock.SetBirthMonth(index);
                    else
                        stock.SetWeanMonth(index);
                }
                return;
            case 4:
                stock.FWeanWt = static_cast<float>(cell.AsFloat());
                return;
            case 5:
                // Beef has no value in row 5; without this test an edit there would end up in
                // VelvetIn.
                if (species != 1)
                    file.FindOrCreateByName(species == 0 ? "WoolIn" : "VelvetIn")
                        .FNew.SetAsFloat(cell.AsFloat());
                return;
            default:
                return;
        }
    }

    if (tab >= ogPastoral && tab <= ogFodder) {
        if (!file.Blocks()) return;
        TOverseerBlocks& blocks = *file.Blocks();
        TNewBlock* block = blocks.NewBlocksByClass(
            tab == ogFodder ? TBlockClass::bcFodder : TBlockClass::bcPastoral, row);
        // Column 0 is the block's name, shown as a label. Turning it away here also keeps the col
        // - 2 indexing below from going under 0, once column 1 has its own branch.
        if (!block || col == 0) return;
        const auto number = [&cell] { return static_cast<float>(cell.AsFloat()); };
        // Serves the irrigation and the fodder months alike. The position is the month number,
        // with 0 for the empty item, and a refused position leaves the stored month as it was.
        const auto month = [&cell, &index](std::int32_t& value) {
            if (ogChosen(cell, 13, index)) value = index;
        };
        if (tab == ogPastoral) {
            // Columns 2 to 8, in the order of the pastoral cases in getCell. A column moved in one
            // place has to be moved in the other, or edits would land in a neighbouring field.
            float* const values[] = {&block->FArea,      &block->FRelYield, &block->FNFert,
                                     &block->FNWinter,   &block->FSoldHay,  &block->FSoldBaleage,
                                     &block->FSoldSilage};
            if (col == 1)
                ogSetTemplate(blocks, *block, cell);
            else
                *values[col - 2] = number();
        } else if (tab == ogLocation) {
            switch (col) {
                case 1:
                    // Only the first row may set the region, as only that row shows it as a list.
                    // The 18 is the number of items in RegionItems.
                    if (row == 0 && ogChosen(cell, 18, index))
                        file.FindOrCreateByName("Region").FNew.SetAsInteger(index);
                    return;
                case 2:
                    if (ogChosen(cell, static_cast<int>(TopographyItems().size()), index))
                        block->FTopography = index;
                    return;
                case 3:
                    block->FKmFromCoast = number();
                    return;
                case 4:
                    block->FRainfall = number();
                    return;
                case 5:
                    block->FTemperature = number();
                    return;
                case 6:
                    block->FIrrigRate = number();
                    return;
                case 7:
                    month(block->FIrrigMonth1);
                    return;
                default:
                    month(block->FIrrigMonth2);
                    return;
            }
        } else if (tab == ogSoil) {
            // The same order as the values array in getCell: column 2 is FFertP and column 7 is
            // FFertS.
            float* const values[] = {&block->FFertP,  &block->FFertK,  &block->FFertCa,
                                     &block->FFertMg, &block->FFertNa, &block->FFertS};
            if (col == 1) {
                if (ogChosen(cell, static_cast<int>(SoilGroupItems().size()), index))
                    block->FSoilOrder = index;
            } else {
                *values[col - 2] = number();
            }
        } else {
            std::int32_t* const months[] = {&block->FFodderMonth1, &block->FFodderMonth2,
                                            &block->FFodderMonth3, &block->FFodderMonth4};
            switch (col) {
                case 1:
                    ogSetTemplate(blocks, *block, cell);
                    return;
                case 2:
                    block->FArea = number();
                    return;
                case 3:
                    if (ogChosen(cell, static_cast<int>(FodderCropItems().size()), index))
                        block->FFodderCode = index;
                    return;
                case 4:
                    block->FFodderYield = number();
                    return;
                default:
                    month(*months[col - 5]);
                    return;
            }
        }
        return;
    }

    if (tab == ogSupplements) {
        TOverseerSupps& supps = file.Supps();
        if (row < 0 || row >= supps.SuppCount()) return;
        TOverseerSupp& supp = supps.Supp(row);
        switch (col) {
            case 1:
                // Item 0 is category 1, hence the 1 added here and for the type and the animal
                // type below.
                if (ogChosen(cell, TOverseerSupps::CatCount(), index)) supp.SetSuppCat(index + 1);
                return;
            case 2:
                // The position is checked against the types of the category the supplement has
                // now, the same category getCell built the list from.
                if (ogChosen(cell, supps.TypeCount(supp.SuppCat()), index))
                    supp.FSuppType = index + 1;
                return;
            case 3:
                supp.FBought = static_cast<float>(cell.AsFloat());
                return;
            case 4:
                if (ogChosen(cell, TOverseerSupps::AnimalTypeCount(), index))
                    supp.FAnimalType = index + 1;
                return;
            default:
                return;
        }
    }

    TOverseerStockRecSpecies& species = file.StockRec().ByIndex(TabSpecies(cell.Group));
    if (row < 0 || row >= species.Count()) return;
    TOverseerStockRecClass& mob = species.Classes(row);
    if (col == 1) {
        if (ogChosen(cell, species.ClassCount(), index)) mob.FStockClass = index;
    } else if (col == 2) {
        if (ogChosen(cell, species.BreedCount(), index)) mob.FBreed = index;
    } else if (col >= 3 && col <= 14) {
        // The same July to June mapping as in getCell; if the two differed, a number typed under
        // one month would be stored under another.
        mob.SetNumber(col <= 8 ? col + 4 : col - 8, cell.AsInteger());
    } else if (col == 15) {
        mob.FMatureWt = static_cast<float>(cell.AsFloat());
    } else if (col >= 16 && col <= 19 && !mob.FMixedAge) {
        // A mixed-age mob does not get here, in line with getCell, which shows these four values
        // as fixed for it. The order is again start, end and carcass weight, then start age, so
        // column 19 writes FStartAge.
        float* const values[] = {&mob.FLwtStart, &mob.FLwtEnd, &mob.FCarcassWt, &mob.FStartAge};
        *values[col - 16] = static_cast<float>(cell.AsFloat());
    }
}

}  // namespace verdane
