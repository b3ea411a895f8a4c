#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPaddock;

// The shift of a grazing record. Milkers graze am and pm, other groups all day.
enum class TGrazeTime : std::uint8_t { gtAM = 0, gtPM = 1, gtAllDay = 2 };

// A grazing of the last feed-wedge run: the paddocks a group grazes from a start half-date
// (2 x day for the morning, + 1 for the afternoon) for a number of half-days. Owned by its
// grazing list; the paddocks are not owned.
class TGrazing {
public:
    std::int32_t StartHalfDate = 0;
    std::int32_t HalfDays = 0;
    bool UserDefined = false;
    std::int32_t DaysRemaining = 0;

    std::int32_t EndHalfDate() const { return StartHalfDate + HalfDays - 1; }
    void Add(TPaddock* paddock) { m_paddocks.push_back(paddock); }
    void Clear() { m_paddocks.clear(); }
    int Count() const { return static_cast<int>(m_paddocks.size()); }
    TPaddock* GetPaddock(int i) const { return m_paddocks.at(static_cast<std::size_t>(i)); }
    bool IncludesPaddock(const TPaddock* paddock) const;
    // Hectares, summed in single precision in the order added.
    float Area() const;
    // The area-weighted mean working cover of the paddocks; 0 when the area is not above 0.
    float Coverx() const;
    // Ends the grazing at halfDate when that lies from its start to before its end.
    void CloseOff(std::int32_t halfDate);
    // kg DM above the residual on the day's pre-grazing covers.
    float AvailableMass(std::int32_t day, float postGraze) const;
    // "" / the name / the count and " Paddocks".
    std::string PaddockName() const;
    // "" / the name / two names joined by "+" / the abbreviations joined by "+".
    std::string PaddockName1() const;

private:
    std::vector<TPaddock*> m_paddocks;
};

// A group's grazings in the order made (time order). Owned by the group.
class TGrazingList {
public:
    TGrazing& Add();
    void Clear() { m_grazings.clear(); }
    int Count() const { return static_cast<int>(m_grazings.size()); }
    TGrazing* GetGrazing(int i) const { return m_grazings.at(static_cast<std::size_t>(i)).get(); }
    bool Any() const { return !m_grazings.empty(); }
    TGrazing* Last() const { return m_grazings.empty() ? nullptr : m_grazings.back().get(); }
    // The latest grazing covering the half-date, searching back from the last; nullptr when
    // the last ends before it or none covers it.
    TGrazing* GetByHalfDate(std::int32_t halfDate) const;
    // The grazing's PaddockName at the half-date, else "-".
    std::string PaddockNameByHalfDate(std::int32_t halfDate) const;
    // The first longest PaddockName.
    std::string LongestPaddockName() const;

    float TargetArea() const { return m_targetArea; }
    void SetTargetArea(float area) {
        if (area != m_targetArea) m_targetArea = area;
    }
    std::int32_t CurrentHalfDate = 0;

private:
    std::vector<std::unique_ptr<TGrazing>> m_grazings;
    float m_targetArea = 0.0f;
};

}  // namespace verdane
