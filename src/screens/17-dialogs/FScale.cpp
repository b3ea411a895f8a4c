/*
 * Applies one percentage to the numbers of an enterprise or the prices of a price set. FormShow
 * words the dialog for the selected object, edtScaleChange keeps the latest entry, and btnOKClick
 * turns it into a factor.
 */
#include "screens/17-dialogs/FScale.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/UndoLog.h"
#include "farm/Enterprise.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "stock/Price.h"

namespace verdane {

namespace {

// The type code a price set answers.
constexpr char ScalePriceSetCode = 'Z';

}  // namespace

void TfrmScale::FormShow() {
    if (!SelObject) return;
    m_caption = "Scale " + SelObject->Name();
    if (SelObject->Code() == TypeCode::Enterprise)
        m_scaleCaption = "Adjust numbers by:";
    else if (SelObject->Code() == ScalePriceSetCode)
        m_scaleCaption = "Adjust prices by:";
}

void TfrmScale::edtScaleChange(float value, const std::string& text) {
    m_value = value;
    m_text = text;
    // Exactly 100 would change nothing, so OK stays disabled.
    m_isOKEnabled = value != 100.0f;
}

bool TfrmScale::btnOKClick() {
    // 110 gives a factor of 1.1, and 50 gives 0.5.
    const float factor = m_value / 100.0f;
    if (factor == 1.0f || !SelObject) return false;
    // Log entry and snapshot come before scaling, so the old figures are what Undo restores.
    UndoLog().Add("Scale", "by " + m_text + "%", SelObject->Name());
    SelObject->SaveSnapshot();
    const char code = SelObject->Code();
    // Both the class and the type code must match.
    if (auto* enterprise = dynamic_cast<TEnterprise*>(SelObject);
        enterprise && code == TypeCode::Enterprise) {
        TMobList& mobs = enterprise->Mobs();
        for (int i = 0; i < mobs.Count(); ++i) {
            TMob& mob = *mobs.GetMob(i);
            mob.Events().Scale(factor);
            mob.CalvingMobFemaleNotUsed().Scale(factor);
            mob.CalvingMobMaleNotUsed().Scale(factor);
        }
    } else if (auto* price = dynamic_cast<TPrice*>(SelObject); price && code == ScalePriceSetCode) {
        price->Scale(factor);
    }
    return true;
}

}  // namespace verdane
