#pragma once

#include "controls/model/ButtonSelect.h"

#include <string>

namespace verdane {

// The selector of the denominator a screen reports in: total, per head, per milker, per
// hectare of total, farm, effective or grazing area. Made with its page name, it loads the
// page's "Denom" setting and saves it again when it goes. What a code divides by is the
// screens' business.
class TDenomSelect : public TButtonSelect {
public:
    explicit TDenomSelect(const std::string& APageName);
    // Saves the selection; a settings file that cannot be written is reported through notify's
    // message and the choice is not remembered.
    ~TDenomSelect() override;

    // The lactation state of the owning screen; 'D' or 'M' stand in for 'H' in SelCode.
    char16_t LactState = u'A';
    char16_t SelCode() const override;
};

}  // namespace verdane
