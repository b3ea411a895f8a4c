/*
 * Works out the area, cover, span and display names of a group's grazings and finds the grazing
 * for a half-date. Area and Coverx read the paddocks at each call, so their results change as
 * covers are set, while AvailableMass uses the recorded covers of a day. The half-date lookup
 * relies on grazings being added in time order.
 */
#include "land/Grazing.h"

#include "farm/Paddock.h"
#include "land/PaddockDay.h"

#include <algorithm>

namespace verdane {

bool TGrazing::IncludesPaddock(const TPaddock* paddock) const {
    return std::find(m_paddocks.begin(), m_paddocks.end(), paddock) != m_paddocks.end();
}

float TGrazing::Area() const {
    float area = 0.0f;
    for (const TPaddock* paddock : m_paddocks) area += paddock->Area();
    return area;
}

float TGrazing::Coverx() const {
    float area = 0.0f;
    float mass = 0.0f;
    for (const TPaddock* paddock : m_paddocks) {
        area += paddock->Area();
        mass += paddock->Area() * paddock->Cover();
    }
    // 1 ha at 3000 and 3 ha at 2000 give 9000 / 4 = 2250.
    return area > 0.0f ? mass / area : 0.0f;
}

void TGrazing::CloseOff(std::int32_t halfDate) {
    // This can only shorten a grazing, never lengthen or empty it. Start 10 with 6 half-days ends
    // at 15: CloseOff(12) leaves 3 half-days, while 9 and 15 change nothing.
    if (StartHalfDate <= halfDate && halfDate < EndHalfDate())
        HalfDays = halfDate - StartHalfDate + 1;
}

float TGrazing::AvailableMass(std::int32_t day, float postGraze) const {
    float mass = 0.0f;
    for (const TPaddock* paddock : m_paddocks) {
        const TPaddockDay* paddockDay = paddock->Days().GetByDate(day);
        // A paddock at or below the residual adds nothing, so it does not reduce what the others
        // offer.
        if (paddockDay && paddockDay->PreGraze > postGraze)
            mass += paddock->Area() * (paddockDay->PreGraze - postGraze);
    }
    return mass;
}

std::string TGrazing::PaddockName() const {
    if (m_paddocks.empty()) return {};
    if (m_paddocks.size() == 1) return m_paddocks.front()->Name();
    return std::to_string(m_paddocks.size()) + " Paddocks";
}

std::string TGrazing::PaddockName1() const {
    if (m_paddocks.empty()) return {};
    if (m_paddocks.size() == 1) return m_paddocks.front()->Name();
    const bool abbreviate = m_paddocks.size() > 2;
    std::string text;
    for (const TPaddock* paddock : m_paddocks) {
        if (!text.empty()) text += "+";
        text += abbreviate ? paddock->Abbrev() : paddock->Name();
    }
    return text;
}

TGrazing& TGrazingList::Add() {
    // Each grazing is allocated on its own, so references and pointers to it stay valid when the
    // list grows.
    return *m_grazings.emplace_back(std::make_unique<TGrazing>());
}

TGrazing* TGrazingList::GetByHalfDate(std::int32_t halfDate) const {
    if (m_grazings.empty() || m_grazings.back()->EndHalfDate() < halfDate) return nullptr;
    for (auto it = m_grazings.rbegin(); it != m_grazings.rend(); ++it)
        if ((*it)->StartHalfDate <= halfDate && halfDate <= (*it)->EndHalfDate()) return it->get();
    return nullptr;
}

std::string TGrazingList::PaddockNameByHalfDate(std::int32_t halfDate) const {
    const TGrazing* grazing = GetByHalfDate(halfDate);
    return grazing ? grazing->PaddockName() : "-";
}

std::string TGrazingList::LongestPaddockName() const {
    std::string longest;
    for (const auto& grazing : m_grazings) {
        std::string name = grazing->PaddockName();
        if (name.size() > longest.size()) longest = std::move(name);
    }
    return longest;
}

}  // namespace verdane
