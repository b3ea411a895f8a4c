// libFuzzer target: a farm read as the console reads it, then the console's other dumps: the
// KPIs by month and by ten-day third in both forms, the metadata in both forms, the cover report
// and the event dump, then the plan's monthly report filled over its stored months and over the
// first months of the run, the QA checks and the QA summary of the farm. The reads of the dumps
// run the models. A read, a run or a dump may fail with the system's errors; nothing may crash,
// hang or grow without bound, and every other farm of the root stays as it was.
#include "Common/Calendar.h"
#include "console/CoverReport3.h"
#include "console/EventDump.h"
#include "console/KPIDump.h"
#include "console/MetaDataDump.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/QAIssueList.h"
#include "reports/QASummary.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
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

template <class Use>
void tolerating(Use use) {
    try {
        use();
    } catch (const Error&) {
    }
}

// Longer runs are left to the model's own targets, to keep each input quick.
constexpr int MaxMonths = 36;

void dumpFarm(TFarm& farm, std::ostream& out) {
    for (const TKPIInterval interval : {TKPIInterval::kpMonth, TKPIInterval::kpTenDay})
        for (const TKPIDumpFormat format : {TKPIDumpFormat::kfText, TKPIDumpFormat::kfJSON})
            tolerating([&] {
                TKPIDump dump;
                dump.Interval = interval;
                dump.Format = format;
                dump.Build(farm);
                dump.WriteTo(out);
            });
    tolerating([&] {
        TCoverReport3 cover;
        cover.Farm = &farm;
        cover.WriteTo(out);
    });
    TPlan* plan = farm.Plan();
    if (plan) {
        tolerating([&] {
            TEventDump events;
            events.Fill(*plan);
            for (int i = 0; i < events.Count(); ++i) out << events.GetEvent(i).EventDateAsString();
        });
        TMonthlyReport& report = plan->MonthlyReports().Current();
        tolerating([&] { report.Fill(*plan); });
        tolerating([&] {
            const TMonthList& months = farm.FarmCal()->Run()->Months();
            if (months.Count() == 0) return;
            report.SetCode1(months.GetMonth(0)->Code());
            report.SetCode2(months.GetMonth(months.Count() > 2 ? 2 : 0)->Code());
            report.Fill(*plan);
        });
        tolerating([&] {
            TQAIssueList& qa = plan->QA();
            qa.FillIssues();
            for (int i = 0; i < qa.Count(); ++i) out << qa.GetItem(i)->Caption() << "\n";
        });
        tolerating([&] {
            TQASummary summary;
            summary.Build(&farm, farm.Context());
        });
    }
    // Last: the metadata dump clears the farm's name and file names.
    for (const TMetaDataDumpFormat format :
         {TMetaDataDumpFormat::mfText, TMetaDataDumpFormat::mfJSON})
        tolerating([&] {
            TMetaDataDump dump;
            dump.Format = format;
            dump.Build(farm);
            dump.WriteTo(out);
        });
}

struct Fixture {
    Fixture() : root(nullptr), other(*root.AddFarm()) {
        other.SetName("Other");
        before = other.ToJSON();
    }
    TFarmData root;
    TFarm& other;
    std::string before;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    TFarmData& root = fixture.root;
    MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    TFarm* farm = root.AddFarm();
    try {
        farm->ReadStreamZipped(stream);
        farm->SetReadOnly(true);
        SplitPlans(root, false);
        root.ResolveAllTransfers();
        if (farm->FarmCal()->Run()->Months().Count() <= MaxMonths) {
            CountingBuffer counted;
            std::ostream out(&counted);
            dumpFarm(*farm, out);
        }
    } catch (const Error&) {
    }
    // Every farm the read and the split made; the other farm stays as it was.
    while (root.Farms().Count() > 1) root.Farms().CloseItem(root.Farms().Count() - 1);
    root.SetCurrent(&fixture.other);
    if (root.Farms().GetFarm(0) != &fixture.other || fixture.other.ToJSON() != fixture.before)
        std::abort();
    return 0;
}
