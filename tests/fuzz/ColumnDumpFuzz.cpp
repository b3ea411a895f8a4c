// libFuzzer target: a farm read as the console reads it, then the column dump of every operand
// (the farm, every block, enterprise, mob and species group, for the whole farm and every farm
// unit) with keys of every root, in monthly, ten-daily and annual rows and every form, as the
// console writes them. The reads of the dump run the models. A read may fail with the system's
// errors; a model run may raise them too; nothing may crash, hang or grow without bound.
#include "Common/Calendar.h"
#include "console/ColumnDump.h"
#include "console/ConsoleOperandList.h"
#include "console/OperandSource.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/OpenFarmList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using namespace verdane;

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
public:
    std::size_t count = 0;

protected:
    int_type overflow(int_type c) override {
        ++count;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::size_t>(n);
        return n;
    }
};

// Keys of every root the dump reads: for each root of the column help the first, middle and
// last key listed, then a report macro, a node, the roots the help leaves out and one unknown.
std::string dumpKeys() {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.LoadDefaultLibraries();
    TColumnDump help;
    help.Operand = &farm;
    std::ostringstream listed;
    help.WriteAvailableColumnList(listed, "", true);
    std::vector<std::vector<std::string>> byRoot;
    std::string last;
    std::istringstream lines(listed.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const std::string rootName = line.substr(0, line.find('.'));
        if (rootName != last) byRoot.emplace_back();
        last = rootName;
        // Compact lines hold the suffix choices; the key before them reads a value.
        byRoot.back().push_back(line.substr(0, line.find('[')));
    }
    std::string keys;
    for (const auto& group : byRoot)
        for (const std::size_t i : {std::size_t{0}, group.size() / 2, group.size() - 1})
            keys += (keys.empty() ? "" : ",") + group[i];
    return keys +
           ",report.Intake,model.Feed,modelb.Pasture.FinishCover,"
           "modelf.Pasture.Cover.DM.Daily,xyz";
}

constexpr int MaxMonths = 36;

void dumpFarm(MemoryStream& s) {
    static const std::string keys = dumpKeys();
    static TFarmData root(nullptr);
    TFarm* farm = root.AddFarm();
    try {
        farm->ReadStreamZipped(s);
        farm->SetReadOnly(true);
        SplitPlans(root, false);
        root.ResolveAllTransfers();
        // Longer runs are left to the model's own targets, to keep each input quick.
        if (farm->FarmCal()->Run()->Months().Count() <= MaxMonths) {
            const std::unique_ptr<OperandSource> lists = MakePlanOperandSource(*farm);
            TConsoleOperandList operands;
            operands.ParseOperands(*lists, "F,B*,E*,E*M*,S*");
            operands.ParseFarmlets(*lists, "U0,U*");
            operands.Build(*lists);
            CountingBuffer counted;
            std::ostream out(&counted);
            const TColumnDumpInterval intervals[] = {TColumnDumpInterval::ciMonthly,
                                                     TColumnDumpInterval::ciTenDaily,
                                                     TColumnDumpInterval::ciAnnually};
            const TColumnDumpFormat formats[] = {
                TColumnDumpFormat::cfText, TColumnDumpFormat::cfCSV, TColumnDumpFormat::cfJSON,
                TColumnDumpFormat::cfGraph};
            int form = 0;
            for (const TColumnDumpInterval interval : intervals)
                for (int i = 0; i < operands.Count(); ++i) {
                    const TConsoleOperand& operand = operands.GetOperand(i);
                    TColumnDump dump;
                    dump.Operand = operand.Operand;
                    dump.Farmlet = operand.Farmlet;
                    dump.OpCode = operand.Code;
                    dump.Interval = interval;
                    dump.Format = formats[form++ % 4];
                    dump.Params = keys;
                    try {
                        dump.WriteTo(out, i == 0, i + 1 == operands.Count());
                    } catch (const Error&) {
                    }
                }
        }
    } catch (const Error&) {
    }
    // Every farm the read and the split made.
    while (root.Farms().Count() > 0) root.Farms().CloseItem(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    dumpFarm(stream);
    return 0;
}
