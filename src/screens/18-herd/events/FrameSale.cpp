/*
 * Fills the detail fields of one sale and stores what the user types back into it. Refresh lets
 * the disposal base run first, takes its disposal as a sale, copies the sale's values into the
 * fields through ShowSaleValues and then applies the read-only rules. Edits come in through
 * validateField or the edt...Validate methods, which write to the sale and call showStored. The
 * grades grid keeps no figures of its own: its three cell handlers read the sale whenever a cell
 * is asked for. FSale is null when there is no sale or no mob, and the methods that use it check
 * for that.
 */
#include "screens/18-herd/events/FrameSale.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/Sale.h"
#include "herd/SaleGrades.h"
#include "herd/SaleRule.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameSale::Class() {
    return DeclareFrameDisplayClass<TFrameSale>("TFrameSale", TFrameDispose::Class());
}

namespace {

const EventDetailRegistration saleDetail(0, TFrameSale::Class());

// Shared by the three bands so that their columns line up. The cell handlers switch on columns 0
// to 4 and leave the last one, 5, to their default case.
constexpr int GradeColumns = 6;
constexpr TColor GradeCellColor = 0xE0FFFF;

// A grade's number as the grid writes it; zero is left blank.
std::string gradeText(double value, int decimals) {
    // Tests the value before rounding, so only an exact zero is blank: 0.04 at 1 decimal is still
    // written, as "0.0".
    if (value == 0) return {};
    // Builds the mask from the number of decimals: 2 gives "0.00", so 12.5 is written "12.50", and
    // 0 gives "0", without a decimal point.
    return FormatFloat(
        decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0'), value);
}

}  // namespace

TFrameSale::TFrameSale() : m_grades(std::make_unique<RAdudIvaruv>()) {
    FIncoming = false;
    m_dest.Caption = "To";
    m_sellWt.Suffix = "kg";
    m_sellWt.ReadOnly = true;
    m_actualSellWt.Suffix = "kg";
    // The three arrays run in parallel: per kg and per head take 2 decimals, the total none. A
    // change of order in one needs the same change in the others.
    const int decimals[] = {2, 2, 0};
    TDetailField* model[] = {&m_prices.PricePerKg, &m_prices.PricePerHead, &m_prices.PriceTotal};
    TDetailField* actual[] = {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead,
                              &m_prices.ActualPriceTotal};
    for (int i = 0; i < 3; ++i) {
        model[i]->Decimals = decimals[i];
        model[i]->ReadOnly = true;
        actual[i]->Decimals = decimals[i];
        // An actual price may be absent, which is not the same as a price of 0; so the field
        // accepts a missing value and also shows a zero.
        actual[i]->AllowMissing = true;
        actual[i]->DisplayZero = true;
    }
    m_prices.OverrideCaption = TPlan::OverrideLabel();

    RAdudIvaruv& grid = *m_grades;
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetColCount(GradeColumns);
    header.SetRowCount(1);
    // The handlers hold a bare pointer to this frame, so they must not be called once it is gone;
    // the destructor clears them.
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetColCount(GradeColumns);
    data.SetRowCount(10);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getGradeCell(cell); };
    RAdudIvaruvBand& total = grid.Total();
    total.SetColCount(GradeColumns);
    total.SetRowCount(1);
    total.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

// Detaches the handlers while the frame is still whole. The grid is a member and is destroyed
// after this body, so from here on nothing it does can call back into a frame that is being taken
// down.
TFrameSale::~TFrameSale() {
    RAdudIvaruv& grid = *m_grades;
    grid.ColHeader().OnGetCell = nullptr;
    grid.Data().OnGetCell = nullptr;
    grid.Total().OnGetCell = nullptr;
}

// The one test for whether carcass figures apply: it decides the Grades button, the weight
// caption, which sold weight an edit sets and whether the grid has content. False without a sale,
// so callers may use FSale once it has returned true.
bool TFrameSale::isWorksOfGrownStock() const {
    return FSale && FSale->SaleDest() == TSaleDest::sdWorks && !FSale->BobbyCountry();
}

void TFrameSale::Refresh() {
    TFrameDispose::Refresh();
    // Read after the base's refresh. A disposal that is not a sale, or a null one, gives null; a
    // sale without a mob is dropped as well, since the values below need both.
    FSale = dynamic_cast<TSale*>(FDispose);
    TMob* mob = Mob();
    if (!FSale || !mob) {
        FSale = nullptr;
        return;
    }
    TSale& sale = *FSale;
    ExchangeOwner* owner = FindExchangeOwner(&sale);
    // The exchange can only restrict editing further: without an owner the sale's own answer
    // decides, with one both must agree. Set before ShowSaleValues, which uses it for the price
    // fields.
    FCanEdit = sale.CanEdit() && (!owner || owner->Exchange().CanEdit());
    if (owner) {
        const std::string warning = owner->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
    // A mob whose farm is not a TFarm falls back to "$". The captions here and the grid's column
    // heads are built from this sign.
    const auto* farm = dynamic_cast<const TFarm*>(mob->Farm());
    m_dollarSign = farm ? farm->Context().DollarSign() : "$";
    m_prices.PerKgCaption = m_dollarSign + "/kg";
    m_prices.PerHeadCaption = m_dollarSign + "/head";
    m_prices.TotalCaption = m_dollarSign + " Total";
    m_dest.Top = edtSell().Top + SourceTop + ListHeight;

    ShowSaleValues();
    m_prices.OverrideCaption = TPlan::OverrideLabel();

    const bool readOnly = Locked() || !FCanEdit;
    setListReadOnly(draftList(), readOnly);
    setListReadOnly(sellList(), readOnly);
    setListReadOnly(m_dest, readOnly);
    setAmountReadOnly(TRuleField::Sell, readOnly);
    const TColor color = ReadOnlyColor(readOnly);
    for (TDetailField* field : {&m_actualSellWt, &m_prices.ActualPricePerKg,
                                &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal}) {
        // Only ever tightens. ShowSaleValues has already made the actual prices of a transfer
        // read-only, and assigning the flag outright would open them again on an editable sale.
        if (readOnly) field->ReadOnly = true;
        field->ReadOnlyColor = color;
    }
    m_sellWt.ReadOnlyColor = color;
    for (TDetailList* list : {&draftList(), &sellList(), &m_dest}) list->ReadOnlyColor = color;
    setCommentReadOnly(readOnly);

    // A single-year farm decides the sales of the months that have begun: their rule stays.
    m_past.Visible = !IsLongTerm() && !sale.IsFuture();
    // Comes after the general read-only settings, so that the rule stays locked even where the
    // rest of the sale may be edited.
    if (m_past.Visible) {
        sellList().ReadOnly = true;
        m_past.Text = std::string("Rule cannot be edited because sale is in ") +
                      (sale.IsPast() ? "the past" : "the current month") + ".";
    }

    // One row per grade. For other sales the row count stays as it was, and getGradeCell leaves
    // those rows empty.
    if (isWorksOfGrownStock()) m_grades->Data().SetRowCount(sale.Grades().Count());
    m_grades->Invalidate();
}

void TFrameSale::ShowSaleValues() {
    TSale& sale = *FSale;
    TMob& mob = *Mob();
    const bool isWorksOfGrown = isWorksOfGrownStock();
    m_isGradesEnabled = isWorksOfGrown;
    // Raises the button when the sale no longer has grades. btnGradesClick ignores a disabled
    // button, so one left down would keep the fields hidden behind an empty grid.
    if (!m_isGradesEnabled) m_isGradesDown = false;

    // The positions are fixed, 0 for store and 1 for works, and edtDestValidate relies on them;
    // only the second caption varies. Another destination, such as a transfer, selects no item.
    m_dest.Items = {"Store", sale.BobbyCountry() ? "Bobby" : "Works"};
    switch (sale.SaleDest()) {
        case TSaleDest::sdStore:
            m_dest.ItemIndex = 0;
            break;
        case TSaleDest::sdWorks:
            m_dest.ItemIndex = 1;
            break;
        default:
            m_dest.ItemIndex = -1;
            break;
    }
    m_carcass = isWorksOfGrown ? "Carcass" : "Live";

    m_sellWt.Decimals = mob.DisplayLwtDecimals();
    m_actualSellWt.Decimals = mob.DisplayLwtDecimals();
    m_sellWt.Value = sale.ModelSoldWt();
    m_actualSellWt.Value = sale.ActualSoldWt();
    m_actualSellWt.ReadOnly = false;

    // In the order of the sale's UserField values, which the bold marking at the end compares with
    // the index.
    TDetailField* actual[] = {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead,
                              &m_prices.ActualPriceTotal};
    // A transfer has no prices: all six are zeroed, and the actual ones are also marked missing
    // and closed to editing.
    if (sale.SaleDest() == TSaleDest::sdTransfer) {
        for (TDetailField* field :
             {&m_prices.PricePerKg, &m_prices.PricePerHead, &m_prices.PriceTotal,
              &m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
            field->Value = 0;
        for (TDetailField* field : actual) {
            field->Missing = true;
            field->ReadOnly = true;
        }
    } else {
        const float sold = static_cast<float>(sale.Sold());
        m_prices.PricePerHead.Value = sale.ModelPricePerHead();
        m_prices.PricePerKg.Value = sale.ModelPricePerKg();
        // The totals are worked out here from the price per head: 12 head at 850.50 show 10206.
        m_prices.PriceTotal.Value = sale.ModelPricePerHead() * sold;
        m_prices.ActualPricePerHead.Value = sale.ActualPricePerHead();
        m_prices.ActualPricePerKg.Value = sale.ActualPricePerKg();
        m_prices.ActualPriceTotal.Value = sale.ActualPricePerHead() * sold;
        for (TDetailField* field : actual) {
            field->Missing = !sale.ActualPriceExists();
            field->ReadOnly = !FCanEdit;
        }
    }
    // Marks the unit the actual price is held in: a UserField of 1 makes the per-head price bold,
    // and the other two are plain.
    for (int i = 0; i < 3; ++i) actual[i]->Bold = static_cast<int>(sale.UserField()) == i;

    m_isWithholding = mob.Events().WithholdOn(sale.EventDate());
}

// Stores the destination for item 0 or 1. Any other index, including -1 for no selection, leaves
// the sale untouched.
void TFrameSale::edtDestValidate(int itemIndex) {
    if (!FSale) return;
    if (itemIndex == 0)
        FSale->SetSaleDest(TSaleDest::sdStore);
    else if (itemIndex == 1)
        FSale->SetSaleDest(TSaleDest::sdWorks);
    else
        return;
    showStored();
}

void TFrameSale::edtActualSellWtValidate(float value) {
    fieldValidated();
    if (!FSale) return;
    // The field shows a carcass or a live weight by this same test, so the typed number must go to
    // the matching setter.
    if (isWorksOfGrownStock())
        FSale->SetActualSoldCarcassWt(value);
    else
        FSale->SetActualSoldLiveWt(value);
    showStored();
}

void TFrameSale::edtActualPricePerKgValidate(float value, bool missing) {
    fieldValidated();
    if (!FSale) return;
    // The value is stored even when the entry is missing; whether a price exists is set
    // afterwards, so the missing flag has the last word. The per-head and total edits follow the
    // same order.
    FSale->SetActualPricePerKg(value);
    FSale->SetActualPriceExists(!missing);
    showStored();
}

void TFrameSale::edtActualPricePerHeadValidate(float value, bool missing) {
    fieldValidated();
    if (!FSale) return;
    FSale->SetActualPricePerHead(value);
    FSale->SetActualPriceExists(!missing);
    showStored();
}

void TFrameSale::edtActualPriceTotalValidate(float value, bool missing) {
    fieldValidated();
    if (!FSale) return;
    FSale->SetActualPriceTotal(value);
    FSale->SetActualPriceExists(!missing);
    showStored();
}

void TFrameSale::btnGradesClick() {
    if (!m_isGradesEnabled) return;
    m_isGradesDown = !m_isGradesDown;
}

// Leaves out the keep amount and takes every other field.
bool TFrameSale::tidiesField(TDisposeFieldId field) const {
    return field != TDisposeFieldId::KeepAmt;
}

void TFrameSale::validateField(TDisposeFieldId field, float value, bool missing) {
    switch (field) {
        case TDisposeFieldId::ActualSellWt:
            return edtActualSellWtValidate(value);
        case TDisposeFieldId::ActualPricePerKg:
            return edtActualPricePerKgValidate(value, missing);
        case TDisposeFieldId::ActualPricePerHead:
            return edtActualPricePerHeadValidate(value, missing);
        case TDisposeFieldId::ActualPriceTotal:
            return edtActualPriceTotalValidate(value, missing);
        default:
            return TFrameDispose::validateField(field, value, missing);
    }
}

// Takes a copy of the stored values now and returns a function that puts them back. The function
// refers to the sale itself, so it must not outlive it. Empty without a sale.
std::function<void()> TFrameSale::storedValueRestorer(TDisposeFieldId field) {
    if (!FSale) return {};
    TSale& sale = *FSale;
    switch (field) {
        case TDisposeFieldId::ActualSellWt:
            // Keeps both weights, because an edit sets the live or the carcass one depending on
            // the destination.
            return [&sale, live = sale.ActualSoldLiveWt(), carcass = sale.ActualSoldCarcassWt()] {
                sale.SetActualSoldLiveWt(live);
                sale.SetActualSoldCarcassWt(carcass);
            };
        case TDisposeFieldId::ActualPricePerKg:
        case TDisposeFieldId::ActualPricePerHead:
        case TDisposeFieldId::ActualPriceTotal:
            // The three price fields edit one stored price, so whichever was typed in, its unit,
            // its number and whether it exists are restored together.
            return [&sale, unit = sale.UserField(), price = sale.ActualPrice(),
                    exists = sale.ActualPriceExists()] {
                sale.SetUserField(unit);
                sale.ActualPriceValue().SetValue(price);
                sale.SetActualPriceExists(exists);
            };
        default:
            return TFrameDispose::storedValueRestorer(field);
    }
}

void TFrameSale::GetHeaderCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    switch (cell.Col) {
        case 0:
            // The same width as column 0 of the data and total bands, which must change with it.
            cell.ColWidth = 1.5;
            cell.Shaded = true;
            cell.SetText("Cwt Range");
            break;
        case 1:
            cell.SetText("Count");
            break;
        case 2:
            cell.SetText("Av.Cwt kg");
            break;
        case 3:
            cell.SetText(m_dollarSign + "/kg Cwt");
            break;
        case 4:
            cell.SetText(m_dollarSign + "/hd");
            break;
        default:
            cell.SetText(m_dollarSign + " Total");
            break;
    }
}

void TFrameSale::getGradeCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    cell.Color = GradeCellColor;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        cell.Shaded = true;
    }
    // Other sales, and rows past the last grade, stay blank; the row check has to come before
    // GetGrade.
    if (!isWorksOfGrownStock() || cell.Row >= FSale->Grades().Count()) return;
    const TSaleGrade& grade = FSale->Grades().GetGrade(cell.Row);
    switch (cell.Col) {
        case 0: {
            // The label comes from the price class's band at the same row as the grade, so the two
            // lists must share their order. Without a price class or a band the cell stays empty.
            const TStockPriceClass* priceClass = FSale->PriceClass();
            const TScheduleIncrementList* bands = priceClass ? priceClass->Increments() : nullptr;
            const TScheduleIncrement* band = bands ? bands->GetIncrement(cell.Row) : nullptr;
            if (band) cell.SetText(band->RangeLabel());
            break;
        }
        case 1:
            cell.SetText(gradeText(grade.Number(), 0));
            break;
        case 2:
            // The averages of a grade without animals are left blank. Count and total need no such
            // check, as gradeText blanks a zero.
            if (grade.Any()) cell.SetText(gradeText(grade.CarcassWt(), 1));
            break;
        case 3:
            if (grade.Any()) cell.SetText(gradeText(grade.PricePerKg(), 2));
            break;
        case 4:
            if (grade.Any()) cell.SetText(gradeText(grade.PricePerHead(), 2));
            break;
        default:
            cell.SetText(gradeText(grade.PriceTotal(), 0));
            break;
    }
}

// The label "Total" is written for any sale, the figures only where there are grades; zero totals
// come out blank.
void TFrameSale::GetTotalCell(TReportCell& cell) const {
    TFrameReport::InitBasicCell(cell);
    cell.Color = GradeCellColor;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        cell.Shaded = true;
        cell.SetText("Total");
        return;
    }
    if (!isWorksOfGrownStock()) return;
    const TSaleGrades& grades = FSale->Grades();
    switch (cell.Col) {
        case 1:
            cell.SetText(gradeText(grades.TotNumber(), 0));
            break;
        case 2:
            cell.SetText(gradeText(grades.CarcassWt(), 1));
            break;
        case 3:
            cell.SetText(gradeText(grades.PricePerKg(), 2));
            break;
        case 4:
            cell.SetText(gradeText(grades.PricePerHead(), 2));
            break;
        default:
            cell.SetText(gradeText(grades.PriceTotal(), 0));
            break;
    }
}

}  // namespace verdane
