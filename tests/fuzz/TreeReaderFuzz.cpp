// libFuzzer target: every form the loader detects (zip, tagged, JSON, legacy) read into a tree of
// mixed children. Bad input must end in a file or conversion error, never a crash or hang.
#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/ChildTable.h"
#include "Common/MonthCodeSeries.h"
#include "Common/SharedTypes.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/TwelveMonth.h"
#include "Common/UndoDaily.h"
#include "Common/UndoHistogram.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace verdane;

// Holds one child of each kind under a root that has no parent itself. The untagged form reaches
// the children through ReadStream, while the table gives each child a name and a number.
class TFuzzRoot : public TStoreObject {
public:
    // Runs once all members exist, so the pointer list can be given the address of the item list
    // it points into.
    TFuzzRoot() : TStoreObject(nullptr) { FPointers.SetDataList(&FItems); }
    static const ChildTable& Children() {
        // Built on the first call and shared by later roots; it extends the base class's table.
        // Names and numbers must stay distinct, which is why FMonthlyText goes by Texts2: FTexts
        // already has Texts.
        static const ChildTable table(TStoreObject::Children(),
                                      {{"Count", 1, &ChildOf<&TFuzzRoot::FCount>},
                                       {"When", 2, &ChildOf<&TFuzzRoot::FWhen>},
                                       {"Colour", 3, &ChildOf<&TFuzzRoot::FColour>},
                                       {"Items", 4, &ChildOf<&TFuzzRoot::FItems>},
                                       {"Texts", 5, &ChildOf<&TFuzzRoot::FTexts>},
                                       {"Pointers", 6, &ChildOf<&TFuzzRoot::FPointers>},
                                       {"Months", 7, &ChildOf<&TFuzzRoot::FMonths>},
                                       {"Id", 8, &ChildOf<&TFuzzRoot::FId>},
                                       {"Monthly", 9, &ChildOf<&TFuzzRoot::FMonthly>},
                                       {"Texts2", 10, &ChildOf<&TFuzzRoot::FMonthlyText>},
                                       {"Daily", 11, &ChildOf<&TFuzzRoot::FDaily>},
                                       {"Annual", 12, &ChildOf<&TFuzzRoot::FAnnual>},
                                       {"Twelve", 13, &ChildOf<&TFuzzRoot::FTwelve>},
                                       {"Hist", 14, &ChildOf<&TFuzzRoot::FHist>},
                                       {"Cal", 15, &ChildOf<&TFuzzRoot::FCal>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }
    // The order of the calls is the layout of the bytes, as each child starts reading where the
    // one before it stopped. FWhen, FColour, FId and FTwelve are in the table but take no bytes
    // here.
    void ReadStream(MemoryStream& s) override {
        TStoreObject::ReadStream(s);
        FCount.ReadStream(s);
        FItems.ReadStream(s);
        FTexts.ReadStream(s);
        FPointers.ReadStream(s);
        FMonths.ReadStream(s);
        FMonthly.ReadStream(s);
        FMonthlyText.ReadStream(s);
        FDaily.ReadStream(s);
        FAnnual.ReadStream(s);
        FHist.ReadStream(s);
        FCal.ReadStream(s);
    }
    void Resolve() { FPointers.Resolve(); }

private:
    TUndoInteger FCount{this};
    TUndoDateTime FWhen{this};
    TUndoColor FColour{this};
    TStoreList FItems{this, &TStoreObject::Info};
    TUndoStringList FTexts{this};
    // Declared after FItems and so destroyed before it, which keeps the list it was bound to alive
    // for as long as it is.
    TUndoPointerList FPointers{this};
    TUndoSingleArray12 FMonths{this};
    TUndoGUID FId{this};
    TMonthlySingle FMonthly{this};
    TMonthlyString FMonthlyText{this};
    TDailySingle FDaily{this};
    TAnnualSingle FAnnual{this};
    TUndoSingle12 FTwelve{this};
    TUndoHist FHist{this};
    TCalendar FCal{this};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new root for each input, so that nothing read from one input can change the result of the
    // next.
    TFuzzRoot root;
    MemoryStream s(std::vector<std::uint8_t>(data, data + size));
    // Pointers are resolved after the whole read, when the items they may name are there. Error
    // and types derived from it end the input quietly; any other exception leaves the function and
    // libFuzzer reports it.
    try {
        root.ReadStreamZipped(s);
        root.Resolve();
        MemoryStream out;
        // Reached only when reading and resolving raised nothing: a tree that was accepted must
        // also be fit to be written in both forms.
        root.WriteStream2(out);
        (void)root.ToJSON();
    } catch (const Error&) {
    }
    return 0;
}
