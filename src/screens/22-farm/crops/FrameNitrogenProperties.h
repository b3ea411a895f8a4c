#pragma once

#include "screens/22-farm/crops/EventEditorParts.h"
#include "shell/FrameProperties.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TCalendar;
class TFarm;
class TFarmContext;
class TNitrogen;
class TPaddockSelect;
class TPastoralBlock;

// The property editor of one nitrogen application: name, first day, rate, response, duration,
// fertiliser type, area (typed, or taken from paddocks chosen on the block's map), the total
// amount, the cost with an optional actual value, and a comment. Hosted by the nitrogen screens
// and the nitrogen tree editor, and the page "properties" of an application. Owns the paddock list
// field; the application belongs to its block. Refresh only reads; every edit goes through the
// application's setters, then the fields show the application again.
class TFrameNitrogenProperties : public TFrameProperties {
public:
    TFrameNitrogenProperties();
    ~TFrameNitrogenProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TNitrogen* Nitrogen() const { return FNitrogen; }
    TPastoralBlock* Block() const { return FBlock; }
    bool PaddockMode() const { return FPaddockMode; }
    // A change shows the paddock list and hides the block area, amount, cost fields and their
    // labels with it, and makes "Area" read-only with it.
    void SetPaddockMode(bool value);
    // Whether the farm's money may be edited in the displayed currency, as the last refresh
    // found it.
    bool CanEdit() const { return FCanEdit; }

    void Refresh() override;
    // Writes a pending comment.
    void TidyUp() override;
    // The inherited placing, then the card panel 9 pixels from the top once refreshed.
    void FrameResize() override;

    const TEventHeader& Header() const { return m_header; }
    const TEventField& edtName() const { return m_name; }
    const TEventField& edtDate() const { return m_date; }
    const TEventField& edtRate() const { return m_rate; }
    const TEventField& edtResponse() const { return m_response; }
    const TEventField& edtDuration() const { return m_duration; }
    const TEventField& cbxFertType() const { return m_fertType; }
    const TEventField& edtArea() const { return m_area; }
    const TEventField& edtBlockArea() const { return m_blockArea; }
    const TEventField& edtAmount() const { return m_amount; }
    const TEventField& cbxCostApplies() const { return m_costApplies; }
    const TEventField& edtCost() const { return m_cost; }
    const TEventField& edtActualCost() const { return m_actualCost; }
    const TEventField& lblModel() const { return m_lblModel; }
    const TEventField& lblActual() const { return m_lblActual; }
    const TEventComment& Comment() const { return m_comment; }
    TPaddockSelect& PaddockSelect() const { return *FPaddockSelect1; }
    bool PaddockSelectVisible() const { return FPaddockMode; }
    static const char* DateFormat() { return "dd mmm yy"; }

    void edtNameValidate(const std::string& text);
    void edtDateValidate(double date);
    void edtRateValidate(float value);
    void edtResponseValidate(float value);
    void edtDurationValidate(float value);
    // An index of the list as it is shown.
    void cbxFertTypeValidate(int index);
    void edtAreaValidate(float value);
    void edtAmountValidate(float value);
    void edtActualCostValidate(float value, bool isMissing);
    void edtAreaEllipsisClick();
    void edtCommentChange(const std::string& text);
    void edtCommentExit();
    void cbxActualClick() {}

    std::function<void()> onContentChanged;

private:
    void SetDateLimits();
    void FillFields();
    void contentChanged();
    void edited();

    TNitrogen* FNitrogen = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TPaddockSelect> FPaddockSelect1;
    bool FPaddockMode = false;
    bool FCanEdit = true;
    bool FLoading = false;
    bool FCommentChanged = false;
    // The refresh puts the card panel 9 pixels from the top; until then it sits lower.
    int m_panelTop;

    TEventHeader m_header;
    TEventField m_name;
    TEventField m_date;
    TEventField m_rate;
    TEventField m_response;
    TEventField m_duration;
    TEventField m_fertType;
    TEventField m_area;
    TEventField m_blockArea;
    TEventField m_amount;
    TEventField m_costApplies;
    TEventField m_cost;
    TEventField m_actualCost;
    TEventField m_lblModel;
    TEventField m_lblActual;
    TEventComment m_comment;
};

}  // namespace verdane
