#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TDisposeEvent;
class TSaleRule;
enum class TSaleRuleType : std::uint8_t;

// The two rules of a disposal.
enum class TRuleField : std::uint8_t { Sell, Keep };

// The amount of a rule: a number field beside its list, with the small extra button that
// switches the keep rule on ("+") and off ("-").
struct TRuleAmount : TDetailField {
    int Top = 0;
    bool ButtonVisible = false;
    std::string ButtonCaption;
};

// The fields a disposal detail commits when it is tidied up while one of them is being typed in.
enum class TDisposeFieldId : std::uint8_t {
    SellAmt,
    KeepAmt,
    ActualSellWt,
    ActualPricePerKg,
    ActualPricePerHead,
    ActualPriceTotal
};

// The base of the details of events that take animals out of a mob, or out of a state of it, by
// a rule: the part of the herd drawn from (edtSource), the drafting order (edtDraft), the sell
// rule and the optional keep rule with their amounts, and the number removed. The lists are
// rebuilt at each refresh from the event and the views the mob allows. Each handler writes the
// event through its setter and shows the stored state again; the disposal belongs to the model.
class TFrameDispose : public TFrameTransactionProperties {
public:
    TFrameDispose();
    ~TFrameDispose() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TDisposeEvent* Dispose() const { return FDispose; }

    const TDetailList& edtSource() const { return m_source; }
    const TDetailList& edtDraft() const { return m_draft; }
    const TDetailList& edtSell() const { return m_sell; }
    const TDetailList& edtKeep() const { return m_keep; }
    const TRuleAmount& edtSellAmt() const { return m_sellAmount; }
    const TRuleAmount& edtKeepAmt() const { return m_keepAmount; }
    bool Bevel1Visible() const { return m_isBevelVisible; }
    // The item of edtDraft that stands for the rule type; -1 when the list does not offer it.
    int DraftItemIndex(TSaleRuleType type) const;

    // The design geometry of the rule fields: edtSource's top and the height of a list.
    static constexpr int SourceTop = 6;
    static constexpr int ListHeight = 22;

    // The part of the herd: the source becomes the item's index.
    virtual void edtSourceValidate(int itemIndex);
    // Item 0 stands for none (keep rule) or all (sell rule), 1 to 3 for number, percent and
    // cut-off, any other index for none.
    void edtRuleValidate(TRuleField rule, int itemIndex);
    void edtAmountValidate(TRuleField rule, float value);
    void edtDraftValidate(int itemIndex);
    // Either amount's extra button: the keep rule is switched on or off.
    void keepButtonClick();

    // What the window half types into a field, kept until the field is validated: a tidy-up
    // commits it for the fields the class names.
    void FieldTyped(TDisposeFieldId field, float value, bool missing = false);

    void Refresh() override;
    void TidyUp() override;

protected:
    // Runs the validate handler of a field with a value typed.
    virtual void validateField(TDisposeFieldId field, float value, bool missing);
    // Whether the tidy-up of the class commits the field: the base commits the sell amount.
    virtual bool tidiesField(TDisposeFieldId field) const;
    // What puts the field's stored value back, read before a typed value is committed.
    virtual std::function<void()> storedValueRestorer(TDisposeFieldId field);
    // Commits the pending typed value when the class tidies that field. A commit that raises
    // leaves the stored value as it was and tells the user why through notify.
    void commitTypedField();
    void fieldValidated() { m_typed.reset(); }
    void showStored() { Refresh(); }

    // Read-only states and colours the derived screens set after the base's refresh.
    void setListReadOnly(TDetailList& list, bool readOnly) const;
    void setAmountReadOnly(TRuleField rule, bool readOnly);
    TSaleRule& rule(TRuleField field) const;
    TDetailList& sourceList() { return m_source; }
    TDetailList& draftList() { return m_draft; }
    TDetailList& sellList() { return m_sell; }
    void setBevelVisible(bool value) { m_isBevelVisible = value; }
    // The colour of read-only fields: light yellow when locked or not editable, else the button
    // face.
    TColor ReadOnlyColor(bool lockedOrNotEditable) const {
        return lockedOrNotEditable ? DetailReadOnlyColor : clBtnFace;
    }

    TDisposeEvent* FDispose = nullptr;

private:
    void fillDraftList();
    void layoutRules();
    void fillRuleList(TRuleField field, TDetailList& list, TRuleAmount& amount);

    TDetailList m_source;
    TDetailList m_draft;
    TDetailList m_sell;
    TDetailList m_keep;
    TRuleAmount m_sellAmount;
    TRuleAmount m_keepAmount;
    bool m_isBevelVisible = true;
    // The rule type of each item of edtDraft, and the item of each rule type (-1 for none).
    std::vector<TSaleRuleType> m_draftTypes;
    std::array<int, 10> m_draftIndex{};
    struct TypedValue {
        TDisposeFieldId Field;
        float Value;
        bool Missing;
    };
    std::optional<TypedValue> m_typed;
};

}  // namespace verdane
