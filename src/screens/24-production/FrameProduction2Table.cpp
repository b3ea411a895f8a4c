// The table group of the production page: its column header, month rows and total band.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/StockSubData.h"
#include "indicators/ProdData.h"
#include "indicators/ProductionBar.h"
#include "model/ProductionFilter1.h"
#include "model/ProductionFilter2.h"
#include "platform/canvas/Canvas.h"
#include "screens/18-herd/MobWeightParts.h"
#include "screens/24-production/FrameProduction2.h"

#include <algorithm>

namespace verdane {

namespace {

// Text grey for columns whose values the filter leaves out, and also the line colour between the
// months of a ten-day table.
constexpr TColor ProductionTableGrey = RGB(128, 128, 128);
constexpr TColor ProductionMagenta = RGB(255, 0, 255);
constexpr int ProductionIconSize = 16;

// Columns 3 to 6 break the incoming figure down. Column 7, their total, is left out because it
// stays visible while the breakdown is collapsed.
bool productionIsIncomingDetail(int col) {
    return col >= 3 && col <= 6;
}

// Columns 8 to 13 break the outgoing figure down; column 14 is their total and likewise stays
// visible.
bool productionIsOutgoingDetail(int col) {
    return col >= 8 && col <= 13;
}

}  // namespace

// Shared by the header, the month rows and the first total row. It begins by hiding the whole
// frame, so a caller has to add its top and bottom lines after this call, not before it.
void TFrameProduction2::setTableFrame(TReportCell& cell) const {
    cell.Frame.Hide();
    const int col = cell.Col;
    if (col <= 1) cell.Frame.Left.Show();
    if (col == FMaxCol) cell.Frame.Right.Shadow();
    if (col == 15) cell.Frame.Right.Show();
    if (col == 16) cell.Frame.Left.Show();
    // Once either side is expanded, both sides are fenced off from their neighbours. The right
    // line of columns 2, 7 and 14 is paired with the left line of columns 3, 8 and 15, so the
    // border belongs to both cells that share it.
    if (FExpandIncoming || FExpandOutgoing) {
        if (col == 2 || col == 7 || col == 14) cell.Frame.Right.Show();
        if (col == 3 || col == 8 || col == 15) cell.Frame.Left.Show();
    }
    // A collapsed column keeps its number and only loses its width. Column numbers therefore mean
    // the same in ColumnValue, HeaderClick and the spans below, whichever side is open. Column 0
    // has width only when a named mob is shown.
    if (col == 0)
        cell.ColWidth = m_namedMob ? 0.5 : 0.0;
    else if ((productionIsIncomingDetail(col) && !FExpandIncoming) ||
             (productionIsOutgoingDetail(col) && !FExpandOutgoing))
        cell.ColWidth = 0.0;
    else
        cell.ColWidth = 1.0;
    // Found (6) and Lost (12) turn grey when the filter does not value lost and found stock, and
    // Die (13) when it does not value deaths. The figures are still shown.
    const bool lostFoundGrey = (col == 6 || col == 12) && !FFilter2->ValueLostFound();
    const bool diedGrey = col == 13 && !FFilter2->ValueDeaths();
    if (lostFoundGrey || diedGrey) cell.TextColor = ProductionTableGrey;
    if (col == 18) cell.TextColor = ProductionMagenta;
}

// Row 0 carries the titles and row 1 the unit or the name of a breakdown column. The cells marked
// OwnerDraw are the ones DrawHeaderCell treats specially: the month title and the cells with an
// expand or collapse icon.
void TFrameProduction2::GetHeaderCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clHeaderFill;
    cell.ShrinkText = false;
    setTableFrame(cell);
    const bool top = cell.Row == 0;
    if (top)
        cell.Frame.Top.Show();
    else
        cell.Frame.Bottom.Show();
    const std::string unit = UnitText();
    switch (cell.Col) {
        case 0:
            // With a named mob the title starts here and covers columns 0 and 1 over both rows, so
            // column 1 then returns without text. Without one, column 0 has no width and column 1
            // carries the title itself.
            if (!m_namedMob || !top) return;
            cell.ColSpan = 2;
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            return cell.SetText("Month");
        case 1:
            if (!top || m_namedMob) return;
            cell.RowSpan = 2;
            cell.OwnerDraw = true;
            return cell.SetText("Month");
        case 2:
            return cell.SetText(top ? "Open" : unit);
        case 3:
            if (top) {
                // While collapsed this column has zero width, so the title moves to column 7.
                // Expanded, the span of 5 covers columns 3 to 7, and column 7 in turn leaves its
                // top cell empty.
                if (!FExpandIncoming) return;
                cell.ColSpan = 5;
                cell.OwnerDraw = true;
                return cell.SetText("In " + unit);
            }
            return cell.SetText("Buy");
        case 4:
            return cell.SetText(top ? "" : "Transfer");
        case 5:
            return cell.SetText(top ? "" : "Wean");
        case 6:
            return cell.SetText(top ? "" : "Found");
        case 7:
            if (top) {
                if (FExpandIncoming) return;
                cell.OwnerDraw = true;
                return cell.SetText("In");
            }
            return cell.SetText(FExpandIncoming ? "Total" : unit);
        case 8:
            if (top) {
                // Same exchange as on the incoming side: the span of 7 covers columns 8 to 14, and
                // column 14 takes the title over when collapsed.
                if (!FExpandOutgoing) return;
                cell.ColSpan = 7;
                cell.OwnerDraw = true;
                return cell.SetText("Out " + unit);
            }
            return cell.SetText("Sell");
        case 9:
            return cell.SetText(top ? "" : "Shear");
        case 10:
            return cell.SetText(top ? "" : "Transfer");
        case 11:
            return cell.SetText(top ? "" : "Wean");
        case 12:
            return cell.SetText(top ? "" : "Lost");
        case 13:
            return cell.SetText(top ? "" : "Die");
        case 14:
            if (top) {
                if (FExpandOutgoing) return;
                cell.OwnerDraw = true;
                return cell.SetText("Out");
            }
            return cell.SetText(FExpandOutgoing ? "Total" : unit);
        case 15:
            return cell.SetText(top ? "Close" : unit);
        case 16:
            return cell.SetText(top ? "Gain" : unit);
        case 17:
            return cell.SetText(top ? "Gain" : unit + "/d");
        case 18:
            return cell.SetText(top ? "Avg Lwt" : "");
        default:
            return;
    }
}

// The month title is drawn by its own method. For the other cells the normal drawing comes first
// and the icon goes on top of it.
void TFrameProduction2::DrawHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& cell) {
    if (cell.Col <= FMonthHeaderCol) {
        DrawMonthHeaderCell(Sender, cell);
        return;
    }
    cell.Draw();
    if (!cell.Preview || Faded() || ImageListExpand == nullptr || cell.Canvas == nullptr) return;
    int index = -1;
    const int collapse = FVertical ? 6 : 2;
    const int expand = FVertical ? 7 : 3;
    // A collapse icon sits on the first column of an open side, an expand icon on the total column
    // of a closed one. These are the cells that hold the side's title in GetHeaderCell. The
    // columns differ, so at most one condition applies to a cell; the rest keep -1 and get no
    // icon.
    if ((cell.Col == 3 && FExpandIncoming) || (cell.Col == 8 && FExpandOutgoing)) index = collapse;
    if ((cell.Col == 7 && !FExpandIncoming) || (cell.Col == 14 && !FExpandOutgoing)) index = expand;
    if (index < 0) return;
    const int textWidth = cell.Canvas->textWidth(cell.Text());
    // The icon goes 2 pixels right of the centred text but never past the cell's right edge. With
    // the centre at 50 and a text 30 wide it starts at 67; if the cell ends at 75, it is held back
    // to 59 and overlaps the text instead.
    const int x = std::min(cell.CenterX() + textWidth / 2 + 2, cell.Right - ProductionIconSize);
    const int y = cell.Top + (cell.Height() - ProductionIconSize) / 2 + 1;
    cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
    // The frame is drawn again because the bitmap may have covered part of it.
    cell.DrawFrame();
}

void TFrameProduction2::HeaderClick(RAdudIvaruv& Sender, TReportCellID& cell) {
    if (cell.Col >= 0 && cell.Col <= FMonthHeaderCol) {
        MonthHeaderClick(Sender, cell);
        return;
    }
    // The total column counts as part of its side: while the side is collapsed it is the only one
    // with any width, so it must be able to open the side again.
    if (cell.Col >= 3 && cell.Col <= 7) {
        FExpandIncoming = !FExpandIncoming;
        Refresh();
    } else if (cell.Col >= 8 && cell.Col <= 14) {
        FExpandOutgoing = !FExpandOutgoing;
        Refresh();
    }
}

// The format is set before the checks, so a cell without a period, stock data or value is still
// formatted and merely stays blank. Columns outside 2 to 18 hold no figures.
void TFrameProduction2::setValueCell(TReportCell& cell, const TProdPeriod* period,
                                     const TStockSubData* sub, float days) const {
    cell.Alignment = TCellAlignment::caCenter;
    cell.BlankZero = true;
    cell.WideStr = "00000";
    const int decimals = DenomCode() == 'T' ? 0 : 1;
    // Daily gain in column 17 gets one more decimal than the others: 1 instead of 0 for
    // denominator 'T', otherwise 2 instead of 1.
    cell.Decimals = cell.Col == 17 ? decimals + 1 : decimals;
    if (!period || !sub || cell.Col < 2 || cell.Col > 18) return;
    if (const std::optional<float> value = ColumnValue(*period, *sub, cell.Col, days))
        cell.SetAsFloat(*value);
}

// Relies on m_rows holding an entry for each row from 0 to FMaxRow; rows outside that range are
// left untouched.
void TFrameProduction2::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitBasicCell(cell);
    setTableFrame(cell);
    const bool monthColumn = cell.Col <= 1;
    // Odd rows are shaded, except the month columns of a ten-day table: a cell there spans three
    // rows, which would not share one shade.
    cell.Color =
        cell.Row % 2 == 1 && !(TenDaily && monthColumn) ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Show();
    if (TenDaily) {
        // SubCode 1 opens a month and 3 closes it. The lines between months are grey, while the
        // table's outer edges on the first and last row keep the normal colour.
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            if (cell.Row != 0) cell.Frame.Top.Color = ProductionTableGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            if (cell.Row != FMaxRow) cell.Frame.Bottom.Color = ProductionTableGrey;
        }
        if (cell.Col == 1) cell.Frame.Right.Show();
        if (cell.Col == 2) cell.Frame.Left.Show();
    }
    if (cell.Col == 0) {
        if (!m_namedMob || !month.IsFirst() || !FCal) return;
        // A ten-day table has three rows per month, so row 7 belongs to month row 2. The name cell
        // is laid out in months, and its span is multiplied back below: 4 months become 12 rows.
        const int monthRow = TenDaily ? cell.Row / 3 : cell.Row;
        weightPageNameCell(cell, *m_namedMob, *FCal, monthRow);
        cell.Frame.Show("LTRB");
        cell.Color = clWhite;
        if (TenDaily) cell.RowSpan *= 3;
        return;
    }
    if (cell.Col == 1) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // The second and third rows of a month are covered by the span of the first.
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
        }
        if (month.Month) cell.SetText(month.Month->ShortCaption());
        return;
    }
    setValueCell(cell, RowPeriod(cell.Row), RowSubData(cell.Row),
                 static_cast<float>(SubMonthDays(month.Code, month.SubCode)));
}

// Row 0 holds the totals, row 1 is a blank strip across the table, and the rows from 2 on go to
// GetSummaryCell, which subtracts that 2 again.
void TFrameProduction2::GetTotalCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    if (cell.Row == 0) {
        setTableFrame(cell);
        cell.Frame.Bottom.Shadow();
        if (cell.Col == 0) return;
        if (cell.Col == 1) return cell.SetText("Total");
        const float days = FCal ? static_cast<float>(FCal->Display()->Days()) : 0.0f;
        // Without values a null period is passed, which leaves the total formatted but blank.
        setValueCell(cell, hasValues() ? &FData->Display : nullptr, TotalSubData(), days);
        return;
    }
    if (cell.Row == 1) {
        cell.Frame.Hide();
        cell.Color = clBtnFace;
        if (cell.Col != 0) return;
        cell.ColSpan = FMaxCol + 1;
        cell.Frame.Top.Show();
        cell.Frame.Bottom.Show();
        return;
    }
    GetSummaryCell(cell);
}

// There is one row per production bar, followed by total product, feed eaten per kg of product and
// gross margin per kg, so the last row is bars + 2. Across, a caption is followed by one value
// column, and a filler cell takes the rest of the width.
void TFrameProduction2::GetSummaryCell(TReportCell& cell) {
    const int summary = cell.Row - 2;
    const int bars = FBars->Count();
    // The value needs a column that has width. Collapsed, columns 3 to 6 have none, so it goes to
    // 7 and the caption spans 1 to 6; expanded, it goes to 3 and the caption spans 1 and 2.
    const int valueCol = FExpandIncoming ? 3 : 7;
    cell.Frame.Hide();
    if (cell.Col == 0) {
        cell.ColWidth = m_namedMob ? 0.5 : 0.0;
        cell.Frame.Left.Show();
        return;
    }
    if (cell.Col > valueCol) {
        cell.Color = clBtnFace;
        // With FMaxCol 18 and the value in column 7, the filler in column 8 spans 11 columns, 8 to
        // 18.
        if (cell.Col == valueCol + 1) cell.ColSpan = FMaxCol - valueCol;
        if (summary == bars + 2) cell.Frame.Bottom.Shadow();
        return;
    }
    if (summary == bars + 2) cell.Frame.Bottom.Shadow();
    const std::string denomCaption = FDenom->Caption();
    if (cell.Col < valueCol) {
        if (cell.Col != 1) return;
        cell.ColSpan = valueCol - 1;
        cell.Alignment = TCellAlignment::caLeft;
        cell.Frame.Left.Show();
        if (summary < bars) {
            if (const TProductionBar* bar = FBars->GetBar(summary))
                cell.SetText("kg " + bar->Caption + " " + denomCaption);
        } else if (summary == bars) {
            cell.Bold = true;
            cell.SetText("kg Total Product " + denomCaption);
        } else if (summary == bars + 1) {
            cell.SetText(std::string(FDM == 'S' ? "kg StdDM" : "kg DM") +
                         " Eaten per kg Product (FCE)");
        } else if (summary == bars + 2) {
            cell.SetText("$ Gross Margin per kg Product");
        }
        return;
    }
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Frame.Right.Shadow();
    cell.BlankZero = true;
    cell.WideStr = "000.0";
    cell.Decimals = DenomCode() == 'T' ? 0 : 1;
    const TStockSubData* sub = TotalSubData();
    if (!sub) return;
    const float d = sub->GetDenom(DenomCode());
    // A zero or negative denominator blanks the whole value column, including the two ratio rows
    // that do not divide by it.
    if (d <= 0.0f) return;
    const float productGain = FData->Display.Weight().Gain();
    if (summary < bars) {
        const TProductionBar* bar = FBars->GetBar(summary);
        if (!bar) return;
        // bar->Index selects the product, so the order of this array has to match the bars'
        // indexes 0 to 2.
        const TProdData* const products[] = {FCwtData.get(), FFwtData.get(), FVwtData.get()};
        if (bar->Index < 0 || bar->Index > 2) return;
        cell.SetAsFloat(products[bar->Index]->Display.Weight().Gain() / d);
    } else if (summary == bars) {
        cell.Bold = true;
        cell.SetAsFloat(productGain / d);
    } else if (summary == bars + 1) {
        cell.Decimals = 1;
        // This is a ratio of two totals, so the denominator plays no part: 5000 eaten for a gain
        // of 1000 shows 5.0. No gain leaves it blank rather than dividing by zero.
        if (productGain != 0.0f) cell.SetAsFloat(FDMEaten / productGain);
    } else if (summary == bars + 2) {
        cell.Decimals = 2;
        // Also left blank while a mob is selected.
        if (productGain != 0.0f && !m_isMobSelected) cell.SetAsFloat(FGM / productGain);
    }
}

}  // namespace verdane
