/*
 * Checks the identity record of a farm's cloud model: its nine children, its three stored forms
 * (the fixed legacy body, the tagged stream and JSON) and its ties to the farm's calendar and to a
 * linked model. fillIdentity and expectIdentity are a setter and checker with the same values, so
 * a record filled by the one must pass the other after a round trip. legacyBody lays out the old
 * form by hand, apart from the record's own writer, so that reader and writer are each held to it.
 * The calendar tests use the record owned by a TFarm, the others a record with no parent.
 */
#include "farm/CloudInfo.h"

#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "farm/CloudModelAccess.h"
#include "farm/Farm.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane {
namespace {

// A cloud model of the mirror, as far as the identity reaches it.
class FakeCloudModel : public CloudModelAccess {
public:
    explicit FakeCloudModel(int role) : m_role(role) {}
    // The pointer is this fake under another type and leads to no real TCloudModel. The test only
    // compares it with what Model() answers, so nothing may be read through it.
    TCloudModel* CloudModel() override { return reinterpret_cast<TCloudModel*>(this); }
    int UserRole() const override { return m_role; }
    void Unlock() override { ++unlocks; }
    float FarmArea() override { return 250.04f; }
    // Counts the calls that reach the model, which shows that TCloudInfo passes Unlock() on and
    // does so once.
    int unlocks = 0;

private:
    int m_role;
};

// The values are chosen to expose mix-ups: -7 needs a signed field, 200 does not fit a signed
// byte, and the three dates differ in both day and time of day, so two swapped dates would show.
void fillIdentity(TCloudInfo& cloud) {
    cloud.SetFarmID(4411);
    cloud.SetModelID(-7);
    cloud.SetMonthCode(202612);
    cloud.SetStatus(200);
    cloud.SetIsMonitoring(true);
    cloud.SetIsCloud(true);
    cloud.SetPricesUpdated(46005.25);
    cloud.SetPaddocksUpdated(46006.5);
    cloud.SetCoversUpdated(46007.75);
}

// Pass false for a record read from the legacy body. That form has no place for the last two
// dates, so they are expected to stay at 0.0 while the other seven values come back.
void expectIdentity(const TCloudInfo& cloud, bool hasDataLinkerDates = true) {
    EXPECT_EQ(cloud.FarmID(), 4411);
    EXPECT_EQ(cloud.ModelID(), -7);
    EXPECT_EQ(cloud.MonthCode(), 202612);
    EXPECT_EQ(cloud.Status(), 200);
    EXPECT_TRUE(cloud.IsMonitoring());
    EXPECT_TRUE(cloud.IsCloud());
    EXPECT_DOUBLE_EQ(cloud.PricesUpdated(), 46005.25);
    EXPECT_DOUBLE_EQ(cloud.PaddocksUpdated(), hasDataLinkerDates ? 46006.5 : 0.0);
    EXPECT_DOUBLE_EQ(cloud.CoversUpdated(), hasDataLinkerDates ? 46007.75 : 0.0);
}

// The legacy body of an identity as an older writer laid it out.
std::vector<std::uint8_t> legacyBody(bool hasPrices) {
    // Three 32-bit numbers and three single bytes make 15 bytes, and the price date adds 8 for 23.
    // The body has no tags or lengths, so order and widths are the whole format.
    MemoryStream s;
    s.WriteInt32(4411);
    s.WriteInt32(-7);
    s.WriteInt32(202612);
    // 200 needs the byte to be unsigned; read back as a signed one it would be -56.
    s.WriteUInt8(200);
    s.WriteUInt8(1);
    s.WriteUInt8(1);
    if (hasPrices) s.WriteDouble(46005.25);
    return s.Bytes();
}

// A child's index is also its ID, and the tagged form finds children by ID. Inserting or
// reordering children would therefore change the meaning of streams already stored.
TEST(CloudInfo, NineChildrenWithTheirIDsAndKeys) {
    TCloudInfo cloud(nullptr);
    const char* names[] = {"FarmID",        "ModelID",         "MonthCode",
                           "Status",        "IsMonitoring",    "IsCloud",
                           "PricesUpdated", "PaddocksUpdated", "CoversUpdated"};
    ASSERT_EQ(cloud.ChildCount(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(cloud.GetChildName(i), names[i]);
        EXPECT_EQ(cloud.GetChildID(i), i);
    }
    fillIdentity(cloud);
    const nlohmann::json json = nlohmann::json::parse(cloud.ToJSON());
    EXPECT_EQ(json["farmID"], 4411);
    EXPECT_EQ(json["status"], 200);
    EXPECT_EQ(json["isMonitoring"], true);
    // Dates are day numbers with the time as the fraction: 46006.5 is noon on 2025-12-15, and the
    // 46007.75 of the covers date is 18:00 on the next day.
    EXPECT_EQ(json["paddocksUpdated"], "2025-12-15 12:00:00.000");
    const std::string xml = cloud.ToXML("Cloud");
    for (const char* element :
         {"<farmID>4411</farmID>", "<modelID>-7</modelID>", "<monthCode>202612</monthCode>",
          "<status>200</status>", "<isMonitoring>true</isMonitoring>",
          "<coversUpdated>2025-12-16 18:00:00.000</coversUpdated>"}) {
        SCOPED_TRACE(element);
        EXPECT_NE(xml.find(element), std::string::npos) << xml;
    }
}

TEST(CloudInfo, TaggedAndJSONFormsRoundTrip) {
    TCloudInfo cloud(nullptr);
    fillIdentity(cloud);
    MemoryStream tagged;
    cloud.WriteStream2(tagged);
    // Size() has to foretell exactly the bytes that WriteStream2 produces.
    EXPECT_EQ(tagged.Size(), cloud.Size());
    TCloudInfo fromTagged(nullptr);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    expectIdentity(fromTagged);
    MemoryStream again;
    fromTagged.WriteStream2(again);
    // Comparing the bytes of a second write also catches a difference that the field checks in
    // expectIdentity would not see.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    TCloudInfo fromJSON(nullptr);
    MemoryStream json(cloud.ToJSON());
    fromJSON.ReadJSON(json);
    expectIdentity(fromJSON);
    EXPECT_EQ(fromJSON.ToJSON(), cloud.ToJSON());
}

TEST(CloudInfo, TheLegacyBodyCarriesPricesAbove6502AndNoDataLinkerDates) {
    struct Row {
        const char* name;
        std::int16_t version;
        bool hasPrices;
    };
    const Row rows[] = {{"6502", 6502, false}, {"6503", 6503, true}, {"current", 8002, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream s(legacyBody(row.hasPrices));
        TCloudInfo read(nullptr);
        {
            ReadingFileScope scope;
            // The version holds only while the scope lives, and ReadStream takes it from there to
            // decide whether a price date follows the flags.
            scope.SetVersion(row.version);
            read.ReadStream(s);
        }
        // The read has to end exactly at the last byte. Taking the price date at 6502 would run
        // past the 15 bytes, and skipping it at 6503 would leave 8 unread.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(read.FarmID(), 4411);
        EXPECT_EQ(read.Status(), 200);
        EXPECT_TRUE(read.IsCloud());
        EXPECT_DOUBLE_EQ(read.PricesUpdated(), row.hasPrices ? 46005.25 : 0.0);
    }
    // The writer always writes the seven values, and they read back in full.
    TCloudInfo cloud(nullptr);
    fillIdentity(cloud);
    MemoryStream written;
    cloud.WriteStream(written);
    EXPECT_EQ(written.Bytes(), legacyBody(true));
    TCloudInfo read(nullptr);
    written.Seek(0);
    // No ReadingFileScope is open here, yet the price date is expected back: without one the body
    // is read as the layout that carries it.
    read.ReadStream(written);
    expectIdentity(read, false);
}

TEST(CloudInfo, EveryReadPutsTheFarmsCalendarInTheStoredMonitoringMode) {
    TCloudInfo source(nullptr);
    fillIdentity(source);
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const std::string json = "{\"farmID\": 3, \"isMonitoring\": true}";
    for (const char* form : {"legacy", "tagged", "JSON"}) {
        SCOPED_TRACE(form);
        TFarm farm(nullptr);
        // The calendar must start with monitoring off, or the check after the read would pass
        // without the read having done anything.
        ASSERT_FALSE(farm.FarmCal()->Monitoring());
        MemoryStream s = std::string(form) == "legacy"   ? MemoryStream(legacy.Bytes())
                         : std::string(form) == "tagged" ? MemoryStream(tagged.Bytes())
                                                         : MemoryStream(json);
        if (std::string(form) == "legacy")
            farm.Cloud().ReadStream(s);
        else if (std::string(form) == "tagged")
            farm.Cloud().ReadStream2(s);
        else
            farm.Cloud().ReadJSON(s);
        EXPECT_TRUE(farm.Cloud().IsMonitoring());
        EXPECT_TRUE(farm.FarmCal()->Monitoring());
    }
}

// A read that fails partway (here after the monitoring flag) raises the file error and leaves
// the record, and the calendar that follows its flag, as they were: before, the flag was set and
// the calendar was left behind it.
TEST(CloudInfo, AReadThatFailsLeavesTheRecordAndTheCalendarAsTheyWere) {
    std::vector<std::uint8_t> legacy = legacyBody(true);
    // 14 of the 23 bytes remain, so the farm ID, model ID, month, status and monitoring flag can
    // be read and the read of IsCloud fails.
    legacy.resize(4 + 4 + 4 + 1 + 1);  // ends after IsMonitoring
    const struct {
        const char* form;
        std::vector<std::uint8_t> bytes;
    } rows[] = {
        {"legacy", legacy},
        // 123 children: IsMonitoring (ID 4) of one byte, then the stream ends.
        {"tagged", {0x7b, 0x01, 0x04, 0xff}},
        {"JSON", {'{', '"', 'i', 's', 'M', 'o', 'n', 'i', 't', 'o', 'r', 'i', 'n', 'g', '"', ':',
                  't', 'r', 'u', 'e', ',', '"', 'f', 'a', 'r', 'm', 'I', 'D', '"', ':', '3'}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        TFarm farm(nullptr);
        // 77 appears in none of the inputs. The legacy body holds 4411 and the JSON 3, so a reader
        // that stored fields as it went would be caught by the check below.
        farm.Cloud().SetFarmID(77);
        MemoryStream s(row.bytes);
        const std::string form = row.form;
        EXPECT_THROW(
            {
                if (form == "legacy")
                    farm.Cloud().ReadStream(s);
                else if (form == "tagged")
                    farm.Cloud().ReadStream2(s);
                else
                    farm.Cloud().ReadJSON(s);
            },
            FileError);
        EXPECT_EQ(farm.Cloud().FarmID(), 77);
        EXPECT_FALSE(farm.Cloud().IsMonitoring());
        EXPECT_FALSE(farm.FarmCal()->Monitoring());
    }
}

// The calendar is switched on behind the record's back. Setting the flag to the false it already
// has leaves the calendar on; only after the flag has gone to true does setting it to false switch
// the calendar off.
TEST(CloudInfo, OnlyAChangeOfTheFlagSetsTheCalendar) {
    TFarm farm(nullptr);
    TCalendar& cal = *farm.FarmCal();
    cal.SetMonitoring(true);
    farm.Cloud().SetIsMonitoring(false);
    EXPECT_TRUE(cal.Monitoring());
    farm.Cloud().SetIsMonitoring(true);
    EXPECT_TRUE(cal.Monitoring());
    farm.Cloud().SetIsMonitoring(false);
    EXPECT_FALSE(cal.Monitoring());
}

TEST(CloudInfo, RoleNameAndReadOnlyFollowTheLinkedModel) {
    TCloudInfo cloud(nullptr);
    EXPECT_FALSE(cloud.HasModel());
    EXPECT_EQ(cloud.Model(), nullptr);
    EXPECT_EQ(cloud.Role(), 0);
    EXPECT_EQ(cloud.RoleName(), "");
    EXPECT_FALSE(cloud.IsReadOnly());
    EXPECT_EQ(cloud.FarmArea(), 0.0f);
    // With no model linked the call must simply return; there is nothing to count it.
    cloud.Unlock();

    struct Row {
        int role;
        const char* name;
    };
    const Row rows[] = {{0, ""},
                        {1, "Farmer"},
                        {2, "Consultant"},
                        {3, "Associate"},
                        {4, "2\xC2\xB0 Farmer"},
                        {5, "2\xC2\xB0 Consultant"},
                        {6, "Limited User"},
                        {7, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.role);
        FakeCloudModel model(row.role);
        // Each row links a new fake, so its unlock count starts at 0 and the role is read from the
        // model now linked. Roles 0 and 7 lie outside the named range 1 to 6 and give an empty
        // name.
        cloud.SetModel(&model);
        EXPECT_TRUE(cloud.HasModel());
        EXPECT_EQ(cloud.Model(), model.CloudModel());
        EXPECT_EQ(cloud.RoleName(), row.name);
        EXPECT_EQ(cloud.IsReadOnly(), row.role == 3);
        EXPECT_FLOAT_EQ(cloud.FarmArea(), 250.04f);
        cloud.Unlock();
        EXPECT_EQ(model.unlocks, 1);
        // The fake is destroyed at the end of this pass, so the record is unlinked first and keeps
        // no pointer to it.
        cloud.SetModel(nullptr);
    }
}

}  // namespace
}  // namespace verdane
