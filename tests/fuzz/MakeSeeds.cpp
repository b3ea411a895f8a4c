// Writes seed inputs for the fuzz targets into the folders given: a small farm, a season's farm
// of two blocks and a dairy herd, and a tree of series, histogram and calendar, each in every
// form, behind the byte that chooses the target where the target reads one.
//   build-fuzz/tests/fuzz/fuzz_seeds corpus/ corpus-farm/ corpus-use/ [corpus-dump/]
#include "../farm/PlanResultsFarm.h"
#include "UseRoot.h"
#include "WedgeSeedFarm.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace verdane;

// Puts the selector byte in front of the body, because the fuzz targets for farms and for
// read-and-use take data[0] as their choice and read the form from data + 1. The folder must exist
// already: opening the stream creates the file but not its folder.
void writeSeed(const std::string& folder, const std::string& name, std::uint8_t first,
               const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(first));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> textBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct Forms {
    std::vector<std::uint8_t> tagged, zipped, json, zippedJson;
};

// Writes one object in four forms, so that seeds with the same content reach each path of a reader
// that detects the form itself.
Forms formsOf(TUndoObject& object) {
    Forms forms;
    MemoryStream zipped;
    object.WriteStreamZipped2(zipped);
    forms.zipped = zipped.Bytes();
    MemoryStream tagged;
    // This word must come before the body. The seeds are read through ReadStreamZipped, which has
    // to tell the forms apart, not handed straight to ReadStream2.
    tagged.WriteUInt32(0x03044554);
    object.WriteStream2(tagged);
    forms.tagged = tagged.Bytes();
    forms.json = textBytes(object.ToJSON());
    MemoryStream zippedJson;
    object.WriteJSONZipped(zippedJson, {}, 0, {}, {});
    forms.zippedJson = zippedJson.Bytes();
    return forms;
}

}  // namespace

int main(int argc, char** argv) {
    // Three folders make argc 4 with the program's name; a fourth folder is optional and makes it
    // 5.
    if (argc < 4) {
        std::fprintf(stderr, "usage: fuzz_seeds tree-folder farm-folder use-folder\n");
        return 2;
    }
    fuzz::TUseRoot tree;
    tree.FMonthly.SetByCode(202007, 2.5f);
    tree.FMonthlyText.SetByCode(202008, "note");
    tree.FDaily.SetValueAt(44000, 3.0f);
    tree.FHist.SetUnitsPerBin(10);
    // Mean, spread and count, in the order ReadUseFuzz passes them: with bins of 10 units, a
    // spread of 40 is four bins wide.
    tree.FHist.SetNormal(400, 40, 20);
    const Forms treeForms = formsOf(tree);

    // A farm whose feed wedge grazes paddocks, with a user's grazing record.
    TFarm wedgeFarm(nullptr);
    fuzz::buildWedgeFarm(wedgeFarm);
    const Forms wedgeForms = formsOf(wedgeFarm);

    TFarm farm(nullptr);
    farm.SetName("Seed");
    farm.Target().SetTargetCover(202007, 2200);
    // Counted from the run's own start, so the value falls on its fourth day whatever date the
    // calendar begins.
    farm.Plan()->ActualNetMilk().SetValueAt(farm.FarmCal()->Run()->StartDateInt() + 3, 1200.0f);
    const Forms farmForms = formsOf(farm);

    TFarm herd(nullptr);
    herd.SetName("Herd");
    test::PlanResultsLayout layout;
    layout.months = 12;
    layout.blocks = 2;
    layout.cows = 120;
    test::PlanResultsFarm::build(herd, layout);
    const Forms herdForms = formsOf(herd);

    const std::string treeFolder = argv[1], farmFolder = argv[2], useFolder = argv[3];
    int k = 0;
    for (const auto* bytes :
         {&treeForms.tagged, &treeForms.zipped, &treeForms.json, &treeForms.zippedJson}) {
        ++k;
        // The bare form, with no selector byte.
        std::ofstream(treeFolder + "/tree" + std::to_string(k), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()),
                   static_cast<std::streamsize>(bytes->size()));
        // Selector 0 is even and none of 2, 4, 6 or 8, so ReadUseFuzz goes to useTree.
        writeSeed(useFolder, "tree" + std::to_string(k), 0, *bytes);
    }
    k = 0;
    // The order fixes the names: farm1 to farm4 hold the small farm, farm5 to farm8 the wedge
    // farm.
    for (const auto* bytes :
         {&farmForms.tagged, &farmForms.zipped, &farmForms.json, &farmForms.zippedJson,
          &wedgeForms.tagged, &wedgeForms.zipped, &wedgeForms.json, &wedgeForms.zippedJson}) {
        ++k;
        // For FarmReaderFuzz, 0 means no padding and no legacy bodies passed over.
        writeSeed(farmFolder, "farm" + std::to_string(k), 0, *bytes);
        // For ReadUseFuzz, an odd selector means useFarm.
        writeSeed(useFolder, "farm" + std::to_string(k), 1, *bytes);
    }
    k = 0;
    for (const auto* bytes :
         {&herdForms.tagged, &herdForms.zipped, &herdForms.json, &herdForms.zippedJson}) {
        ++k;
        writeSeed(farmFolder, "herd" + std::to_string(k), 0, *bytes);
        writeSeed(useFolder, "herd" + std::to_string(k), 1, *bytes);
        // Only the herd goes to the optional folder, again without a selector byte.
        if (argc > 4)
            std::ofstream(std::string(argv[4]) + "/herd" + std::to_string(k), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes->data()),
                       static_cast<std::streamsize>(bytes->size()));
    }
    return 0;
}
