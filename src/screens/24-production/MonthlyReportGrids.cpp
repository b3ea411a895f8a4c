/*
 * Turns the sections of a stored monthly report into grid cells, one call per cell: a function
 * reads Cell.Row and Cell.Col, finds the section's row and writes text or a number, borders, width
 * and colour back into the same cell. The base style goes on first, because the lines after it
 * override parts of it. Where rows have a status, that status picks the borders and the source of
 * the value, and the shadowed outer edges come last so that they replace the inner borders.
 * Nothing is kept from one call to the next.
 */
#include "screens/24-production/MonthlyReportGrids.h"

#include "Common/MonthCode.h"
#include "Common/UndoList.h"
#include "grid/ReportCell.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"
#include "shell/FrameReport.h"

#include <cmath>

namespace verdane {

namespace {

// Shared by header and data cells, so a wide column gets the same weight in both.
constexpr double MmrCaptionWeight = 2.0;

void mmrHeaderCell(TReportCell& Cell) {
    TFrameReport::InitHeader1Cell(Cell, TReportFormat::rfParchment);
}

// The parchment data style on screen; white when printed, copied or exported.
void mmrDataCell(TReportCell& Cell) {
    TFrameReport::InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (!Cell.Preview) Cell.Color = clWhite;
}

// Value i of a series; false when the series is missing or shorter.
bool mmrSeriesValue(const TUndoObject* series, int i, float& value) {
    // The cast gives null both for a null series and for a row object of another type, so either
    // one ends as false and the caller leaves the cell without a number.
    const auto* list = dynamic_cast<const TUndoSingleList*>(series);
    if (list == nullptr || i < 0 || i >= list->Count()) return false;
    value = list->GetItem(i);
    return true;
}

void mmrOneDecimal(TReportCell& Cell, float value) {
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    Cell.SetAsFloat(value);
}

// The borders of a heading row and of a data row; a data row closes its block when the next
// row is a heading.
void mmrHeadingBorders(TReportCell& Cell) {
    Cell.Bold = true;
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Hide();
}
void mmrDataBorders(TReportCell& Cell, bool closesBlock) {
    Cell.Frame.Top.Hide();
    if (closesBlock)
        Cell.Frame.Bottom.Show();
    else
        Cell.Frame.Bottom.Hide();
}

// The shadowed outer edges shared by the three grids by thirds.
void mmrThirdsEdges(TReportCell& Cell, int rowCount) {
    // Column 0 is the caption and columns 1 to 3 are the thirds of the first month. The bottom
    // shadow must follow mmrDataBorders, which shows or hides the same side, so the callers run
    // this last.
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
    if (Cell.Row == rowCount - 1) Cell.Frame.Bottom.Shadow();
}

}  // namespace

std::string MonthlyReportNumberText(double value) {
    if (value == 0) return {};
    const double magnitude = std::fabs(value);
    if (magnitude < 10) return FormatFloat("0.00", value);
    if (magnitude < 100) return FormatFloat("0.0", value);
    return FormatFloat("0", value);
}

// Each full group of three columns steps one month on. With July as Code1, column 5 gives (5 - 1)
// / 3 = 1 step to August and (5 - 1) % 3 + 1 = third 2, so "Aug 11- 20".
std::string MonthlyReportThirdCaption(std::int32_t Code1, int Col) {
    if (Col < 1) return {};
    std::int32_t code = Code1;
    for (int i = 0; i < (Col - 1) / 3; ++i) code = NextMonthCode(code);
    const int third = (Col - 1) % 3 + 1;
    // The last third runs to the end of the month, so its closing day comes from the stepped month
    // code and not from Code1.
    const std::string last = third == 1   ? "10"
                             : third == 2 ? "20"
                                          : std::to_string(MonthCodeDays(code));
    return FormatDateTime("mmm d", SubMonthStartDate(code, third)) + "- " + last;
}

void MonthlyReportThirdsHeaderCell(const TMonthlyReport& report, const std::string& caption,
                                   TReportCell& Cell) {
    mmrHeaderCell(Cell);
    if (Cell.Col == 0) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.SetText(caption);
    } else {
        Cell.SetText(MonthlyReportThirdCaption(report.FirstMonth(), Cell.Col));
    }
    // Matches the edge mmrThirdsEdges gives the data rows, so the line runs unbroken from the
    // header down.
    if (Cell.Col == 3) Cell.Frame.Right.Shadow();
}

// A row outside the section returns before any styling, so the cell stays as the grid handed it
// over. Otherwise the row status chooses between heading, total and series value, and the caption
// and edges are added for every status.
void MonthlyReportLandCell(const TMonthlyReport& report, TReportCell& Cell) {
    const TMonthlyReportLand& land = report.Land();
    const int rows = land.RowCount();
    if (Cell.Row < 0 || Cell.Row >= rows) return;
    mmrDataCell(Cell);
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    const TLandRowStatus status = land.GetRowStatus(Cell.Row);
    // Series count from 0 while column 0 holds the caption, so column 1 reads value 0 and column 3
    // reads value 2. In column 0 this is -1, which the Cell.Col >= 1 tests keep out of the
    // lookups.
    const int value = Cell.Col - 1;
    switch (status) {
        case TLandRowStatus::lrsHeader:
            mmrHeadingBorders(Cell);
            break;
        case TLandRowStatus::lrsTotCrop:
            Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Show();
            // The total is read from the area's net figures and not from a row series, so it does
            // not pass through mmrSeriesValue.
            if (Cell.Col >= 1) mmrOneDecimal(Cell, land.Area().GetNet(value));
            break;
        case TLandRowStatus::lrsData: {
            // The bounds test comes first so that no status is asked for past the end. The last
            // row therefore never closes a block here; mmrThirdsEdges gives it its bottom edge.
            const bool closes =
                Cell.Row + 1 < rows && land.GetRowStatus(Cell.Row + 1) == TLandRowStatus::lrsHeader;
            mmrDataBorders(Cell, closes);
            float number = 0;
            // A missing or short series leaves the cell styled but without a value. The
            // whole-number row is found by its distance from the end, so with 12 rows it is row 9;
            // adding rows after it moves the format to another row.
            if (Cell.Col >= 1 && mmrSeriesValue(land.GetRow(Cell.Row), value, number)) {
                // The pasture cover, third from the end, reads in whole kilograms.
                if (Cell.Row == rows - 3)
                    Cell.SetText(FormatFloat("0", number));
                else
                    mmrOneDecimal(Cell, number);
            }
            break;
        }
    }
    // Placed after the switch so that heading, total and data rows all get their caption, and
    // after mmrDataCell so that the left alignment is the one that stays.
    if (Cell.Col == 0) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(land.GetRowCaption(Cell.Row));
    }
    mmrThirdsEdges(Cell, rows);
}

// Follows the same path as MonthlyReportLandCell, but picks the number format by fixed row
// positions counted from the top.
void MonthlyReportLivestockCell(const TMonthlyReport& report, TReportCell& Cell) {
    const TMonthlyReportLivestock& stock = report.Livestock();
    const int rows = stock.RowCount();
    if (Cell.Row < 0 || Cell.Row >= rows) return;
    mmrDataCell(Cell);
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    const int value = Cell.Col - 1;
    switch (stock.GetRowStatus(Cell.Row)) {
        case TStockRowStatus::srsHeader:
            mmrHeadingBorders(Cell);
            break;
        case TStockRowStatus::srsTotCows:
            Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Show();
            // The total of cows comes from the section's numbers, written as whole-number text, so
            // a total of 0 is handed over as "0".
            if (Cell.Col >= 1) Cell.SetText(FormatFloat("0", stock.Numbers().GetTot(value)));
            break;
        case TStockRowStatus::srsData: {
            const bool closes = Cell.Row + 1 < rows &&
                                stock.GetRowStatus(Cell.Row + 1) == TStockRowStatus::srsHeader;
            mmrDataBorders(Cell, closes);
            float number = 0;
            if (Cell.Col >= 1 && mmrSeriesValue(stock.GetRow(Cell.Row), value, number)) {
                // The formats depend on the section's row order: 431.6 in row 2 reads "432", 12.34
                // in row 6 reads "12.3" and 4.5 in row 7 reads "4.50", while the other data rows
                // take one decimal. Inserting a row in the section means shifting these numbers
                // too.
                if (Cell.Row >= 1 && Cell.Row <= 3)
                    Cell.SetText(FormatFloat("0", number));
                else if (Cell.Row == 6 || Cell.Row == 7)
                    Cell.SetText(MonthlyReportNumberText(number));
                else
                    mmrOneDecimal(Cell, number);
            }
            break;
        }
    }
    if (Cell.Col == 0) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(stock.GetRowCaption(Cell.Row));
    }
    mmrThirdsEdges(Cell, rows);
}

// Here the row object's type matters as well as its status: a heading row supplies a group name, a
// data row a feed with its intake series. A row object of another type gets the base style, width
// and edges but no text.
void MonthlyReportFeedingCell(const TMonthlyReport& report, TReportCell& Cell) {
    const TMonthlyReportFeeding& feeding = report.Feeding();
    const int rows = feeding.RowCount();
    if (Cell.Row < 0 || Cell.Row >= rows) return;
    mmrDataCell(Cell);
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    TUndoObject* row = feeding.GetRow(Cell.Row);
    if (feeding.GetRowStatus(Cell.Row) == TFeedRowStatus::frsHeader) {
        mmrHeadingBorders(Cell);
        if (Cell.Col == 0)
            if (const auto* group = dynamic_cast<const TMonthlyReportFeedMob*>(row))
                Cell.SetText(group->Name());
    } else if (const auto* feed = dynamic_cast<const TMonthlyReportFeed*>(row)) {
        // The feed itself knows whether it ends its group, so the next row's status is not
        // consulted as in the land and livestock grids.
        mmrDataBorders(Cell, feed->Last());
        float number = 0;
        if (Cell.Col == 0)
            Cell.SetText(feed->Name() + " (kg DM/hd/day offered)");
        else if (mmrSeriesValue(&feed->Intake(), Cell.Col - 1, number))
            mmrOneDecimal(Cell, number);
    }
    if (Cell.Col == 0) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.Alignment = TCellAlignment::caLeft;
    }
    mmrThirdsEdges(Cell, rows);
}

void MonthlyReportSuppHeaderCell(TReportCell& Cell) {
    static const char* const captions[8] = {"Supplement", "Units", "Opening", "Buy",
                                            "Produced",   "Sell",  "Feed",    "Closing"};
    mmrHeaderCell(Cell);
    // The header style is already on at this point, so a column outside 0 to 7 is still styled but
    // gets no caption.
    if (Cell.Col < 0 || Cell.Col >= 8) return;
    Cell.SetText(captions[Cell.Col]);
    if (Cell.Col <= 1) Cell.ColWidth = MmrCaptionWeight;
    if (Cell.Col == 7) Cell.Frame.Right.Shadow();
}

void MonthlyReportSuppCell(const TMonthlyReport& report, TReportCell& Cell) {
    const TMonthlyReportSupp& supps = report.Supps();
    const TMonthlyReportSuppRow* row = supps.GetRow(Cell.Row);
    // A null row or a column outside 0 to 7 leaves the cell untouched, so the switch below needs
    // no further checks.
    if (row == nullptr || Cell.Col < 0 || Cell.Col >= 8) return;
    mmrDataCell(Cell);
    Cell.BlankZero = true;
    // The case numbers must stay in step with the captions in MonthlyReportSuppHeaderCell. After
    // the range test, default can only be column 7, the closing amount.
    switch (Cell.Col) {
        case 0:
            Cell.SetText(row->Caption());
            break;
        case 1:
            Cell.SetText(row->Units());
            break;
        case 2:
            Cell.SetText(MonthlyReportNumberText(row->Open()));
            break;
        case 3:
            Cell.SetText(MonthlyReportNumberText(row->Buy()));
            break;
        case 4:
            Cell.SetText(MonthlyReportNumberText(row->Produce()));
            break;
        case 5:
            Cell.SetText(MonthlyReportNumberText(row->Sell()));
            break;
        case 6:
            Cell.SetText(MonthlyReportNumberText(row->Consume()));
            break;
        default:
            Cell.SetText(MonthlyReportNumberText(row->Close()));
            break;
    }
    if (Cell.Col <= 1) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.Alignment = TCellAlignment::caLeft;
    }
    if (Cell.Col == 7) Cell.Frame.Right.Shadow();
    if (Cell.Row == supps.Count() - 1) Cell.Frame.Bottom.Shadow();
}

void MonthlyReportStockRecHeaderCell(TReportCell& Cell) {
    // Indexed by column; the totals and values arrays in MonthlyReportStockRecCell use the same
    // order, so a change here needs the same change in both. Column 5, for example, is "Transfers
    // Out" in all three.
    static const char* const captions[9] = {"Mob",       "Open",         "Births",
                                            "Purchases", "Transfers In", "Transfers Out",
                                            "Sales",     "Deaths",       "Close"};
    mmrHeaderCell(Cell);
    if (Cell.Col < 0 || Cell.Col >= 9) return;
    Cell.SetText(captions[Cell.Col]);
    if (Cell.Col == 0) Cell.ColWidth = MmrCaptionWeight;
    if (Cell.Col == 8) Cell.Frame.Right.Shadow();
}

// The last row of the section is the total row and is handled apart; the rows before it are mobs
// read through GetRow.
void MonthlyReportStockRecCell(const TMonthlyReport& report, TReportCell& Cell) {
    const TMonthlyReportStockRec& rec = report.StockRec();
    const int rows = rec.RowCount();
    if (Cell.Row < 0 || Cell.Row >= rows || Cell.Col < 0 || Cell.Col >= 9) return;
    mmrDataCell(Cell);
    if (Cell.Col == 0) {
        Cell.ColWidth = MmrCaptionWeight;
        Cell.Alignment = TCellAlignment::caLeft;
    }
    if (Cell.Col == 8) Cell.Frame.Right.Shadow();
    if (Cell.Row == rows - 1) {
        // The total row shows every total, 0 included.
        Cell.Frame.Bottom.Shadow();
        Cell.Bold = true;
        // Slot 0 is a filler for the caption column, so that the column number can be used as the
        // index without an offset.
        const std::int32_t totals[9] = {0,
                                        rec.TotOpen(),
                                        rec.TotBorn(),
                                        rec.TotBuy(),
                                        rec.TotTransferIn(),
                                        rec.TotTransferOut(),
                                        rec.TotSell(),
                                        rec.TotDie(),
                                        rec.TotClose()};
        if (Cell.Col == 0)
            Cell.SetText("Total");
        else
            Cell.SetAsInteger(totals[Cell.Col]);
        return;
    }
    const TMonthlyReportStockRecRow* row = rec.GetRow(Cell.Row);
    // The style and edges are set by now, so a missing row shows as an empty styled cell.
    if (row == nullptr) return;
    // Set only after the total row has returned, so the blanking of zeros applies to the mob rows
    // alone.
    Cell.BlankZero = true;
    const std::int32_t values[9] = {0,           row->Open(),       row->Born(),
                                    row->Buy(),  row->TransferIn(), row->TransferOut(),
                                    row->Sell(), row->Die(),        row->Close()};
    if (Cell.Col == 0)
        Cell.SetText(row->Caption());
    else
        Cell.SetAsInteger(values[Cell.Col]);
}

// Rows of several kinds share the seven columns, so each status applies its own base style and its
// own texts. A group's headings stand in its ersHeader row.
void MonthlyReportEventsCell(const TMonthlyReport& report, const std::string& DollarSign,
                             TColor BlankFace, TReportCell& Cell) {
    const TMonthlyReportAllEvents& events = report.Events();
    const int rows = events.RowCount();
    if (Cell.Row < 0 || Cell.Row >= rows || Cell.Col < 0 || Cell.Col >= 7) return;
    const TEventRowStatus status = events.GetRowStatus(Cell.Row);
    const TEventRowRef ref = events.GetRow(Cell.Row);
    // Cell.Row > 0 guards the look at the row above. The first row after a heading shows its top
    // side; later ones hide it.
    const bool afterHeading =
        Cell.Row > 0 && events.GetRowStatus(Cell.Row - 1) == TEventRowStatus::ersHeader;
    const double commentWeight = Cell.Preview ? 3.0 : 4.0;
    switch (status) {
        case TEventRowStatus::ersHeader: {
            mmrHeaderCell(Cell);
            Cell.Bold = true;
            Cell.Frame.Bottom.Show();
            // Hiding the sides between neighbours makes the heading one band; column 0 keeps its
            // left side and column 6 its right.
            if (Cell.Col > 0) Cell.Frame.Left.Hide();
            if (Cell.Col < 6) Cell.Frame.Right.Hide();
            // This break leaves the outer switch, so the closing edge lines at the end of the
            // function still apply.
            if (ref.List == nullptr) break;
            const TMonthlyReportEventList& list = *ref.List;
            switch (Cell.Col) {
                case 0:
                    Cell.ColWidth = MmrCaptionWeight;
                    Cell.Alignment = TCellAlignment::caLeft;
                    Cell.SetText(list.Caption);
                    break;
                case 1:
                    Cell.SetText("Date");
                    break;
                case 2:
                    Cell.SetText("Number");
                    break;
                case 3:
                    // The sign of the plan's region, also for a report archived elsewhere.
                    if (!list.ValueCaption.empty()) Cell.SetText("Value (" + DollarSign + "/hd)");
                    break;
                case 4:
                    Cell.SetText(list.WeightCaption);
                    break;
                case 5:
                    Cell.ColWidth = MmrCaptionWeight;
                    Cell.SetText(list.DestCaption);
                    break;
                default:
                    Cell.ColWidth = commentWeight;
                    Cell.SetText(list.CommentCaption);
                    break;
            }
            break;
        }
        case TEventRowStatus::ersData: {
            mmrDataCell(Cell);
            if (afterHeading)
                Cell.Frame.Top.Show();
            else
                Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Hide();
            if (Cell.Col == 0 || Cell.Col == 5) Cell.ColWidth = MmrCaptionWeight;
            // Handled before the First test because each row of an event carries its own piece of
            // comment.
            if (Cell.Col == 6) {
                Cell.ColWidth = commentWeight;
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.ShrinkText = false;
                if (ref.Row != nullptr) Cell.SetText(ref.Row->Comment);
                break;
            }
            // Rows not marked First show only their comment, so an event spread over three rows
            // gives its mob, date and figures once.
            if (ref.Row == nullptr || !ref.Row->First || ref.Row->Parent == nullptr) break;
            const TMonthlyReportEvent& event = *ref.Row->Parent;
            switch (Cell.Col) {
                case 0:
                    Cell.SetText(event.Mob());
                    break;
                case 1:
                    Cell.SetText(event.DateAsString());
                    break;
                case 2:
                    Cell.SetAsInteger(event.Number());
                    break;
                case 3:
                    Cell.SetText(MonthlyReportNumberText(event.Value()));
                    break;
                case 4:
                    Cell.SetText(MonthlyReportNumberText(event.Weight()));
                    break;
                // Column 6 has already left the switch above, so this is column 5, the
                // destination.
                default:
                    Cell.SetText(event.Dest());
                    break;
            }
            break;
        }
        case TEventRowStatus::ersTotal:
            mmrDataCell(Cell);
            Cell.Bold = true;
            if (afterHeading)
                Cell.Frame.Top.Show();
            else
                Cell.Frame.Top.Hide();
            Cell.Frame.Bottom.Shadow();
            if (Cell.Col == 0) {
                Cell.ColWidth = MmrCaptionWeight;
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.SetText("Total");
            } else if (Cell.Col == 2 && ref.List != nullptr) {
                Cell.SetAsInteger(ref.List->TotNumber());
            } else if (Cell.Col == 5) {
                Cell.ColWidth = MmrCaptionWeight;
            }
            break;
        case TEventRowStatus::ersBlank:
            // All sides are hidden first and then top and bottom are brought back; the other order
            // would lose them.
            Cell.Frame.Hide();
            Cell.Frame.Top.Shadow();
            Cell.Frame.Bottom.Show();
            Cell.Color = Cell.Preview ? BlankFace : clWhite;
            break;
    }
    // Runs after the switch for every status, so it also restores the right side that a blank row
    // has just hidden.
    if (Cell.Col == 6) Cell.Frame.Right.Shadow();
    if (Cell.Row == rows - 1) Cell.Frame.Bottom.Shadow();
}

}  // namespace verdane
