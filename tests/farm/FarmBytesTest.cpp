// The bytes each form writes for one farm are pinned by reference files, so that work on the
// speed of the writers and readers cannot change what is stored. The references live in
// tests/data/farm/; a missing one fails. To make them again on purpose, run this test with
// VERDANE_WRITE_REFERENCES=1 in the environment (a new farm, new GUIDs), or with
// VERDANE_WRITE_REFERENCES=reread to write every form again from the tagged reference as it is
// (same GUIDs: what a change of the stored forms needs).
#include "FarmTestSupport.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr std::uint32_t TaggedMarker = 0x03044554;

// Two pastoral blocks (the default division plus three paddocks; a renamed, resized paddock),
// a forestry and an other block, shown in an order that differs from the lists' order.
void buildFarm(TFarm& farm) {
    farm.SetName("Bytes");
    TBlocks& blocks = farm.Plan()->Blocks();
    TPastoralBlockList& pastoral = blocks.PastoralList();
    for (int b = 0; b < 2; ++b) {
        auto* block = static_cast<TPastoralBlock*>(pastoral.AddItem());
        block->SetArea(60.0f + 10.0f * b);
        for (int p = 0; p < 3; ++p) block->Paddocks().List().AddPaddock()->SetArea(4.0f + p);
    }
    TPaddock* renamed = pastoral.GetBlock(1)->Paddocks().GetPaddock(4);
    renamed->SetName("Creek");
    renamed->SetInitialCover(2100.0f);
    static_cast<TBlock*>(blocks.Forestry().List().AddItem())->SetArea(12.5f);
    static_cast<TBlock*>(blocks.Undeveloped().List().AddItem())->SetArea(3.0f);
    blocks.Reposition(0, 3);
    // As every read of the tagged form makes sure of them.
    farm.Feeds().EnsureCalfFeeds();
}

std::string taggedBody(TFarm& farm) {
    MemoryStream s;
    s.WriteUInt32(TaggedMarker);
    farm.WriteStream2(s);
    return s.AsString();
}

struct Form {
    const char* name;
    const char* reference;
    std::function<std::string(TFarm&)> write;
};

const std::vector<Form>& forms() {
    static const std::vector<Form> rows = {
        {"tagged", "bytes-two-blocks.tagged", taggedBody},
        {"JSON", "bytes-two-blocks.json", [](TFarm& farm) { return farm.ToJSON(); }},
        {"XML", "bytes-two-blocks.xml", [](TFarm& farm) { return farm.ToXML("Farm"); }},
    };
    return rows;
}

std::string referencePath(const Form& form) {
    return std::string(VERDANE_TEST_DATA) + "/farm/" + form.reference;
}

std::string referenceMode() {
    const char* value = std::getenv("VERDANE_WRITE_REFERENCES");
    return value ? value : "";
}

std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Where two byte strings first differ, and what follows there in each: short enough to read in
// a failure, unlike the whole bodies.
std::string firstDifference(const std::string& actual, const std::string& expected) {
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    if (at == actual.size() && at == expected.size()) return "none";
    return "at byte " + std::to_string(at) + ": \"" + actual.substr(at, 40) + "\" instead of \"" +
           expected.substr(at, 40) + "\"";
}

// The references are the forms of one farm built by buildFarm. Its GUIDs are random, so the
// tagged reference is made from the built farm once, and the other references are written from
// that file read back: every later run starts from the same bytes.
void writeReferences(bool fromNewFarm) {
    if (fromNewFarm) {
        TFarm built(nullptr);
        buildFarm(built);
        built.ToJSON();  // stamps SavedBy, as every saved file has it
        WriteFileAtomically(referencePath(forms()[0]), taggedBody(built));
    }
    TFarm farm(nullptr);
    MemoryStream stream(fileText(referencePath(forms()[0])));
    farm.ReadStreamZipped(stream);
    for (const Form& form : forms()) WriteFileAtomically(referencePath(form), form.write(farm));
}

// A farm read from the tagged reference writes every reference again. JSON keeps money as New
// Zealand dollars only, so a farm read from JSON stores every amount in that currency (zero amounts
// of the built-in prices among them) and is held to the JSON reference alone.
TEST(FarmBytes, AFarmReadFromEachFormWritesTheReferenceBytes) {
    ScratchSettings settings;
    const ClockOverride clock(EncodeDateTime(2026, 6, 1, 12, 0, 0, 0));
    if (referenceMode() == "1" || referenceMode() == "reread")
        writeReferences(referenceMode() == "1");
    for (const Form* source : {&forms()[0], &forms()[1]}) {
        SCOPED_TRACE(source->name);
        TFarm farm(nullptr);
        MemoryStream stream(fileText(referencePath(*source)));
        farm.ReadStreamZipped(stream);
        ASSERT_EQ(farm.Plan()->Blocks().PastoralList().Count(), 2);
        for (const Form& form : forms()) {
            if (source == &forms()[1] && &form != source) continue;
            SCOPED_TRACE(form.name);
            EXPECT_EQ(firstDifference(form.write(farm), fileText(referencePath(form))), "none");
        }
    }
}

}  // namespace
}  // namespace verdane::test
