/*
 * Checks the optional inputs of a plan and of a block: their order in the child tables, their
 * display texts and their legacy binary bodies. Two small writers build stored bodies by hand, so
 * that reading is tested against bytes the classes did not write themselves. A body is read, its
 * values are compared, and it is written again to give the same bytes. The file version in force
 * during a read decides whether the values follow the block's flag.
 */
#include "Common/ChildTable.h"
#include "Common/FileVersion.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// An optional value of the legacy form: its flag, then its four bytes.
void optionalInteger(MemoryStream& s, bool present, std::int32_t value = 0) {
    // The four bytes are written even when the value is absent, so each value takes five bytes and
    // the positions after it never shift.
    s.WriteUInt8(present ? 1 : 0);
    s.WriteInt32(value);
}

// Passes the float's bit pattern through the integer writer, so 12.5 goes out as 0x41480000. A
// numeric conversion would store 12 instead. Copying the bytes avoids reading a float through an
// integer pointer.
void optionalSingle(MemoryStream& s, bool present, float value = 0.0f) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    optionalInteger(s, present, bits);
}

TEST(OverseerFields, TheChildTablesGiveNamesAndIdentifiersByPosition) {
    const ChildTable& plan = TOverseerPlanFields::Children();
    ASSERT_EQ(plan.Count(), 2);
    EXPECT_EQ(plan.Row(1).Name, "Region");
    const ChildTable& block = TOverseerBlockFields::Children();
    ASSERT_EQ(block.Count(), 33);
    const std::vector<std::string> names = {"Name",        "KmFromCoast", "Rainfall",   "SoilOrder",
                                            "Temperature", "Topography",  "IrrigRate",  "FertP",
                                            "FertK",       "FertCa",      "FertMg",     "FertNa",
                                            "FertS",       "IrrigMonth1", "IrrigMonth2"};
    // Rows 0 to 14 have names of their own. The spares follow and are numbered from 1: row 15 is
    // FutureInteger1, row 22 FutureInteger8, row 23 FutureSingle1 and row 32 FutureSingle10. The
    // identifier must equal the position.
    for (int i = 0; i < block.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(block.Row(i).ID, i);
        if (i < static_cast<int>(names.size())) {
            EXPECT_EQ(block.Row(i).Name, names[static_cast<std::size_t>(i)]);
        } else if (i <= 22) {
            EXPECT_EQ(block.Row(i).Name, "FutureInteger" + std::to_string(i - 14));
        } else {
            EXPECT_EQ(block.Row(i).Name, "FutureSingle" + std::to_string(i - 22));
        }
    }
}

TEST(OverseerFields, NewInputsAreAbsentAndTheirJSONHasNoName) {
    TOverseerPlanFields plan(nullptr);
    TOverseerBlockFields block(nullptr);
    EXPECT_FALSE(plan.Region().Exists());
    EXPECT_FALSE(block.KmFromCoast().Exists());
    EXPECT_FALSE(block.FutureSingle(10).Exists());
    EXPECT_FALSE(block.Any());
    // An absent value still formats as a zero, so the text alone cannot tell absent from a stored
    // zero; Exists does.
    EXPECT_EQ(block.Temperature().Format(), "0.0");
    EXPECT_EQ(block.FertS().Format(), "0.0");
    for (TUndoObject* object :
         {static_cast<TUndoObject*>(&plan), static_cast<TUndoObject*>(&block)}) {
        const std::string json = object->ToJSON();
        EXPECT_EQ(json.find("\"name\""), std::string::npos) << json;
    }
    // Once a value is set, its key appears in the JSON, with the first letter of the child name in
    // lower case.
    plan.Region().SetValue(14);
    EXPECT_NE(plan.ToJSON().find("\"region\""), std::string::npos);
}

TEST(OverseerFields, DisplayTextsAreEmptyOutsideTheirTables) {
    TOverseerPlanFields plan(nullptr);
    TOverseerBlockFields block(nullptr);
    EXPECT_EQ(plan.RegionAsString(), "");
    plan.Region().SetValue(3);
    EXPECT_EQ(plan.RegionAsString(), "Waikato / Coromandel");
    // 17 is the last region with a text; 18 can be stored but shows as empty.
    plan.Region().SetValue(17);
    EXPECT_EQ(plan.RegionAsString(), "High Country (> 300m)");
    plan.Region().SetValue(18);
    EXPECT_EQ(plan.RegionAsString(), "");

    // One number goes into all four fields, so each row tests several table ends at once. Soil
    // orders run from 1 to 13, topographies from 1 to 4 and months from 1 to 12. So 5 still has a
    // soil and a month but no topography, and 13 has a soil but no month.
    const struct {
        int value;
        const char* soil;
        const char* topography;
        const char* month;
    } cases[] = {{0, "", "", ""},
                 {1, "Allophanic", "Flat", "January"},
                 {2, "Brown", "Rolling", "February"},
                 {4, "Granular", "Steep Hill", "April"},
                 {5, "Melanic", "", "May"},
                 {12, "Semiarid", "", "December"},
                 {13, "Ultic", "", ""},
                 {14, "", "", ""},
                 {-1, "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        block.SoilOrder().SetValue(c.value);
        block.Topography().SetValue(c.value);
        block.IrrigMonth1().SetValue(c.value);
        block.IrrigMonth2().SetValue(c.value);
        EXPECT_EQ(block.SoilOrderAsString(), c.soil);
        EXPECT_EQ(block.TopographyAsString(), c.topography);
        EXPECT_EQ(block.IrrigMonth1AsString(), c.month);
        EXPECT_EQ(block.IrrigMonth2AsString(), c.month);
    }
    // The month names follow the user's settings.
    FormatSettings local;
    // The array counts from 0 and the stored month from 1, so index 5 is the name for month 6.
    local.LongMonthNames[5] = "juni";
    const FormatSettingsGuard guard(local);
    block.IrrigMonth1().SetValue(6);
    EXPECT_EQ(block.IrrigMonth1AsString(), "juni");
}

TEST(OverseerFields, ThePlansLegacyBodyIsTheRegion) {
    MemoryStream stored;
    optionalInteger(stored, true, 11);
    TOverseerPlanFields plan(nullptr);
    MemoryStream in(stored.Bytes());
    plan.ReadStream(in);
    // Nothing may be left over, as whatever follows in a stream would then be read from the wrong
    // place.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(plan.Region().Exists());
    EXPECT_EQ(plan.Region().Value(), 11);
    MemoryStream written;
    plan.WriteStream(written);
    EXPECT_EQ(written.Bytes(), stored.Bytes());
    // Cut short, the body is the stream error.
    MemoryStream cut(std::vector<std::uint8_t>(stored.Bytes().begin(), stored.Bytes().end() - 1));
    // Four of the five bytes remain: the flag can be read, but the value lacks its last byte.
    EXPECT_THROW(plan.ReadStream(cut), StreamReadError);
}

// The block's legacy body by hand: the flag, then every value in the child order.
MemoryStream blockBody(bool withValues) {
    // A full body is the leading flag and 32 values of five bytes, 161 bytes in all. The values
    // match rows 1 to 32 of the child table.
    MemoryStream s;
    s.WriteUInt8(1);
    if (!withValues) return s;
    optionalSingle(s, true, 12.5f);                                // KmFromCoast
    optionalSingle(s, false);                                      // Rainfall
    optionalInteger(s, true, 2);                                   // SoilOrder
    optionalSingle(s, true, 11.5f);                                // Temperature
    optionalInteger(s, true, 3);                                   // Topography
    optionalSingle(s, false);                                      // IrrigRate
    // The five absent values carry the bits of 30.0 behind a zero flag, not zeros. The unused
    // integers below do the same with 88.
    for (int i = 0; i < 6; ++i) optionalSingle(s, i == 0, 30.0f);  // FertP present
    optionalInteger(s, true, 10);                                  // IrrigMonth1
    optionalInteger(s, false);                                     // IrrigMonth2
    // The last spare integer and the first spare single are the present ones, so reading one value
    // too many or too few between the two groups would show.
    for (int i = 1; i <= 8; ++i) optionalInteger(s, i == 8, 88);
    for (int i = 1; i <= 10; ++i) optionalSingle(s, i == 1, 1.25f);
    return s;
}

TEST(OverseerFields, ABlockBodyKeepsAbsentAndPresentValuesSparesIncluded) {
    const MemoryStream stored = blockBody(true);
    TOverseerBlockFields block(nullptr);
    MemoryStream in(stored.Bytes());
    block.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(block.KmFromCoast().Value(), 12.5f);
    EXPECT_FALSE(block.Rainfall().Exists());
    EXPECT_EQ(block.SoilOrder().Value(), 2);
    EXPECT_EQ(block.Temperature().Value(), 11.5f);
    EXPECT_EQ(block.Topography().Value(), 3);
    EXPECT_FALSE(block.IrrigRate().Exists());
    EXPECT_EQ(block.FertP().Value(), 30.0f);
    EXPECT_FALSE(block.FertK().Exists());
    EXPECT_EQ(block.IrrigMonth1().Value(), 10);
    EXPECT_FALSE(block.IrrigMonth2().Exists());
    EXPECT_FALSE(block.FutureInteger(7).Exists());
    EXPECT_EQ(block.FutureInteger(8).Value(), 88);
    EXPECT_EQ(block.FutureSingle(1).Value(), 1.25f);
    EXPECT_FALSE(block.FutureSingle(10).Exists());

    MemoryStream written;
    block.WriteStream(written);
    EXPECT_TRUE(block.Any());
    // Equal bytes mean that the number behind a zero flag is kept as well: FertK does not exist,
    // yet its 30.0 must be written back.
    EXPECT_EQ(written.Bytes(), stored.Bytes());
    TOverseerBlockFields copy(nullptr);
    MemoryStream again(written.Bytes());
    copy.ReadStream(again);
    EXPECT_TRUE(copy.FutureInteger(8).Exists());
    EXPECT_FALSE(copy.Rainfall().Exists());
}

TEST(OverseerFields, AVersion6367BlockReadsOnlyItsFlag) {
    ReadingFileScope scope;
    // ReadStream takes no version argument; it goes by the version set through this scope.
    scope.SetVersion(6367);
    const MemoryStream stored = blockBody(false);
    TOverseerBlockFields block(nullptr);
    MemoryStream in(stored.Bytes());
    block.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_TRUE(block.Any());
    const ChildTable& table = TOverseerBlockFields::Children();
    // Starts at 1 because row 0 is not one of the optional values, and the cast below holds just
    // for those.
    for (int i = 1; i < table.Count(); ++i) {
        const auto* value = static_cast<const TMissingObject*>(table.Row(i).Get(block));
        EXPECT_FALSE(value->Exists()) << table.Row(i).Name;
    }
    // From 6368 the values follow; a body without them is cut short.
    scope.SetVersion(6368);
    MemoryStream cut(stored.Bytes());
    // The flag uses up the single byte, so the read fails at the first value, KmFromCoast.
    EXPECT_THROW(block.ReadStream(cut), StreamReadError);
}

}  // namespace
}  // namespace verdane::test
