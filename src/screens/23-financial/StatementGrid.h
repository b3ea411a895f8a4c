#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "grid/ReportTypes.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class RAdudIvaruvGroup;
class TCalendar;
class TDenomSelect;
class TEnterprise;
class TFarmContext;
class TFarmData;
class TPlan;
class TSpeciesGroup;
class TFarm;
class TReportCell;
class TReportCompare;
class TReportFarm;
class TReportRow;
class TStoreObject;
enum class TSharePart : std::uint8_t;

// What a statement screen fills its statement from, resolved once for the selected object: for
// all open farms ('A') the root with its calendar and context and every open farm's working plan
// in list order; for a farm ('F') its working plan, for a plan or farm unit ('P') the plan; for an
// enterprise ('E') or species group ('G') the plan that owns it, with the object's own calendar.
// No calendar (no statement) for an object whose code the screen does not fill for.
struct TStatementSource {
    char Code = '\0';
    // The root of open farms in all-farms mode; null otherwise.
    TFarmData* FarmData = nullptr;
    // The plans summed; one outside all-farms mode.
    std::vector<TPlan*> Plans;
    // The plan shown: in all-farms mode the last open farm's.
    TPlan* Plan = nullptr;
    TEnterprise* Enterprise = nullptr;
    TSpeciesGroup* SpeciesGroup = nullptr;
    // The calendar whose display range the statement covers, and the context of its currency.
    TCalendar* Cal = nullptr;
    TFarmContext* Context = nullptr;
    // The month code of the calendar's first display month.
    std::int32_t MonthCode = 0;
    // Some plan's sharemilking scheme gives the milker a share.
    bool IsShared = false;
    // All farms: some farm's run does not cover the display range.
    bool RangeWarning = false;

    bool HasStatement() const { return Cal != nullptr; }
    // The divisors summed over the plans: the area of the farm unit by denominator letter, the
    // plans' cached pastoral area, the cows milked and the milk solids of the month code's block.
    float Area(int Unit, char16_t DenomCode) const;
    float DenomArea() const;
    float DenomCows() const;
    float DenomMS() const;
};

// The base of the statement screens (profit and loss, gross margin, profitability, operating
// expenses, and their comparisons): the sharing choice with its button and menu, and the drawing
// rules their grids share, written once. Owns the sharing button and its menu; the statement
// each screen shows is the screen's own. Abstract: only the screens are created.
class TFrameStatement : public TFrameReport {
public:
    TFrameStatement();
    ~TFrameStatement() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // "Sharing" until the first refresh; shown only while a plan shown gives the milker a share.
    TPanelButton& btnSharing() { return FbtnSharing; }
    // "Total", "Farm Share" and "Milker Share", tagged with their share part.
    PopupMenuModel& mnuSharing() { return FmnuSharing; }
    TSharePart Sharing() const { return FSharing; }
    // The share part of the item (its tag), then Refresh.
    void itmSharingClick(const PopupMenuEntry& item);

    // The source of the selected object's statement, for the type codes in Codes.
    TStatementSource StatementSource(std::string_view Codes) const;

    // The denominator button and its selector; null on screens without one.
    virtual TPanelButton* btnDenom() { return nullptr; }
    virtual TDenomSelect* Denom() { return nullptr; }

    // ---- The drawing rules of the statement grids ----
    // The top line on the first row of a category (and on row 0), the bottom line on its last row
    // (and on the last row), so that each category is boxed.
    static void BoxCategory(TReportCell& Cell, const TReportFarm& Rows, int r);
    // The row's span at that caption level, taken only while the cell's span is still 1.
    static void TakeRowSpan(TReportCell& Cell, const TReportRow& Row, int Level);
    static void TakeColSpan(TReportCell& Cell, const TReportRow& Row, int Level);
    // The caption cells of columns 0 to 2: texts, alignment and spans of the three levels, their
    // side lines; a total row is bold and left-aligned.
    static void CaptionCell(TReportCell& Cell, const TReportRow& Row);
    // A caption cell of columns 0 or 1 spanning several rows, outside the closing category, stays
    // white; every other cell takes the row shading on odd rows and is white on even ones.
    static void ShadeCell(TReportCell& Cell, const TReportRow& Row, std::int32_t ClosingCategory);
    // Numbers right-aligned in a block as wide as the sample, centred; the value divided by the
    // divisor only when the divisor is above 0, else an empty cell.
    static void ValueCell(TReportCell& Cell, double Value, double Divisor, std::int32_t Decimals,
                          const std::string& WidthSample);
    // The last row drawn as the table's bottom: the last row, or the row before it when that one
    // opens the double-height closing line.
    static std::int32_t MaxRowOf(const TReportFarm& Rows, std::int32_t ClosingCategory);
    // The column headers of the six-column statements (profitability, operating expenses): row 0
    // the column names, row 1 the divisors in parentheses, italic and smaller.
    static void SixColumnHeaderCell(TReportCell& Cell, const std::string& Sign, double Col0Width,
                                    float Area, float Cows, float MS);
    // A value column (2 to 5) of the six-column statements.
    static void SixColumnValueCell(TReportCell& Cell, double Value, float Area, float Cows,
                                   float MS);
    // The first row of its category.
    static bool OpensCategory(const TReportFarm& Rows, int r);
    // The month code of the first display month of the calendar; 0 without one.
    static std::int32_t FirstDisplayMonthCode(const TCalendar* Cal);
    // The plan's area of the selected farm unit over its display range by denominator letter;
    // 0 without land results.
    static float PlanArea(TPlan& Plan, int Unit, char16_t Code);
    // The working plan of a farm; the plan of a plan, farm unit or any object inside a plan; null
    // otherwise.
    static TPlan* StatementPlan(TStoreObject& Selected);
    // The plan's sharemilking scheme gives the milker a share on some line.
    static bool PlanShares(TPlan& Plan);

    // ---- The comparisons: caption columns, then one column per statement ----
    // The look of a comparison's two header rows: the profit and loss and gross margin
    // comparisons (three caption columns), the other comparisons across farms and the screens
    // over one farm's plans (two caption columns each).
    enum class TCompareHeader : std::uint8_t { chWide, chNarrow, chFarm };
    static int CaptionColumns(TCompareHeader Kind) {
        return Kind == TCompareHeader::chWide ? 3 : 2;
    }
    // The statement a column shows; null in the caption columns and beyond the statements.
    static TReportFarm* ColumnStatement(const TReportCompare& Data, int CaptionCols, int Col);
    // Row 0 the statements' first name lines, row 1 their second, over the caption columns.
    static void CompareHeaderCell(TReportCell& Cell, const TReportCompare& Data,
                                  TCompareHeader Kind, double Col0Width, int MaxCol);
    // The root whose farms the comparisons across farms put side by side: the selected root or
    // the root above the selected object, else the open farms' root.
    TFarmData* CompareRoot() const;

protected:
    // Makes an empty statement of the comparison's type in the comparison.
    using StatementMaker = std::function<TReportFarm&()>;
    // Fills a statement from a plan.
    using StatementFill = std::function<void(TReportFarm& Statement, TPlan& Plan)>;
    // Refills Data with one statement per farm of the root included in reports, in list order,
    // from its working plan; then removes the rows empty in every statement and, with exactly two
    // statements, adds their difference. Answers whether a compared plan gives the milker a share.
    static bool CompareFarms(TReportCompare& Data, TFarmData* Root, const StatementMaker& Make,
                             const StatementFill& Fill);
    // The same over the plans of one farm, in list order, each statement's second name line the
    // plan's name.
    static bool ComparePlans(TReportCompare& Data, TFarm* Farm, const StatementMaker& Make,
                             const StatementFill& Fill);
    // The data cell of the profit and loss and gross margin comparisons: captions of the first
    // statement in columns 0 to 2, each value column its own statement's value. Answers the first
    // statement's row; null outside it.
    const TReportRow* WideCompareDataCell(TReportCell& Cell, const TReportCompare& Data,
                                          std::int32_t ClosingCategory, int MaxRow, int MaxCol);
    // How the profitability and operating expense comparisons label their rows: the group labels
    // of the categories from FirstLabelCategory on, the closing categories from ClosingCategory
    // on, whose caption level 1 spans both caption columns.
    struct NarrowCompareStyle {
        int CaptionLevel = 2;
        std::vector<std::string> Labels;
        std::int32_t FirstLabelCategory = 0;
        std::int32_t ClosingCategory = 2;
        double Col0Width = 0.5;
        bool RotateLabels = true;
        bool FarmLevel = false;
    };
    const TReportRow* NarrowCompareDataCell(TReportCell& Cell, const TReportCompare& Data,
                                            const NarrowCompareStyle& Style, int MaxCol);

    // The grid's one group as every statement lays it out: read-only, no group header or totals,
    // a column header of HeaderRows rows over Columns columns, DataRows data rows and FootNoteRows
    // footnote rows in one column (a footnote band only where FootNote is given).
    struct StatementLayout {
        TReportPaging Paging = TReportPaging::rpTab;
        int Columns = 6;
        int HeaderRows = 2;
        int DataRows = 20;
        int FootNoteRows = 0;
    };
    using CellHandler = std::function<void(RAdudIvaruv& Sender, TReportCell& Cell)>;
    RAdudIvaruvGroup& SetUpStatementGroup(const StatementLayout& Layout, CellHandler Header,
                                          CellHandler Data, CellHandler FootNote = {});
    // The denominator choice of a statement per area, kept under the page's settings key and
    // shown on the button: every letter but the total and the head, farm hectares at first; a
    // new choice refreshes the screen.
    std::unique_ptr<TDenomSelect> MakeAreaDenom(const std::string& Page, TPanelButton& Button);
    // The start of a six-column statement's data cell: captions in columns 0 and 1, values after,
    // selectable, boxed by category, odd value rows shaded, totals bold. The cell's row; null
    // outside the statement, the cell left as it was.
    const TReportRow* StartSixColumnDataCell(TReportCell& Cell, const TReportFarm& Rows);
    // Step 4 of a statement refresh: the button shows only when some plan shown gives the milker a
    // share; otherwise the choice falls back to the total. The caption follows the choice.
    void ApplySharing(bool isShared);
    // The share index of TReportRow.GetByGroup for the choice.
    int ShareIndex() const;
    // The cell's row of the statement; null outside it.
    static const TReportRow* RowOf(const TReportFarm& Rows, int r);

    TSharePart FSharing;

private:
    TPanelButton FbtnSharing;
    PopupMenuModel FmnuSharing;
};

// The caption of a share part: "Total", "Farm Share" or "Milker Share".
std::string SharingCaption(TSharePart part);

}  // namespace verdane
