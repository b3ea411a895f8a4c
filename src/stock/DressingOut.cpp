/*
 * Holds the farm's dressing-out tables, picks the one that fits an animal and converts older file
 * layouts into the full set. The tables are members built with this object as parent, and edits
 * reach the farm through Change. Writing uses one layout, while reading branches on the file
 * version and fills tables the file lacks by copying related ones.
 */
#include "stock/DressingOut.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "stock/StockAccess.h"

namespace verdane {

const ClassInfo& TDressingOut::Info = RegisterClass<TDressingOut>("TDressingOut");

namespace {

// From this version each table has its weaning percentage and the sheep, beef and deer kinds
// have tables of their own.
constexpr std::int16_t EightTablesVersion = 6131;
// From this version the dairy tables are stored.
constexpr std::int16_t DairyTablesVersion = 6333;

}  // namespace

// The species and caption given here select each table's default figures. The caption "Dairy Cow"
// must stay exactly as written, because the item compares against it to choose its percentages.
TDressingOut::TDressingOut(TUndoObject* parent)
    : TFarmObject(parent),
      FLamb(this, TSpecies::spSheep, "Lamb"),
      FSheep(this, TSpecies::spSheep, "Sheep"),
      FBull(this, TSpecies::spBeef, "Bull"),
      FSteer(this, TSpecies::spBeef, "Steer"),
      FHeifer(this, TSpecies::spBeef, "Heifer"),
      FCow(this, TSpecies::spBeef, "Cow"),
      FHind(this, TSpecies::spDeer, "Hind"),
      FStag(this, TSpecies::spDeer, "Stag"),
      FDairyBull(this, TSpecies::spDairy, "Dairy Bull"),
      FDairyHeifer(this, TSpecies::spDairy, "Dairy Heifer"),
      FDairyCow(this, TSpecies::spDairy, "Dairy Cow") {
    // FCreating is declared before the tables, so it is already true while their constructors set
    // defaults. Clearing it here lets Change work from now on.
    FCreating = false;
}

const ChildTable& TDressingOut::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Lamb", 1, &ChildOf<&TDressingOut::FLamb>},
                                   {"Sheep", 2, &ChildOf<&TDressingOut::FSheep>},
                                   {"Bull", 3, &ChildOf<&TDressingOut::FBull>},
                                   {"Steer", 4, &ChildOf<&TDressingOut::FSteer>},
                                   {"Heifer", 5, &ChildOf<&TDressingOut::FHeifer>},
                                   {"Cow", 6, &ChildOf<&TDressingOut::FCow>},
                                   {"Hind", 7, &ChildOf<&TDressingOut::FHind>},
                                   {"Stag", 8, &ChildOf<&TDressingOut::FStag>},
                                   {"DairyBull", 9, &ChildOf<&TDressingOut::FDairyBull>},
                                   {"DairyHeifer", 10, &ChildOf<&TDressingOut::FDairyHeifer>},
                                   {"DairyCow", 11, &ChildOf<&TDressingOut::FDairyCow>}});
    return table;
}

// The age limits are exclusive: a sheep of 14 months uses the lamb table and one of 15 the sheep
// table; a heifer of 24 months uses the heifer table and one of 25 the cow table. Mixed mobs use
// the male table of their species, except mixed sheep, which go by age. The pointer refers to a
// member of this object and lasts no longer than it.
TDressingOutItem* TDressingOut::GetItem(TSexType sex, int Age) {
    switch (sex) {
        case TSexType::sxEwe:
        case TSexType::sxRam:
        case TSexType::sxWether:
        case TSexType::sxMixedSheep:
            return Age > 14 ? &FSheep : &FLamb;
        case TSexType::sxHeifer:
            return Age > 24 ? &FCow : &FHeifer;
        case TSexType::sxBull:
        case TSexType::sxMixedBeef:
            return &FBull;
        case TSexType::sxSteer:
            return &FSteer;
        case TSexType::sxHind:
            return &FHind;
        case TSexType::sxStag:
        case TSexType::sxMixedDeer:
            return &FStag;
        case TSexType::sxDairyHeifer:
            return Age > 24 ? &FDairyCow : &FDairyHeifer;
        case TSexType::sxDairyBull:
        case TSexType::sxMixedDairy:
            return &FDairyBull;
    }
    return nullptr;
}

// Carcass weights feed every stock value of the farm, so any edit touches all of it.
void TDressingOut::Change() {
    // Returning here skips the base notification as well as the farm. Later, a set of tables
    // without a farm above it runs only the base step.
    if (FCreating) return;
    TFarmObject::Change();
    if (auto* farm = GetAncestor<StockFarmAccess>()) farm->TouchAll();
}

// The newest layout is written whatever version was read, so this order has to match the newest
// path through ReadStream.
void TDressingOut::WriteStream(MemoryStream& s) {
    for (TDressingOutItem* item : {&FLamb, &FSheep, &FBull, &FSteer, &FHeifer, &FCow, &FHind,
                                   &FStag, &FDairyBull, &FDairyHeifer, &FDairyCow})
        item->WriteStream(s);
}

void TDressingOut::ReadStream(MemoryStream& s) {
    const std::int16_t version = ReadFileVersion();
    if (version >= EightTablesVersion) {
        for (TDressingOutItem* item :
             {&FLamb, &FSheep, &FBull, &FSteer, &FHeifer, &FCow, &FHind, &FStag})
            item->ReadStream(s);
        if (version >= DairyTablesVersion) {
            FDairyBull.ReadStream(s);
            FDairyHeifer.ReadStream(s);
            FDairyCow.ReadStream(s);
        } else {
            // The beef tables must already be read at this point, as they are the source of the
            // copies.
            FDairyBull.CopyFrom(FBull);
            FDairyHeifer.CopyFrom(FHeifer);
            FDairyCow.CopyFrom(FCow);
            // Keeps the limits and weaning percentage copied from the beef cow but replaces the
            // percentages with 43, 44, 45, 46, 47 and 48 for bands 1 to 6.
            for (int i = 1; i <= 6; ++i) FDairyCow.SetPct(i, static_cast<float>(42 + i));
        }
        return;
    }
    TStoreObject::ReadStream(s);
    // This layout holds the percentages of all three tables, then all their lower limits, then all
    // their upper limits, so the item's own ReadStream cannot be used. Weaning percentages are not
    // in it and keep their current values.
    for (TDressingOutItem* item : {&FLamb, &FBull, &FHind}) item->ReadPcts(s);
    for (TDressingOutItem* item : {&FLamb, &FBull, &FHind}) item->ReadLwt1s(s);
    for (TDressingOutItem* item : {&FLamb, &FBull, &FHind}) item->ReadLwt2s(s);
    // Heifer and cow have to be filled before the dairy tables below copy from them.
    FSheep.CopyFrom(FLamb);
    FSteer.CopyFrom(FBull);
    FHeifer.CopyFrom(FBull);
    FCow.CopyFrom(FBull);
    FStag.CopyFrom(FHind);
    FDairyBull.CopyFrom(FBull);
    FDairyHeifer.CopyFrom(FHeifer);
    FDairyCow.CopyFrom(FCow);
}

}  // namespace verdane
