/*
 * Loads the selected feed into plain field records that a widget reads, and writes the user's
 * edits back to the feed. Refresh finds the feed, its farm and context, then fills the unit list
 * and the fields. An edit typically drops the pending typed text, calls a setter on the feed and
 * runs ShowFeed again, so the fields show what the feed now holds. Text typed but not yet
 * validated waits in m_typed until TidyUp sends it through the same edit methods. The host may be
 * null; it is told after each load and supplies the colour dialog and field positions.
 */
#include "screens/22-farm/feeds/FrameFeed.h"

#include "Common/AnnualSingle.h"
#include "Common/CurrencyExchange.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "controls/model/NumberField.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Warnings.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/FMonthlyPopup1.h"
#include "screens/17-dialogs/FMonthlyPopup2.h"
#include "screens/17-dialogs/InPlaceEdit.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace verdane {

const TFrameDisplayClass& TFrameFeed::Class() {
    // No page name: the title is the feed's name alone.
    return DeclareFrameDisplayClass<TFrameFeed>("TFrameFeed", TFrameProperties::Class(),
                                                {"", {}, 271});
}

namespace {

constexpr const char* UnitSeeds[] = {"bales", "big bales", "tonnes", "tonnes DM"};
// Compared with the feed's name exactly, case included; a calf feed with one of these names cannot
// be renamed on this screen.
constexpr const char* BuiltInCalfFeeds[] = {"Colostrum/Milk", "Calf Meal", "Milk Replacer"};
constexpr const char* WholeMilk = "Colostrum/Milk";

// Decides which feeds get the crop fields (yield, delay, harvest, costs) and the residual. Bought
// and calf feeds are left out.
bool isFarmGrown(TFeedClass feedClass) {
    return feedClass == TFeedClass::fcConserved || feedClass == TFeedClass::fcCashCrop ||
           feedClass == TFeedClass::fcFeed || feedClass == TFeedClass::fcForage;
}

bool isBuiltInCalfFeed(const std::string& name) {
    return std::find(std::begin(BuiltInCalfFeeds), std::end(BuiltInCalfFeeds), name) !=
           std::end(BuiltInCalfFeeds);
}

// Clears Missing, so a caller that wants a blank field must set Missing after this call, as
// ShowFeed does for crude protein and the residual. Leaving out the suffix empties it.
void setNumber(TFeedField& field, float value, int decimals, const std::string& suffix = {}) {
    field.Value = value;
    field.Decimals = decimals;
    field.Suffix = suffix;
    field.Missing = false;
}

std::string colorAsHex(TColor color) {
    char text[16];
    // Eight hex digits after a dollar sign: the value 255 becomes $000000FF. With the terminator
    // that is 10 of the 16 characters.
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
    return text;
}

}  // namespace

// Sets the texts that hold before any feed is loaded. ShowFeed later replaces those that depend on
// the feed, such as the price caption and the number suffixes.
TFrameFeed::TFrameFeed() {
    Editable = true;
    m_name.Caption = "Name";
    m_inUse.Caption = "(in use)";
    m_feedType.Caption = "Category";
    m_feeding.Visible = false;
    m_units.Caption = "Units";
    m_unitSize.Caption = "Unit Size";
    m_dryMatter.Caption = "Dry Matter";
    m_energy.Caption = "Energy";
    m_energy.Suffix = "MJ/kgDM";
    m_utilisation.Caption = "Utilisation";
    m_utilisation.Suffix = "%";
    m_digestibility.Caption = "Digestibility";
    m_ndf.Caption = "NDF";
    m_crudeProtein.Caption = "Crude Protein";
    m_crudeProtein.AllowMissing = true;
    m_residualLabel.Caption = "Residual Cover";
    m_residualBox.Caption = "Use average farm cover";
    m_yield.Caption = "Default Yield";
    m_feedDelay.Caption = "Feed available";
    m_feedDelay.Suffix = "days";
    m_autoBuy.Caption = "Automatically buy when needed";
    m_cashPrice.Caption = "Buy/Sell Price";
    m_costPerHa.Caption = "Per Area Cost";
    m_costPerUnit.Caption = "Per Unit Cost";
}

TFrameFeed::~TFrameFeed() = default;

const std::vector<std::string>& TFrameFeed::CategoryCaptions() {
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> list;
        // Runs in enum order, so a position in the list equals the class's number. ShowFeed and
        // edtFeedTypeValidate cast between the two and rely on this, and on fcCalfFeed being the
        // last class.
        for (int c = 0; c <= static_cast<int>(TFeedClass::fcCalfFeed); ++c)
            list.push_back(FeedClassAsString(static_cast<TFeedClass>(c)));
        return list;
    }();
    return captions;
}

const std::vector<std::string>& TFrameFeed::PostHarvestCaptions() {
    // The position is the stored flag: 0 for PostHarvest false, 1 for true.
    static const std::vector<std::string> captions{"from crop start", "from crop finish"};
    return captions;
}

void TFrameFeed::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    // Null when the selection is not a feed. Farm and context then become null as well, and the
    // edit methods test FFeed before they write.
    FFeed = dynamic_cast<TFeed*>(SelObject());
    FFarm = FFeed ? dynamic_cast<TFarm*>(FindFarm(FFeed)) : nullptr;
    FContext = FFarm ? &FFarm->Context() : nullptr;
    if (FFeed) Title().SetObjectName(FFeed->Name());
    // Without a farm there is no exchange to ask, so editing is allowed. The flag restricts only
    // the price and the two cost fields.
    FCanEdit = !FFarm || FFarm->Exchange().CanEdit();
    // Needs FFeed from above, as the other units come from the list that holds the feed.
    FillUnitList();
    ShowFeed();
}

void TFrameFeed::FillUnitList() {
    m_unitItems.assign(std::begin(UnitSeeds), std::end(UnitSeeds));
    // Holds upper-cased names. insert().second is true only for a name not met before, so a unit
    // "Bales" in the database is dropped because "bales" has already put BALES in the set.
    std::set<std::string> seen;
    for (const std::string& unit : m_unitItems) seen.insert(UpperCase(unit));
    // With no feed, or a parent that is not a feed list, only the built-in units remain.
    const auto* list = FFeed ? dynamic_cast<const TFeedList*>(FFeed->Parent()) : nullptr;
    if (list)
        for (int i = 0; i < list->Count(); ++i) {
            const std::string unit = list->GetFeed(i)->UnitName();
            if (!unit.empty() && seen.insert(UpperCase(unit)).second) m_unitItems.push_back(unit);
        }
    std::stable_sort(
        m_unitItems.begin(), m_unitItems.end(),
        [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
}

// The steps run in a fixed order because later ones override earlier ones: step 11 locks a name
// that step 8 opened, and step 12 hides a price that step 10 showed. A new rule has to go after
// the general one it changes.
void TFrameFeed::ShowFeed() {
    // The boxes' clicks write nothing while loading, and write again afterwards, also when
    // loading fails part-way; the widget hears of the fields in every case.
    const ScopedAssign loading(m_isLoading, true);
    // Declared after loading and therefore destroyed before it: the host hears of the fields while
    // m_isLoading is still true, so clicks that the widget's check boxes raise as they are filled
    // are ignored.
    const OnExit tell([this] { shown(); });
    // The host is still told on this path, but the fields are left as they were.
    if (!FFeed) return;
    TFeed& feed = *FFeed;
    const bool locked = Locked();
    const TFeedClass feedClass = feed.FeedClass();
    const bool farmGrown = isFarmGrown(feedClass);
    const bool cashCrop = feedClass == TFeedClass::fcCashCrop;
    const bool milk = feed.IsMilk();
    const std::string dollar = FContext ? FContext->DollarSign() : "$";
    const std::string unit = feed.UnitName();
    const std::string singular = feed.UnitNameSingular();

    // 1-2. Values and suffixes.
    m_name.Text = feed.Name();
    // As an unsigned number a negative class becomes huge, so the one comparison below catches
    // values off either end. They give index -1 and an empty text.
    const auto classIndex = static_cast<std::size_t>(feedClass);
    m_feedTypeIndex = classIndex < CategoryCaptions().size() ? static_cast<int>(classIndex) : -1;
    m_feedType.Text = m_feedTypeIndex >= 0 ? CategoryCaptions()[classIndex] : std::string();
    m_units.Text = unit;
    setNumber(m_unitSize, feed.UnitSize(), 0, "kg/" + singular);
    setNumber(m_dryMatter, feed.DM(), 0, "%");
    m_energy.Text = feed.ME2().AsString();
    m_utilisation.Text = feed.Util2().AsString();
    setNumber(m_digestibility, feed.Digestibility(), 1, "%");
    setNumber(m_ndf, feed.NDF(), 1, "%");
    // A negative value stands for "not entered": -1 is loaded as 0 with Missing set. The flag has
    // to be set after setNumber, which clears it.
    setNumber(m_crudeProtein, feed.CrudeProtein() < 0 ? 0.0f : feed.CrudeProtein(), 1, "%");
    m_crudeProtein.Missing = feed.CrudeProtein() < 0;
    setNumber(m_yield, feed.DefYield(), 1, unit + "/ha");
    setNumber(m_feedDelay, static_cast<float>(feed.FeedDelay()), 0, "days");
    m_postHarvestIndex = feed.PostHarvest() ? 1 : 0;
    m_postHarvest.Text = PostHarvestCaptions()[static_cast<std::size_t>(m_postHarvestIndex)];
    setNumber(m_cashPrice, feed.CashPriceAvg(), 2, dollar + "/" + singular);
    setNumber(m_costPerHa, feed.CostHa(), 2, dollar + "/ha");
    setNumber(m_costPerUnit, feed.CostUnit(), 2, dollar + "/" + singular);

    // 3. Residual: the box is ticked for no residual.
    m_residualBox.Checked = !feed.HasResidual();
    m_residualBox.Visible = farmGrown;
    m_residualBox.Enabled = farmGrown && !locked;
    // The label stays on screen for feeds that are not farm-grown, but greyed, while its box is
    // hidden.
    m_residualLabel.TextColor = m_residualBox.Visible ? clBlack : clGrayText;
    // Without a residual the field is blank, not 0, so that a stored residual of 0 can be told
    // apart from using the farm's average cover.
    setNumber(m_residual, feed.HasResidual() ? feed.Residual() : 0.0f, 0, "kgDM/ha");
    m_residual.AllowMissing = !feed.HasResidual();
    m_residual.Missing = !feed.HasResidual();
    m_residual.Enabled = !locked && feed.HasResidual() && farmGrown;

    // 4. Auto-buy; the lock greys it as it greys every field.
    m_autoBuy.Checked = feed.AutoBuy();
    m_autoBuy.Visible = feed.CanBuy();
    m_autoBuy.Enabled = !locked;

    // 5. Enabled states.
    const bool quality = !locked && !cashCrop && !milk;
    m_dryMatter.Enabled = quality;
    m_ndf.Enabled = quality;
    m_crudeProtein.Enabled = quality;
    m_digestibility.Enabled = quality;
    m_energy.Enabled = !locked && !cashCrop;
    m_utilisation.Enabled = !locked && !cashCrop;
    const bool crop = !locked && farmGrown;
    m_yield.Enabled = crop;
    m_feedDelay.Enabled = crop;
    m_postHarvest.Enabled = crop;
    m_costPerHa.Enabled = crop;
    m_costPerUnit.Enabled = crop;
    // Not tied to farmGrown as the costs are: bought feeds have a price too, and forage is the one
    // class without an editable price.
    m_cashPrice.Enabled = !locked && feedClass != TFeedClass::fcForage;
    m_units.Enabled = !locked;

    // 6. Captions by class.
    m_feedDelay.Caption = cashCrop ? "Crop available" : "Feed available";
    m_feeding.Visible = cashCrop || feedClass == TFeedClass::fcForage;
    m_feeding.Caption = cashCrop ? "Not available for feeding to animals."
                        : feedClass == TFeedClass::fcForage ? "No capital value (perishable)."
                                                            : "";

    // 7. Colour.
    m_color = feed.Color();
    // A locked feed gets no invitation to click, which matches pnlColorClick doing nothing while
    // locked.
    m_colorCaption = locked             ? std::string()
                     : DiagnosticMode() ? colorAsHex(m_color)
                                        : "Click here to edit...";

    // 8. Read-only states.
    for (TFeedField* field : {&m_name, &m_unitSize, &m_dryMatter, &m_yield, &m_feedDelay,
                              &m_digestibility, &m_ndf, &m_residual})
        field->ReadOnly = locked;
    // The category can be chosen only with diagnostic reports on, and then only for an unlocked
    // feed.
    m_feedType.ReadOnly = DiagnosticReports() ? locked : true;
    // Typing replaces the whole series with one value, so a series that varies over the year is
    // closed to typing and is changed through its monthly editor. setSeriesMean is handed this
    // flag and obeys it.
    m_energy.ReadOnly = locked || !feed.ME2().Invariant();
    m_utilisation.ReadOnly = locked || !feed.Util2().Invariant();
    // Money fields also need a currency in which editing is allowed.
    for (TFeedField* field : {&m_cashPrice, &m_costPerHa, &m_costPerUnit})
        field->ReadOnly = locked || !FCanEdit;

    // 9. In use.
    m_inUse.Visible = feed.IsInUse();

    // 10. Price field.
    m_autoBuy.Caption = "Automatically buy when needed";
    // A feed that can be neither bought nor sold shows no price; one that can only be sold is
    // captioned "Sell Price".
    m_cashPrice.Visible = feed.CanBuy() || feed.CanSell();
    m_cashPrice.Caption = feed.CanBuy() ? "Buy/Sell Price" : "Sell Price";
    // The suffix here and the auto-buy caption above are put back on each load because step 12
    // changes them. Otherwise a feed shown after a milk feed would keep the milk wording.
    m_energy.Suffix = "MJ/kgDM";

    // 11. The built-in calf feeds keep their names.
    if (feedClass == TFeedClass::fcCalfFeed && isBuiltInCalfFeed(feed.Name()))
        m_name.ReadOnly = true;

    // 12. Milk feeds.
    if (milk) {
        m_energy.Suffix = "MJ/litre";
        // Whole milk keeps the ordinary buying caption and its price. For any other milk feed the
        // box means falling back on whole milk, so its own price is hidden.
        if (feed.Name() != WholeMilk) {
            m_autoBuy.Caption = "Use whole milk when needed";
            m_cashPrice.Visible = false;
        }
    }
}

void TFrameFeed::shown() {
    if (m_feedHost) m_feedHost->feedShown();
}

void TFrameFeed::fieldValidated(TFeedFieldId field) {
    // Only the validated field's text is dropped; text pending for another field still waits for
    // TidyUp.
    if (m_typed && m_typed->Field == field) m_typed.reset();
}

void TFrameFeed::FieldTyped(TFeedFieldId field, const std::string& text) {
    // One text is kept at a time: typing in another field replaces what was pending for the first.
    m_typed = TypedText{field, text};
}

void TFrameFeed::TidyUp() {
    TFrameProperties::TidyUp();
    if (!FFeed || !m_typed) return;
    // Copied before the reset, since a reference into m_typed would dangle after it. Clearing it
    // first also means a second TidyUp finds nothing to store again.
    const TypedText typed = *m_typed;
    m_typed.reset();
    validateTyped(typed.Field, typed.Text);
}

void TFrameFeed::validateTyped(TFeedFieldId field, const std::string& text) {
    // Parsed up front for the number fields. Name, units, energy and utilisation take the raw text
    // instead, the last two because setSeriesMean parses it itself and reports a text that is no
    // number.
    const float value = static_cast<float>(ParseNumberFieldText(text, CurrentFormat()));
    // Has a case for each TFeedFieldId and no default, so a new id needs its own case here or its
    // pending text is lost. Category, harvest, check boxes and colour have no id because they
    // write at once.
    switch (field) {
        case TFeedFieldId::Name:
            return edtNameValidate(text);
        case TFeedFieldId::Units:
            return edtUnitsValidate(text);
        case TFeedFieldId::UnitSize:
            return edtUnitSizeValidate(value);
        case TFeedFieldId::DryMatter:
            return edtDryMatterValidate(value);
        case TFeedFieldId::Energy:
            return edtEnergyValidate(text);
        case TFeedFieldId::Utilisation:
            return edtUtilisationValidate(text);
        case TFeedFieldId::Digestibility:
            return edtDigestibilityValidate(value);
        case TFeedFieldId::NDF:
            return edtNDFValidate(value);
        case TFeedFieldId::CrudeProtein:
            // The blank test is passed along because a parsed number alone cannot say that the
            // field was left empty.
            return edtCrudeProteinValidate(value, IsBlankFieldText(text));
        case TFeedFieldId::Residual:
            return edtResidualValidate(value);
        case TFeedFieldId::Yield:
            return edtYieldValidate(value);
        case TFeedFieldId::FeedDelay:
            return edtFeedDelayValidate(value);
        case TFeedFieldId::CashPrice:
            return edtCashPriceValidate(value);
        case TFeedFieldId::CostPerHa:
            return edtCostPerHaValidate(value);
        case TFeedFieldId::CostPerUnit:
            return edtCostPerUnitValidate(value);
    }
}

// ---- Edits ----

void TFrameFeed::edtNameValidate(const std::string& text) {
    // Comes before the early return and the setter, as in the other typed edits, so that TidyUp
    // does not store the same text again later.
    fieldValidated(TFeedFieldId::Name);
    if (!FFeed) return;
    if (!text.empty()) {
        std::string name = text;
        // Touches plain a to z only: "maize silage" becomes "Maize silage", while a name that
        // starts with a digit or an accented letter is stored as typed.
        if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
        FFeed->SetName(name);
    }
    ShowFeed();
}

void TFrameFeed::edtFeedTypeValidate(int index) {
    if (!FFeed) return;
    // An index outside the list, such as -1 for no choice, changes nothing; the reload puts the
    // feed's own category back.
    if (index < 0 || index > static_cast<int>(TFeedClass::fcCalfFeed)) return ShowFeed();
    const auto feedClass = static_cast<TFeedClass>(index);
    // The working plan must stay consistent: a feed being fed cannot become a cash crop, and a
    // feed being produced cannot become buy-only.
    if (feedClass == TFeedClass::fcCashCrop && FFeed->BeingFed()) {
        WarningHandler::Warn(FFeed->Name() +
                             " cannot be made into a Cash Crop, as it is being fed on this farm.");
    } else if (feedClass == TFeedClass::fcBought && FFeed->BeingProduced()) {
        WarningHandler::Warn(
            FFeed->Name() +
            " cannot be made into a Buy-only Feed, as it is being produced on this farm.");
    } else {
        FFeed->SetFeedClass(feedClass);
    }
    // Runs after a refusal too, so the list goes back to the class the feed still has.
    ShowFeed();
}

void TFrameFeed::edtUnitsValidate(const std::string& text) {
    fieldValidated(TFeedFieldId::Units);
    if (!FFeed) return;
    FFeed->SetUnitName(text);
    // The reload also renews the suffixes built from the unit: with "bales" the yield reads
    // "bales/ha". The drop-down itself is rebuilt by FillUnitList, not here.
    ShowFeed();
}

void TFrameFeed::edtUnitSizeValidate(float value) {
    fieldValidated(TFeedFieldId::UnitSize);
    if (!FFeed) return;
    FFeed->SetUnitSize(value);
    ShowFeed();
}

void TFrameFeed::edtDryMatterValidate(float value) {
    fieldValidated(TFeedFieldId::DryMatter);
    if (!FFeed) return;
    FFeed->SetDM(value);
    ShowFeed();
}

void TFrameFeed::setSeriesMean(const std::string& text, bool isReadOnly, bool isUtilisation) {
    if (!FFeed || isReadOnly) return;
    double value = 0;
    // Uses the user's decimal separator. On failure the series is untouched, and the caller's
    // ShowFeed replaces the bad text with the stored value.
    if (!TryStrToFloat(text, value, CurrentFormat().DecimalSeparator)) {
        WarningHandler::Warn("'" + text + "' is not a valid floating point value");
        return;
    }
    TAnnualSingle& series = isUtilisation ? FFeed->Util2() : FFeed->ME2();
    series.SetMean(static_cast<float>(value));
}

void TFrameFeed::edtEnergyValidate(const std::string& text) {
    fieldValidated(TFeedFieldId::Energy);
    // The flag is the one ShowFeed last set, so it covers both the lock and a series that varies
    // by month.
    setSeriesMean(text, m_energy.ReadOnly, false);
    ShowFeed();
}

void TFrameFeed::edtUtilisationValidate(const std::string& text) {
    fieldValidated(TFeedFieldId::Utilisation);
    setSeriesMean(text, m_utilisation.ReadOnly, true);
    ShowFeed();
}

void TFrameFeed::edtDigestibilityValidate(float value) {
    fieldValidated(TFeedFieldId::Digestibility);
    if (!FFeed) return;
    FFeed->SetDigestibility(value);
    ShowFeed();
}

void TFrameFeed::edtNDFValidate(float value) {
    fieldValidated(TFeedFieldId::NDF);
    if (!FFeed) return;
    FFeed->SetNDF(value);
    ShowFeed();
}

void TFrameFeed::edtCrudeProteinValidate(float value, bool missing) {
    fieldValidated(TFeedFieldId::CrudeProtein);
    if (!FFeed) return;
    // ShowFeed reads any negative value back as a blank field.
    FFeed->SetCrudeProtein(missing ? -1.0f : value);
    ShowFeed();
}

void TFrameFeed::cbxResidualClick(bool checked) {
    // Without the loading test, a click raised while ShowFeed fills the box would be written back
    // to the feed.
    if (!FFeed || m_isLoading) return;
    // The box means the opposite of the flag: unticking it gives the feed a residual, and the
    // reload then opens the residual field if the feed is farm-grown and unlocked.
    FFeed->SetHasResidual(!checked);
    ShowFeed();
}

void TFrameFeed::edtResidualValidate(float value) {
    fieldValidated(TFeedFieldId::Residual);
    if (!FFeed) return;
    FFeed->SetResidual(value);
    ShowFeed();
}

void TFrameFeed::edtYieldValidate(float value) {
    fieldValidated(TFeedFieldId::Yield);
    if (!FFeed) return;
    FFeed->SetDefYield(value);
    ShowFeed();
}

void TFrameFeed::edtFeedDelayValidate(float value) {
    fieldValidated(TFeedFieldId::FeedDelay);
    if (!FFeed) return;
    FFeed->SetFeedDelay(TruncateFieldValue(value));
    ShowFeed();
}

void TFrameFeed::edtPostHarvestValidate(int index) {
    if (!FFeed) return;
    // Any index other than 1 counts as "from crop start".
    FFeed->SetPostHarvest(index == 1);
    ShowFeed();
}

void TFrameFeed::edtAutoBuyClick(bool checked) {
    if (!FFeed || m_isLoading) return;
    FFeed->SetAutoBuy(checked);
    ShowFeed();
}

void TFrameFeed::edtCashPriceValidate(float value) {
    fieldValidated(TFeedFieldId::CashPrice);
    if (!FFeed) return;
    // Works on the average, the same figure ShowFeed displays; prices by month go through
    // edtCashPriceEllipsis.
    FFeed->SetCashPriceAvg(value);
    ShowFeed();
}

void TFrameFeed::edtCostPerHaValidate(float value) {
    fieldValidated(TFeedFieldId::CostPerHa);
    if (!FFeed) return;
    FFeed->SetCostHa(value);
    ShowFeed();
}

void TFrameFeed::edtCostPerUnitValidate(float value) {
    fieldValidated(TFeedFieldId::CostPerUnit);
    if (!FFeed) return;
    FFeed->SetCostUnit(value);
    ShowFeed();
}

void TFrameFeed::pnlColorClick() {
    // The lock covers the colour as it covers every field.
    if (!FFeed || Locked() || !m_feedHost) return;
    // Empty when the user cancels, which leaves the feed and the fields as they are.
    if (const std::optional<TColor> chosen = m_feedHost->chooseColor(FFeed->Color())) {
        FFeed->SetColor(*chosen);
        ShowFeed();
    }
}

TRect TFrameFeed::fieldRect(TFeedFieldId field) const {
    // Without a host there is no position to give, so the popup gets a default rectangle.
    return m_feedHost ? m_feedHost->fieldScreenRect(field) : TRect{};
}

void TFrameFeed::edtEnergyEllipsis() {
    if (!FFeed) return;
    {
        // The popup edits the feed's own series through a pointer, so the guard must exist before
        // it opens; without Confirm the changes are undone. The inner block ends the guard before
        // ShowFeed, so the fields are loaded from the final state, whether kept or undone.
        InPlaceEditGuard edit(*FFeed);
        TfrmMonthlyPopup2 popup;
        popup.Palette().Assign(Palette());
        popup.Caption = FFeed->Caption();
        popup.Header = "Energy  (MJME/kgDM)";
        popup.MinVal = 0;
        popup.MaxVal = 1000;
        popup.Decimals = 1;
        popup.Data = &FFeed->ME2();
        popup.PlaceAtField(fieldRect(TFeedFieldId::Energy));
        popup.ShowModal();
        if (!popup.Cancelled()) edit.Confirm();
    }
    ShowFeed();
}

void TFrameFeed::edtUtilisationEllipsis() {
    if (!FFeed) return;
    {
        InPlaceEditGuard edit(*FFeed);
        TfrmMonthlyPopup2 popup;
        popup.Palette().Assign(Palette());
        popup.Caption = FFeed->Caption();
        popup.Header = "Utilisation  (%)";
        // Utilisation is a percentage, hence 0 to 100. The rest follows the energy editor,
        // including the need to close the guard before the reload.
        popup.MinVal = 0;
        popup.MaxVal = 100;
        popup.Decimals = 1;
        popup.Data = &FFeed->Util2();
        popup.PlaceAtField(fieldRect(TFeedFieldId::Utilisation));
        popup.ShowModal();
        if (!popup.Cancelled()) edit.Confirm();
    }
    ShowFeed();
}

void TFrameFeed::edtCashPriceEllipsis() {
    if (!FFeed) return;
    {
        InPlaceEditGuard edit(*FFeed);
        // A different popup from the two above: it is given the feed's calendar to lay out its
        // months, and no minimum or maximum is set here.
        TfrmMonthlyPopup1 popup;
        popup.Palette().Assign(Palette());
        popup.Caption = FFeed->Caption();
        // Reuses the suffix from the last ShowFeed, so the heading has the same currency and unit
        // as the field: "$/bale" gives "Buy/Sell Price  ($/bale)".
        popup.Header = "Buy/Sell Price  (" + m_cashPrice.Suffix + ")";
        popup.Decimals = 2;
        popup.Cal = FFeed->Cal();
        popup.Data = &FFeed->CashPrices();
        popup.PlaceAtField(fieldRect(TFeedFieldId::CashPrice));
        popup.ShowModal();
        if (!popup.Cancelled()) edit.Confirm();
    }
    ShowFeed();
}

}  // namespace verdane
