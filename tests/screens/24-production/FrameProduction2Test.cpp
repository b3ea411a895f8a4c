/*
 * Checks the production screen headless on a farm the setup fixture builds. A test shows an object
 * and sends clicks to the screen's handlers; cell texts then come from asking the report's bands,
 * and bars from searching the polygons of a recording canvas. Where a figure has to be known
 * beforehand, weights are written straight into the screen's production data, after the last step
 * that fills it, as an option click fills it again. Choices reach a later screen through stored
 * settings and the tab shown through process state, so those tests destroy one screen before
 * building the next.
 */
#include "screens/24-production/FrameProduction2.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "herd/Mob.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/ProdData.h"
#include "indicators/ProductionBar.h"
#include "model/OpenFarmsCalendar.h"
#include "model/ProductionFilter1.h"
#include "model/ProductionFilter2.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Bars are found by exact fill colour, so these have to equal the colours the screen draws gains
// and losses with.
constexpr TColor ProdGainColour = RGB(238, 126, 123);
constexpr TColor ProdLossColour = RGB(248, 188, 152);
constexpr TColor ProdGrey = RGB(128, 128, 128);

// The screen is built with the fixture, before the test has built a farm, and gets its object from
// show(). Tests that need a second screen replace m_view.
class Production : public SetupFarmTest {
protected:
    TMob& cows() {
        TMob* found = plan().Enterprises().FindMobByName("Cows");
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The object and unit are set before the refresh that fills the screen from them. Unit -1 is
    // the value the tests also pass to GetByUnit and FillFromMob, so expected and shown figures
    // cover the same stock.
    TFrameProduction2& show(TStoreObject& object) {
        m_view->SetSelObject(&object);
        m_view->SetSelUnit(-1);
        m_view->Refresh();
        return *m_view;
    }
    // Group 1 is the table and group 0 the plots; the tab remembered between screens is one of
    // these indices.
    RAdudIvaruvGroup& table() { return m_view->FairReport().GetGroups(1); }
    RAdudIvaruvGroup& plotGroup() { return m_view->FairReport().GetGroups(0); }
    std::string text(RAdudIvaruvBand& band, int col, int row) {
        return setupCellText(band, col, row);
    }
    // Expected text is made by a report cell, so rounding and number format need not be repeated
    // here. BlankZero turns 0 into an empty text, and the settings go in before the value is read
    // as text.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view->FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // Goes straight to the handler with the top header row. Column 3 or 7 opens In, 8 or 14 opens
    // Out, and 1 switches the months to thirds.
    void clickHeader(int col) {
        TReportCellID id(&m_view->FairReport());
        id.Col = col;
        id.Row = 0;
        m_view->HeaderClick(m_view->FairReport(), id);
    }
    // Every flow of the field 0, then the opening and closing weights.
    static void setWeights(TProdField& field, float initial, float final) {
        for (int child = 0; child < TProdField::ChildCount; ++child)
            field.Value(static_cast<TProdField::Child>(child)).SetValue(0.0f);
        // With the flows at 0 the gain is just closing less opening: 100 and 400 give 300.
        field.Initial().SetValue(initial);
        field.Final().SetValue(final);
    }
    void clearAll(TProdData& data) {
        // The display total and the months are held apart, so writing one leaves the other as it
        // was and both have to be cleared.
        setWeights(data.Display.Weight(), 0.0f, 0.0f);
        for (int i = 0; i < data.Months.Count(); ++i)
            setWeights(data.Months.GetPeriod(i)->Weight(), 0.0f, 0.0f);
    }
    // The plot group drawn on a recording canvas: the gain plot, and the composition plot below
    // it when there is one.
    void drawPlots(RecordingCanvas& canvas) {
        // Row 0 holds the cell of the gain plot and row 20 that of the composition plot. A span of
        // 1 at row 20 means there is no second plot.
        for (int row : {0, 20}) {
            std::unique_ptr<TReportCellDraw> cell = askSetupCell(plotGroup().Data(), 0, row);
            if (row == 20 && cell->RowSpan == 1) continue;
            cell->Canvas = &canvas;
            cell->Left = 0;
            cell->Right = 900;
            cell->Top = row == 0 ? 0 : 560;
            cell->Bottom = row == 0 ? 550 : 900;
            // Clearing here leaves just the composition plot's calls when there is one; otherwise
            // the gain plot's remain. Searches of the canvas rely on this.
            if (row == 20) canvas.clear();
            m_view->DrawPlotCell(*cell);
        }
    }
    static std::vector<RecordingCanvas::Call> polygonsIn(const RecordingCanvas& canvas,
                                                         TColor colour) {
        std::vector<RecordingCanvas::Call> found;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Polygon && call.brush.Color == colour)
                found.push_back(call);
        return found;
    }
    static int minX(const RecordingCanvas::Call& call) {
        int x = call.points.front().X;
        for (const TPoint& p : call.points) x = std::min(x, p.X);
        return x;
    }
    static int maxX(const RecordingCanvas::Call& call) {
        int x = call.points.front().X;
        for (const TPoint& p : call.points) x = std::max(x, p.X);
        return x;
    }
    // Y grows downwards, so the smallest Y is the top edge of a bar. Like the helpers above it
    // reads the first point, so the call must have one.
    static int minY(const RecordingCanvas::Call& call) {
        int y = call.points.front().Y;
        for (const TPoint& p : call.points) y = std::min(y, p.Y);
        return y;
    }
    // The days of the display months before month i.
    float daysBefore(int i) {
        // The plots' bottom axis counts days from the start of the display, so this is the left
        // edge of month i, and daysBefore(i + 1) is its right edge. Month 0 gives 0; after months
        // of 31 and 30 days, month 2 starts at 61.
        float days = 0.0f;
        for (int m = 0; m < i; ++m)
            days += static_cast<float>(display().Months().GetMonth(m)->Days());
        return days;
    }

    std::unique_ptr<TFrameProduction2> m_view = std::make_unique<TFrameProduction2>();
};

TEST_F(Production, WithNoSettingsItOpensOnProductWeightOnFarmWithEveryOptionOff) {
    buildStandard();
    show(cows());
    // 80 is 2 * 8 + 64: weight code 0, denominator 2 and location 1, on farm.
    EXPECT_EQ(VerdanePersist().GetAsInt("productionfilter1"), 80);
    EXPECT_EQ(m_view->Tag1, 80);
    EXPECT_EQ(m_view->Tag2(), 0);
    EXPECT_EQ(m_view->Filter1().Code(), TProductionCode::pcPwt);
    EXPECT_EQ(m_view->Filter1().Location(), TIntakeLocation::ilOnFarm);
    EXPECT_EQ(m_view->Filter1().Housing(), TIntakeHousing::ihAll);
    EXPECT_EQ(m_view->btnUnits().Caption(), "Product Wt.");
    EXPECT_EQ(m_view->btnLocation().Caption(), "On-Farm");
    EXPECT_TRUE(m_view->itmProductWt().Checked);
    EXPECT_TRUE(m_view->itmOnFarm().Checked);
    EXPECT_TRUE(m_view->itmAllHousing().Checked);
    for (PopupMenuEntry* off :
         {&m_view->itmDeathAsSale(), &m_view->itmLossAsSale(), &m_view->itmUseModelWeights(),
          &m_view->itmIncludeEmptyDays(), &m_view->itmUseStdDM()})
        EXPECT_FALSE(off->Checked) << off->Caption;
    // The second tag holds exclusions, so its 0 leaves adults and offspring included and their
    // entries ticked, unlike the five above.
    EXPECT_TRUE(m_view->itmIncludeAdults().Checked);
    EXPECT_TRUE(m_view->itmIncludeOffspring().Checked);
    EXPECT_FALSE(m_view->IncludeEmptyDays());
    EXPECT_EQ(m_view->DM(), 'D');
    EXPECT_TRUE(m_view->LocationVisible());
    EXPECT_FALSE(m_view->LactVisible());
    // Outside the UK the housing button hides and reads All; the stored tag keeps its part.
    EXPECT_FALSE(m_view->HousingVisible());
    // The click still counts while the button is hidden. The housing part sits in the 256s of the
    // tag and keeps Shed, but the filter answers All while the farm is outside the UK.
    m_view->itmHousingClick(m_view->itmShed());
    EXPECT_EQ(m_view->Tag1 / 256 % 4, static_cast<int>(TIntakeHousing::ihShed));
    EXPECT_EQ(m_view->Filter1().Housing(), TIntakeHousing::ihAll);
    EXPECT_EQ(m_view->btnHousing().Caption(), "All");
    EXPECT_EQ(m_view->Title().PageName(), "Production");
    EXPECT_EQ(m_view->Title().UID, 346u);
}

TEST_F(Production, TheTabShownIsGivenToTheNextScreenUntilTheProcessStateIsReset) {
    m_view->ClickSubButton(true);
    // The old screen is destroyed first, since what is checked is the tab it leaves behind for the
    // next.
    m_view.reset();
    EXPECT_EQ(LastProductionGroup(), 1);
    m_view = std::make_unique<TFrameProduction2>();
    EXPECT_EQ(m_view->FairReport().SelGroup(), 1);
    ResetAllProcessState();
    EXPECT_EQ(LastProductionGroup(), 0);
    // m_view still shows tab 1 at this point; a screen built after the reset starts on 0 all the
    // same.
    EXPECT_EQ(TFrameProduction2().FairReport().SelGroup(), 0);
}

// The first tag is code + 8 * denominator + 64 * location, with housing in the 256s. The second
// gives each yes or no option a place of its own, at 256, 64, 16, 4 and 1.
TEST_F(Production, TheFilterTagsPackBothWays) {
    const struct {
        const char* name;
        int tag;
        TProductionCode code;
        int denom;
        TIntakeLocation location;
    } filter1[] = {
        {"default", 80, TProductionCode::pcPwt, 2, TIntakeLocation::ilOnFarm},
        {"live, all", 1, TProductionCode::pcLwt, 0, TIntakeLocation::ilAll},
        {"velvet per head on farm", 4 + 8 + 64, TProductionCode::pcVwt, 1,
         TIntakeLocation::ilOnFarm},
        {"code 5 reads 0", 5 + 64, TProductionCode::pcPwt, 0, TIntakeLocation::ilOnFarm},
        {"location 3 reads 0", 3 * 64 + 2, TProductionCode::pcCwt, 0, TIntakeLocation::ilAll},
    };
    for (const auto& c : filter1) {
        SCOPED_TRACE(c.name);
        TProductionFilter1 filter;
        filter.SetTag(c.tag);
        EXPECT_EQ(filter.Code(), c.code);
        EXPECT_EQ(static_cast<int>(filter.Denom()), c.denom);
        EXPECT_EQ(filter.Location(), c.location);
        // Packing the decoded parts must give the tag the filter holds after reading. For a part
        // out of range that is the corrected tag and not the one passed in: 5 + 64 = 69 reads as
        // code 0 on farm and comes back as 64.
        TProductionFilter1 back;
        back.SetCode(c.code);
        back.SetDenom(static_cast<TIntakeDenom>(c.denom));
        back.SetLocation(c.location);
        EXPECT_EQ(back.Tag(), filter.Tag());
    }
    const struct {
        const char* name;
        int tag;
        bool deaths, lostFound, modelWts, exclAdults, exclOffspring;
    } filter2[] = {
        {"none", 0, false, false, false, false, false},
        {"all", 256 + 64 + 16 + 4 + 1, true, true, true, true, true},
        {"adults out", 4, false, false, false, true, false},
        {"a part of 2 reads 0", 2 * 256 + 1, false, false, false, false, true},
    };
    for (const auto& c : filter2) {
        SCOPED_TRACE(c.name);
        TProductionFilter2 filter;
        filter.SetTag(c.tag);
        EXPECT_EQ(filter.ValueDeaths(), c.deaths);
        EXPECT_EQ(filter.ValueLostFound(), c.lostFound);
        EXPECT_EQ(filter.UseModelWts(), c.modelWts);
        EXPECT_EQ(filter.ExclAdults(), c.exclAdults);
        EXPECT_EQ(filter.ExclOffspring(), c.exclOffspring);
        // Each bool counts as 0 or 1 here. A 2 in a place is dropped, so 2 * 256 + 1 = 513 comes
        // back as 1.
        EXPECT_EQ(filter.Tag(), 256 * c.deaths + 64 * c.lostFound + 16 * c.modelWts +
                                    4 * c.exclAdults + c.exclOffspring);
    }
}

TEST_F(Production, TheOptionsChosenAreInForceOnTheNextScreen) {
    buildStandard();
    show(cows());
    m_view->itmOptionsClick(m_view->itmIncludeAdults());
    m_view->itmOptionsClick(m_view->itmIncludeEmptyDays());
    m_view->itmOptionsClick(m_view->itmUseStdDM());
    m_view->itmUnitsClick(m_view->itmLiveWt());
    m_view->itmLocationClick(m_view->itmInclOffFarm());
    // Leaving out adults sets the 4. Empty days and the DM choice have settings of their own and
    // do not show in the tag.
    EXPECT_EQ(m_view->Tag2(), 4);
    EXPECT_TRUE(m_view->Data().InclMinor);
    EXPECT_FALSE(m_view->Data().InclAdult);
    m_view.reset();
    EXPECT_EQ(VerdanePersist().GetAsInt("productionfilter2"), 4);
    EXPECT_TRUE(VerdanePersist().GetAsBool("includeemptydays"));
    EXPECT_EQ(VerdanePersist().GetAsString("productionDM"), "S");
    // Live weight is code 1, denominator 2 is kept from the default, and All as location adds
    // nothing, which makes 17.
    EXPECT_EQ(VerdanePersist().GetAsInt("productionfilter1"), 1 + 8 * 2);
    m_view = std::make_unique<TFrameProduction2>();
    show(cows());
    EXPECT_FALSE(m_view->itmIncludeAdults().Checked);
    EXPECT_TRUE(m_view->itmIncludeOffspring().Checked);
    EXPECT_TRUE(m_view->itmIncludeEmptyDays().Checked);
    EXPECT_TRUE(m_view->itmUseStdDM().Checked);
    EXPECT_TRUE(m_view->itmLiveWt().Checked);
    EXPECT_EQ(m_view->btnLocation().Caption(), "All");
    EXPECT_EQ(m_view->btnUnits().Caption(), "Live Wt.");
    EXPECT_EQ(text(table().Total(), 1, 0), "Total");
}

TEST_F(Production, EveryCowCellIsItsProductionValueOverTheDenominator) {
    buildStandard();
    TMob& mob = cows();
    show(mob);
    // Opens In and then Out, so that the columns of their parts are on show beside the totals.
    clickHeader(3);
    clickHeader(8);
    ASSERT_TRUE(m_view->ExpandIncoming());
    ASSERT_TRUE(m_view->ExpandOutgoing());
    // Filled from the mob apart from the screen, so the screen's own filling is checked too and
    // not just its division.
    TProdData expected;
    expected.FillFromMob(mob, -1, false);
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    TStockPeriodList& stock = *m_view->StockPeriods();
    for (const char* denom : {"T", "G"}) {
        SCOPED_TRACE(denom);
        m_view->Denom().SetAsString(denom);
        m_view->Refresh();
        const int decimals = denom[0] == 'T' ? 0 : 1;
        int rowsWithValues = 0;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            EXPECT_EQ(text(table().Data(), 1, row), month.ShortCaption());
            const TProdField& w = expected.Months.GetPeriod(row)->Weight();
            const float d =
                stock.GetMonthByCode(month.Code(), 0)->Data().OnFarm().GetDenom(denom[0]);
            // Stops before a zero divisor could turn the expected values into infinities.
            ASSERT_GT(d, 0.0f);
            // In column order from column 2, so values[col - 2] fits: index 5 is the In total in
            // column 7, index 12 the Out total in column 14, index 13 the closing weight in 15 and
            // index 14 the gain in 16.
            const float values[] = {w.Initial().Value(), w.Bought().Value(), w.TrIn().Value(),
                                    w.WeanIn().Value(),  w.Found().Value(),  w.Incoming(),
                                    w.Sold().Value(),    w.Shear().Value(),  w.TrOut().Value(),
                                    w.WeanOut().Value(), w.Lost().Value(),   w.Died().Value(),
                                    w.Outgoing(),        w.Final().Value(),  w.Gain()};
            for (int col = 2; col <= 16; ++col)
                EXPECT_EQ(text(table().Data(), col, row), valueText(values[col - 2] / d, decimals))
                    << "column " << col;
            // Zeros print as blanks on both sides, so a mob without weights would pass unnoticed;
            // the count makes sure some row had a real one.
            if (w.Final().Value() > 0.0f) ++rowsWithValues;
        }
        EXPECT_GT(rowsWithValues, 0);
        // The total row has a weight and a denominator of its own for the whole display period; it
        // is not the sum of the quotients above.
        const float d = stock.Display().Data().OnFarm().GetDenom(denom[0]);
        EXPECT_EQ(text(table().Total(), 15, 0),
                  valueText(expected.Display.Weight().Final().Value() / d, decimals));
    }
}

TEST_F(Production, TheProductsPresentSetTheBarsAndTheBands) {
    buildStandard();
    show(cows());
    m_view->itmUnitsClick(m_view->itmLiveWt());
    // Live weight is not split into products: no bars, one total row, and just the 20 rows of the
    // gain plot.
    EXPECT_EQ(m_view->Bars().Count(), 0);
    EXPECT_EQ(table().Total().RowCount(), 1);
    EXPECT_EQ(plotGroup().Data().RowCount(), 20);
    EXPECT_EQ(table().Data().ColCount(), 19);

    m_view->itmUnitsClick(m_view->itmProductWt());
    // No event weighs fleece or velvet yet: the fleece data is filled by hand.
    setWeights(m_view->CwtData().Display.Weight(), 0.0f, 120.0f);
    setWeights(m_view->FwtData().Display.Weight(), 0.0f, 15.0f);
    setWeights(m_view->VwtData().Display.Weight(), 0.0f, 0.0f);
    // Works the bars out from the display totals as they now stand, which keeps the values written
    // above. Velvet at 0 gets no bar.
    m_view->RefreshBars();
    ASSERT_EQ(m_view->Bars().Count(), 2);
    EXPECT_EQ(m_view->Bars().GetBar(0)->Caption, "Carcass");
    EXPECT_EQ(m_view->Bars().GetBar(0)->Color, RGB(255, 79, 79));
    EXPECT_EQ(m_view->Bars().GetBar(1)->Caption, "Fleece");
    EXPECT_EQ(m_view->Bars().GetBar(1)->Color, RGB(255, 251, 240));
    // Five rows plus one for each bar: two bars give 7, and the single bar further down gives 6.
    // The composition plot adds its 13 rows to the 20 for two bars but not for one.
    EXPECT_EQ(table().Total().RowCount(), 7);
    EXPECT_EQ(plotGroup().Data().RowCount(), 33);
    EXPECT_EQ(askSetupCell(plotGroup().Data(), 0, 20)->RowSpan, 13);
    const std::string denom = m_view->Denom().Caption();
    EXPECT_EQ(text(table().Total(), 1, 2), "kg Carcass " + denom);
    EXPECT_EQ(text(table().Total(), 1, 3), "kg Fleece " + denom);
    EXPECT_EQ(text(table().Total(), 1, 4), "kg Total Product " + denom);
    EXPECT_TRUE(askSetupCell(table().Total(), 1, 4)->Bold);
    EXPECT_EQ(text(table().Total(), 1, 5), "kg DM Eaten per kg Product (FCE)");
    EXPECT_EQ(text(table().Total(), 1, 6), "$ Gross Margin per kg Product");
    // A mob's gross margin per kg stays empty.
    EXPECT_EQ(text(table().Total(), 7, 6), "");
    // The cell divides DM eaten by the gain, so the texts are compared just when there is a gain
    // to divide by.
    const float gain = m_view->Data().Display.Weight().Gain();
    if (gain != 0.0f) {
        EXPECT_EQ(text(table().Total(), 7, 5), valueText(m_view->DMEaten() / gain, 1));
    }

    // With one product left there is no split to show: the second plot's rows go and the gain plot
    // spans all 20.
    setWeights(m_view->FwtData().Display.Weight(), 0.0f, 0.0f);
    m_view->RefreshBars();
    EXPECT_EQ(m_view->Bars().Count(), 1);
    EXPECT_EQ(table().Total().RowCount(), 6);
    EXPECT_EQ(plotGroup().Data().RowCount(), 20);
    EXPECT_EQ(askSetupCell(plotGroup().Data(), 0, 0)->RowSpan, 20);
}

TEST_F(Production, PerHeadValuesDivideByTheMovementsOwnHeadCount) {
    buildStandard();
    show(cows());
    m_view->Denom().SetAsString("H");
    clickHeader(3);
    EXPECT_EQ(m_view->UnitText(), "kg/hd");
    // Written after the clicks and read without a refresh, so the values stay. 3000 kg bought over
    // the 10 head bought is 300.0, whatever the month's own stock count is.
    TProdPeriod& month = *m_view->Data().Months.GetPeriod(2);
    month.Weight().Bought().SetValue(3000.0f);
    month.Number().Bought().SetValue(10.0f);
    EXPECT_EQ(text(table().Data(), 3, 2), valueText(300.0f, 1));
    // The literal also fixes the one decimal, which the comparison above takes for granted.
    EXPECT_EQ(text(table().Data(), 3, 2), "300.0");
}

TEST_F(Production, TheDailyGainDividesByTheDaysWithAnimalsUnlessEmptyDaysAreIncluded) {
    buildStandard();
    // A mob and month with animals on some of the month's days only.
    TMob* found = nullptr;
    int foundRow = -1;
    const TMonthList& months = display().Months();
    // Looks for a part-empty month because there the two divisors differ: 300 kg over, say, 10
    // days with animals is 30.0 a day, but over all 31 days it is 9.7.
    for (int m = 0; m < plan().Enterprises().MobCount() && !found; ++m) {
        TMob& mob = *plan().Enterprises().GetMob(m);
        TStockPeriodList& list = mob.StockPeriods().GetByUnit(-1);
        for (int row = 0; row < months.Count(); ++row) {
            TStockPeriodSet* set = list.GetMonthByCode(months.GetMonth(row)->Code(), 0);
            if (!set) continue;
            const TStockSubData& sub = set->Data().OnFarm();
            // Despite its name this holds the days with animals: more than 0, so there is a
            // divisor, and fewer than the month has.
            const float empty = sub.NonEmptyDays();
            if (empty > 0.0f && empty < static_cast<float>(months.GetMonth(row)->Days())) {
                found = &mob;
                foundRow = row;
                break;
            }
        }
    }
    ASSERT_NE(found, nullptr) << "no mob with a part-empty month";
    show(*found);
    const TMonth& month = *months.GetMonth(foundRow);
    TStockSubData& sub = *m_view->RowSubData(foundRow);
    TProdPeriod& period = *m_view->RowPeriod(foundRow);
    setWeights(period.Weight(), 100.0f, 400.0f);
    const float days = static_cast<float>(month.Days());
    EXPECT_EQ(text(table().Data(), 17, foundRow), valueText(300.0f / sub.NonEmptyDays(), 1));
    m_view->itmOptionsClick(m_view->itmIncludeEmptyDays());
    // The option click filled the data again, so the row's period is fetched anew and given its
    // weights before the cell is read.
    TProdPeriod& again = *m_view->RowPeriod(foundRow);
    setWeights(again.Weight(), 100.0f, 400.0f);
    EXPECT_EQ(text(table().Data(), 17, foundRow), valueText(300.0f / days, 1));
}

TEST_F(Production, DeathsNotValuedAreGreyAndStayOutOfOut) {
    buildStandard();
    show(cows());
    clickHeader(8);
    TProdPeriod* month = m_view->Data().Months.GetPeriod(1);
    // Out counts the 100 sold but not the 50 that died, so it reads 100; once deaths count as
    // sales it reads 150. Until then the deaths still show in their own column, in grey. The
    // weights are written a second time after the click, which refills the data.
    setWeights(month->Weight(), 1000.0f, 800.0f);
    month->Weight().Sold().SetValue(100.0f);
    month->Weight().Died().SetValue(50.0f);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 13, 1)->TextColor, ProdGrey);
    EXPECT_EQ(askSetupCell(table().Data(), 13, 1)->TextColor, ProdGrey);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 12, 1)->TextColor, ProdGrey);
    EXPECT_EQ(text(table().Data(), 13, 1), "50");
    EXPECT_EQ(text(table().Data(), 14, 1), "100");
    m_view->itmOptionsClick(m_view->itmDeathAsSale());
    month = m_view->Data().Months.GetPeriod(1);
    setWeights(month->Weight(), 1000.0f, 800.0f);
    month->Weight().Sold().SetValue(100.0f);
    month->Weight().Died().SetValue(50.0f);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 13, 1)->TextColor, clBlack);
    EXPECT_EQ(text(table().Data(), 14, 1), "150");
}

TEST_F(Production, ClickingInAndOutExpandsTheirColumns) {
    buildStandard();
    show(cows());
    EXPECT_EQ(text(table().ColHeader(), 7, 0), "In");
    EXPECT_EQ(text(table().ColHeader(), 7, 1), "kg");
    EXPECT_EQ(text(table().ColHeader(), 15, 0), "Close");
    // Width 0 hides a column. While closed, In and Out show their totals without the parts, and
    // the name column 0 is hidden for a mob with one name.
    for (int col : {3, 4, 5, 6, 8, 13})
        EXPECT_EQ(askSetupCell(table().ColHeader(), col, 1)->ColWidth, 0.0);
    EXPECT_EQ(askSetupCell(table().ColHeader(), 0, 0)->ColWidth, 0.0);
    clickHeader(7);
    std::unique_ptr<TReportCellDraw> in = askSetupCell(table().ColHeader(), 3, 0);
    EXPECT_EQ(in->Text(), "In kg");
    // The group caption starts at column 3 and spans the four parts and their total, 3 to 7, while
    // the captions of the parts take the second header row.
    EXPECT_EQ(in->ColSpan, 5);
    const char* const captions[] = {"Buy", "Transfer", "Wean", "Found", "Total"};
    for (int col = 3; col <= 7; ++col) {
        EXPECT_EQ(text(table().ColHeader(), col, 1), captions[col - 3]);
        EXPECT_EQ(askSetupCell(table().ColHeader(), col, 1)->ColWidth, 1.0);
    }
    EXPECT_EQ(askSetupCell(table().ColHeader(), 8, 1)->ColWidth, 0.0);
    clickHeader(14);
    EXPECT_EQ(text(table().ColHeader(), 8, 0), "Out kg");
    EXPECT_EQ(text(table().ColHeader(), 13, 1), "Die");
    EXPECT_EQ(askSetupCell(table().ColHeader(), 18, 0)->TextColor, RGB(255, 0, 255));
    // The month header switches to thirds.
    clickHeader(1);
    EXPECT_TRUE(m_view->TenDaily);
    // Each month turns into three rows, and its caption cell in column 1 spans them.
    EXPECT_EQ(table().Data().RowCount(), 3 * display().Months().Count());
    EXPECT_EQ(askSetupCell(table().Data(), 1, 0)->RowSpan, 3);
}

// The margin is a tenth of the larger distance from zero, so 4 and -1 give 4.4 and -1.4. Without a
// loss the low end stays at 0, but with losses alone the high end still gets its margin: -2 gives
// -2.2 and 0.2. A value as small as 0.00005 counts as nothing and leaves the scale at 0 to 0.
TEST_F(Production, ThePlotScaleStartsFromZeroWithATenPercentMargin) {
    const struct {
        const char* name;
        std::vector<float> values;
        float low, high;
    } cases[] = {
        {"gain 2, loss 3", {1.0f, 2.0f, -3.0f}, -3.3f, 2.3f},
        {"all gains", {0.5f, 2.0f, 1.0f}, 0.0f, 2.2f},
        {"small loss", {4.0f, -1.0f}, -1.4f, 4.4f},
        {"all losses", {-2.0f, -1.0f}, -2.2f, 0.2f},
        {"nothing", {0.00005f}, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 9, so the starting values show that both ends are written, also for the
        // empty scale.
        float low = 9.0f;
        float high = 9.0f;
        TFrameProduction2::PlotScale(c.values, low, high);
        EXPECT_NEAR(low, c.low, 1e-5f);
        EXPECT_NEAR(high, c.high, 1e-5f);
    }
}

TEST_F(Production, TheGainPlotDrawsEachMonthsDailyGainAsABar) {
    buildStandard();
    show(cows());
    m_view->Denom().SetAsString("T");
    m_view->itmUnitsClick(m_view->itmLiveWt());
    TProdData& data = m_view->Data();
    // Comes after the unit click, which fills the data, so that just the two months set below have
    // a gain or loss.
    clearAll(data);
    const TMonthList& months = display().Months();
    int longMonth = 0;
    while (months.GetMonth(longMonth)->Days() != 31) ++longMonth;
    // 62 kg over 31 days is 2 a day. The loss month gives up 3 kg for each of its days, so it
    // stands at -3, and the axis runs from -3.3 to 2.3 by the margin rule of PlotScale.
    setWeights(data.Months.GetPeriod(longMonth)->Weight(), 0.0f, 62.0f);
    const int lossMonth = longMonth == 0 ? 1 : 0;
    const float lossDays = static_cast<float>(months.GetMonth(lossMonth)->Days());
    setWeights(data.Months.GetPeriod(lossMonth)->Weight(), 3.0f * lossDays, 0.0f);
    RecordingCanvas canvas;
    drawPlots(canvas);
    TPlotFrame& plot = m_view->Plot();
    EXPECT_NEAR(plot.AxisLeft().MinValue(), -3.3f, 1e-4f);
    EXPECT_NEAR(plot.AxisLeft().MaxValue(), 2.3f, 1e-4f);
    EXPECT_EQ(plot.AxisLeft().Caption1(), "kg LW" + m_view->Denom().Caption() + "/d");
    const std::vector<RecordingCanvas::Call> gains = polygonsIn(canvas, ProdGainColour);
    const float x0 = daysBefore(longMonth);
    bool seen = false;
    // Other months can have flat bars in the gain colour, so the bar is known by both its edges
    // before its top is compared with 2.
    for (const RecordingCanvas::Call& bar : gains)
        if (minX(bar) == plot.AxisBottom().Position(x0) &&
            maxX(bar) == plot.AxisBottom().Position(x0 + 31.0f)) {
            seen = true;
            EXPECT_EQ(minY(bar), plot.AxisLeft().Position(2.0f));
        }
    EXPECT_TRUE(seen);
    EXPECT_EQ(polygonsIn(canvas, ProdLossColour).size(), 1u);
    // A gain plot without a second product has no composition plot.
    EXPECT_EQ(askSetupCell(plotGroup().Data(), 0, 20)->RowSpan, 1);
    EXPECT_EQ(text(plotGroup().Data(), 6, 1), "Live Weight Gain");
    EXPECT_EQ(text(plotGroup().Data(), 6, 2), "Live Weight Loss");
}

TEST_F(Production, AMonthWithoutItsDenominatorDrawsNoBar) {
    buildStandard();
    // A mob and a display month without head in it.
    const TMonthList& months = display().Months();
    TMob* found = nullptr;
    int emptyMonth = -1;
    for (int m = 0; m < plan().Enterprises().MobCount() && !found; ++m) {
        TMob& mob = *plan().Enterprises().GetMob(m);
        TStockPeriodList& list = mob.StockPeriods().GetByUnit(-1);
        for (int i = 0; i < months.Count(); ++i) {
            TStockPeriodSet* set = list.GetMonthByCode(months.GetMonth(i)->Code(), 0);
            // A period set exists but has no head on farm, so a value per head has nothing to
            // divide by.
            if (set && set->Data().OnFarm().GetDenom('H') <= 0.0f) {
                found = &mob;
                emptyMonth = i;
                break;
            }
        }
    }
    ASSERT_NE(found, nullptr) << "no mob with an empty month";
    show(*found);
    m_view->Denom().SetAsString("H");
    m_view->itmUnitsClick(m_view->itmLiveWt());
    TProdData& data = m_view->Data();
    clearAll(data);
    // Every month gains 30 kg a day, the empty one too.
    for (int i = 0; i < data.Months.Count(); ++i)
        setWeights(data.Months.GetPeriod(i)->Weight(), 0.0f,
                   30.0f * static_cast<float>(months.GetMonth(i)->Days()));
    // The weight gained is there, but without head the plot value is 0 and the table cell blank,
    // where a plain division would give infinity.
    EXPECT_EQ(m_view->PlotValue(data, emptyMonth), 0.0f);
    EXPECT_EQ(text(table().Data(), 16, emptyMonth), "");
    RecordingCanvas canvas;
    drawPlots(canvas);
    TPlotFrame& plot = m_view->Plot();
    const int from = plot.AxisBottom().Position(daysBefore(emptyMonth));
    const int to = plot.AxisBottom().Position(daysBefore(emptyMonth + 1));
    int drawn = 0;
    for (const RecordingCanvas::Call& bar : polygonsIn(canvas, ProdGainColour)) {
        // Both edges are compared because a neighbouring month shares one of them. The month still
        // gets one polygon, a flat one with its top on the zero line.
        if (minX(bar) != from || maxX(bar) != to) continue;
        ++drawn;
        EXPECT_EQ(minY(bar), plot.AxisLeft().Position(0.0f));
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(Production, TheCompositionPlotSetsTwoBarsInEachMonth) {
    buildStandard();
    TMob& mob = cows();
    // Renamed from the fourth display month on.
    const TMonthList& months = display().Months();
    // Done before show(), so the screen finds two names within the display. That opens the name
    // column and puts a dashed line at the change.
    mob.Names().SetByCode(months.GetMonth(3)->Code(), "Old Cows");
    show(mob);
    ASSERT_EQ(m_view->NamedMob(), &mob);
    m_view->Denom().SetAsString("T");
    m_view->Refresh();
    clearAll(m_view->CwtData());
    clearAll(m_view->FwtData());
    clearAll(m_view->VwtData());
    int month = 0;
    while (months.GetMonth(month)->Days() != 30) ++month;
    // The months give the bars their height, and the display totals below decide which products
    // have a bar, so both are set.
    setWeights(m_view->CwtData().Months.GetPeriod(month)->Weight(), 0.0f, 60.0f);
    setWeights(m_view->VwtData().Months.GetPeriod(month)->Weight(), 0.0f, 30.0f);
    setWeights(m_view->CwtData().Display.Weight(), 0.0f, 60.0f);
    setWeights(m_view->VwtData().Display.Weight(), 0.0f, 30.0f);
    m_view->RefreshBars();
    ASSERT_EQ(m_view->Bars().Count(), 2);
    EXPECT_EQ(plotGroup().Data().RowCount(), 33);
    EXPECT_EQ(text(plotGroup().Data(), 6, 21), "Carcass");
    EXPECT_EQ(text(plotGroup().Data(), 6, 22), "Velvet");
    EXPECT_EQ(text(plotGroup().Data(), 6, 23), "");

    RecordingCanvas canvas;
    drawPlots(canvas);
    TPlotFrame& split = m_view->Plot2();
    const float x0 = daysBefore(month);
    const float x1 = x0 + 30.0f;
    const std::vector<RecordingCanvas::Call> carcass = polygonsIn(canvas, RGB(255, 79, 79));
    const std::vector<RecordingCanvas::Call> velvet = polygonsIn(canvas, RGB(255, 255, 128));
    // A bar covers a stretch when both edges fit and it rises above the zero line; a flat one does
    // not count.
    const auto covers = [&](const std::vector<RecordingCanvas::Call>& bars, float from, float to) {
        for (const RecordingCanvas::Call& bar : bars)
            if (minX(bar) == split.AxisBottom().Position(from) &&
                maxX(bar) == split.AxisBottom().Position(to) &&
                minY(bar) < split.AxisLeft().Position(0.0f))
                return true;
        return false;
    };
    // Two bars share a month in sevenths: gap, bar of two, gap, bar of two, gap. The seventh is of
    // 31 days even in this month of 30, and the second bar is measured from the right edge, so the
    // missing day comes out of the middle gap: the bars run from about 4.4 to 13.3 and from 16.7
    // to 25.6.
    EXPECT_TRUE(covers(carcass, x0 + 31.0f / 7.0f, x0 + 93.0f / 7.0f));
    EXPECT_TRUE(covers(velvet, x1 - 93.0f / 7.0f, x1 - 31.0f / 7.0f));
    // The composition plot's area lies under the gain plot's.
    EXPECT_EQ(split.PlotRect().Left, m_view->Plot().PlotRect().Left);
    EXPECT_EQ(split.PlotRect().Right, m_view->Plot().PlotRect().Right);
    // One dashed line where the name changes.
    int dashed = 0;
    // drawPlots cleared the canvas before the second plot, so lines in the gain plot are not
    // counted here.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Style == PenStyle::Dash) {
            ++dashed;
            EXPECT_EQ(call.points[0].X, split.AxisBottom().Position(daysBefore(3)));
        }
    EXPECT_EQ(dashed, 1);

    // With fleece too, three bars a month at tenths of its width.
    setWeights(m_view->FwtData().Months.GetPeriod(month)->Weight(), 0.0f, 15.0f);
    setWeights(m_view->FwtData().Display.Weight(), 0.0f, 15.0f);
    m_view->RefreshBars();
    ASSERT_EQ(m_view->Bars().Count(), 3);
    EXPECT_EQ(text(plotGroup().Data(), 6, 23), "Velvet");
    RecordingCanvas three;
    drawPlots(three);
    // A tenth of 31 is 3.1. The outer bars are two tenths wide; the middle one runs from 12.4 to
    // 17.6 days and is a day narrower, as its right edge is measured from the end of the month.
    EXPECT_TRUE(covers(polygonsIn(three, RGB(255, 79, 79)), x0 + 3.1f, x0 + 9.3f));
    EXPECT_TRUE(covers(polygonsIn(three, RGB(255, 251, 240)), x0 + 12.4f, x1 - 12.4f));
    EXPECT_TRUE(covers(polygonsIn(three, RGB(255, 255, 128)), x1 - 9.3f, x1 - 3.1f));
    EXPECT_EQ(askSetupCell(table().ColHeader(), 0, 0)->ColWidth, 0.5);
    EXPECT_EQ(text(table().Data(), 0, 0), "Cows");
    EXPECT_EQ(askSetupCell(table().Data(), 0, 0)->RowSpan, 3);
    EXPECT_EQ(text(table().Data(), 0, 3), "Old Cows");
}

TEST_F(Production, APlanWithoutEnterprisesShowsABlankTable) {
    build(12, false);
    // The months come from the calendar, so rows and captions stand without stock, while the
    // values have to be blank and not 0.
    show(plan());
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    for (int row = 0; row < months.Count(); ++row) {
        EXPECT_EQ(text(table().Data(), 1, row), months.GetMonth(row)->ShortCaption());
        for (int col = 2; col <= 18; ++col) EXPECT_EQ(text(table().Data(), col, row), "");
    }
    EXPECT_EQ(text(table().Total(), 15, 0), "");
}

TEST_F(Production, AUKFarmShowsTheHousingChoiceAndAllFarmsFillNothing) {
    buildStandard();
    // Region 11 makes this a UK farm. It is set before show(), and the Shed choice, which the
    // filter ignored elsewhere, now takes effect.
    m_farm.Context().SetRegion(11);
    show(cows());
    m_view->itmHousingClick(m_view->itmShed());
    EXPECT_TRUE(m_view->HousingVisible());
    EXPECT_EQ(m_view->Filter1().Housing(), TIntakeHousing::ihShed);
    EXPECT_EQ(m_view->btnHousing().Caption(), "Shed");
    EXPECT_TRUE(m_view->itmShed().Checked);

    // The root's results take the open farms' calendar, as the program registers it.
    const OpenFarmsCalendar openFarms(m_root.Cal());
    show(m_root);
    EXPECT_TRUE(m_view->Title().Combined());
    EXPECT_NE(m_view->StockPeriods(), nullptr);
    // The period list is there but the row has no production period, so the cells and the plot
    // have to cope with a null one.
    EXPECT_EQ(m_view->RowPeriod(0), nullptr);
    ASSERT_EQ(table().Data().RowCount(), m_root.Cal().Display()->Months().Count());
    for (int col = 2; col <= 18; ++col) {
        EXPECT_EQ(text(table().Data(), col, 0), "");
        EXPECT_EQ(text(table().Total(), col, 0), "");
    }
    RecordingCanvas canvas;
    drawPlots(canvas);
    EXPECT_TRUE(polygonsIn(canvas, ProdGainColour).empty());
}

TEST_F(Production, ThePageMenusOpenTheProductionPage) {
    buildStandard();
    PageMenuFacts facts;
    facts.Pastoral = true;
    facts.UnitsShown = true;
    facts.Female = true;
    const TDisplayFrameController controller;
    const struct {
        PageMenuKind kind;
        TStoreObject* object;
        bool diagnostics;
    } reaches[] = {
        {PageMenuKind::Plan, &plan(), false},
        {PageMenuKind::Farm, &m_farm, true},
        {PageMenuKind::Enterprise, cows().GetAncestor<TEnterprise>(), true},
        {PageMenuKind::Mob, &cows(), true},
    };
    // The page is reached in two ways for each object: by a menu entry that is added and enabled,
    // and by name through the controller.
    for (const auto& r : reaches) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        facts.DiagnosticsOn = r.diagnostics;
        bool shown = false;
        for (const PageMenuEntry& entry : PageMenuEntries(r.kind, facts))
            if (entry.Caption == "Production")
                shown = shown || (IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) &&
                                  entry.Enabled);
        EXPECT_TRUE(shown);
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, "Production");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, "TFrameProduction2");
        std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        view->Refresh();
        // The cast rests on the class name compared above. The Close caption in column 15 shows
        // that the table's header answers for this object.
        EXPECT_EQ(setupCellText(
                      static_cast<TFrameProduction2&>(*view).FairReport().GetGroups(1).ColHeader(),
                      15, 0),
                  "Close");
    }
}

}  // namespace
}  // namespace verdane::test
