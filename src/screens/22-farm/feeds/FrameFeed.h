#pragma once

#include "platform/canvas/Canvas.h"
#include "shell/FrameProperties.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFarmContext;
class TFeed;

// A field of the feed screen as the widget shows it: a text field, a list (Text is the chosen
// entry) or a number field (Value with its decimals; blank while Missing).
struct TFeedField {
    std::string Caption;
    std::string Suffix;
    std::string Text;
    float Value = 0;
    int Decimals = 0;
    // A blank number field may stand for a value (crude protein not entered).
    bool AllowMissing = false;
    bool Missing = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
};

struct TFeedCheckBox {
    std::string Caption;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

struct TFeedLabel {
    std::string Caption;
    bool Visible = true;
    TColor TextColor = clBlack;
};

// The fields whose typing a tidy-up stores, and whose place on the screen the monthly editors
// are put beside.
enum class TFeedFieldId : std::uint8_t {
    Name,
    Units,
    UnitSize,
    DryMatter,
    Energy,
    Utilisation,
    Digestibility,
    NDF,
    CrudeProtein,
    Residual,
    Yield,
    FeedDelay,
    CashPrice,
    CostPerHa,
    CostPerUnit
};

// What the feed screen needs of the widget that shows it.
class FrameFeedHost {
public:
    virtual ~FrameFeedHost() = default;
    // The fields were loaded again from the feed.
    virtual void feedShown() = 0;
    // The colour dialog preset with the colour; nothing when the user cancels it.
    virtual std::optional<TColor> chooseColor(TColor color) = 0;
    // Where the field is on the virtual desktop.
    virtual TRect fieldScreenRect(TFeedFieldId field) const = 0;
};

// The property screen of one feed of the farm's feeds database (the selected object, not owned):
// its fields on cards, enabled, read-only and captioned by the feed's class, lock, milk and
// series, and their edits written to the feed's setters. The category can change only in
// diagnostic-reports mode, never against how the working plan uses the feed; the energy,
// utilisation and price fields open the monthly editors. Every refresh loads all fields from the
// feed; loading writes nothing.
class TFrameFeed : public TFrameProperties {
public:
    TFrameFeed();
    ~TFrameFeed() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The six class captions, in class order.
    static const std::vector<std::string>& CategoryCaptions();
    static const std::vector<std::string>& PostHarvestCaptions();

    TFeed* Feed() const { return FFeed; }
    TFarm* Farm() const { return FFarm; }
    TFarmContext* Context() const { return FContext; }
    // Prices may be edited in the currency displayed.
    bool CanEditPrices() const { return FCanEdit; }

    const TFeedField& edtName() const { return m_name; }
    const TFeedLabel& lblInUse() const { return m_inUse; }
    const TFeedField& edtFeedType() const { return m_feedType; }
    int FeedTypeIndex() const { return m_feedTypeIndex; }
    TColor ColorValue() const { return m_color; }
    // The colour panel's caption.
    const std::string& pnlColorCaption() const { return m_colorCaption; }
    const TFeedLabel& lblFeeding() const { return m_feeding; }
    const TFeedField& edtUnits() const { return m_units; }
    // The Units drop-down.
    const std::vector<std::string>& UnitItems() const { return m_unitItems; }
    const TFeedField& edtUnitSize() const { return m_unitSize; }
    const TFeedField& edtDryMatter() const { return m_dryMatter; }
    const TFeedField& edtEnergy() const { return m_energy; }
    const TFeedField& edtUtilisation() const { return m_utilisation; }
    const TFeedField& edtDigestibility() const { return m_digestibility; }
    const TFeedField& edtNDF() const { return m_ndf; }
    const TFeedField& edtCrudeProtein() const { return m_crudeProtein; }
    const TFeedLabel& lblResidual() const { return m_residualLabel; }
    const TFeedCheckBox& cbxResidual() const { return m_residualBox; }
    const TFeedField& edtResidual() const { return m_residual; }
    const TFeedField& edtYield() const { return m_yield; }
    const TFeedField& edtFeedDelay() const { return m_feedDelay; }
    const TFeedField& edtPostHarvest() const { return m_postHarvest; }
    int PostHarvestIndex() const { return m_postHarvestIndex; }
    const TFeedCheckBox& edtAutoBuy() const { return m_autoBuy; }
    const TFeedField& edtCashPrice() const { return m_cashPrice; }
    const TFeedField& edtCostPerHa() const { return m_costPerHa; }
    const TFeedField& edtCostPerUnit() const { return m_costPerUnit; }

    // The Units drop-down: the four built-in units, then the database's units, each once
    // whatever its case, sorted without case.
    void FillUnitList();
    // Loads every field from the feed.
    void ShowFeed();

    // ---- Edits, each when its field is validated; the fields are loaded again after each ----
    // Empty: ignored; a first letter "a" to "z" is upper-cased.
    void edtNameValidate(const std::string& text);
    // Refused, with the message, against a plan that feeds (Cash Crop) or produces (Bought Feed)
    // the feed.
    void edtFeedTypeValidate(int index);
    void edtUnitsValidate(const std::string& text);
    void edtUnitSizeValidate(float value);
    void edtDryMatterValidate(float value);
    // Ignored while read-only; a text that is no number in the user's format is reported and
    // changes nothing; a number becomes the series' one value for the year.
    void edtEnergyValidate(const std::string& text);
    void edtUtilisationValidate(const std::string& text);
    void edtDigestibilityValidate(float value);
    void edtNDFValidate(float value);
    // A blank field stores -1.
    void edtCrudeProteinValidate(float value, bool missing);
    // The box is "Use average farm cover": ticked means no residual.
    void cbxResidualClick(bool checked);
    void edtResidualValidate(float value);
    void edtYieldValidate(float value);
    void edtFeedDelayValidate(float value);
    void edtPostHarvestValidate(int index);
    void edtAutoBuyClick(bool checked);
    void edtCashPriceValidate(float value);
    void edtCostPerHaValidate(float value);
    void edtCostPerUnitValidate(float value);
    // Opens the colour dialog, except while locked.
    void pnlColorClick();
    // The monthly editors: energy and utilisation by calendar month, the price by month of the
    // display range. The feed's notification waits until the editor closes; any close but OK
    // undoes the feed to the moment it opened.
    void edtEnergyEllipsis();
    void edtUtilisationEllipsis();
    void edtCashPriceEllipsis();

    // What the widget types into a field, kept until the field is validated: a tidy-up stores it.
    void FieldTyped(TFeedFieldId field, const std::string& text);

    void Refresh() override;
    // Stores a field typed into and not yet validated.
    void TidyUp() override;

    void setFeedHost(FrameFeedHost* host) { m_feedHost = host; }

private:
    void shown();
    void fieldValidated(TFeedFieldId field);
    void validateTyped(TFeedFieldId field, const std::string& text);
    // Sets the series' one value from the typed text.
    void setSeriesMean(const std::string& text, bool isReadOnly, bool isUtilisation);
    TRect fieldRect(TFeedFieldId field) const;

    TFeed* FFeed = nullptr;
    TFarm* FFarm = nullptr;
    TFarmContext* FContext = nullptr;
    bool FCanEdit = true;

    TFeedField m_name;
    TFeedLabel m_inUse;
    TFeedField m_feedType;
    int m_feedTypeIndex = -1;
    TColor m_color = clWhite;
    std::string m_colorCaption;
    TFeedLabel m_feeding;
    TFeedField m_units;
    std::vector<std::string> m_unitItems;
    TFeedField m_unitSize;
    TFeedField m_dryMatter;
    TFeedField m_energy;
    TFeedField m_utilisation;
    TFeedField m_digestibility;
    TFeedField m_ndf;
    TFeedField m_crudeProtein;
    TFeedLabel m_residualLabel;
    TFeedCheckBox m_residualBox;
    TFeedField m_residual;
    TFeedField m_yield;
    TFeedField m_feedDelay;
    TFeedField m_postHarvest;
    int m_postHarvestIndex = 0;
    TFeedCheckBox m_autoBuy;
    TFeedField m_cashPrice;
    TFeedField m_costPerHa;
    TFeedField m_costPerUnit;

    struct TypedText {
        TFeedFieldId Field;
        std::string Text;
    };
    std::optional<TypedText> m_typed;
    // While the fields load, the check boxes' clicks write nothing.
    bool m_isLoading = false;
    FrameFeedHost* m_feedHost = nullptr;
};

}  // namespace verdane
