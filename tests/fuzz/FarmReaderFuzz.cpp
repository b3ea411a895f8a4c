// libFuzzer target: a farm file of any form the loader detects (zipped or not, tagged, JSON,
// legacy, with or without the padding word of cache files), read into a farm of a root that
// holds another farm. Bad input must end in one of the system's errors, never a crash, a hang
// or a huge allocation, and the other farm must stay as it was.
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace verdane;

// Children whose classes have no legacy body yet are passed over, so that the fuzzer reaches the
// bodies after them.
class PassOverLaterBodies : public LegacyBodies {
public:
    void Read(std::string_view, TUndoObject& child, MemoryStream& s) override {
        try {
            child.ReadStream(s);
        } catch (const AbstractError&) {
        }
    }
};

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
    static PassOverLaterBodies passOver;
    if (size < 1) return 0;
    // The first byte chooses the padding and whether bodies not built yet are passed over.
    const int padding = data[0] & 1;
    const bool passOverLater = (data[0] & 2) != 0;
    MemoryStream stream(std::vector<std::uint8_t>(data + 1, data + size));
    TFarm* farm = fixture.root.AddFarm();
    farm->SetPadding(padding);
    {
        LegacyBodiesOverride bodies(passOverLater ? static_cast<LegacyBodies&>(passOver)
                                                  : CurrentLegacyBodies());
        try {
            farm->ReadStreamZipped(stream);
            if (farm->Plan()) farm->ToJSON();
        } catch (const Error&) {
        }
    }
    fixture.root.Farms().CloseItem(fixture.root.Farms().IndexOf(farm));
    fixture.root.SetCurrent(&fixture.other);
    if (ReadFileVersion() != CurrentFileVersion || fixture.other.ToJSON() != fixture.before ||
        fixture.root.Farms().Count() != 1)
        std::abort();
    return 0;
}
