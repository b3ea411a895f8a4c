/*
 * Shows one mob's properties as a set of cards and writes edits back to the model. Refresh takes
 * the selected object as the mob, finds its farm and calendar, fills the fields from them, points
 * the embedded opening-event frame at an event and lays out the cards. An edit handler calls a
 * model setter and then showStored, which runs Refresh again, so the page shows what the model
 * holds rather than what was typed. Birth-month clicks differ: they gather in FAgeDelta until a
 * one-second timer stores them. The CSV export reads the selected object directly.
 */
#include "screens/18-herd/FrameMobProperties.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Dairy.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "finance/ContractLists.h"
#include "herd/AutoDryOff.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/Purchase.h"
#include "model/Stability.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/FrameInitial.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/BVYearLists.h"
#include "stock/BVYears.h"
#include "stock/BreedList.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/StockCatalogues.h"

#include <algorithm>
#include <ostream>

namespace verdane {

const TFrameDisplayClass& TFrameMobProperties::Class() {
    return DeclareFrameDisplayClass<TFrameMobProperties>(
        "TFrameMobProperties", TFrameProperties::Class(), {"Mob Properties", {}, 302});
}

namespace {

// The design grid of the cards: a heading, then rows of fields.
constexpr int CardFieldLeft = 8;
constexpr int CardHeadingTop = 4;
constexpr int CardHeadingHeight = 16;
// Row n starts at CardRowTop + n * CardRowPitch. A field 21 high in a pitch of 24 leaves 3 between
// rows, so raising the field height past the pitch makes neighbours overlap.
constexpr int CardRowTop = 24;
constexpr int CardRowPitch = 24;
constexpr int CardFieldHeight = 21;
constexpr int CardCheckHeight = 18;
constexpr int CardMargin = 10;

// Card widths include the margins: fields are built with the width less 16, which is CardFieldLeft
// on both sides. A 210-wide card thus holds 194-wide fields.
constexpr int SexAgeWidth = 210;
constexpr int SexAgeCaption = 100;
constexpr int ContractsWidth = 260;
constexpr int ContractsCaption = 140;
constexpr int InitialHostWidth = 600;
constexpr int DryOffCheckWidth = 140;
constexpr int DryOffDaysWidth = 60;
constexpr int MeritWidth = 220;
constexpr int MeritCaption = 100;
// The calving-year list sits lower while the year-round box shows above it.
constexpr int CalvingYearTopWithBox = 44;
// Alone, the list takes the place of row 0. With the box shown, row 0 runs from 24 to 42
// (CardCheckHeight is 18), so the list starts just below it at 44.
constexpr int CalvingYearTopAlone = 24;

constexpr const char* NoContractWarning = "No contract selected";
constexpr const char* WeanInRefusal = "Grazer mobs may not have animals being weaned in.";
constexpr const char* ConversionQuestion =
    "Sales and Purchases will be converted to Transfers, with possible loss of pricing "
    "information. Continue?";
constexpr const char* CalvingModeQuestion =
    "Changing calving mode will delete existing mating and calving data. Continue?";

// Turns a position and size into the left, top, right, bottom form of TRect. The other rectangle
// helpers go through here, so they too take widths and heights, not right and bottom edges.
TRect cardRect(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

TRect headingRect(int width) {
    return cardRect(CardFieldLeft, CardHeadingTop, width - 2 * CardFieldLeft, CardHeadingHeight);
}

// Row numbers count from 0 below the heading. Row 2 gives a top of 24 + 2 * 24 = 72 and, at the
// default height, a bottom of 93.
TRect rowRect(int row, int width, int left = CardFieldLeft, int height = CardFieldHeight) {
    return cardRect(left, CardRowTop + row * CardRowPitch, width, height);
}

PropertyField heading(const char* text, int width) {
    PropertyField field(PropertyFieldKind::Heading, {}, headingRect(width));
    field.Text = text;
    return field;
}

PropertyField numberField(const char* caption, TRect bounds, int captionWidth, int decimals,
                          const char* suffix = "") {
    PropertyField field(PropertyFieldKind::Number, caption, bounds, captionWidth);
    field.Decimals = decimals;
    field.Suffix = suffix;
    return field;
}

PropertyField listField(const char* caption, TRect bounds, int captionWidth) {
    return PropertyField(PropertyFieldKind::List, caption, bounds, captionWidth);
}

PropertyField checkBox(const char* caption, TRect bounds) {
    return PropertyField(PropertyFieldKind::CheckBox, caption, bounds);
}

const char* speciesCaption(TSpecies species) {
    switch (species) {
        case TSpecies::spSheep:
            return "Sheep";
        case TSpecies::spBeef:
            return "Beef";
        case TSpecies::spDeer:
            return "Deer";
        case TSpecies::spDairy:
            return "Dairy";
    }
    return "";
}

const char* ownershipCaption(TOwnership ownership) {
    switch (ownership) {
        case TOwnership::osNormal:
            return "Normal";
        case TOwnership::osGrazedOn:
            return "Grazing On";
        case TOwnership::osGrazedOff:
            return "Grazing Off";
    }
    return "";
}

// The opening live weight of a mixed-age dairy-heifer mob that takes the breed; none for the
// breeds that keep theirs.
float breedLiveWeight(TBreedType breed) {
    // The 0 of the default case means "leave the weight alone". edtBreedValidate tests for a
    // weight above 0, so a breed added here needs a positive number to have an effect.
    switch (breed) {
        case TBreedType::brFriesian1:
            return 495;
        case TBreedType::brJersey1:
            return 395;
        case TBreedType::brKiwiX:
            return 460;
        case TBreedType::brFriesianX:
            return 455;
        case TBreedType::brJerseyX:
            return 425;
        case TBreedType::brAyrshire:
            return 460;
        case TBreedType::brOtherDairy:
            return 450;
        default:
            return 0;
    }
}

// Gives -1 when the text is not in the list, which the callers store as ItemIndex to mean no
// selection. With duplicates the first match wins.
int indexOf(const std::vector<std::string>& items, const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Null stands for an index outside the list, including the -1 of no selection, so handlers can
// check the index and fetch the text in one step. The pointer goes into list.Items and dies when
// that list is refilled, so a handler must be done with it before it calls showStored.
const std::string* itemAt(const PropertyField& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.Items.size())) return nullptr;
    return &list.Items[static_cast<std::size_t>(index)];
}

// The names of a farm's years of one kind, and the index of the chosen one.
void fillYears(PropertyField& list, const TBVYearList& years, const TBVYear* chosen) {
    // The list index equals the index in the farm's year list, and the two year handlers rely on
    // that when they pass the chosen index to GetYear. The chosen year is matched by pointer, not
    // by name; if it is null or from another list, nothing is selected.
    list.Items.clear();
    list.ItemIndex = -1;
    for (int i = 0; i < years.Count(); ++i) {
        const TBVYear* year = years.GetYear(i);
        list.Items.push_back(year->Name());
        if (year == chosen) list.ItemIndex = i;
    }
}

}  // namespace

// Builds the fixed layout; later refreshes change values, captions, visibility and the calving
// list's top. In the Genetic Merit card the note sits at 24 + 8 * 24 = 216 and is 30 high, so the
// Genetic Base list starts at 216 + 34 = 250 and Economic Values one pitch lower, at 274. Adding a
// row above the note means moving all three.
TFrameMobProperties::TFrameMobProperties()
    : FFrame(std::make_unique<TFrameInitial>()),
      m_timer(MakeChangeTimer()),
      m_sexAgeHeading(heading("Sex and Age", SexAgeWidth)),
      m_mixedAge(
          checkBox("Mixed Age", rowRect(0, SexAgeWidth - 16, CardFieldLeft, CardCheckHeight))),
      m_birthMonth(PropertyFieldKind::Text, "Birth Month", rowRect(1, SexAgeWidth - 16),
                   SexAgeCaption),
      m_startAge(
          numberField("Age at Start", rowRect(2, SexAgeWidth - 16), SexAgeCaption, 0, "months")),
      m_endAge(numberField("Age at End", rowRect(3, SexAgeWidth - 16), SexAgeCaption, 0, "months")),
      m_sex(PropertyFieldKind::Text, "Sex", rowRect(4, SexAgeWidth - 16), SexAgeCaption),
      m_openState(listField("Aged From", rowRect(5, SexAgeWidth - 16), SexAgeCaption)),
      m_feedWedge(checkBox("Feed Wedge Style",
                           rowRect(6, SexAgeWidth - 16, CardFieldLeft, CardCheckHeight))),
      m_breedHeading(heading("Breed", SexAgeWidth)),
      m_breedList(listField("Breed", rowRect(0, ContractsWidth - 16), SexAgeCaption)),
      m_adjustMatureWt(
          numberField("Mature Wt Adj.", rowRect(1, SexAgeWidth - 16), SexAgeCaption, 0, "%")),
      m_contractsHeading(heading("Contracts", ContractsWidth)),
      m_contractOn(
          listField("Animals Located on-farm", rowRect(0, ContractsWidth - 16), ContractsCaption)),
      m_contractOff(
          listField("Animals located off-farm", rowRect(1, ContractsWidth - 16), ContractsCaption)),
      m_ownership(listField("Ownership", rowRect(2, ContractsWidth - 16), ContractsCaption)),
      m_initialHeading(heading("Initial State", InitialHostWidth + 16)),
      m_host(PropertyFieldKind::Host, {},
             cardRect(CardFieldLeft, CardRowTop, InitialHostWidth, FrameHeight)),
      m_lactationHeading(heading("Lactation", SexAgeWidth)),
      m_calvingYear(
          listField("Calving Year",
                    cardRect(CardFieldLeft, CalvingYearTopAlone, SexAgeWidth - 16, CardFieldHeight),
                    SexAgeCaption)),
      m_yearRoundCalving(checkBox("Year-round Calving",
                                  rowRect(0, SexAgeWidth - 16, CardFieldLeft, CardCheckHeight))),
      m_dryOffHeading(
          heading("Automatically Dry Off Cows", DryOffCheckWidth + DryOffDaysWidth + 24)),
      m_dryBefore(checkBox("Days Before Calving",
                           rowRect(0, DryOffCheckWidth, CardFieldLeft, CardCheckHeight))),
      m_daysBefore(
          numberField("", rowRect(0, DryOffDaysWidth, CardFieldLeft + DryOffCheckWidth), 0, 0)),
      m_dryAfter(checkBox("Days After Calving",
                          rowRect(1, DryOffCheckWidth, CardFieldLeft, CardCheckHeight))),
      m_daysAfter(
          numberField("", rowRect(1, DryOffDaysWidth, CardFieldLeft + DryOffCheckWidth), 0, 0)),
      m_geneticMeritHeading(heading("Genetic Merit", MeritWidth)),
      m_breedingWorthLabel(PropertyFieldKind::Note, {}, rowRect(0, MeritWidth - 16)),
      m_bw(numberField("BW", rowRect(1, MeritWidth - 16), MeritCaption, 0)),
      m_breedingValuesLabel(PropertyFieldKind::Note, {}, rowRect(2, MeritWidth - 16)),
      m_bvMilk(numberField("BV Milk", rowRect(3, MeritWidth - 16), MeritCaption, 2)),
      m_bvFat(numberField("BV Fat", rowRect(4, MeritWidth - 16), MeritCaption, 2)),
      m_bvProtein(numberField("BV Protein", rowRect(5, MeritWidth - 16), MeritCaption, 2)),
      m_bvCS(numberField("BV CS", rowRect(6, MeritWidth - 16), MeritCaption, 2)),
      m_bvLwt(numberField("BV Lwt", rowRect(7, MeritWidth - 16), MeritCaption, 2)),
      m_dairyNote(PropertyFieldKind::Note, {},
                  cardRect(CardFieldLeft, CardRowTop + 8 * CardRowPitch, MeritWidth - 16, 30)),
      m_geneticYear(listField("Genetic Base",
                              cardRect(CardFieldLeft, CardRowTop + 8 * CardRowPitch + 34,
                                       MeritWidth - 16, CardFieldHeight),
                              MeritCaption)),
      m_economicYear(listField("Economic Values",
                               cardRect(CardFieldLeft, CardRowTop + 9 * CardRowPitch + 34,
                                        MeritWidth - 16, CardFieldHeight),
                               MeritCaption)),
      m_unstable(PropertyFieldKind::Note, {}, cardRect(4, 4, 120, 16)) {
    Editable = true;
    m_birthMonth.ReadOnly = true;
    m_birthMonth.HasArrows = true;
    m_sex.ReadOnly = true;
    m_breedingWorthLabel.Text = "Breeding Worth";
    m_breedingValuesLabel.Text = "Breeding Values";
    m_dairyNote.Text = "NB. Breeding values are reset to defaults when you change breed.";
    // The order must follow the TOwnership values: fillContracts casts the enum to an index into
    // these items, and edtOwnershipValidate casts the index back.
    m_ownership.Items = {"Normal", "Grazing On-Farm", "Grazing Off-Farm"};
    m_breedList.DropDownCount = 15;
    m_unstable.Visible = false;

    for (PropertyField* field : {&m_sexAgeHeading, &m_mixedAge, &m_birthMonth, &m_startAge,
                                 &m_endAge, &m_sex, &m_openState, &m_feedWedge})
        m_sexAge.addField(*field);
    for (PropertyField* field : {&m_breedHeading, &m_breedList, &m_adjustMatureWt})
        m_breed.addField(*field);
    for (PropertyField* field : {&m_contractsHeading, &m_contractOn, &m_contractOff, &m_ownership})
        m_contracts.addField(*field);
    for (PropertyField* field : {&m_initialHeading, &m_host}) m_initial.addField(*field);
    for (PropertyField* field : {&m_lactationHeading, &m_calvingYear, &m_yearRoundCalving})
        m_lactation.addField(*field);
    for (PropertyField* field :
         {&m_dryOffHeading, &m_dryBefore, &m_daysBefore, &m_dryAfter, &m_daysAfter})
        m_dryOff.addField(*field);
    for (PropertyField* field :
         {&m_geneticMeritHeading, &m_breedingWorthLabel, &m_bw, &m_breedingValuesLabel, &m_bvMilk,
          &m_bvFat, &m_bvProtein, &m_bvCS, &m_bvLwt, &m_dairyNote, &m_geneticYear, &m_economicYear})
        m_geneticMerit.addField(*field);

    FFrame->SetMiniature(true);
    FFrame->HalfHeight = true;
    FFrame->FitPanelHeight(FrameHeight - TFrameEventProperties::PanelBackTop);

    // The timer stays off until the first birth-month click; moveBirthMonth switches it on and the
    // callback switches it off again, so it acts as a single delayed call.
    m_timer->SetEnabled(false);
    m_timer->SetInterval(1000);
    m_timer->SetOnTimer([this] { TimerEditBirthMonthTimer(); });
}

TFrameMobProperties::~TFrameMobProperties() {
    // The callback captures this. Clearing it first keeps a late tick from calling into a page
    // whose members are already being destroyed.
    m_timer->SetOnTimer({});
}

// The pointers are to members of the page, so they are valid as long as the page itself. layOut
// adds the cards in this order.
std::vector<PropertyCard*> TFrameMobProperties::CardsInOrder() {
    return {&m_sexAge,    &m_breed,  &m_contracts,   &m_initial,
            &m_lactation, &m_dryOff, &m_geneticMerit};
}

// Refresh -----------------------------------------------------------------------------------------

void TFrameMobProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FMob = dynamic_cast<TMob*>(SelObject());
    FFarm = FMob ? dynamic_cast<TFarm*>(FMob->Farm()) : nullptr;
    FCal = FMob ? FMob->Cal() : nullptr;
    // Farm and calendar are needed as much as the mob. Clearing FMob when one of them is absent
    // lets the handlers test FMob alone and still use FCal, as the offset helpers do.
    if (!FMob || !FFarm || !FCal) {
        FMob = nullptr;
        contentChanged();
        return;
    }
    FLongTerm = FMob->LongTerm();
    // The lists come first because fillSexAge, fillBreed and fillLactation look up their selected
    // entry in the items filled here. The layout comes last, since the earlier steps decide which
    // fields show and where the calving list sits.
    fillLists();
    fillSexAge();
    fillBreed();
    fillContracts();
    fillGeneticMerit();
    fillDryOff();
    fillLactation();
    placeInitial();
    layOut();
    contentChanged();
}

void TFrameMobProperties::fillLists() {
    FMob->FillOpenStateMenu(m_openState.Items);
    BreedList().FillList(FMob->Species(), FFarm->Context().UK(), m_breedList.Items,
                         FMob->MobClass().DamBreed().Breed());
    const auto& months = CurrentFormat().ShortMonthNames;
    m_calvingYear.Items.clear();
    // Each entry names the first and last month of a twelve-month calving year. With English
    // names, i = 0 gives "Jan - Dec" and i = 5 gives "Jun - May"; adding size - 1 before the
    // modulo steps back one month without going negative.
    for (std::size_t i = 0; i < months.size(); ++i)
        m_calvingYear.Items.push_back(months[i] + " - " +
                                      months[(i + months.size() - 1) % months.size()]);
}

// The aged-from mob's sex, dam breed and mixed age are the model's to keep (its open-state
// setter takes them); the page only shows them.
void TFrameMobProperties::fillSexAge() {
    TMob& mob = *FMob;
    // An aged mob in a long-term run takes its ages and type from elsewhere, so those fields are
    // closed to editing below. The open-state list is not closed by that condition, which leaves a
    // way to change the mob to another state.
    const bool isAged = mob.OpenState() == TOpenState::osAged;
    const bool isMixedAge = mob.MixedAge();
    m_sex.Text = mob.MobClass().Sex().Name();

    m_openState.Text = mob.OpenStateAsString();
    m_openState.ItemIndex = indexOf(m_openState.Items, m_openState.Text);
    m_openState.ReadOnly = Locked() || isMixedAge;
    m_openState.Enabled = FLongTerm;
    // The opening state applies to long-term runs, and a mixed-age mob has no single age to carry
    // over, so the field is hidden in both other cases.
    m_openState.Visible = FLongTerm && !isMixedAge;

    const bool isTypeEditable = !Locked() && (!FLongTerm || !isAged);
    m_feedWedge.Visible = FFarm->AllowWedge();
    m_feedWedge.Enabled = isTypeEditable;
    m_feedWedge.Checked = mob.WedgeNumbers();
    m_mixedAge.Enabled = isTypeEditable;
    m_mixedAge.Checked = isMixedAge;

    const bool agesReadOnly = Locked() || (FLongTerm && isAged);
    for (PropertyField* field : {&m_startAge, &m_endAge, &m_birthMonth})
        field->Enabled = !isMixedAge;
    m_startAge.ReadOnly = agesReadOnly;
    m_endAge.ReadOnly = agesReadOnly;
    m_birthMonth.ArrowsEnabled = !isMixedAge && !agesReadOnly;
    m_birthMonth.Text = FormatDateTime("mmm yyyy", mob.BirthDate());

    const TMonthRange& display = *FCal->Display();
    // The end age is taken on the day after the display range, so it is the age once the last
    // month is complete. For a range ending on 31 May the caption names June. edtEndAgeValidate
    // subtracts one more month to match.
    const double dayAfter = display.EndDate() + 1;
    m_startAge.Caption = "Age in " + FormatDateTime("mmm yy", display.StartDate());
    m_endAge.Caption = "Age in " + FormatDateTime("mmm yy", dayAfter);
    // The rounded ages are kept without the pending clicks, so that moveBirthMonth can add the
    // whole of FAgeDelta each time without counting earlier clicks twice.
    m_shownStartAge = static_cast<int>(Round(mob.GetAgeByDate(display.StartDate())));
    m_shownEndAge = static_cast<int>(Round(mob.GetAgeByDate(dayAfter)));
    m_startAge.Value = static_cast<float>(m_shownStartAge + FAgeDelta);
    m_endAge.Value = static_cast<float>(m_shownEndAge + FAgeDelta);
    // A refresh can come while birth-month clicks are still waiting for the timer. The pending
    // months are laid over the stored ones here, so the page does not jump back. A greater age
    // means an earlier birth, hence the minus sign.
    if (FAgeDelta != 0)
        m_birthMonth.Text = FormatDateTime("mmm yyyy", IncMonth(mob.BirthDate(), -FAgeDelta));
}

void TFrameMobProperties::fillBreed() {
    TMob& mob = *FMob;
    const bool isAged = mob.OpenState() == TOpenState::osAged;
    m_breedList.ReadOnly = Locked() || (FLongTerm && isAged);
    m_breedList.Text = mob.MobClass().DamBreed().Name();
    m_breedList.ItemIndex = indexOf(m_breedList.Items, m_breedList.Text);
    // The model keeps a factor and the page shows a percentage: 1.05 shows as 105, and
    // edtAdjustMatureWtValidate divides by 100 on the way back.
    m_adjustMatureWt.Value = mob.AdjustMatureWt() * 100;
    m_adjustMatureWt.ReadOnly = Locked();
}

void TFrameMobProperties::fillContracts() {
    TMob& mob = *FMob;
    const TOwnership ownership = mob.Ownership();
    m_ownership.ItemIndex = static_cast<int>(ownership);
    const std::string* ownershipText = itemAt(m_ownership, m_ownership.ItemIndex);
    m_ownership.Text = ownershipText ? *ownershipText : std::string();
    m_ownership.Enabled = !Locked();

    ContractItems items;
    FFarm->Contracts().FillItemList(items);
    // m_contractItems runs parallel to the texts of both contract lists, and the contract handlers
    // use the list index to pick the contract from it. The two vectors must be filled in the same
    // order and together.
    m_contractItems.clear();
    std::vector<std::string> texts;
    for (const ContractItem& item : items) {
        texts.push_back(item.text);
        m_contractItems.push_back(item.contract);
    }
    // A contract that is not among the items falls back to entry 0 rather than to no selection.
    const auto itemOf = [this](const TContract* contract) {
        const auto found = std::find(m_contractItems.begin(), m_contractItems.end(), contract);
        return found == m_contractItems.end() ? 0
                                              : static_cast<int>(found - m_contractItems.begin());
    };
    for (PropertyField* list : {&m_contractOn, &m_contractOff}) list->Items = texts;
    // One contract list is open at a time: the on-farm list for stock grazed on, the off-farm list
    // for both normal and grazed-off mobs.
    m_contractOn.Enabled = !Locked() && ownership == TOwnership::osGrazedOn;
    m_contractOff.Enabled = !Locked() && ownership != TOwnership::osGrazedOn;
    m_contractOn.ItemIndex = itemOf(mob.ContractOn());
    m_contractOff.ItemIndex = itemOf(mob.ContractOff());
    m_contractOn.Text = *itemAt(m_contractOn, m_contractOn.ItemIndex);
    m_contractOff.Text = *itemAt(m_contractOff, m_contractOff.ItemIndex);

    // The warning concerns grazing mobs. A mob of normal ownership may have no contract at all
    // without a message.
    const bool isMissing = (ownership == TOwnership::osGrazedOn && !mob.ContractOn()) ||
                           (ownership == TOwnership::osGrazedOff && !mob.ContractOff());
    if (isMissing) Warn(NoContractWarning);
}

// The breeding values follow the page's lock like every other field.
void TFrameMobProperties::fillGeneticMerit() {
    // The cast gives null for a mob that is not dairy. The breeding values are then hidden, but
    // the two year lists are left visible, because they belong to the farm's plan and not to the
    // mob.
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    for (PropertyField* field : {&m_breedingWorthLabel, &m_bw, &m_breedingValuesLabel, &m_bvMilk,
                                 &m_bvFat, &m_bvProtein, &m_bvCS, &m_bvLwt, &m_dairyNote})
        field->Visible = dairy != nullptr;
    for (PropertyField* field : {&m_bw, &m_bvMilk, &m_bvFat, &m_bvProtein, &m_bvCS, &m_bvLwt})
        field->ReadOnly = Locked();
    if (dairy) {
        TBreedingValue& bv = dairy->BV();
        m_bw.Value = static_cast<float>(bv.BW());
        // The breeding values go through Display here and through SetDisplay in the handlers, so
        // the field and the setter use the same form of the value. BW is read and set directly.
        m_bvMilk.Value = bv.MilkVol().Display();
        m_bvFat.Value = bv.Fat().Display();
        m_bvProtein.Value = bv.Protein().Display();
        m_bvCS.Value = bv.BCS().Display();
        m_bvLwt.Value = bv.Lwt().Display();
    }
    // These are the plan's choices, so changing a year from one mob's page changes the plan that
    // belongs to the whole farm.
    TBVYears& chosen = FFarm->Plan()->BV();
    fillYears(m_geneticYear, FFarm->BVYears().Genetic(), chosen.Genetic());
    fillYears(m_economicYear, FFarm->BVYears().Economic(), chosen.Economic());
    for (PropertyField* list : {&m_geneticYear, &m_economicYear}) {
        const std::string* text = itemAt(*list, list->ItemIndex);
        list->Text = text ? *text : std::string();
    }
}

void TFrameMobProperties::fillDryOff() {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    const bool isFemale = FMob->MobClass().Sex().IsFemale();
    // The box is ticked when the setting exists, and the days can be edited when it is ticked and
    // the mob is female. A mob that is not dairy passes null and gets an empty box and 0 days. The
    // stored number shows even while the box is clear.
    const auto fill = [isFemale](PropertyField& box, PropertyField& days,
                                 const TMissingInteger* setting) {
        box.Enabled = isFemale;
        box.Checked = setting && setting->Exists();
        days.Enabled = box.Checked && isFemale;
        days.Value = setting ? static_cast<float>(setting->Value()) : 0.0f;
    };
    fill(m_dryBefore, m_daysBefore, dairy ? &dairy->AutoDryOff().DaysBeforeCalving() : nullptr);
    fill(m_dryAfter, m_daysAfter, dairy ? &dairy->AutoDryOff().DaysAfterCalving() : nullptr);
}

void TFrameMobProperties::fillLactation() {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    const bool isFemale = FMob->MobClass().Sex().IsFemale();
    // The model counts months from 1 and the list from 0: a start month of 6 selects index 5, "Jun
    // - May" with English names. A mob that is not dairy gets -1 and an empty text.
    m_calvingYear.ItemIndex = dairy ? dairy->CalvingYearStart() - 1 : -1;
    const std::string* text = itemAt(m_calvingYear, m_calvingYear.ItemIndex);
    m_calvingYear.Text = text ? *text : std::string();
    m_calvingYear.Enabled = isFemale;
    // With year-round calving there is no start month to choose, so the list can be read but not
    // changed.
    m_calvingYear.ReadOnly = dairy && dairy->CalvingYearRound();
    m_yearRoundCalving.Visible =
        FFarm->Context().UK() || VerdanePersist().GetAsBool("ShowYearRoundCalving");
    m_yearRoundCalving.Checked = dairy && dairy->CalvingYearRound();
    m_calvingYear.setTop(m_yearRoundCalving.Visible ? CalvingYearTopWithBox : CalvingYearTopAlone);
}

void TFrameMobProperties::placeInitial() {
    TEventList& events = FMob->Events();
    const TMonthRange& display = *FCal->Display();
    // The run's opening event is the default. When the display range starts in another month than
    // the run, that month's own opening event is shown instead, if the month has one; otherwise
    // the run's event stays.
    TMobEvent* shown = &events.Initial();
    if (display.Start1Code() != FCal->Run()->Start1Code())
        if (TMobEvent* initial = events.GetMonthByCode(display.Start1Code(), 0)
                                     .FindByType(TMobEventType::etMonthInitial))
            shown = initial;
    // The embedded frame needs its event, the hidden means and the lock before its Refresh,
    // because that is when it fills and lays itself out.
    FFrame->SetSelObject(shown);
    FFrame->HideMeans = true;
    FFrame->SetLocked(Locked());
    FFrame->Refresh();
    // The detail's refresh clears HideMeans for anything but an editable month opening, after it
    // has laid its means out hidden; the page keeps them hidden.
    FFrame->HideMeans = true;
}

void TFrameMobProperties::layOut() {
    m_unstable.Visible = FMob->DisplayUnstable() && DiagnosticMode();
    m_unstable.Text.clear();
    if (TFarmData* root = FFarm->rootOfOpenFarms()) m_unstable.Text = root->Stability().AsString();

    TCardList& cards = Cards();
    // The card list is emptied and refilled on each refresh; without the Clear the cards would be
    // added again every time.
    cards.Clear();
    cards.Margin = CardMargin;
    for (PropertyCard* card : CardsInOrder()) cards.Add(*card);
    cards.Arrange(m_front);
    cards.SetBorders(false);
    cards.SetColors(Palette().PropertiesSubPanel.Face());
    m_frontColor = Palette().Properties.Face();
    // The panel takes its size from the arranged cards, so this has to follow Arrange. The resize
    // comes after it and is passed on to the embedded frame.
    PanelBack().SetBounds(PanelBack().Left(), PanelBack().Top(), cards.RequiredWidth() + 2,
                          cards.RequiredHeight() + 2);
    FrameResize();
}

void TFrameMobProperties::contentChanged() {
    if (onContentChanged) onContentChanged();
}

// Handlers also call this when the user declines a question or a change is refused. Rebuilding
// from the model puts the control back to the stored value, so no handler has to undo its own
// field.
void TFrameMobProperties::showStored() {
    Refresh();
}

void TFrameMobProperties::TidyUp() {
    TFrameProperties::TidyUp();
    // The page owns the embedded frame and has to pass this call on to it; the same goes for
    // FrameResize below.
    FFrame->TidyUp();
}

void TFrameMobProperties::FrameResize() {
    TFrameProperties::FrameResize();
    FFrame->FrameResize();
}

// Export
// --------------------------------------------------------------------------------------------

std::vector<std::string> TFrameMobProperties::GetCSV() {
    // Uses SelObject rather than FMob, so the export works before a Refresh and for a mob without
    // farm or calendar. Anything that is not a mob gives no lines at all.
    auto* mob = dynamic_cast<TMob*>(SelObject());
    if (!mob) return {};
    const auto* dairy = dynamic_cast<TDairy*>(mob);
    const TMobClass& mobClass = static_cast<const TMob&>(*mob).MobClass();
    return {
        std::string("Species,") + speciesCaption(mob->Species()),
        "Breed," + mobClass.DamBreed().Name(),
        "Sex," + mobClass.Sex().Name(),
        mob->MixedAge() ? std::string("Start Age,Mixed")
                        : "Start Age," + FormatFloat("0", mob->StartAge()),
        std::string("Ownership,") + ownershipCaption(mob->Ownership()),
        std::string("Lactating,") + (mob->IsLactatingCows() ? "True" : "False"),
        "Breeding Worth," + FormatFloat("0", dairy ? dairy->BV().BW() : 0.0),
    };
}

void TFrameMobProperties::GetCSV1(std::vector<std::string>& Lines) {
    // Appends to Lines and keeps what is already there. The strings can be moved because GetCSV
    // returns a fresh vector that lives until the loop ends.
    for (std::string& line : GetCSV()) Lines.push_back(std::move(line));
}

void TFrameMobProperties::ExportToFile(std::ostream& F, bool) {
    for (const std::string& line : GetCSV()) F << line << '\n';
}

// Handlers
// ------------------------------------------------------------------------------------------

bool TFrameMobProperties::askWarning(const std::string& text) const {
    // A handler set in OnAskWarning takes the place of the standard confirmation, and its answer
    // decides alone.
    return OnAskWarning ? OnAskWarning(text) : QuestionHandler::Confirm(text);
}

int TFrameMobProperties::displayStartOffset() const {
    // The mob's start age is stored for the first month of the run, while the page shows ages for
    // the display range. This is the number of months between the two.
    return MonthsBetweenCodes(FCal->Run()->Start1Code(), FCal->Display()->Start1Code());
}

int TFrameMobProperties::displayEndOffset() const {
    return MonthsBetweenCodes(FCal->Run()->Start1Code(), FCal->Display()->Months().Last()->Code());
}

void TFrameMobProperties::edtMixedAgeClick(bool checked) {
    if (!FMob) return;
    FMob->SetMixedAge(checked);
    showStored();
}

void TFrameMobProperties::edtFeedWedgeClick(bool checked) {
    if (!FMob) return;
    FMob->SetWedgeNumbers(checked);
    showStored();
}

void TFrameMobProperties::edtOpenStateChange(int index) {
    const std::string* text = itemAt(m_openState, index);
    if (!FMob || !text) return;
    FMob->SetOpenStateAsString(*text);
    showStored();
}

void TFrameMobProperties::edtStartAgeValidate(float months) {
    if (!FMob) return;
    // Brings the typed age back to the start of the run. If the display starts 12 months into the
    // run, typing 20 stores 8.
    FMob->SetStartAge(static_cast<std::int32_t>(Round(months)) - displayStartOffset());
    showStored();
}

void TFrameMobProperties::edtEndAgeValidate(float months) {
    if (!FMob) return;
    // The offset leads to the last displayed month and the end age is taken one month later, hence
    // the extra 1. If the last month lies 11 months after the run's start, typing 20 stores 20 -
    // 11 - 1 = 8.
    FMob->SetStartAge(static_cast<std::int32_t>(Round(months)) - displayEndOffset() - 1);
    showStored();
}

// Previews the change on the page without touching the mob. Two "previous" clicks on a start age
// of 20 and a birth month of August make FAgeDelta 2, the age 22 and the birth month June; the
// timer then stores both steps as one change.
void TFrameMobProperties::moveBirthMonth(int delta) {
    if (!FMob) return;
    FAgeDelta += delta;
    m_birthMonth.Text = FormatDateTime("mmm yyyy", IncMonth(FMob->BirthDate(), -FAgeDelta));
    m_startAge.Value = static_cast<float>(m_shownStartAge + FAgeDelta);
    m_endAge.Value = static_cast<float>(m_shownEndAge + FAgeDelta);
    // A running timer is not restarted: it fires a second after the first click of a series.
    if (!m_timer->Enabled()) m_timer->SetEnabled(true);
    contentChanged();
}

void TFrameMobProperties::edtBirthMonthNextClick() {
    // The next month is a later birth, so the mob gets one month younger.
    moveBirthMonth(-1);
}

void TFrameMobProperties::edtBirthMonthPrevClick() {
    moveBirthMonth(1);
}

void TFrameMobProperties::TimerEditBirthMonthTimer() {
    m_timer->SetEnabled(false);
    // FAgeDelta must be zero before showStored runs, because fillSexAge adds it to the stored ages
    // and would count the same months twice. Clicks that cancel out leave 0 and the mob is not
    // written to.
    const int delta = FAgeDelta;
    FAgeDelta = 0;
    if (!FMob || delta == 0) return;
    // No display offset is needed here: the delta is a difference in months and is the same at the
    // start of the run and of the display.
    FMob->SetStartAge(FMob->StartAge() + delta);
    showStored();
}

void TFrameMobProperties::edtBreedValidate(int index) {
    const std::string* name = itemAt(m_breedList, index);
    if (!FMob || !name) return;
    TMob& mob = *FMob;
    // Sire and dam breed are set together, so the chosen breed replaces a cross of two. A name the
    // catalogue does not find for this species changes nothing, and the refresh shows the old
    // breed again.
    if (TBreedObject* breed = BreedList().FindByName(*name, mob.Species())) {
        mob.MobClass().DamBreed().SetBreed(breed->Breed());
        mob.MobClass().SireBreed().SetBreed(breed->Breed());
        // For these mobs the breed also sets the opening live weight. Choosing brJersey1 sets 395;
        // a breed for which breedLiveWeight gives 0 keeps the present weight.
        if (mob.MixedAge() && mob.MobClass().Sex().Sex() == TSexType::sxDairyHeifer)
            if (const float weight = breedLiveWeight(breed->Breed()); weight > 0)
                mob.Events().Initial().SetLiveWt(weight);
    }
    showStored();
}

void TFrameMobProperties::edtAdjustMatureWtValidate(float percent) {
    if (!FMob) return;
    FMob->SetAdjustMatureWt(percent / 100);
    showStored();
}

void TFrameMobProperties::edtOwnershipValidate(int index) {
    if (!FMob || index < 0 || index > 2) return;
    TMob& mob = *FMob;
    // Both grazing kinds have conditions on the mob's events; going back to normal has none.
    // Weaning in is checked first because it rules the change out, so the user is not asked about
    // a conversion that could not go ahead.
    if (index != 0) {
        const TEventSet& all = mob.Events().All();
        if (all.GetCountByType(TMobEventType::etWeanIn) > 0) {
            NotifyHandler::Message(WeanInRefusal);
            showStored();
            return;
        }
        if (all.GetCountByType(TMobEventType::etPurchase) > 0 ||
            all.GetCountByType(TMobEventType::etSale) > 0) {
            if (!askWarning(ConversionQuestion)) {
                showStored();
                return;
            }
            // The events are converted after the user agrees and before the new ownership is set.
            // Declining returns above with both events and ownership unchanged.
            mob.Events().ConvertEvents(true);
        }
    }
    const TOwnership ownership = static_cast<TOwnership>(index);
    mob.SetOwnership(ownership);
    // The on-farm contract is dropped for normal ownership. The off-farm contract is kept, in line
    // with its list staying open for such mobs.
    if (ownership == TOwnership::osNormal) mob.SetContractOn(nullptr);
    showStored();
}

void TFrameMobProperties::edtContractOnValidate(int index) {
    if (!FMob || index < 0 || index >= static_cast<int>(m_contractItems.size())) return;
    FMob->SetContractOn(m_contractItems[static_cast<std::size_t>(index)]);
    showStored();
}

void TFrameMobProperties::edtContractOffValidate(int index) {
    if (!FMob || index < 0 || index >= static_cast<int>(m_contractItems.size())) return;
    FMob->SetContractOff(m_contractItems[static_cast<std::size_t>(index)]);
    showStored();
}

void TFrameMobProperties::edtYearRoundCalvingClick(bool checked) {
    // A dynamic_cast of a null pointer gives null, so this one test covers both no mob and a mob
    // that is not dairy. The other dairy handlers rely on the same.
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    // The question is asked for ticking and for clearing the box. After a refusal the refresh sets
    // the box back to the stored mode.
    if (askWarning(CalvingModeQuestion)) dairy->SetCalvingYearRound(checked);
    showStored();
}

void TFrameMobProperties::edtCalvingYearValidate(int index) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy || index < 0 || index > 11) return;
    dairy->SetCalvingYearStart(index + 1);
    showStored();
}

void TFrameMobProperties::edtDryBeforeClick(bool checked) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    // The tick changes whether the setting exists; the number of days has its own handler.
    dairy->AutoDryOff().DaysBeforeCalving().SetExists(checked);
    showStored();
}

void TFrameMobProperties::edtDryAfterClick(bool checked) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    dairy->AutoDryOff().DaysAfterCalving().SetExists(checked);
    showStored();
}

void TFrameMobProperties::edtDaysBeforeValidate(float days) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    dairy->AutoDryOff().DaysBeforeCalving().SetValue(static_cast<std::int32_t>(Round(days)));
    showStored();
}

void TFrameMobProperties::edtDaysAfterValidate(float days) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    dairy->AutoDryOff().DaysAfterCalving().SetValue(static_cast<std::int32_t>(Round(days)));
    showStored();
}

// Shared path of the breeding-value handlers: it finds the dairy mob, lets the caller's function
// set one value and refreshes. An exception from the setter is passed on after the refresh, so the
// caller still learns of it.
void TFrameMobProperties::storeBreedingValue(const std::function<void(TBreedingValue&)>& store) {
    auto* dairy = dynamic_cast<TDairy*>(FMob);
    if (!dairy) return;
    // The stored values show again also when the setter refuses the value.
    try {
        store(dairy->BV());
    } catch (...) {
        showStored();
        throw;
    }
    showStored();
}

void TFrameMobProperties::edtBWValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.SetBW(value); });
}

void TFrameMobProperties::edtBVMilkValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.MilkVol().SetDisplay(value); });
}

void TFrameMobProperties::edtBVFatValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.Fat().SetDisplay(value); });
}

void TFrameMobProperties::edtBVProteinValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.Protein().SetDisplay(value); });
}

void TFrameMobProperties::edtBVCSValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.BCS().SetDisplay(value); });
}

void TFrameMobProperties::edtBVLwtValidate(float value) {
    storeBreedingValue([value](TBreedingValue& bv) { bv.Lwt().SetDisplay(value); });
}

void TFrameMobProperties::edtGeneticYearValidate(int index) {
    if (!FFarm) return;
    const TBVYearList& years = FFarm->BVYears().Genetic();
    // The index is checked against the farm's list as it is now, not against the items shown,
    // because GetYear reads from that list.
    if (index < 0 || index >= years.Count()) return;
    FFarm->Plan()->BV().SetGenetic(years.GetYear(index));
    showStored();
}

void TFrameMobProperties::edtEconomicYearValidate(int index) {
    if (!FFarm) return;
    const TBVYearList& years = FFarm->BVYears().Economic();
    if (index < 0 || index >= years.Count()) return;
    FFarm->Plan()->BV().SetEconomic(years.GetYear(index));
    showStored();
}

}  // namespace verdane
