#pragma once

#include "console/ColumnDumpTable.h"
#include "console/CommandLine.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TDataNode;
class TDSMData;
class TFarm;
class TGHData;
class TLandPeriodList;
class TModelPeriodList;
class TPeriodList;
class TProdData;
class TReportDumpList;
class TStockPeriodList;
class TStoreObject;

// The period a cell reads: a month or one of its thirds (third 0 for the whole month), a day, or
// the calendar's display range.
// One key's text for one period, and whether the key named a value there (a key that names
// none leaves its "... not found" message as the text).
struct TColumnDumpCell {
    std::string Text;
    bool Found = true;
};

struct TColumnDumpPeriod {
    enum class Kind : std::uint8_t { pkMonth, pkDay, pkDisplay };
    Kind kind = Kind::pkMonth;
    std::int32_t monthCode = 0;
    std::int32_t third = 0;
    std::int32_t periodIndex = 0;
    std::int32_t date = 0;
};

// Writes any model result of one operand (a farm, block, enterprise, species group or mob and a
// farm unit) by dotted column keys, period by period over the farm's run range, as a text table,
// CSV, JSON or a character graph; also lists every key the result trees answer.
class TColumnDump {
public:
    TColumnDump();
    virtual ~TColumnDump();
    TColumnDump(const TColumnDump&) = delete;
    TColumnDump& operator=(const TColumnDump&) = delete;

    TColumnDumpRowList Rows;
    TColumnDumpColList Cols;
    // Not owned.
    TStoreObject* Operand = nullptr;
    // The column keys as comma text.
    std::string Params;
    std::string OpCode;
    std::int32_t Farmlet = -1;
    TColumnDumpInterval Interval = TColumnDumpInterval::ciMonthly;
    TColumnDumpFormat Format = TColumnDumpFormat::cfText;

    TReportDumpList& Reports() const { return *m_reports; }
    // The keys as expanded by the last BuildColumns.
    const std::vector<std::string>& Keys() const { return m_keys; }

    // First and last open and close the one JSON document the operands of a run share.
    void WriteTo(std::ostream& out, bool first, bool last);
    void WriteText(std::ostream& out);
    void WriteCSV(std::ostream& out);
    void WriteJSON(std::ostream& out, bool first, bool last);
    void WriteGraph(std::ostream& out);
    // The column help for the operand's farm's working plan: the keys of the result lists, the
    // indicator sets and the report macros that hold the filter, written to out.
    void WriteAvailableColumnList(std::ostream& out, std::string_view filter, bool compact);

    // Builds the rows and the value columns (no caption column) with every cell. The text, CSV
    // and JSON forms keep no cells: they write each row as it is read.
    void Build();
    // The text of one key for one period, after Build's lists are chosen.
    std::string LookupValue(std::string_view key, const TColumnDumpPeriod& period);
    TColumnDumpCell LookupCell(std::string_view key, const TColumnDumpPeriod& period);

protected:
    // The greenhouse-gas, data-export and production sets are made once per dump before the
    // first key of their root; the hooks are called then, and per year of annual rows.
    enum class TIndicatorRoot : std::uint8_t { irProduction, irDSM, irGHG };
    virtual void PrepareIndicators(TIndicatorRoot root) {}
    virtual void RebuildIndicatorDisplays() {}
    // The data-export cell of a period index and the rest of a key; none before the table is
    // made.
    virtual std::optional<TColumnDumpCell> DSMText(std::int32_t periodIndex, std::string_view rest);
    // The greenhouse-gas node of a month (third 0) or third, or of the display range; none for
    // days or before the set is made.
    virtual TDataNode* GHGNode(const TColumnDumpPeriod& period);
    // Listed in the column help after the result lists, data export before production and
    // greenhouse gas after it; nothing without the indicator layer.
    virtual void ListIndicatorColumns(TIndicatorRoot root, std::ostream& out,
                                      std::string_view filter, bool compact) {}

private:
    void chooseLists();
    // The rows, the expanded keys, the lists run and filled, and one column per key without cells.
    void prepare();
    // Every row's cells, one per key, in row order; nothing without keys.
    void walkRows(
        const std::function<void(int row, const std::vector<TColumnDumpCell>& cells)>& visit);
    void addHeaderColumn();
    std::string title() const;
    std::string unitName() const;
    TFarm* farm() const;
    TDataNode* listNode(TPeriodList* list, const TColumnDumpPeriod& period) const;
    std::vector<TPeriodList*> presentLists() const;
    // The present lists to fill before the cells are read, in the order of presentLists.
    std::vector<TPeriodList*> listsTheKeysRead() const;
    // The operand's production over the run range, built once per dump; none for a block.
    void prepareProduction();
    // The month's or third's production period, or the display period; none for days.
    TDataNode* productionNode(const TColumnDumpPeriod& period) const;
    // The operand's greenhouse gas over the run range, built once per dump; none for a block
    // that is not pastoral.
    void prepareGHG();
    // The data-export table, filled from the working plan when the operand is a farm; other
    // operands keep it empty, so their keys name a column not found.
    void prepareDSM();

    std::unique_ptr<TReportDumpList> m_reports;
    std::vector<std::string> m_keys;
    TLandPeriodList* m_land = nullptr;
    TStockPeriodList* m_stock = nullptr;
    TModelPeriodList* m_modelA = nullptr;
    TModelPeriodList* m_modelB = nullptr;
    TPeriodList* m_financial = nullptr;
    TPeriodList* m_milk = nullptr;
    bool m_isFarm = false;
    bool m_isBlock = false;
    bool m_prepared[3] = {false, false, false};
    std::unique_ptr<TProdData> m_production;
    std::unique_ptr<TGHData> m_ghg;
    std::unique_ptr<TDSMData> m_dsm;
};

}  // namespace verdane
