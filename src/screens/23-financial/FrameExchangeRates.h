#pragma once

#include "shell/FrameProperties.h"

#include <functional>
#include <string>

namespace verdane {

class TFarm;

// The farm's two exchange rates, the value of one New Zealand dollar and of one Brazilian real in
// US dollars, with a copy of them to the other open farms and links to web pages that quote
// them. Shows nothing (fields disabled) when the object lies in no farm.
class TFrameExchangeRates : public TFrameProperties {
public:
    static constexpr const char* edtNZDCaption = "1 NZD in USD";
    static constexpr const char* edtBRLCaption = "1 BRL in USD";
    static constexpr const char* btnSyncCaption = "Copy to other Farms";
    static constexpr const char* btnUpdateCaption = "Update from Internet";
    static constexpr const char* LinkCaption = "Find on Web";

    TFrameExchangeRates();
    ~TFrameExchangeRates() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }

    // The fields show the stored rates; both are disabled without a farm or when locked.
    float edtNZDValue() const { return m_nzd; }
    float edtBRLValue() const { return m_brl; }
    bool FieldsEnabled() const;
    // The field's value becomes the farm's rate; a rate the settings refuse is reported and the
    // field shows the stored rate again.
    void edtNZDValidate(float value);
    void edtBRLValidate(float value);

    bool btnSyncVisible() const { return m_isSyncVisible; }
    bool btnSyncEnabled() const { return m_isSyncEnabled; }
    // The update button's left edge in its panel.
    int btnUpdateLeft() const { return m_updateLeft; }
    // Copies this farm's rates to every other open farm that is not read-only, as one undoable
    // step ("Copy" "Exchange Rates").
    void btnSyncClick();
    // The help event with "NZDUSD" (the update button and the NZD link) or "BRLUSD".
    void btnUpdateClick();
    void label1Click();
    void Label2Click();

    // Called when the fields or buttons changed.
    std::function<void()> OnFieldsShown;

    void Refresh() override;

private:
    // The other open farms that are not read-only.
    template <class Visit>
    void forEachOtherWritableFarm(Visit visit) const;
    void setRate(int currency, float value);
    void showFields();
    void help(const char* page);

    TFarm* FFarm = nullptr;
    float m_nzd = 0;
    float m_brl = 0;
    bool m_isSyncVisible = false;
    bool m_isSyncEnabled = false;
    int m_updateLeft = 0;
};

}  // namespace verdane
