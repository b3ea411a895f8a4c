// The export grid headless, on the standard farm filled into the small template: the tabs, the
// header captions and spans, the cells of each tab and the edits that reach the project, then
// the edited project saved and read back.
#include "overseer/FrameOverseerGrid.h"

#include "OverseerTestFarm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerFile.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// An edit as the grid hands it over: the text typed or the list position chosen.
class GridEdit : public TReportCellEdit {
public:
    // An itemIndex of -1 marks typed text; a list choice carries both the position and the text of
    // the chosen item.
    GridEdit(RAdudIvaruv& grid, int group, int col, int row, const std::string& text, int itemIndex)
        : TReportCellEdit(&grid) {
        SetBandType(TBandType::btData);
        Group = group;
        Col = col;
        Row = row;
        SetText(text);
        ItemIndex = itemIndex;
    }
    void SetAsFloat(double) override {}
    void SetAsInteger(std::int32_t) override {}
};

// GoogleTest builds a new fixture for each test, so the edits of one test do not reach the next.
// Tests change the project through the grid's handlers or directly in file, then read it back from
// either side.
class OverseerGrid : public OverseerFarm {
protected:
    OverseerGrid() {
        // The order matters: the template is loaded first, the plan is filled into it, and Prepare
        // then lays out the tabs from the filled file. A test that adds mobs or blocks afterwards
        // calls Prepare again so that the tabs and row counts follow.
        file.LoadFromFile(std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp");
        file.UpdateFromVerdane(plan());
        frame.SetOverseerFile(&file);
        frame.Prepare();
    }
    RAdudIvaruv& grid() { return frame.FairReport1(); }
    // Asks the band's own cell handler to fill a fresh cell, as the grid would when drawing. The
    // result is a snapshot of the project at that moment, so a test fetches the cell again after
    // an edit to see the new value.
    std::unique_ptr<TReportCellDraw> cell(int group, TBandType band, int col, int row) {
        RAdudIvaruvBand& b = band == TBandType::btData ? grid().GetGroups(group).Data()
                                                       : grid().GetGroups(group).ColHeader();
        auto c = std::make_unique<TReportCellDraw>(&grid());
        c->Reset();
        c->SetBandType(band);
        c->Group = group;
        c->Col = col;
        c->Row = row;
        // Set before the handler runs, because choose and several tests read Items from the
        // result.
        c->NeedsList = true;
        b.GetOnGetCell()(grid(), *c);
        return c;
    }
    std::unique_ptr<TReportCellDraw> data(int group, int col, int row) {
        return cell(group, TBandType::btData, col, row);
    }
    std::unique_ptr<TReportCellDraw> header(int group, int col, int row) {
        return cell(group, TBandType::btColHeader, col, row);
    }
    // Hands typed text straight to the after-edit handler. The cell's state is not looked at here,
    // so a test can also send an edit to a display-only cell and see what the handler does with
    // it.
    void type(int group, int col, int row, const std::string& text) {
        GridEdit edit(grid(), group, col, row, text, -1);
        grid().GetGroups(group).Data().GetOnAfterEdit()(grid(), edit);
    }
    // Chooses the list item at a zero-based position. The cell is fetched first, both to prove
    // that it is a list with that many items and to give the edit the matching text. A failed
    // ASSERT leaves this helper but not the calling test, which goes on with its next line.
    void choose(int group, int col, int row, int index) {
        const auto shown = data(group, col, row);
        ASSERT_EQ(shown->Style, TCellStyle::csList);
        ASSERT_LT(index, static_cast<int>(shown->Items.size()));
        GridEdit edit(grid(), group, col, row, shown->Items[static_cast<std::size_t>(index)],
                      index);
        grid().GetGroups(group).Data().GetOnAfterEdit()(grid(), edit);
    }
    Names captions() {
        Names names;
        for (int g = 0; g < grid().GroupCount(); ++g) names.push_back(grid().GetGroups(g).Caption);
        return names;
    }
    // Returns a marker for an absent field, so the comparison in the test fails with a readable
    // value instead of following a null pointer.
    std::string field(const TOverseerObject& object, const std::string& name) {
        const TOverseerField* found = object.GetFieldByName(name);
        return found ? found->FNew.AsString() : "<missing>";
    }
    // Dereferences the lookup directly, so i must name a pastoral block that exists.
    TNewBlock& pastoral(int i) {
        return *file.Blocks()->NewBlocksByClass(TBlockClass::bcPastoral, i);
    }
    TOverseerStockRecSpecies& dairy() { return file.StockRec().FDairy; }

    // Declared before the frame, which holds its address, so that the frame is destroyed first.
    TOverseerFile file;
    TFrameOverseerGrid frame;
};

// Group numbers in the grid, in the order of the tabs. The six up to SupplementsTab are fixed;
// from FirstStockTab on, the species depends on which ones have mobs, so tab 6 is Dairy on the
// standard farm but Sheep once sheep have a mob.
constexpr int FarmTab = 0;
constexpr int PastoralTab = 1;
constexpr int LocationTab = 2;
constexpr int SoilTab = 3;
constexpr int FodderTab = 4;
constexpr int SupplementsTab = 5;
constexpr int FirstStockTab = 6;

TEST_F(OverseerGrid, TheStandardFarmShowsTheSixFixedTabsAndDairyWithTheirBands) {
    EXPECT_EQ(grid().Paging(), TReportPaging::rpTab);
    EXPECT_EQ(captions(), (Names{"Farm", "Pastoral Blocks", "Location", "Soil",
                                 "Fodder Crop Blocks", "Supplements", "Dairy"}));
    EXPECT_EQ(grid().TabCaptions(), captions());
    // Species are numbered from 0 in the order sheep, beef, deer, dairy, so Dairy is 3 even when
    // it is the first stock tab. A tab without a species gives -1.
    EXPECT_EQ(frame.TabSpecies(FirstStockTab), 3);
    EXPECT_EQ(frame.TabSpecies(SupplementsTab), -1);
    // The Farm tab is the one whose bands differ in width: each of the 4 species captions stands
    // over 3 data columns, which makes 12. The fodder tab has no rows because the standard farm
    // has no fodder block.
    const struct {
        int group, headerCols, dataCols, rows;
    } bands[] = {{FarmTab, 4, 12, 7},
                 {PastoralTab, 9, 9, 1},
                 {LocationTab, 9, 9, 1},
                 {SoilTab, 8, 8, 1},
                 {FodderTab, 9, 9, 0},
                 {SupplementsTab, 5, 5, file.Supps().SuppCount()},
                 {FirstStockTab, 20, 20, dairy().Count()}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.group);
        const RAdudIvaruvGroup& group = grid().GetGroups(band.group);
        EXPECT_EQ(group.ColHeader().ColCount(), band.headerCols);
        EXPECT_EQ(group.ColHeader().RowCount(), 2);
        EXPECT_EQ(group.Data().ColCount(), band.dataCols);
        EXPECT_EQ(group.Data().RowCount(), band.rows);
    }
    EXPECT_EQ(file.Supps().SuppCount(), 2);
    EXPECT_EQ(dairy().Count(), 3);
}

TEST_F(OverseerGrid, StockTabsFollowTheSpeciesWithMobsInTheirOrder) {
    // Deer are added before sheep on purpose: the tabs still come out as Sheep, Deer, Dairy, so
    // the order is that of the species and not of the additions. Beef has no mob and gets no tab,
    // which puts Deer at FirstStockTab + 1.
    file.StockRec().FDeer.Add().FMobName = "Stags";
    file.StockRec().FSheep.Add().FMobName = "Ewes";
    frame.Prepare();
    EXPECT_EQ(captions(), (Names{"Farm", "Pastoral Blocks", "Location", "Soil",
                                 "Fodder Crop Blocks", "Supplements", "Sheep", "Deer", "Dairy"}));
    EXPECT_EQ(frame.TabSpecies(FirstStockTab + 1), 2);
    EXPECT_EQ(data(FirstStockTab + 1, 0, 0)->Text(), "Stags");
    // A project without mobs: the fixed six only.
    TOverseerFile empty;
    frame.SetOverseerFile(&empty);
    frame.Prepare();
    EXPECT_EQ(grid().GroupCount(), TFrameOverseerGrid::FixedTabCount);
}

TEST_F(OverseerGrid, HeaderCaptionsSpanTheirColumnsAndSplitCaptionsHideTheirRule) {
    // A caption that spans several columns sits in row 0 with its parts in row 1: "Number" starts
    // at column 3 and spans 12, so it covers the months in columns 3 to 14 and "Weight (kg)"
    // follows at 15. Where ruleBelow is false, the caption runs on into row 1, as "Template" does
    // into "Block", and a rule between them would cut it in two.
    const struct {
        int group, col, row;
        const char* text;
        int colSpan, rowSpan;
        bool ruleBelow;
        double width;
    } rows[] = {
        {FarmTab, 0, 0, "Sheep", 1, 2, true, 1.0},
        {FarmTab, 3, 0, "Dairy", 1, 2, true, 1.0},
        {PastoralTab, 0, 0, "Block", 1, 2, true, 1.0},
        {PastoralTab, 1, 0, "Template", 1, 1, false, 1.0},
        {PastoralTab, 1, 1, "Block", 1, 1, true, 1.0},
        {PastoralTab, 4, 0, "Nitrogen kg N/ha", 2, 1, true, 1.0},
        {PastoralTab, 5, 1, "Winter", 1, 1, true, 1.0},
        {PastoralTab, 6, 0, "Sold Supplement t DM", 3, 1, true, 1.0},
        {LocationTab, 3, 1, "from Coast km", 1, 1, true, 1.0},
        {LocationTab, 5, 1, "\u00b0C", 1, 1, true, 1.0},
        {LocationTab, 6, 0, "Irrigation", 3, 1, true, 1.0},
        {SoilTab, 7, 0, "Organic", 1, 1, false, 1.0},
        {FodderTab, 5, 0, "Month", 4, 1, true, 1.0},
        {FodderTab, 8, 1, "Resow", 1, 1, true, 1.0},
        {SupplementsTab, 0, 0, "Supplement", 1, 2, true, 2.0},
        {SupplementsTab, 1, 0, "Feed ", 1, 1, false, 2.0},
        {SupplementsTab, 4, 0, "Fed To", 1, 2, true, 1.0},
        {FirstStockTab, 0, 0, "Mob", 1, 2, true, 3.0},
        {FirstStockTab, 3, 0, "Number", 12, 1, true, 1.0},
        {FirstStockTab, 3, 1, "J", 1, 1, true, 1.0},
        {FirstStockTab, 9, 1, "J", 1, 1, true, 1.0},
        {FirstStockTab, 15, 0, "Weight (kg)", 4, 1, true, 1.0},
        {FirstStockTab, 18, 1, "Carc.", 1, 1, true, 1.0},
        {FirstStockTab, 19, 0, "Age", 1, 1, false, 1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto c = header(row.group, row.col, row.row);
        // An exact comparison, so the trailing space of "Feed " counts.
        EXPECT_EQ(c->Text(), row.text);
        EXPECT_EQ(c->ColSpan, row.colSpan);
        EXPECT_EQ(c->RowSpan, row.rowSpan);
        EXPECT_EQ(c->Frame.Bottom.Visible, row.ruleBelow);
        EXPECT_FALSE(c->GradientFill);
        EXPECT_EQ(c->Frame.Left.Color, clBlack);
        EXPECT_DOUBLE_EQ(c->ColWidth, row.width);
    }
    // The lower half of a split caption hides the rule above it.
    EXPECT_FALSE(header(PastoralTab, 1, 1)->Frame.Top.Visible);
    // For contrast, "Winter" stands under a group caption that is complete in itself, so the rule
    // above it stays.
    EXPECT_TRUE(header(PastoralTab, 5, 1)->Frame.Top.Visible);
}

TEST_F(OverseerGrid, TheFarmTabShowsTheDairyBlockAndShadesTheSpeciesWithoutMobs) {
    // Sheep, beef and deer have no mobs: one shaded empty cell over each block.
    for (int species = 0; species < 3; ++species) {
        SCOPED_TRACE(species);
        // Each species block is three columns wide, so the blocks start at columns 0, 3 and 6, and
        // the dairy block at 9.
        const auto block = data(FarmTab, 3 * species, 0);
        EXPECT_TRUE(block->Shaded);
        EXPECT_EQ(block->ColSpan, 3);
        EXPECT_EQ(block->RowSpan, 7);
        EXPECT_EQ(block->Text(), "");
        // A cell covered by the span must not be open to edits either.
        EXPECT_EQ(data(FarmTab, 3 * species + 1, 3)->State(), TCellState::csDisplay);
    }
    const Names labels = {"Milk Solids (kg/yr)", "Milk Volume (l/yr)", "Milk Fat (kg/yr)",
                          "Lacatation Length",   "OAD Milking",        "Cow Mature Wt (kg)",
                          "Replacement %"};
    const Names fields = {"MilkIn",      "MilkYield",       "Fat", "LactLen", "OADmilk",
                          "DairyWeight", "DairyReplacement"};
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(labels[static_cast<std::size_t>(row)]);
        const auto label = data(FarmTab, 9, row);
        EXPECT_EQ(label->Text(), labels[static_cast<std::size_t>(row)]);
        EXPECT_TRUE(label->Shaded);
        const auto value = data(FarmTab, 10, row);
        EXPECT_EQ(value->State(), TCellState::csEditable);
        EXPECT_EQ(value->ColSpan, 2);
        EXPECT_DOUBLE_EQ(data(FarmTab, 10, 0)->ColWidth, 0.4);
        // Row 4 is the once-a-day list and has no number to compare; it is checked after the loop.
        if (row == 4) continue;
        // The tab shows whole numbers, so the stored value is rounded before the comparison;
        // lround takes halves away from zero.
        EXPECT_EQ(value->AsFloat(),
                  static_cast<double>(std::lround(
                      file.GetFieldByName(fields[static_cast<std::size_t>(row)])->FNew.AsFloat())));
    }
    const auto oad = data(FarmTab, 10, 4);
    EXPECT_EQ(oad->Style, TCellStyle::csList);
    // This list has no empty item, so the stored code is one more than the position: code 4 shows
    // "Drying Off" at position 3, and choosing position 2 stores 3.
    EXPECT_EQ(oad->Items, (Names{"Never", "All", "Calving", "Drying Off", "Half Season"}));
    EXPECT_EQ(oad->Text(), "Drying Off") << "OADmilk 4";
    choose(FarmTab, 10, 4, 2);
    EXPECT_EQ(field(file, "OADmilk"), "3");
    EXPECT_EQ(data(FarmTab, 10, 4)->Text(), "Calving");
    type(FarmTab, 10, 5, "480");
    EXPECT_EQ(file.GetFieldByName("DairyWeight")->FNew.AsFloat(), 480.0);
}

TEST_F(OverseerGrid, SheepAndBeefBlocksShowTheirRowsAndBeefHasNoRowFiveValue) {
    // Both species need a mob, otherwise their blocks would be a single shaded cell without rows.
    TOverseerStockRecSpecies& sheep = file.StockRec().FSheep;
    TOverseerStockRecSpecies& beef = file.StockRec().FBeef;
    sheep.Add();
    beef.Add();
    beef.FBirthPct = 85.0f;
    beef.SetBirthMonth(9);
    beef.SetBirthDay(15);
    frame.Prepare();
    // The beef block starts at column 3: labels in column 3, values in column 4. A plain value
    // spans columns 4 and 5, but in a date row the day takes column 4 alone and leaves column 5 to
    // the month.
    EXPECT_EQ(data(FarmTab, 3, 0)->Text(), "Calving %");
    EXPECT_EQ(data(FarmTab, 4, 0)->Text(), "85");
    EXPECT_EQ(data(FarmTab, 4, 0)->ColSpan, 2);
    EXPECT_EQ(data(FarmTab, 3, 2)->Text(), "Calving Day");
    EXPECT_EQ(data(FarmTab, 4, 2)->Text(), "15");
    EXPECT_EQ(data(FarmTab, 4, 2)->ColSpan, 1);
    EXPECT_EQ(data(FarmTab, 5, 2)->Text(), "Sep");
    // An empty item and twelve months, so the position in the list equals the month number and 0
    // means no month.
    EXPECT_EQ(data(FarmTab, 5, 2)->Items.size(), 13u);
    EXPECT_EQ(data(FarmTab, 5, 2)->Items[0], "");
    EXPECT_EQ(data(FarmTab, 0, 2)->Text(), "Lambing Day");
    EXPECT_EQ(data(FarmTab, 0, 5)->Text(), "Wool (kg/yr)");
    EXPECT_EQ(data(FarmTab, 1, 5)->State(), TCellState::csEditable);
    // Beef's row 5 and every block's row 6: an empty label over the three columns.
    for (const int row : {5, 6}) {
        const auto label = data(FarmTab, 3, row);
        EXPECT_EQ(label->Text(), "");
        EXPECT_EQ(label->ColSpan, 3);
        EXPECT_TRUE(label->Shaded);
        EXPECT_EQ(data(FarmTab, 4, row)->State(), TCellState::csDisplay);
    }
    EXPECT_EQ(data(FarmTab, 0, 6)->ColSpan, 3);

    // Edits through the species' setters: a day past the month's end is cut to its last day.
    choose(FarmTab, 5, 2, 2);
    EXPECT_EQ(beef.BirthMonth(), 2);
    // The month was set to February just before. 30.4 is rounded to 30 and then cut to 28, the
    // last day that February is given here.
    type(FarmTab, 4, 2, "30.4");
    EXPECT_EQ(beef.BirthDay(), 28);
    // The empty item clears the weaning month to 0.
    choose(FarmTab, 5, 3, 0);
    EXPECT_EQ(beef.WeanMonth(), 0);
    // Unlike the day, the weight keeps its decimals.
    type(FarmTab, 4, 4, "220.5");
    EXPECT_FLOAT_EQ(beef.FWeanWt, 220.5f);
    // The comma is accepted as a thousands separator. The wool value goes to a field of the
    // project itself, not to the sheep record.
    type(FarmTab, 1, 5, "1,234.5");
    EXPECT_EQ(file.GetFieldByName("WoolIn")->FNew.AsFloat(), 1234.5);
}

TEST_F(OverseerGrid, BlockTabsShowAndSetTheNewBlocks) {
    TNewBlock& block = pastoral(0);
    EXPECT_EQ(data(PastoralTab, 0, 0)->Text(), block.FName);
    EXPECT_TRUE(data(PastoralTab, 0, 0)->Shaded);
    const auto templateCell = data(PastoralTab, 1, 0);
    // "<None>" takes position 0, so the template blocks are shifted by one: position 1 is the old
    // pastoral block 0, and position 0 stores a null template.
    EXPECT_EQ(templateCell->Items, (Names{"<None>", "Flats"}));
    EXPECT_EQ(templateCell->Text(), "Flats");
    EXPECT_EQ(templateCell->Color, clWhite);
    choose(PastoralTab, 1, 0, 0);
    EXPECT_EQ(block.FTemplate, nullptr);
    EXPECT_EQ(data(PastoralTab, 1, 0)->Text(), "<None>");
    choose(PastoralTab, 1, 0, 1);
    EXPECT_EQ(block.FTemplate, file.Blocks()->OldBlocksByClass(TBlockClass::bcPastoral, 0));

    // Number cells with their decimals, a zero shown blank.
    block.FNWinter = 0.0f;
    // Each row ties a column to the member it must change, through a pointer to member, so one
    // loop can type a number, check it in the block and read it back from the cell. The three tabs
    // all edit the same block in row 0.
    const struct {
        int group, col;
        int decimals;
        const char* typed;
        float TNewBlock::*member;
    } numbers[] = {{PastoralTab, 2, 1, "95.5", &TNewBlock::FArea},
                   {PastoralTab, 3, 2, "0.85", &TNewBlock::FRelYield},
                   {PastoralTab, 4, 2, "150", &TNewBlock::FNFert},
                   {PastoralTab, 8, 2, "12.25", &TNewBlock::FSoldSilage},
                   {LocationTab, 3, 0, "12", &TNewBlock::FKmFromCoast},
                   {LocationTab, 4, 0, "1100", &TNewBlock::FRainfall},
                   {LocationTab, 5, 1, "12.5", &TNewBlock::FTemperature},
                   {SoilTab, 2, 1, "31.5", &TNewBlock::FFertP},
                   {SoilTab, 7, 1, "9.5", &TNewBlock::FFertS}};
    EXPECT_EQ(data(PastoralTab, 5, 0)->Text(), "") << "NWinter 0";
    EXPECT_TRUE(data(PastoralTab, 5, 0)->BlankZero);
    for (const auto& number : numbers) {
        SCOPED_TRACE(number.typed);
        EXPECT_EQ(data(number.group, number.col, 0)->Decimals, number.decimals);
        type(number.group, number.col, 0, number.typed);
        EXPECT_FLOAT_EQ(block.*number.member, std::stof(number.typed));
        // An exact comparison of doubles. 0.85 has no exact float form, and the stored float
        // simply widened would give about 0.85000002, so the cell has to hand back the decimal
        // value as typed.
        EXPECT_EQ(data(number.group, number.col, 0)->AsFloat(), std::stod(number.typed));
    }
    // Lists stored by position.
    choose(LocationTab, 2, 0, 3);
    EXPECT_EQ(block.FTopography, 3);
    EXPECT_EQ(data(LocationTab, 2, 0)->Text(), "Easy hill");
    choose(SoilTab, 1, 0, 9);
    EXPECT_EQ(block.FSoilOrder, 9);
    EXPECT_EQ(data(SoilTab, 1, 0)->Text(), "Podzols");
    // The month lists begin with an empty item, so position 10 is October.
    choose(LocationTab, 7, 0, 10);
    EXPECT_EQ(block.FIrrigMonth1, 10);
    EXPECT_EQ(data(LocationTab, 7, 0)->Text(), "Oct");
    choose(LocationTab, 8, 0, 0);
    EXPECT_EQ(block.FIrrigMonth2, 0) << "the empty month item";
}

TEST_F(OverseerGrid, TheRegionIsChosenInTheFirstLocationRowOnly) {
    // The new block is listed with the pastoral blocks without its class being set, unlike the
    // fodder block in a later test. Prepare is needed before the tab has its second row.
    TNewBlock& second = file.Blocks()->AddNewBlock();
    second.FName = "Runoff";
    frame.Prepare();
    ASSERT_EQ(grid().GetGroups(LocationTab).Data().RowCount(), 2);
    const auto first = data(LocationTab, 1, 0);
    EXPECT_EQ(first->Style, TCellStyle::csList);
    EXPECT_EQ(first->State(), TCellState::csEditable);
    // An empty item and 17 regions, so the position is the region number that the project stores.
    ASSERT_EQ(first->Items.size(), 18u);
    EXPECT_EQ(first->Items[0], "");
    EXPECT_EQ(first->Items[17], "High Country (>300m)");
    EXPECT_EQ(first->Text(), "Waikato/Coromandel");
    // The region belongs to the whole project, not to a block. Later rows repeat it as shaded
    // text, which leaves a single place to edit it.
    const auto other = data(LocationTab, 1, 1);
    EXPECT_EQ(other->Style, TCellStyle::csText);
    EXPECT_EQ(other->State(), TCellState::csDisplay);
    EXPECT_TRUE(other->Shaded);
    EXPECT_EQ(other->Text(), "Waikato/Coromandel");
    EXPECT_EQ(data(LocationTab, 0, 1)->Text(), "Runoff");

    choose(LocationTab, 1, 0, 14);
    EXPECT_EQ(field(file, "Region"), "14");
    // Read from the second row, to show that the choice made in the first one reaches it.
    EXPECT_EQ(data(LocationTab, 1, 1)->Text(), "Canterbury");
}

TEST_F(OverseerGrid, FodderCropBlocksShowTheirCropAndMonths) {
    // The class is what moves the block to the fodder tab; the row counts of both tabs are checked
    // for it.
    TNewBlock& crop = file.Blocks()->AddNewBlock();
    crop.FBlockClass = TBlockClass::bcFodder;
    crop.FName = "Block - Kale";
    crop.FFodderCode = 3;
    crop.FFodderMonth1 = 11;
    frame.Prepare();
    ASSERT_EQ(grid().GetGroups(FodderTab).Data().RowCount(), 1);
    EXPECT_EQ(data(FodderTab, 1, 0)->Items, Names{"<None>"}) << "no fodder template block";
    EXPECT_EQ(data(FodderTab, 1, 0)->Text(), "<None>");
    EXPECT_EQ(data(FodderTab, 3, 0)->Text(), "Kale");
    EXPECT_EQ(data(FodderTab, 3, 0)->Items.size(), 9u);
    EXPECT_EQ(data(FodderTab, 5, 0)->Text(), "Nov");
    // The second month was left unset and shows as blank.
    EXPECT_EQ(data(FodderTab, 6, 0)->Text(), "");
    // The last of the nine items. Crops are stored by position, with no shift.
    choose(FodderTab, 3, 0, 8);
    EXPECT_EQ(crop.FFodderCode, 8);
    choose(FodderTab, 5, 0, 0);
    EXPECT_EQ(crop.FFodderMonth1, 0);
    // Columns 5 to 8 hold the months 1 to 4, so column 8 sets FFodderMonth4.
    choose(FodderTab, 8, 0, 4);
    EXPECT_EQ(crop.FFodderMonth4, 4);
    type(FodderTab, 4, 0, "14.5");
    EXPECT_FLOAT_EQ(crop.FFodderYield, 14.5f);
    // The pastoral tabs do not list it.
    EXPECT_EQ(grid().GetGroups(PastoralTab).Data().RowCount(), 1);
}

TEST_F(OverseerGrid, SupplementRowsListCategoriesTypesOfTheirCategoryAndAnimalTypes) {
    TOverseerSupp& supp = file.Supps().Supp(0);
    EXPECT_EQ(data(SupplementsTab, 0, 0)->Text(), supp.FName);
    EXPECT_DOUBLE_EQ(data(SupplementsTab, 0, 0)->ColWidth, 2.0);
    const auto category = data(SupplementsTab, 1, 0);
    EXPECT_EQ(category->Items.size(), 8u);
    EXPECT_EQ(category->Text(), TOverseerSupps::CatName(supp.SuppCat()));
    const auto types = data(SupplementsTab, 2, 0);
    ASSERT_EQ(static_cast<int>(types->Items.size()), file.Supps().TypeCount(supp.SuppCat()));
    // The choice of position 1 below needs a second type.
    ASSERT_GE(types->Items.size(), 2u);
    EXPECT_EQ(data(SupplementsTab, 4, 0)->Items.size(), 6u);

    // Categories, types and animal types are numbered from 1, so the stored number is the position
    // plus one. The type is moved to 2 first; without that, the return to 1 after the category
    // change would prove nothing.
    choose(SupplementsTab, 2, 0, 1);
    EXPECT_EQ(supp.FSuppType, 2);
    choose(SupplementsTab, 1, 0, 3);
    EXPECT_EQ(supp.SuppCat(), 4);
    EXPECT_EQ(supp.FSuppType, 1) << "a new category starts at its first type";
    // The list of types must follow the new category, not the one the row was first shown with.
    EXPECT_EQ(data(SupplementsTab, 2, 0)->Items.size(),
              static_cast<std::size_t>(file.Supps().TypeCount(4)));
    choose(SupplementsTab, 4, 0, 5);
    EXPECT_EQ(supp.FAnimalType, 6);
    EXPECT_EQ(data(SupplementsTab, 4, 0)->Text(), "Dairy Replacements");
    type(SupplementsTab, 3, 0, "20.25");
    EXPECT_FLOAT_EQ(supp.FBought, 20.25f);
}

TEST_F(OverseerGrid, StockRowsShowMonthsFromJulyAndFixTheWeightsOfMixedAgeMobs) {
    int mixed = -1;
    int young = -1;
    // The conditional picks which of the two variables receives the index, so each ends up with
    // the last mob of its kind. A kind that is absent stays at -1 and stops the test at the ASSERT
    // below.
    for (int i = 0; i < dairy().Count(); ++i) (dairy().Classes(i).FMixedAge ? mixed : young) = i;
    ASSERT_GE(mixed, 0);
    ASSERT_GE(young, 0);
    const TOverseerStockRecClass& cows = dairy().Classes(mixed);
    EXPECT_EQ(data(FirstStockTab, 0, mixed)->Text(), cows.FMobName);
    EXPECT_EQ(data(FirstStockTab, 1, mixed)->Text(), dairy().ClassName(cows.FStockClass));
    EXPECT_EQ(static_cast<int>(data(FirstStockTab, 2, mixed)->Items.size()), dairy().BreedCount());
    // Columns 3 to 14 run from July to June: columns 3 to 8 are months 7 to 12 and columns 9 to 14
    // are months 1 to 6.
    EXPECT_EQ(data(FirstStockTab, 3, mixed)->AsInteger(), cows.GetNumber(7));
    EXPECT_EQ(data(FirstStockTab, 8, mixed)->AsInteger(), cows.GetNumber(12));
    EXPECT_EQ(data(FirstStockTab, 9, mixed)->AsInteger(), cows.GetNumber(1));
    EXPECT_EQ(data(FirstStockTab, 14, mixed)->AsInteger(), cows.GetNumber(6));
    EXPECT_EQ(data(FirstStockTab, 15, mixed)->State(), TCellState::csEditable);
    // The first weight column, 15, stays open for a mixed-age mob; the other three weights and the
    // age are closed. The same columns of the young mob are checked alongside, so that closing
    // them for everyone would fail.
    for (int col = 16; col <= 19; ++col) {
        SCOPED_TRACE(col);
        const auto fixed = data(FirstStockTab, col, mixed);
        EXPECT_EQ(fixed->State(), TCellState::csDisplay);
        EXPECT_TRUE(fixed->Shaded);
        const auto open = data(FirstStockTab, col, young);
        EXPECT_EQ(open->State(), TCellState::csEditable);
        EXPECT_FALSE(open->Shaded);
    }

    TOverseerStockRecClass& heifers = dairy().Classes(young);
    // Head counts are whole animals: 12.5 is stored as 13 and 7.4 as 7. Column 10 is February,
    // month 2.
    type(FirstStockTab, 3, young, "12.5");
    EXPECT_EQ(heifers.GetNumber(7), 13);
    type(FirstStockTab, 10, young, "7.4");
    EXPECT_EQ(heifers.GetNumber(2), 7);
    type(FirstStockTab, 16, young, "250");
    EXPECT_FLOAT_EQ(heifers.FLwtStart, 250.0f);
    type(FirstStockTab, 19, young, "9");
    EXPECT_FLOAT_EQ(heifers.FStartAge, 9.0f);
    choose(FirstStockTab, 1, young, 2);
    EXPECT_EQ(heifers.FStockClass, 2);
    choose(FirstStockTab, 2, young, 1);
    EXPECT_EQ(heifers.FBreed, 1);
    // A copy taken before the edit. The edit goes to the handler in spite of the display-only
    // state, so the handler itself has to ignore it.
    const float before = dairy().Classes(mixed).FLwtEnd;
    type(FirstStockTab, 17, mixed, "999");
    EXPECT_EQ(dairy().Classes(mixed).FLwtEnd, before) << "read-only for a mixed-age mob";
}

TEST_F(OverseerGrid, TheEditedProjectIsSavedAndReadBackWithTheEdits) {
    // One edit of each kind: a project field, the region, a block's template, a supplement
    // category and a mob's number.
    choose(FarmTab, 10, 4, 2);
    choose(LocationTab, 1, 0, 14);
    choose(PastoralTab, 1, 0, 0);
    choose(SupplementsTab, 1, 0, 3);
    // Takes the first mob that is not of mixed age; the loop relies on the farm having one.
    int young = 0;
    while (dairy().Classes(young).FMixedAge) ++young;
    type(FirstStockTab, 3, young, "12.5");
    const std::string saved = scratch / "edited.ovp";
    file.SaveToFile(saved);

    // A second, separate project, so that the values below can come from nowhere but the saved
    // file.
    TOverseerFile back;
    back.LoadFromFile(saved);
    EXPECT_EQ(field(back, "OADmilk"), "3");
    EXPECT_EQ(field(back, "Region"), "14");
    const TOverseerObject& stock = back.StockRec();
    const std::string july = field(stock, "stNumberJuly_dairy");
    Names values;
    std::string value;
    // The field holds one number per mob, separated by commas. The added comma closes the last
    // number, which would otherwise be left in value. An empty entry still takes its place in the
    // list, so the index of the mob stays right.
    for (const char c : july + ",") {
        if (c != ',') {
            value += c;
            continue;
        }
        values.push_back(value);
        value.clear();
    }
    ASSERT_GT(values.size(), static_cast<std::size_t>(young));
    EXPECT_EQ(values[static_cast<std::size_t>(young)], "13");
    const TOverseerObject& supps = back.Supps();
    ASSERT_GE(supps.ChildCount(), 1);
    EXPECT_EQ(field(supps.GetChild(0), "SuppCat"), "4");
    // The category change put the type back to its first, and that is saved too.
    EXPECT_EQ(field(supps.GetChild(0), "SuppType"), "1");
    // Without its template the block is written as the default block: the template's
    // fertiliser product is not in it.
    ASSERT_NE(back.Blocks(), nullptr);
    // The saved blocks are read back as old blocks, the side that serves as a template when a
    // project is loaded.
    ASSERT_EQ(back.Blocks()->OldBlockCountByClass(TBlockClass::bcPastoral), 1);
    const TOverseerBlock& written = *back.Blocks()->OldBlocksByClass(TBlockClass::bcPastoral, 0);
    // The block goes out under the name of the new block, not of the template it was cut off from.
    EXPECT_EQ(written.Name(), pastoral(0).FName);
    bool hasProduct = false;
    for (int i = 0; i < written.ChildCount(); ++i)
        if (written.GetChild(i).GetFieldByName("Product")) hasProduct = true;
    EXPECT_FALSE(hasProduct);
}

}  // namespace
}  // namespace verdane::test
