#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// The dressing-out table of one kind of animal: six contiguous live-weight bands, each with the
// percentage of live weight the carcass weighs, and a weaners' percentage. Band i's upper limit
// always equals band i + 1's lower limit; band 1 starts at 0 and band 6 is open (upper 0). Bands
// are numbered 1..6; callers pass only numbers in that range. Owned by the farm's TDressingOut.
// Children: Name 0 (left empty), Weaning 1, Pct1..Pct6 2-7, Lwt11..Lwt16 8-13, Lwt21..Lwt26 14-19.
class TDressingOutItem : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDressingOutItem(TUndoObject* parent);
    // Sets the defaults of the species ("Dairy Cow" has its own dairy percentages).
    TDressingOutItem(TUndoObject* parent, TSpecies species, std::string ACaption);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The animal kind, given at creation (the name stays empty).
    std::string Caption() const override { return FCaption; }
    TSpecies Species() const { return FSpecies; }

    float GetPct(int i) const;
    // A value below 0 or above 100 is ignored.
    void SetPct(int i, float x);
    std::int32_t GetLwt1(int i) const;
    // Also moves band i - 1's upper limit.
    void SetLwt1(int i, std::int32_t kg);
    std::int32_t GetLwt2(int i) const;
    // Also moves band i + 1's lower limit.
    void SetLwt2(int i, std::int32_t kg);
    // The band's limits as carcass weights.
    float GetCwt1(int i) const;
    float GetCwt2(int i) const;
    float Weaning() const { return FWeaning.Value(); }
    void SetWeaning(float x) { FWeaning.SetValue(x); }

    // A live weight on a limit belongs to the lower band. The weaning percentage applies to
    // sheep only.
    float GetCarcassWt(float LiveWt, bool IsWeaning) const;
    float GetLiveWt(float CarcassWt, bool IsWeaning) const;
    // "- 25 kg", "25 - 30 kg", ..., "45 + kg".
    std::string GetRangeLabel(int i) const;
    void CopyFrom(const TDressingOutItem& AItem);

    // Legacy body: Weaning, the six percentages, lower limits, upper limits.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The parts of the legacy body the oldest files store table by table.
    void ReadPcts(MemoryStream& s);
    void ReadLwt1s(MemoryStream& s);
    void ReadLwt2s(MemoryStream& s);

private:
    static std::size_t band(int i);
    void setDefaults();
    template <std::size_t I>
    static TUndoObject* pctChild(TUndoObject& owner);
    template <std::size_t I>
    static TUndoObject* lwt1Child(TUndoObject& owner);
    template <std::size_t I>
    static TUndoObject* lwt2Child(TUndoObject& owner);

    std::string FCaption;
    TSpecies FSpecies;
    std::array<TUndoSingle, 6> FPct;
    std::array<TUndoInteger, 6> FLwt1;
    std::array<TUndoInteger, 6> FLwt2;
    TUndoSingle FWeaning;
};

}  // namespace verdane
