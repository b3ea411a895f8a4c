/*
 * Checks relocation and management events through their captions, delete rule, withholding days
 * and stored form. The caption tests change a value or two and read the text again. The two stream
 * tests build bytes for neighbouring file versions, set the version in a ReadingFileScope and read
 * the bytes into a newly added event, which shows that a field added at the later version is not
 * expected in the earlier one.
 */
#include "herd/Relocate.h"

#include "Common/FileVersion.h"
#include "EventTestSupport.h"
#include "MobTestSupport.h"
#include "herd/MgtEvent.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class RelocateTest : public MobFixture {
protected:
    template <class T>
    T& add(TMobEventType kind, double when) {
        // The cast is unchecked, so kind must be the event type that belongs to T.
        auto& event = static_cast<T&>(*events().AddEventByType(kind));
        event.SetEventDate(when);
        return event;
    }
};

TEST_F(RelocateTest, CaptionsFollowTheDirectionAndTheNumberMoved) {
    TRelocate& relocate = add<TRelocate>(TMobEventType::etRelocate, date(2020, 9, 1));
    EXPECT_EQ(relocate.Caption(), "Send Off 0");
    EXPECT_EQ(relocate.Measure(), TRelocateMeasure::rmNone);
    relocate.SetDirection(TRelocateDirection::rdBringBack);
    relocate.SetNumMoved(20);
    EXPECT_EQ(relocate.Caption(), "Bring Back 20");
    relocate.SetDirection(TRelocateDirection::rdSetTo);
    EXPECT_EQ(relocate.ShortCaption(), "Set to 20");
    relocate.SetLiveWt(450);
    EXPECT_EQ(relocate.TotLiveWt(), 9000.0f);
    relocate.SetOffFarmDry(5);
    relocate.SetOffFarmLact(7);
    EXPECT_EQ(relocate.OffFarmTot(), 12);
    // Clear brings back the state of a new event, so the caption is the one the test began with.
    relocate.Clear();
    EXPECT_EQ(relocate.Caption(), "Send Off 0");
    EXPECT_EQ(relocate.Description(), "Relocation");
}

TEST_F(RelocateTest, AnAutomaticRelocationCannotBeDeleted) {
    TRelocate& entered = add<TRelocate>(TMobEventType::etRelocate, date(2020, 9, 1));
    EXPECT_TRUE(entered.CanDelete());
    TAutoRelocateList& list = m_mob->AutoRelocate();
    TRelocate* automatic = list.Add();
    automatic->SetAuto(true);
    EXPECT_FALSE(automatic->CanDelete());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetEvent(0), automatic);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(RelocateTest, RelocationLegacyBodiesStoreTheDirectionFrom6518) {
    for (const std::int16_t v : {std::int16_t(6517), std::int16_t(6518)}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        writeEventHead(s, v, date(2020, 9, 1));
        // From 6518 a direction byte stands before the measure byte and the value; 1 reads as
        // bring back.
        if (v >= 6518) s.WriteUInt8(1);
        s.WriteUInt8(2);
        s.WriteSingle(10);
        s.Seek(0);
        TRelocate& relocate = add<TRelocate>(TMobEventType::etRelocate, 0);
        // Starting from a third direction shows that reading sets the field in both cases: an
        // older body yields send off, not the value left in the event.
        relocate.SetDirection(TRelocateDirection::rdSetTo);
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            relocate.ReadStream(s);
        }
        // No bytes left over means the reader took the direction byte exactly when the version has
        // one.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(relocate.Direction(),
                  v >= 6518 ? TRelocateDirection::rdBringBack : TRelocateDirection::rdSendOff);
        EXPECT_EQ(relocate.Measure(), TRelocateMeasure::rmPctDries);
        EXPECT_EQ(relocate.Value(), 10.0f);
    }
}

TEST_F(RelocateTest, ManagementCaptions) {
    TMgtEvent& treatment = add<TMgtEvent>(TMobEventType::etMgte, date(2021, 3, 10));
    EXPECT_EQ(treatment.Caption(), "Management");
    treatment.SetNumberTreated(12);
    EXPECT_EQ(treatment.Caption(), "Management 12");
    treatment.SetTreatment("Drench");
    EXPECT_EQ(treatment.Caption(), "Drench 12");
    EXPECT_EQ(treatment.Description(), "Management");
}

TEST_F(RelocateTest, MilkIsWithheldAfterATreatmentForItsDays) {
    add<TMgtEvent>(TMobEventType::etMgte, date(2021, 3, 10)).SetWithholdingDays(5);
    for (int day = 9; day <= 17; ++day) {
        SCOPED_TRACE(day);
        // Five days after the 10th are the 11th to the 15th; the treatment day itself and the 16th
        // are not withheld.
        EXPECT_EQ(events().WithholdOn(date(2021, 3, day)), day >= 11 && day <= 15);
    }
}

TEST_F(RelocateTest, ManagementLegacyBodyHoldsTheBatchFrom6312) {
    TMgtEvent& treatment = add<TMgtEvent>(TMobEventType::etMgte, date(2021, 3, 10));
    treatment.SetNumberTreated(8);
    treatment.SetTreatment("Vaccine");
    treatment.SetProduct("Guard");
    treatment.SetRate(2.5f);
    treatment.SetWithholdingDays(4);
    treatment.SetBatch("B7");
    MemoryStream s;
    treatment.WriteStream(s);
    // A lone string with the same value is written out to measure how many bytes the batch takes.
    // Cutting that many from the end works because the batch is the last field written.
    TUndoString batch(nullptr);
    batch.SetValue("B7");
    MemoryStream batchBytes;
    batch.WriteStream(batchBytes);
    for (const std::int16_t v : {std::int16_t(6311), std::int16_t(6312)}) {
        SCOPED_TRACE(v);
        // The heads of the two versions are alike; a 6311 body ends before the batch.
        std::vector<std::uint8_t> bytes = s.Bytes();
        if (v == 6311) bytes.resize(bytes.size() - batchBytes.Size());
        MemoryStream stream(bytes);
        TMgtEvent& back = add<TMgtEvent>(TMobEventType::etMgte, 0);
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            back.ReadStream(stream);
        }
        EXPECT_EQ(stream.Remaining(), 0u);
        EXPECT_EQ(back.NumberTreated(), 8);
        EXPECT_EQ(back.Treatment(), "Vaccine");
        EXPECT_EQ(back.Product(), "Guard");
        EXPECT_EQ(back.Rate(), 2.5f);
        EXPECT_EQ(back.WithholdingDays(), 4);
        EXPECT_EQ(back.Batch(), v == 6311 ? "" : "B7");
    }
}

}  // namespace
}  // namespace verdane::test
