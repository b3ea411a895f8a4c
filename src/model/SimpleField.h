#pragma once

#include "model/DataNode.h"

namespace verdane {

// A total over the node's period, read as it is, per day, per denominator code (per hectare,
// head or milker, optionally per day) or per grazing hectare at the field's own position.
// Every reading answers 0 where its divisor is 0.
class TSimpleField : public TDataNode {
public:
    explicit TSimpleField(TDataParent parent, TPeriodPos position = TPeriodPos::ppMean)
        : TDataNode(parent), FPosition(position) {}

    float Total() const { return FTotal; }
    void SetTotal(float total) { FTotal = total; }
    TPeriodPos Position() const { return FPosition; }
    void SetPosition(TPeriodPos position) { FPosition = position; }

    bool Any() const { return FTotal > 0.0f; }
    float Daily() const {
        const float days = knownDays();
        return days > 0.0f ? FTotal / days : 0.0f;
    }
    float Mean() const { return Daily(); }
    // Total / (days x denominator of the code).
    float GetDailyByCode(char code) const;
    // Total / denominator of the code.
    float GetByCode(char code) const;
    float GetByCode1(char code, bool daily) const {
        return daily ? GetDailyByCode(code) : GetByCode(code);
    }
    float DailyPerTotalHa() const { return GetDailyByCode('A'); }
    float DailyPerFarmHa() const { return GetDailyByCode('F'); }
    float DailyPerEffectiveHa() const { return GetDailyByCode('E'); }
    float DailyPerGrazeHa() const { return GetDailyByCode('G'); }
    float DailyPerHead() const { return GetDailyByCode('H'); }
    float DailyPerMilker() const { return GetDailyByCode('M'); }
    float DailyPerMaxMilker() const { return GetDailyByCode('X'); }
    float DailyPerNetMilker() const { return GetDailyByCode('N'); }
    float PerTotalHa() const { return GetByCode('A'); }
    float PerFarmHa() const { return GetByCode('F'); }
    float PerEffectiveHa() const { return GetByCode('E'); }
    float PerHead() const { return GetByCode('H'); }
    float PerMilker() const { return GetByCode('M'); }
    float PerMaxMilker() const { return GetByCode('X'); }
    float PerNetMilker() const { return GetByCode('N'); }
    // By the grazing area at the field's position, not by the code "G".
    float PerGrazeHa() const;
    // The total per hectare of that graze area; 0 for no area.
    float perGrazeHaOver(float area) const { return area > 0.0f ? FTotal / area : 0.0f; }
    float PerZevare() const;
    float PerCurrentMilker() const;
    float DailyPerZevare() const;
    float DailyPerCurrentMilker() const;
    float GetPer(float denominator) const;
    float GetDailyPer(float denominator) const;

    void AddFrom(const TDataNode& source) override;
    // AddFrom for a field and source of exactly this kind.
    void addFrom(const TSimpleField& source) { addFromValue(source.FTotal, source.knownDays()); }
    // addFrom from a source held as values: its total over its days.
    void addFromValue(float total, float days) {
        FTotal += (days > 0.0f ? total / days : 0.0f) * knownDays();
    }
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void Clear() override { FTotal = 0.0f; }
    // The total, not the position.
    void CopyFrom(const TDataNode& source) override;
    // One pass for this kind itself; a derived kind takes CopyFrom, then ScaleBy.
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // CopyScaledFrom for a field and source of exactly this kind (a member of a known kind).
    void copyScaled(const TSimpleField& source, float factor) { FTotal = source.FTotal * factor; }
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    void ScaleBy(float factor) override { FTotal *= factor; }

    // Nothing (the total) or one suffix, in any letter case: "Daily", "Mean", "Total",
    // "[Daily]Per{TotalHa|FarmHa|EffectiveHa|GrazeHa|Head|Milker|MaxMilker|NetMilker}".
    // Otherwise the rest followed by " not found".
    bool StringByName(std::string_view key, std::string& output) const override;
    // What the compact listing writes after a field's key: the suffixes the field answers.
    static constexpr std::string_view CompactSuffixes =
        "[.{Total|Daily|Mean|[Daily]Per{Head|[Max|Net]Milker|{Total|Farm|Effective|Graze}Ha}}]";
    // The prefix alone, then one line per suffix (20); compact: one summary line.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

protected:
    // The simple suffixes, without the compact line.
    void listSimpleColumns(std::ostream& file, std::string_view prefix,
                           std::string_view filter) const;

private:
    float FTotal = 0.0f;
    TPeriodPos FPosition;
};

// a / b, or 0 when b is 0.
inline float divideOrZero(double a, double b) {
    return b == 0.0 ? 0.0f : static_cast<float>(a / b);
}

}  // namespace verdane
