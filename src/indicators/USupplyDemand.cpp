/*
 * Builds a supply side and a demand side of feed from one period's diet and pasture results, both
 * in the same unit. Unit and housing are set first, because the fill reads every quantity by the
 * stored code and then blanks pasture and crop for shed housing. Totals are not stored; they are
 * summed from the parts on request.
 */
#include "indicators/USupplyDemand.h"

#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "pasture/ModelData.h"

#include <cstdint>

namespace verdane {

float TSDSubData::Total() const {
    return static_cast<float>(static_cast<double>(Past) + Supp + Crop + Deficit - Waste);
}

void TSDSubData::Clear() {
    Past = 0.0f;
    Supp = 0.0f;
    Waste = 0.0f;
    Crop = 0.0f;
    Deficit = 0.0f;
}

void TSDData::SetTag(int tag) {
    // A tag outside the four units keeps its byte and reads back as no caption.
    m_code = static_cast<TIntakeCode>(static_cast<std::uint8_t>(tag / 10));
}

std::string TSDData::CaptionUnits() const {
    switch (m_code) {
        case TIntakeCode::icDM:
            return "DM";
        case TIntakeCode::icSM:
            return "Std DM";
        case TIntakeCode::icME:
            return "ME";
        case TIntakeCode::icSU:
            return "SU";
    }
    return "";
}

std::string TSDData::CaptionHousing() const {
    switch (m_housing) {
        case TIntakeHousing::ihAll:
            return "All";
        case TIntakeHousing::ihShed:
            return "Shed";
        case TIntakeHousing::ihField:
            return "Field";
    }
    return "";
}

void TSDData::Clear() {
    m_supply.Clear();
    m_demand.Clear();
}

void TSDData::Fill(const TDietField& ADM, const TFeedData& AFeed, bool Total, char ADenom) {
    const auto read = [&](const TIntakeSubField& field) {
        return Total ? field.GetTotalByCode(m_code, ADenom) : field.GetByCode(m_code, ADenom);
    };
    Clear();
    const float pastureRemoved = read(ADM.Pasture().Removed());
    const float pastureEaten = read(ADM.Pasture().Eaten());
    const float suppRemoved = read(ADM.Supplement().Removed());
    const float suppEaten = read(ADM.Supplement().Eaten());

    m_supply.Past = read(AFeed.NetGrowth1());
    m_supply.Crop = read(AFeed.CropResidual1());
    m_supply.Supp = suppRemoved;
    // Waste covers both feeds: with 100 pasture and 20 supplement removed, 85 and 17 eaten, it is
    // 18.
    m_supply.Waste = static_cast<float>(static_cast<double>(pastureRemoved) + suppRemoved -
                                        pastureEaten - suppEaten);

    m_demand.Past = pastureEaten;
    m_demand.Supp = suppEaten;
    m_demand.Deficit = read(ADM.Deficit().Eaten());

    if (m_housing == TIntakeHousing::ihShed) {
        m_supply.Past = 0.0f;
        m_supply.Crop = 0.0f;
        m_demand.Past = 0.0f;
    }
    // Pasture eaten includes the deficit, so it is taken out here to keep the demand total from
    // counting it twice. With 12 eaten and a deficit of 3, Past becomes 9 and the total stays 12;
    // with a deficit of 15, Past stops at 0 and the total is 15.
    const auto past = static_cast<float>(static_cast<double>(m_demand.Past) - m_demand.Deficit);
    m_demand.Past = past < 0.0f ? 0.0f : past;
}

}  // namespace verdane
