#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// A report macro of the column dump: a name (lower case) standing for a fixed list of column
// keys, with variant words after the name choosing among its forms.
class TReportDump {
public:
    explicit TReportDump(std::string name) : m_name(std::move(name)) {}
    virtual ~TReportDump() = default;
    TReportDump(const TReportDump&) = delete;
    TReportDump& operator=(const TReportDump&) = delete;

    const std::string& Name() const { return m_name; }
    // The column keys for the variant words of tail, as comma text; for a word the macro does
    // not accept, that word followed by " not found".
    virtual std::string GetFields(std::string_view tail) const = 0;
    // The macro's lines of the column help, each written only when it holds the filter.
    virtual void ListAllColumns(std::ostream& file, std::string_view prefix,
                                std::string_view filter, bool compact) const = 0;

private:
    std::string m_name;
};

// The report macros of the column dump, in a fixed order. The cover macro shares its class name
// with a report of the data dumps, hence the namespace.
namespace reportmacros {

class TReportCover;
class TReportLandUse;
class TReportIntake;
class TReportSupplyDemand;
class TReportGHG;
class TReportDSM;
class TReportMilk;

}  // namespace reportmacros

// Owns the seven macros: cover, landuse, intake, supplydemand, ghg, dsm, milk.
class TReportDumpList {
public:
    TReportDumpList();
    ~TReportDumpList();
    TReportDumpList(const TReportDumpList&) = delete;
    TReportDumpList& operator=(const TReportDumpList&) = delete;

    int Count() const { return static_cast<int>(m_reports.size()); }
    // Raises the list-index error outside 0..Count()-1.
    const TReportDump& GetReport(int index) const;

    // Replaces keys[index] by the keys of the macro that tail (the key after "report.") names;
    // leaves the list alone when no macro has that name. A variant word the macro refuses gives
    // one key, "<word> not found", which no result list resolves.
    void Apply(std::string_view tail, std::vector<std::string>& keys, int index) const;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const;

private:
    std::vector<std::unique_ptr<TReportDump>> m_reports;
};

}  // namespace verdane
