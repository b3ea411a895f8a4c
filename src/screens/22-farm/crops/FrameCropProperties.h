#pragma once

#include "screens/22-farm/crops/EventEditorParts.h"
#include "shell/FrameProperties.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TCrop;
class TFarm;
class TFarmContext;
class TFeed;
class TPaddockSelect;
class TPastoralBlock;

// The property editor of one crop: its feed, name, dates and length, area (typed, or taken from
// paddocks chosen on the block's paddock map), yield, what follows it, its model and actual
// costs, and a comment. Never a page of its own: the crop screens and the crop tree editor host
// it and select the crop. In paddock mode (the feed wedge) the paddock list field takes the place
// of the costs. Owns the paddock list field; the crop and everything it reads belong to the farm.
// Refresh only reads the crop; every edit goes through the crop's setters, then the fields show
// the crop again.
class TFrameCropProperties : public TFrameProperties {
public:
    TFrameCropProperties();
    ~TFrameCropProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TCrop* Crop() const { return FCrop; }
    TPastoralBlock* Block() const { return FBlock; }
    bool PaddockMode() const { return FPaddockMode; }
    // A change shows the paddock list and hides the costs with it, and makes "Area" read-only
    // with it.
    void SetPaddockMode(bool value);

    void Refresh() override;
    // Writes a pending comment.
    void TidyUp() override;
    // The inherited placing, then the card panel 9 pixels from the top.
    void FrameResize() override;

    // The fields as the last refresh or edit left them.
    const TEventHeader& Header() const { return m_header; }
    const TEventField& edtFeedType() const { return m_feedType; }
    const TEventField& edtArea() const { return m_area; }
    const TEventField& edtName() const { return m_name; }
    const TEventField& edtDate1() const { return m_date1; }
    const TEventField& edtDate2() const { return m_date2; }
    const TEventField& edtDays() const { return m_days; }
    const TEventField& edtFollowedBy() const { return m_followedBy; }
    const TEventField& edtYield() const { return m_yield; }
    const TEventField& edtTotalYield() const { return m_totalYield; }
    const TEventField& edtTotalUtilised() const { return m_totalUtilised; }
    const TEventField& edtDM() const { return m_dm; }
    const TEventField& edtCropCost() const { return m_cropCost; }
    const TEventField& edtActualCropCost() const { return m_actualCropCost; }
    const TEventField& edtRegrassing() const { return m_regrassing; }
    const TEventField& edtActualRegrassing() const { return m_actualRegrassing; }
    const TEventField& edtTotalCost() const { return m_totalCost; }
    const TEventField& lblModel() const { return m_lblModel; }
    const TEventField& lblActual() const { return m_lblActual; }
    const TEventComment& Comment() const { return m_comment; }
    TPaddockSelect& PaddockSelect() const { return *FPaddockSelect; }
    bool PaddockSelectVisible() const { return FPaddockMode; }
    static const char* DateFormat() { return "dd mmm yy"; }
    static constexpr const char* NewPasture = "New Pasture";
    static constexpr const char* AnotherCrop = "Another Crop";

    // The fields' validation handlers: each takes the accepted value to the crop.
    void edtFeedTypeValidate(int index);
    void edtAreaValidate(float value);
    void edtNameValidate(const std::string& text);
    void edtDate1Validate(double date);
    void edtDate2Validate(double date);
    void edtDaysValidate(int days);
    void edtFollowedByValidate(int index);
    void edtYieldValidate(float value);
    void edtTotalYieldValidate(float value);
    void edtActualCropCostValidate(float value, bool isMissing);
    void edtActualRegrassingValidate(float value, bool isMissing);
    void edtAreaEllipsisClick();
    // The text typed so far; kept and stored when the box is left.
    void edtCommentChange(const std::string& text);
    void edtCommentExit();
    void cbxActualClick() {}

    // The widget shows the fields again.
    std::function<void()> onContentChanged;

private:
    void FillFeedTypes();
    void FillFields();
    void contentChanged();
    void edited();

    TCrop* FCrop = nullptr;
    TPastoralBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    std::unique_ptr<TPaddockSelect> FPaddockSelect;
    bool FPaddockMode = false;
    bool FLoading = false;
    bool FCommentChanged = false;

    // The feeds of the "Feed Type" list, in its order.
    std::vector<TFeed*> m_feeds;
    TEventHeader m_header;
    TEventField m_feedType;
    TEventField m_area;
    TEventField m_name;
    TEventField m_date1;
    TEventField m_date2;
    TEventField m_days;
    TEventField m_followedBy;
    TEventField m_yield;
    TEventField m_totalYield;
    TEventField m_totalUtilised;
    TEventField m_dm;
    TEventField m_cropCost;
    TEventField m_actualCropCost;
    TEventField m_regrassing;
    TEventField m_actualRegrassing;
    TEventField m_totalCost;
    TEventField m_lblModel;
    TEventField m_lblActual;
    TEventComment m_comment;
};

}  // namespace verdane
