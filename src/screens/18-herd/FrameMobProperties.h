#pragma once

#include "shell/FrameProperties.h"
#include "shell/PropertyCard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class ChangeTimer;
class TCalendar;
class TContract;
class TFarm;
class TFrameInitial;
class TBreedingValue;
class TMob;

// The page "properties" of a mob: seven cards that set what kind of animals the mob holds and how
// it is run (sex and age, breed, ownership and contracts, the initial state, the calving year,
// automatic drying off, genetic merit), and the stability label. Owns its cards and fields, the
// embedded initial-state screen and the birth-month timer; the mob belongs to the model. Every
// handler writes straight to the mob's setters and shows the stored values again; the changes
// that discard data are asked about first. Showing the page never writes the model.
class TFrameMobProperties : public TFrameProperties {
public:
    TFrameMobProperties();
    ~TFrameMobProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // As the last refresh found them; null without a selected mob.
    TMob* Mob() const { return FMob; }
    TFarm* Farm() const { return FFarm; }
    TCalendar* Cal() const { return FCal; }
    bool LongTerm() const { return FLongTerm; }
    // The embedded initial state: miniature, compact, in pnlHost at the bottom. Its fields (the
    // number, weight and condition with their spreads, the mating history, pregnant and
    // lactating shares and once-a-day milking) stand one below the other and need 250 pixels.
    TFrameInitial& Frame() const { return *FFrame; }
    static constexpr int FrameHeight = 250;
    // Months the birth month has been moved by the arrows and not applied yet.
    int AgeDelta() const { return FAgeDelta; }
    // One second, disabled at creation; made by the program's timer factory.
    ChangeTimer& TimerEditBirthMonth() const { return *m_timer; }

    // The cards in the order they are added to the card list.
    PropertyCard& pnlSexAge() { return m_sexAge; }
    PropertyCard& pnlBreed() { return m_breed; }
    PropertyCard& pnlContracts() { return m_contracts; }
    PropertyCard& pnlInitial() { return m_initial; }
    PropertyCard& pnlLactation() { return m_lactation; }
    PropertyCard& pnlDryOff() { return m_dryOff; }
    PropertyCard& pnlGeneticMerit() { return m_geneticMerit; }
    std::vector<PropertyCard*> CardsInOrder();
    // The front panel the cards are arranged on, and its colour.
    const PropertyCardHost& PanelFront() const { return m_front; }
    TColor PanelFrontColor() const { return m_frontColor; }

    const PropertyField& edtMixedAge() const { return m_mixedAge; }
    const PropertyField& edtBirthMonth() const { return m_birthMonth; }
    const PropertyField& edtStartAge() const { return m_startAge; }
    const PropertyField& edtEndAge() const { return m_endAge; }
    const PropertyField& edtSex() const { return m_sex; }
    const PropertyField& edtOpenState() const { return m_openState; }
    const PropertyField& edtFeedWedge() const { return m_feedWedge; }
    const PropertyField& edtBreed() const { return m_breedList; }
    const PropertyField& edtAdjustMatureWt() const { return m_adjustMatureWt; }
    const PropertyField& edtContractOn() const { return m_contractOn; }
    const PropertyField& edtContractOff() const { return m_contractOff; }
    const PropertyField& edtOwnership() const { return m_ownership; }
    const PropertyField& pnlHost() const { return m_host; }
    const PropertyField& edtCalvingYear() const { return m_calvingYear; }
    const PropertyField& edtYearRoundCalving() const { return m_yearRoundCalving; }
    const PropertyField& edtDryBefore() const { return m_dryBefore; }
    const PropertyField& edtDaysBefore() const { return m_daysBefore; }
    const PropertyField& edtDryAfter() const { return m_dryAfter; }
    const PropertyField& edtDaysAfter() const { return m_daysAfter; }
    const PropertyField& edtBW() const { return m_bw; }
    const PropertyField& edtBVMilk() const { return m_bvMilk; }
    const PropertyField& edtBVFat() const { return m_bvFat; }
    const PropertyField& edtBVProtein() const { return m_bvProtein; }
    const PropertyField& edtBVCS() const { return m_bvCS; }
    const PropertyField& edtBVLwt() const { return m_bvLwt; }
    const PropertyField& lblDairyNote() const { return m_dairyNote; }
    const PropertyField& edtGeneticYear() const { return m_geneticYear; }
    const PropertyField& edtEconomicYear() const { return m_economicYear; }
    // Outside the cards.
    const PropertyField& lblUnstable() const { return m_unstable; }

    void Refresh() override;
    // Commits the embedded screen's focused field.
    void TidyUp() override;
    // Centres the back panel, then places the embedded screen in its host.
    void FrameResize() override;
    // The page's text: species, breed, sex, start age, ownership, lactating, breeding worth, one
    // line each, fields separated by a comma. Read from the mob without a refresh.
    virtual std::vector<std::string> GetCSV();
    void GetCSV1(std::vector<std::string>& Lines) override;
    // The lines of GetCSV, whatever DataOnly says.
    void ExportToFile(std::ostream& F, bool DataOnly) override;

    // Handlers. The list handlers take the chosen item's index.
    void edtMixedAgeClick(bool checked);
    void edtFeedWedgeClick(bool checked);
    void edtOpenStateChange(int index);
    // The age entered for the display's first month, respectively for the day after its end.
    void edtStartAgeValidate(float months);
    void edtEndAgeValidate(float months);
    // A preview of the birth month moved a month later or earlier; the timer applies the moves.
    void edtBirthMonthNextClick();
    void edtBirthMonthPrevClick();
    void TimerEditBirthMonthTimer();
    void edtBreedValidate(int index);
    void edtAdjustMatureWtValidate(float percent);
    void edtOwnershipValidate(int index);
    void edtContractOnValidate(int index);
    void edtContractOffValidate(int index);
    void edtYearRoundCalvingClick(bool checked);
    void edtCalvingYearValidate(int index);
    void edtDryBeforeClick(bool checked);
    void edtDryAfterClick(bool checked);
    void edtDaysBeforeValidate(float days);
    void edtDaysAfterValidate(float days);
    // The breeding values raise Error, storing nothing, for a value the cow model cannot take.
    void edtBWValidate(float value);
    void edtBVMilkValidate(float value);
    void edtBVFatValidate(float value);
    void edtBVProteinValidate(float value);
    void edtBVCSValidate(float value);
    void edtBVLwtValidate(float value);
    void edtGeneticYearValidate(int index);
    void edtEconomicYearValidate(int index);

    // Asks a warning question with Yes and No, true for Yes; without one the program's question
    // handler answers.
    std::function<bool(const std::string& text)> OnAskWarning;
    // The widget shows the fields again after a refresh or a preview.
    std::function<void()> onContentChanged;

private:
    void fillLists();
    void fillSexAge();
    void fillBreed();
    void fillContracts();
    void fillGeneticMerit();
    void fillDryOff();
    void fillLactation();
    void placeInitial();
    void layOut();
    void showStored();
    void contentChanged();
    bool askWarning(const std::string& text) const;
    // The months from the run's first month to the display's first, respectively last, month.
    int displayStartOffset() const;
    int displayEndOffset() const;
    void moveBirthMonth(int delta);
    void storeBreedingValue(const std::function<void(TBreedingValue&)>& store);

    TMob* FMob = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    bool FLongTerm = false;
    std::unique_ptr<TFrameInitial> FFrame;
    int FAgeDelta = 0;
    std::unique_ptr<ChangeTimer> m_timer;
    // The rounded ages the last refresh showed, which the arrows' previews move.
    int m_shownStartAge = 0;
    int m_shownEndAge = 0;
    // The contract each item of the contract lists carries; none for "None".
    std::vector<TContract*> m_contractItems;
    TColor m_frontColor = clBtnFace;
    PropertyCardHost m_front;

    PropertyCard m_sexAge{"pnlSexAge"};
    PropertyCard m_breed{"pnlBreed"};
    PropertyCard m_contracts{"pnlContracts"};
    PropertyCard m_initial{"pnlInitial"};
    PropertyCard m_lactation{"pnlLactation"};
    PropertyCard m_dryOff{"pnlDryOff"};
    PropertyCard m_geneticMerit{"pnlGeneticMerit"};

    PropertyField m_sexAgeHeading;
    PropertyField m_mixedAge;
    PropertyField m_birthMonth;
    PropertyField m_startAge;
    PropertyField m_endAge;
    PropertyField m_sex;
    PropertyField m_openState;
    PropertyField m_feedWedge;
    PropertyField m_breedHeading;
    PropertyField m_breedList;
    PropertyField m_adjustMatureWt;
    PropertyField m_contractsHeading;
    PropertyField m_contractOn;
    PropertyField m_contractOff;
    PropertyField m_ownership;
    PropertyField m_initialHeading;
    PropertyField m_host;
    PropertyField m_lactationHeading;
    PropertyField m_calvingYear;
    PropertyField m_yearRoundCalving;
    PropertyField m_dryOffHeading;
    PropertyField m_dryBefore;
    PropertyField m_daysBefore;
    PropertyField m_dryAfter;
    PropertyField m_daysAfter;
    PropertyField m_geneticMeritHeading;
    PropertyField m_breedingWorthLabel;
    PropertyField m_bw;
    PropertyField m_breedingValuesLabel;
    PropertyField m_bvMilk;
    PropertyField m_bvFat;
    PropertyField m_bvProtein;
    PropertyField m_bvCS;
    PropertyField m_bvLwt;
    PropertyField m_dairyNote;
    PropertyField m_geneticYear;
    PropertyField m_economicYear;
    PropertyField m_unstable;
};

}  // namespace verdane
