/*
 * Gives the fuzz code a parentless tree of six children that can be both written and read.
 * WriteStream and ReadStream start with the base class and then pass the stream to the children in
 * one shared order, while the table lists the same children by name and number. The children are
 * public, so calling code can fill them before a write or look at them after a read.
 */
#pragma once

#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/ChildTable.h"
#include "Common/MonthCodeSeries.h"
#include "Common/StoreObject.h"
#include "Common/UndoDaily.h"
#include "Common/UndoHistogram.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane::fuzz {

// Series, a histogram and a calendar side by side, in every form.
class TUseRoot : public TStoreObject {
public:
    TUseRoot() : TStoreObject(nullptr) {}
    static const ChildTable& Children() {
        // The numbers belong to this class alone: Daily is 3 here but 11 in TFuzzRoot. A new child
        // needs an unused name and number.
        static const ChildTable table(TStoreObject::Children(),
                                      {{"Monthly", 1, &ChildOf<&TUseRoot::FMonthly>},
                                       {"Texts", 2, &ChildOf<&TUseRoot::FMonthlyText>},
                                       {"Daily", 3, &ChildOf<&TUseRoot::FDaily>},
                                       {"Annual", 4, &ChildOf<&TUseRoot::FAnnual>},
                                       {"Hist", 5, &ChildOf<&TUseRoot::FHist>},
                                       {"Cal", 6, &ChildOf<&TUseRoot::FCal>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }
    // Must keep step with ReadStream call for call: with two children swapped in one of them, each
    // would read the other's bytes.
    void WriteStream(MemoryStream& s) override {
        TStoreObject::WriteStream(s);
        FMonthly.WriteStream(s);
        FMonthlyText.WriteStream(s);
        FDaily.WriteStream(s);
        FAnnual.WriteStream(s);
        FHist.WriteStream(s);
        FCal.WriteStream(s);
    }
    void ReadStream(MemoryStream& s) override {
        TStoreObject::ReadStream(s);
        FMonthly.ReadStream(s);
        FMonthlyText.ReadStream(s);
        FDaily.ReadStream(s);
        FAnnual.ReadStream(s);
        FHist.ReadStream(s);
        FCal.ReadStream(s);
    }

    TMonthlySingle FMonthly{this};
    TMonthlyString FMonthlyText{this};
    TDailySingle FDaily{this};
    TAnnualSingle FAnnual{this};
    TUndoHist FHist{this};
    TCalendar FCal{this};
};

}  // namespace verdane::fuzz
