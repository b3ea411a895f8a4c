// The mob's legacy (fixed-order) form: the writer's current layout and the reader's version
// gates since 5100. Bodies of classes held elsewhere (rations, retired calf lists) go through
// LegacyBodies by field name.
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/StoredValueError.h"
#include "dairy/Ration.h"
#include "farm/Farm.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractLists.h"
#include "finance/ContractPointer.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/OldSale.h"
#include "herd/Purchase.h"
#include "land/WedgeMob.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <array>
#include <memory>

namespace verdane {

namespace {

// The half-monthly sale and purchase records of files before 5560 and the opening purchase
// record before 5561, held while one mob is read and freed with the reader's frame.
struct OldRecords {
    // Builds the whole set at once, with the mob passed to each record as its parent, so the
    // reader can index any half month without testing for null.
    explicit OldRecords(TUndoObject* mob) {
        for (auto& sale : sales) sale = std::make_unique<TOldSale>(mob);
        for (auto& purchase : purchases) purchase = std::make_unique<TOldPurchase>(mob);
        initial = std::make_unique<TOldPurchase>(mob);
    }
    // Indexed from 0 while half months count from 1, so half month 1 lies in element 0.
    std::array<std::unique_ptr<TOldSale>, HalfMonthCount> sales;
    std::array<std::unique_ptr<TOldPurchase>, HalfMonthCount> purchases;
    std::unique_ptr<TOldPurchase> initial;
};

// Reads and drops the values, which moves the stream past a block that has no field any more; a
// count of 24 passes 96 bytes.
void skipSingles(MemoryStream& s, int count) {
    for (int k = 0; k < count; ++k) s.ReadSingle();
}

}  // namespace

// The layout carries no tags or lengths between fields, so the order here must match the path
// ReadStream takes for the newest version. A field added, dropped or moved here needs a version
// gate there, or everything after it is read from the wrong place.
void TMob::WriteStream(MemoryStream& s) {
    s.WriteInt32(0);
    FNames->WriteStream(s);
    FMobClass->WriteStream(s);
    FBwg->WriteStream(s);
    FHasCapitalValue.WriteStream(s);
    FMixedAge.WriteStream(s);
    FCategory.WriteStream(s);
    FPAMID.WriteStream(s);
    // Holds the place of the word that ReadStream reads and drops for every version just before
    // the start age.
    s.WriteInt32(0);
    FStartAge.WriteStream(s);
    FWeanedThisYear.WriteStream(s);
    FWeanedWeeks.WriteStream(s);
    FAdjustMatureWt.WriteStream(s);
    FOpenState.WriteStream(s);
    FOtherMob.WriteStream(s);
    FEvents->WriteStream(s);
    FOwnership.WriteStream(s);
    FContractOn->WriteStream(s);
    FContractOff->WriteStream(s);
    FFinishing.WriteStream(s);
    // These two words are dropped by the reader right after the finishing value, for versions
    // above 6305.
    s.WriteInt32(0);  // FFutureExpansion1
    s.WriteInt32(0);  // FFutureExpansion2
    FWedge->WriteStream(s);
    FWedgeNumbers.WriteStream(s);
    FAutoReturn.WriteStream(s);
    FAutoReturnDays1.WriteStream(s);
    FAutoReturnDays2.WriteStream(s);
}

// Handles versions 6300 to 6508, where one byte packs ownership and contract type together. Codes
// 0, 3 and 4 mean normal, 1 grazed on, 2 grazed off, and 5 to 7 grazed on with a contract type.
// The pointer body follows in every case, so it is read even for a normal mob; otherwise the next
// field would start too early.
void TMob::readLegacyOwnership(MemoryStream& s) {
    const std::uint8_t code = s.ReadUInt8();
    TOwnership ownership = TOwnership::osNormal;
    std::uint8_t contractType = 0;
    switch (code) {
        case 0:
        case 3:
        case 4:
            break;
        case 1:
            ownership = TOwnership::osGrazedOn;
            break;
        case 2:
            ownership = TOwnership::osGrazedOff;
            break;
        case 5:
        case 6:
        case 7:
            ownership = TOwnership::osGrazedOn;
            // Shifts the packed code down to the contract type: 5 gives 3, 6 gives 4 and 7 gives
            // 5.
            contractType = static_cast<std::uint8_t>(code - 2);
            break;
        default: {
            // Codes from 8 up are followed by two separate bytes, ownership and then contract
            // type. The ownership is checked before the cast, so that no value outside the
            // enumeration is kept.
            const std::uint8_t stored = s.ReadUInt8();
            if (stored > static_cast<std::uint8_t>(TOwnership::osGrazedOff))
                throw StoredValueError(
                    "a mob's ownership out of range (" + std::to_string(stored) + ")", this);
            ownership = static_cast<TOwnership>(stored);
            contractType = s.ReadUInt8();
            break;
        }
    }
    SetOwnership(ownership);
    // Just one of the two pointers is filled. Normal ownership uses the grazed-on pointer too, as
    // only grazed off selects the other.
    TContractPointer& pointer = ownership == TOwnership::osGrazedOff ? *FContractOff : *FContractOn;
    pointer.SetContractType(static_cast<TContractType>(contractType));
    pointer.ReadPointerOnly(s);
}

// Reads the fields in stored order, each gated by the file version. A gate must use up exactly the
// bytes that its versions wrote, even where the value is dropped. Values whose target is read
// later are kept in locals or old records and converted once the events are in.
void TMob::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    LegacyBodies& bodies = CurrentLegacyBodies();
    FLifetimeID.Clear();
    // Cleared first, so a mob read again from a newer file keeps no percentage from an earlier
    // read; just versions before 6109 set it.
    m_legacyDeathPercent.reset();
    m_legacyGainsIncludeConceptus = v < 6120;
    const TMonthRange& run = *Cal()->Run();
    // Step 3: the old records, freed also when reading fails.
    std::unique_ptr<OldRecords> old;
    // Version 5560 needs only the opening record from this set; the half-monthly sales and
    // purchases are read for versions below it.
    if (v < 5561) old = std::make_unique<OldRecords>(this);
    // Step 1-2: the padding word and the names.
    if (v > 6302) s.ReadInt32();
    if (v >= 6203) {
        FNames->ReadStream(s);
    } else {
        // Versions before 6203 hold a single name, which is filed under the run's first month. The
        // temporary has no parent and serves only to parse the stored string.
        TUndoString name(nullptr);
        name.ReadStream(s);
        FNames->SetByCode(run.Start1Code(), name.Value());
    }
    // Steps 4-7: the class, with breeds of another species replaced.
    FMobClass->DamBreed().ReadStream(s);
    FMobClass->SireBreed().ReadStream(s);
    // The dam's breed is settled before the sire's, because a sire of another species takes over
    // the dam's breed.
    if (FMobClass->DamBreed().Species() != Species())
        FMobClass->DamBreed().SetBreed(TBreedType::brFriesian1);
    if (FMobClass->SireBreed().Species() != Species())
        FMobClass->SireBreed().SetBreed(FMobClass->DamBreed().Breed());
    if (v < 5560) {
        s.ReadInt32();
        s.ReadUInt8();
        s.ReadInt32();
    }
    FMobClass->Sex().ReadStream(s);
    if (v < 6132) {
        // Comes after the breeds and sex have been read, so the default can rest on them.
        FMobClass->SetDefaultCategory();
    } else {
        TUndoByte category(nullptr);
        category.ReadStream(s);
        TUndoBoolean breeding(nullptr);
        breeding.ReadStream(s);
        FMobClass->SetCategory(static_cast<TVarovizoCategory>(category.Value()));
        FMobClass->SetIsBreeding(breeding.Value());
    }
    if (v < 5560)
        for (auto& sale : old->sales) sale->ReadStream(s);
    // Step 8: planned gains, twelve monthly values in old files.
    if (v < 6136) {
        // Versions 6120 to 6135 hold twelve values. Earlier ones hold one per half month, and the
        // second half's value stands for the month: half 2 fills gains[0], half 4 fills gains[1].
        // The odd halves are still read, to keep the stream in step.
        float gains[12] = {};
        if (v >= 6120) {
            for (float& gain : gains) gain = s.ReadSingle();
        } else {
            for (int half = 1; half <= HalfMonthCount; ++half) {
                const float value = s.ReadSingle();
                if (half % 2 == 0) gains[half / 2 - 1] = value;
            }
        }
        for (int month = 1; month <= 12; ++month)
            if (const TMonth* calMonth = run.GetCalMonth(month))
                FBwg->SetByCode(calMonth->Code(), gains[month - 1]);
    } else {
        FBwg->ReadStream(s);
    }
    // Step 9: the grazed-on flag and fixed price of 6213 to 6299.
    if (v >= 6213 && v <= 6299) {
        // Both values are read before the flag is tested, since they take up five bytes whether or
        // not the mob is grazed on.
        const bool grazedOn = s.ReadUInt8() != 0;
        const float price = s.ReadSingle();
        if (grazedOn) {
            SetOwnership(TOwnership::osGrazedOn);
            auto* farm = dynamic_cast<TFarm*>(Farm());
            if (price > 0 && farm)
                SetContractOn(farm->Contracts().FindOrCreateFixedPriceGrazingContract(price));
        }
    }
    // Steps 10-19.
    if (v < 6128)
        FHasCapitalValue.SetValue(true);
    else
        FHasCapitalValue.ReadStream(s);
    FMixedAge.ReadStream(s);
    if (v > 6308) FCategory.ReadStream(s);
    if (v > 6309) FPAMID.ReadStream(s);
    // Held until the events are read, because ConvertInitialWeaning works on them. Versions 6118
    // and 6119 read the word but do not use it.
    std::int32_t weaning = 0;
    if (v < 6120) weaning = s.ReadInt32();
    s.ReadInt32();
    if (v < 5561) old->initial->ReadStream(s);
    if (v < 6122)
        for (int half = 1; half <= HalfMonthCount; ++half) {
            bodies.Read("FRations", Ration(half), s);
            Ration(half).MergeMultipleEntries();
        }
    FStartAge.ReadStream(s);
    if (v < 5560)
        for (auto& purchase : old->purchases) purchase->ReadStream(s);
    FWeanedThisYear.ReadStream(s);
    FWeanedWeeks.ReadStream(s);
    if (v < 6109) m_legacyDeathPercent = s.ReadInt32();
    if (v < 6120) skipSingles(s, 24);
    if (v >= 5121 && v <= 6111) s.ReadInt32();
    if (v > 5170) FAdjustMatureWt.ReadStream(s);
    if (v == 5540) s.ReadInt32();
    if (v >= 5541 && v <= 5566) {
        s.ReadInt32();
        s.ReadInt32();
    }
    if (v > 5547) {
        // osNone is the highest state accepted, so any greater stored value stops the read.
        FOpenState.ReadStream(s);
        if (OpenState() > TOpenState::osNone)
            throw StoredValueError("a mob's opening state out of range (" +
                                       std::to_string(static_cast<int>(OpenState())) + ")",
                                   this);
        FOtherMob.ReadStream(s);
    }
    if (v > 5556) FEvents->ReadStream(s);
    // Step 20: the conversions of old records.
    if (v < 5560)
        for (int half = 1; half <= HalfMonthCount; ++half) {
            // Runs after the event list is read: versions 5557 to 5559 hold both a list and the
            // old records, and the converted ones must go into the list as read.
            FEvents->ConvertFixedSale(half, *old->sales[half - 1]);
            FEvents->ConvertFixedPurchase(half, *old->purchases[half - 1]);
        }
    if (v < 6118 && WeanedThisYear()) FEvents->ConvertInitialWeaning(weaning);
    if (v < 5561) {
        // The opening purchase takes number and mean weight from the old record, and its date is
        // set to the run's start.
        TPurchase& opening = FEvents->Initial();
        opening.SetNumber(old->initial->Number());
        opening.SetLiveWt(old->initial->MeanLwt());
        opening.SetEventDate(run.StartDate());
    }
    // Steps 22-26.
    if (v > 6508) {
        FOwnership.ReadStream(s);
        if (Ownership() > TOwnership::osGrazedOff)
            throw StoredValueError("a mob's ownership out of range (" +
                                       std::to_string(static_cast<int>(Ownership())) + ")",
                                   this);
        FContractOn->ReadStream(s);
        FContractOff->ReadStream(s);
    }
    if (v >= 6300 && v <= 6508) readLegacyOwnership(s);
    if (v > 6305) {
        FFinishing.ReadStream(s);
        s.ReadInt32();
        s.ReadInt32();
    }
    if (v >= 6323 && v <= 6511) {
        bodies.Read("FCalvingMobCowsNotUsed", *FCalvingMobCowsNotUsed, s);
        bodies.Read("FCalvingMobFemaleNotUsed", *FCalvingMobFemaleNotUsed, s);
        bodies.Read("FCalvingMobMaleNotUsed", *FCalvingMobMaleNotUsed, s);
        // Both end years are included, and a year without a mating gets one. The female and male
        // lists are copied into each; the cows list is read only to pass its bytes. The sets are
        // refreshed once, after the last year.
        for (std::int32_t year = run.StartYear(); year <= run.EndYear(); ++year) {
            TDairyMating& mating = *FEvents->FindOrCreateMatingByCalvingYear(year);
            mating.CalvingMobFemale1().Assign1(*FCalvingMobFemaleNotUsed);
            mating.CalvingMobMale1().Assign1(*FCalvingMobMaleNotUsed);
        }
        FEvents->RefreshSets();
    }
    if (v > 6373) FWedge->ReadStream(s);
    if (v > 6402) FWedgeNumbers.ReadStream(s);
    if (v > 6508) FAutoReturn.ReadStream(s);
    if (v > 6519) {
        FAutoReturnDays1.ReadStream(s);
        FAutoReturnDays2.ReadStream(s);
    }
}

}  // namespace verdane
