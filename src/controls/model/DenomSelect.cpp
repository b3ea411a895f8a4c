/*
 * Builds the fixed list of denominator buttons, hides those that do not apply, and only then loads
 * the stored choice. The destructor writes the choice back, so the setting lives as long as the
 * selector.
 */
#include "controls/model/DenomSelect.h"

#include "Common/VerdanePersist.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"

namespace verdane {

TDenomSelect::TDenomSelect(const std::string& APageName) : TButtonSelect(APageName) {
    SetFieldName("Denom");
    LactState = u'A';
    Add("Total", " Total", u'T');
    Add("per Head", "/Head", u'H');
    TSelectItem& milker = Add("per Milker", "/Milker", u'M');
    Add("per Total ha", "/Total ha", u'A');
    Add("per Farm ha", "/Farm ha", u'F');
    TSelectItem& effective = Add("per Effective ha", "/Effective ha", u'E');
    Add("per Graze ha", "/Graze ha", u'G');
    TSelectItem& unweighted = Add("per Graze ha (unweighted)", "/Graze ha (U)", u'U');
    // This button depends on a stored setting, read once here; a later change shows only in a new
    // selector.
    effective.SetVisible(VerdanePersist().GetAsBool("ShowEffectiveArea"));
    unweighted.SetVisible(false);
    milker.SetVisible(false);
    LoadSelection();
}

TDenomSelect::~TDenomSelect() {
    try {
        SaveSelection();
    } catch (const Error& error) {
        // An exception must not leave a destructor: the screen closes, the choice is lost.
        NotifyHandler::Message(error.what());
    }
}

char16_t TDenomSelect::SelCode() const {
    const char16_t code = TButtonSelect::SelCode();
    // With LactState 'M' the per Head button reports 'M', the code of the per Milker button; with
    // 'A' it stays 'H'.
    if (code == u'H' && (LactState == u'D' || LactState == u'M')) return LactState;
    return code;
}

}  // namespace verdane
