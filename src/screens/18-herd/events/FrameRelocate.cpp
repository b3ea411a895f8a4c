/*
 * Shows a relocation: its rule and value, its comment, and the resulting animal counts, which are
 * read only. Refresh copies everything from the event and decides what may be edited. Changes of
 * rule and value are stored at once and refresh the frame, while comment text waits in m_comment
 * until the box is left or TidyUp runs.
 */
#include "screens/18-herd/events/FrameRelocate.h"

#include "Common/ProgramSwitches.h"
#include "herd/Relocate.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameRelocate::Class() {
    return DeclareFrameDisplayClass<TFrameRelocate>("TFrameRelocate",
                                                    TFrameEventProperties::Class());
}

namespace {

const EventDetailRegistration relocateDetail(29, TFrameRelocate::Class());

// The measure of each item of the rule list.
constexpr std::array<TRelocateMeasure, 4> RuleMeasures = {
    TRelocateMeasure::rmNone, TRelocateMeasure::rmNumber, TRelocateMeasure::rmPctTotal,
    TRelocateMeasure::rmAll};

}  // namespace

TFrameRelocate::TFrameRelocate() {
    // The order must match RuleMeasures, as the item index is used directly to look up the
    // measure.
    m_rule.Items = {"None", "Number", "Percent", "All"};
    m_value.Decimals = 0;
    m_value.DisplayZero = true;
    m_dries.Caption = "Dries";
    m_milkers.Caption = "Milkers";
    m_total.Caption = "Total";
    for (TDetailField* field : {&m_dries, &m_milkers, &m_total, &m_movedField}) {
        field->ReadOnly = true;
        field->ReadOnlyColor = DetailReadOnlyColor;
    }
}

void TFrameRelocate::Refresh() {
    TFrameEventProperties::Refresh();
    FRelocate = dynamic_cast<TRelocate*>(Event());
    // With no relocation the fields keep their earlier contents, and the rule and value handlers
    // do nothing.
    if (!FRelocate) return;
    TRelocate& relocate = *FRelocate;
    Title().SetPageName({});
    Title().SetObjectName(relocate.DatedCaption());

    switch (relocate.Direction()) {
        case TRelocateDirection::rdSendOff:
            m_verb = "Send off";
            m_moved = "Number sent off";
            break;
        case TRelocateDirection::rdBringBack:
            m_verb = "Bring back";
            m_moved = "Number returned";
            break;
        // Any other direction leaves both texts as they were.
        default:
            break;
    }

    const bool locked = Locked();
    const bool isAuto = relocate.Auto();
    // An automatic relocation is as closed to changes as a locked one, but the two differ for the
    // comment: automatic hides it, locked shows it read only.
    const bool ruleReadOnly = locked || isAuto;
    setDateReadOnly(ruleReadOnly);
    m_dateColor = ruleReadOnly ? DetailReadOnlyColor : clWindow;
    m_rule.ReadOnly = ruleReadOnly;
    m_rule.ReadOnlyColor = DetailReadOnlyColor;

    const TRelocateMeasure measure = relocate.Measure();
    // None and All need no figure, so the value box is disabled for them. Number and Percent
    // enable it, though it stays read only when the rule does.
    const bool takesNone =
        measure == TRelocateMeasure::rmNone || measure == TRelocateMeasure::rmAll;
    m_value.ReadOnly = ruleReadOnly || takesNone;
    m_value.Enabled = !takesNone;
    m_value.ReadOnlyColor = DetailReadOnlyColor;

    m_isCommentEnabled = !locked && !isAuto;
    m_isCommentVisible = !isAuto;
    m_isCommentReadOnly = locked;
    m_commentColor = locked ? DetailReadOnlyColor : clWindow;
    m_comment = relocate.Comment();
    // The stored comment has just replaced the text, so there is nothing left to save. Typed text
    // must go through edtCommentExit before a refresh to be kept.
    FCommentChanged = false;

    // Stays -1, no item selected, if the measure is not in the table. rmPctTotal gives 2, the item
    // "Percent".
    m_rule.ItemIndex = -1;
    for (std::size_t i = 0; i < RuleMeasures.size(); ++i)
        if (RuleMeasures[i] == measure) m_rule.ItemIndex = static_cast<int>(i);
    m_value.Value = relocate.Value();

    m_dries.Value = static_cast<float>(relocate.OffFarmDry());
    m_milkers.Value = static_cast<float>(relocate.OffFarmLact());
    m_total.Value = static_cast<float>(relocate.OffFarmTot());
    m_movedField.Value = static_cast<float>(relocate.NumMoved());
    m_liveWeight.Text = FormatFloat("0.00", relocate.TotLiveWt());
    // The live weight is filled in every time but shown only in diagnostic mode.
    m_liveWeight.Visible = DiagnosticMode();
}

void TFrameRelocate::edtNewRuleValidate(int itemIndex) {
    // An index of -1, meaning no selection, is ignored, as is one past the table's end.
    if (!FRelocate || itemIndex < 0 || itemIndex >= static_cast<int>(RuleMeasures.size())) return;
    FRelocate->SetMeasure(RuleMeasures[static_cast<std::size_t>(itemIndex)]);
    Refresh();
}

void TFrameRelocate::edtNewValValidate(float value) {
    if (!FRelocate) return;
    FRelocate->SetValue(value);
    Refresh();
}

void TFrameRelocate::edtCommentChange(const std::string& text) {
    m_comment = text;
    FCommentChanged = true;
}

void TFrameRelocate::edtCommentExit() {
    // Leaving the box without typing writes nothing to the event.
    if (!FCommentChanged) return;
    if (FRelocate) FRelocate->SetComment(m_comment);
    FCommentChanged = false;
}

void TFrameRelocate::TidyUp() {
    TFrameEventProperties::TidyUp();
    // Saves a comment still being typed when the frame is tidied up without the box having been
    // left.
    edtCommentExit();
}

}  // namespace verdane
