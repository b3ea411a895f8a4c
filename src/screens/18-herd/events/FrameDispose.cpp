/*
 * Edits how animals are picked for a disposal: the source group, the draft order and up to two
 * rules, keep and sell. Refresh reads the whole event into the fields, in an order where later
 * steps rely on earlier ones. The validate methods write one value to the event and call
 * showStored to bring the fields back in line with it. List positions carry meaning both ways, so
 * the code that fills a list and the code that reads its index must change together. An amount
 * still being typed waits in m_typed until TidyUp commits it.
 */
#include "screens/18-herd/events/FrameDispose.h"

#include "Common/SharedTypes.h"
#include "herd/DisposeEvent.h"
#include "herd/Mob.h"
#include "herd/SaleRule.h"
#include "platform/notify/Notify.h"
#include "shell/FrameClassRegistry.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <exception>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameDispose::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameDispose>("TFrameDispose",
                                                           TFrameTransactionProperties::Class());
}

namespace {

// The cut-off word of a rule type; empty for the types that have none.
const char* cutOffWord(TSaleRuleType type) {
    switch (type) {
        case TSaleRuleType::rtAboveWt:
        case TSaleRuleType::rtAboveCS:
        case TSaleRuleType::rtLongLact:
            return "Above";
        case TSaleRuleType::rtBelowWt:
        case TSaleRuleType::rtBelowCS:
        case TSaleRuleType::rtShortLact:
            return "Below";
        case TSaleRuleType::rtEarly:
            return "Within";
        case TSaleRuleType::rtLate:
            return "After";
        default:
            return "";
    }
}

bool isConditionType(TSaleRuleType type) {
    return type == TSaleRuleType::rtAboveCS || type == TSaleRuleType::rtBelowCS;
}

}  // namespace

TFrameDispose::TFrameDispose() {
    FIncoming = false;
    setPanelSize(600, 400);
    m_source.Caption = "From";
    m_source.Items = {"All",  "Dries",   "Milkers", "OADs",
                      "TADs", "In calf", "Empties", "Empty Dries"};
    m_source.Top = SourceTop;
    m_keep.Caption = "Keep";
    m_sell.Caption = "Sell";
    m_sellAmount.DisplayZero = false;
    m_keepAmount.DisplayZero = false;
    // -1 marks a rule type that the draft list does not offer.
    m_draftIndex.fill(-1);
}

TFrameDispose::~TFrameDispose() = default;

// The reverse of m_draftTypes: from rule type to list position. A type beyond the table gives -1,
// like one that is not offered.
int TFrameDispose::DraftItemIndex(TSaleRuleType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < m_draftIndex.size() ? m_draftIndex[index] : -1;
}

// Dereferences FDispose, so callers must have checked it first.
TSaleRule& TFrameDispose::rule(TRuleField field) const {
    return field == TRuleField::Keep ? FDispose->Keep() : FDispose->Sell();
}

void TFrameDispose::Refresh() {
    TFrameTransactionProperties::Refresh();
    FDispose = dynamic_cast<TDisposeEvent*>(Event());
    TMob* mob = Mob();
    if (!FDispose || !mob) {
        // Cleared when the mob is missing too, so one null test in the edit methods covers both
        // cases.
        FDispose = nullptr;
        return;
    }
    TDisposeEvent& dispose = *FDispose;
    const bool isFemaleDairy =
        mob->Species() == TSpecies::spDairy && mob->MobClass().Sex().IsFemale();
    // Set before fillDraftList, which reads these flags to decide what it offers.
    SetCanShowWeight(true);
    SetCanShowBCS(isFemaleDairy);
    SetCanShowCalving(isFemaleDairy);

    m_source.ItemIndex = static_cast<int>(dispose.Source());
    fillDraftList();
    layoutRules();
    m_sold.Visible = true;
    m_sold.Value = static_cast<float>(dispose.Sold());
    fillRuleList(TRuleField::Sell, m_sell, m_sellAmount);
    if (dispose.Keep().Active()) fillRuleList(TRuleField::Keep, m_keep, m_keepAmount);

    // Locking has to follow fillRuleList, which ends by making its amount editable again; done
    // earlier, the lock would be lost.
    const bool readOnly = Locked() || !dispose.CanEdit();
    for (TDetailList* list : {&m_draft, &m_sell, &m_source, &m_keep})
        setListReadOnly(*list, readOnly);
    if (readOnly) {
        setAmountReadOnly(TRuleField::Sell, true);
        setAmountReadOnly(TRuleField::Keep, true);
    }
    for (TRuleAmount* amount : {&m_sellAmount, &m_keepAmount})
        amount->ReadOnlyColor = ReadOnlyColor(readOnly);
}

void TFrameDispose::setListReadOnly(TDetailList& list, bool readOnly) const {
    list.ReadOnly = readOnly;
    // The colour follows the lock state of the whole detail, not the argument.
    list.ReadOnlyColor = ReadOnlyColor(Locked() || (FDispose && !FDispose->CanEdit()));
}

// A read-only amount shows no zero and no value: the verb takes none, or the rule may not be
// changed.
void TFrameDispose::setAmountReadOnly(TRuleField field, bool readOnly) {
    TRuleAmount& amount = field == TRuleField::Keep ? m_keepAmount : m_sellAmount;
    const TSaleVerb verb = FDispose ? rule(field).Verb() : TSaleVerb::svNone;
    // These two verbs need no figure, so the amount is blanked and closed whatever the argument
    // says. Locking alone keeps the figure: svPercent with 25 still shows 25.
    const bool takesNone = verb == TSaleVerb::svNone || verb == TSaleVerb::svAll;
    amount.ReadOnly = readOnly || takesNone;
    amount.DisplayZero = !takesNone;
    amount.Value = takesNone || !FDispose ? 0.0f : rule(field).Amount();
}

void TFrameDispose::fillDraftList() {
    struct Offered {
        const char* Caption;
        TSaleRuleType Type;
    };
    const TSaleSource source = FDispose->Source();
    // What is offered grows with the stock. A mob that shows weight but no condition score gets
    // three entries; a female dairy mob with source dpsPreg gets all eight.
    std::vector<Offered> offered = {{"Random", TSaleRuleType::rtRandom}};
    if (CanShowWeight()) {
        offered.push_back({"Heaviest", TSaleRuleType::rtAboveWt});
        offered.push_back({"Lightest", TSaleRuleType::rtBelowWt});
    }
    if (CanShowBCS()) {
        offered.push_back({"Best CS", TSaleRuleType::rtAboveCS});
        offered.push_back({"Worst CS", TSaleRuleType::rtBelowCS});
        if (source == TSaleSource::dpsPreg) {
            offered.push_back({"Early Calvers", TSaleRuleType::rtEarly});
            offered.push_back({"Late Calvers", TSaleRuleType::rtLate});
        }
        if (source != TSaleSource::dpsDry && source != TSaleSource::dpsEmptyDry)
            offered.push_back({"Longest Milking", TSaleRuleType::rtLongLact});
    }
    m_draft.Items.clear();
    m_draftTypes.clear();
    m_draftIndex.fill(-1);
    // Fills both directions of the mapping in one pass, so position and type cannot drift apart
    // when the offer changes.
    for (const Offered& item : offered) {
        m_draftIndex[static_cast<std::size_t>(item.Type)] = static_cast<int>(m_draft.Items.size());
        m_draft.Items.emplace_back(item.Caption);
        m_draftTypes.push_back(item.Type);
    }
    const TSaleRuleType type = FDispose->RuleType();
    // A stored type that is not on offer, such as rtShortLact, leaves the list without a selection
    // but still chooses the view below.
    m_draft.ItemIndex = DraftItemIndex(type);
    switch (type) {
        case TSaleRuleType::rtAboveWt:
        case TSaleRuleType::rtBelowWt:
            SetViewOption(0);
            break;
        case TSaleRuleType::rtAboveCS:
        case TSaleRuleType::rtBelowCS:
            SetViewOption(1);
            break;
        case TSaleRuleType::rtEarly:
        case TSaleRuleType::rtLate:
        case TSaleRuleType::rtLongLact:
        case TSaleRuleType::rtShortLact:
            SetViewOption(2);
            break;
        // Other types, rtRandom among them, leave the view option as it was.
        default:
            break;
    }
}

void TFrameDispose::layoutRules() {
    // The source list starts at SourceTop and takes up ListHeight, then one more SourceTop serves
    // as the gap.
    const int rulesTop = 2 * SourceTop + ListHeight;
    const bool keepActive = FDispose->Keep().Active();
    m_keep.Visible = keepActive;
    m_keepAmount.Visible = keepActive;
    // Only one of the two buttons shows at a time: "-" beside the keep rule while it is active,
    // otherwise "+" beside the sell rule.
    if (keepActive) {
        m_keep.Top = rulesTop;
        m_sell.Top = m_keep.Top + ListHeight + SourceTop;
        m_keepAmount.ButtonVisible = true;
        m_keepAmount.ButtonCaption = "-";
        m_sellAmount.ButtonVisible = false;
    } else {
        m_sell.Top = rulesTop;
        m_keepAmount.ButtonVisible = false;
        m_sellAmount.ButtonVisible = true;
        m_sellAmount.ButtonCaption = "+";
    }
    // Copied last, so each amount lines up with its list wherever the branch above has put it.
    m_keepAmount.Top = m_keep.Top;
    m_sellAmount.Top = m_sell.Top;
}

void TFrameDispose::fillRuleList(TRuleField field, TDetailList& list, TRuleAmount& amount) {
    const TSaleRule& shown = rule(field);
    const TSaleRuleType type = FDispose->RuleType();
    if (field == TRuleField::Keep)
        list.Items = {"None"};
    else
        list.Items = {FDispose->Keep().Active() ? "All the Rest" : "All"};
    // Positions are fixed: 0 for none or all, 1 number, 2 percent, 3 cut-off. edtRuleValidate
    // turns them back into verbs by the same numbers.
    list.Items.emplace_back("Number");
    list.Items.emplace_back("Percent");
    if (type != TSaleRuleType::rtRandom && *cutOffWord(type) != '\0')
        list.Items.emplace_back(cutOffWord(type));

    const int count = static_cast<int>(list.Items.size());
    int selected = list.ItemIndex;
    switch (shown.Verb()) {
        case TSaleVerb::svNumber:
            selected = 1;
            break;
        case TSaleVerb::svPercent:
            selected = 2;
            break;
        case TSaleVerb::svCutOff:
            selected = 3;
            break;
        case TSaleVerb::svNone:
        case TSaleVerb::svAll:
            selected = 0;
            break;
        default:
            break;
    }
    // A cut-off verb asks for position 3, but a random draft has only three items, 0 to 2, so
    // nothing is selected.
    list.ItemIndex = selected < count ? selected : -1;

    amount.Suffix = shown.Suffix();
    const TSaleVerb verb = shown.Verb();
    // Percentages and condition score cut-offs get one decimal; a weight cut-off or a plain number
    // gets none.
    amount.Decimals =
        verb == TSaleVerb::svPercent || (verb == TSaleVerb::svCutOff && isConditionType(type)) ? 1
                                                                                               : 0;
    setAmountReadOnly(field, false);
}

void TFrameDispose::edtSourceValidate(int itemIndex) {
    // The bounds test guards the cast below, which relies on the items standing in the order of
    // TSaleSource.
    if (!FDispose || itemIndex < 0 || itemIndex >= static_cast<int>(m_source.Items.size())) return;
    FDispose->SetSource(static_cast<TSaleSource>(itemIndex));
    showStored();
}

// The change notification reaches the screen after the setter has returned: nothing here lets
// other events run while the event is half changed.
void TFrameDispose::edtRuleValidate(TRuleField field, int itemIndex) {
    if (!FDispose) return;
    TSaleVerb verb = TSaleVerb::svNone;
    switch (itemIndex) {
        case 0:
            // Position 0 means opposite things: keep none, but sell all.
            verb = field == TRuleField::Keep ? TSaleVerb::svNone : TSaleVerb::svAll;
            break;
        case 1:
            verb = TSaleVerb::svNumber;
            break;
        case 2:
            verb = TSaleVerb::svPercent;
            break;
        case 3:
            verb = TSaleVerb::svCutOff;
            break;
        default:
            break;
    }
    rule(field).SetVerb(verb);
    showStored();
}

void TFrameDispose::edtAmountValidate(TRuleField field, float value) {
    // Called for the sell amount even when no disposal is loaded, since it stands before the null
    // test.
    if (field == TRuleField::Sell) fieldValidated();
    if (!FDispose) return;
    rule(field).SetAmount(value);
    showStored();
}

void TFrameDispose::edtDraftValidate(int itemIndex) {
    if (!FDispose || itemIndex < 0 || itemIndex >= static_cast<int>(m_draftTypes.size())) return;
    // Goes through m_draftTypes because positions shift with the offer: without the weight
    // entries, "Best CS" would be at 1 instead of 3.
    FDispose->SetRuleType(m_draftTypes[static_cast<std::size_t>(itemIndex)]);
    showStored();
}

void TFrameDispose::keepButtonClick() {
    if (!FDispose) return;
    TSaleRule& keep = FDispose->Keep();
    // One handler serves both buttons, as each of them flips the same flag.
    keep.SetActive(!keep.Active());
    showStored();
}

void TFrameDispose::FieldTyped(TDisposeFieldId field, float value, bool missing) {
    // Holds one value only: typing in a second field replaces what was pending for the first.
    m_typed = TypedValue{field, value, missing};
}

bool TFrameDispose::tidiesField(TDisposeFieldId field) const {
    // Only the sell amount is committed on leaving; a typed keep amount stays pending.
    return field == TDisposeFieldId::SellAmt;
}

void TFrameDispose::validateField(TDisposeFieldId field, float value, bool) {
    switch (field) {
        case TDisposeFieldId::SellAmt:
            return edtAmountValidate(TRuleField::Sell, value);
        case TDisposeFieldId::KeepAmt:
            return edtAmountValidate(TRuleField::Keep, value);
        default:
            return;
    }
}

std::function<void()> TFrameDispose::storedValueRestorer(TDisposeFieldId field) {
    if (!FDispose) return {};
    if (field != TDisposeFieldId::SellAmt && field != TDisposeFieldId::KeepAmt) return {};
    TSaleRule& stored =
        rule(field == TDisposeFieldId::KeepAmt ? TRuleField::Keep : TRuleField::Sell);
    // Copies all three figures, so it need not know which of them the amount setter will change.
    // The rule itself is held by reference, so the function must run while the disposal still
    // exists. An empty function means there is nothing to restore.
    return
        [&stored, number = stored.Number(), percent = stored.Percent(), cutOff = stored.CutOff()] {
            stored.SetNumber(number);
            stored.SetPercent(percent);
            stored.SetCutOff(cutOff);
        };
}

void TFrameDispose::commitTypedField() {
    if (!m_typed || !tidiesField(m_typed->Field)) return;
    const TypedValue typed = *m_typed;
    // Cleared before validation, which shows the stored values again and must not find the same
    // entry still pending. The restorer is also made first, while the rule holds its old figures.
    m_typed.reset();
    const std::function<void()> restore = storedValueRestorer(typed.Field);
    try {
        validateField(typed.Field, typed.Value, typed.Missing);
    } catch (const std::exception& error) {
        // The screen is being replaced: the typed value is given up, the stored one kept.
        if (restore) restore();
        NotifyHandler::Message(error.what());
    }
}

void TFrameDispose::TidyUp() {
    TFrameTransactionProperties::TidyUp();
    // Runs after the inherited tidy-up, and only with a disposal loaded, as the amount needs a
    // rule to go to.
    if (FDispose) commitTypedField();
}

}  // namespace verdane
