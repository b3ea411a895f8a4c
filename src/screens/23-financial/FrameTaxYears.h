#pragma once

#include "shell/FrameList.h"

namespace verdane {

// The farm's livestock tax years in the item menu, the selected year's values beside them.
// Every year can be deleted; a new year is named after the most recent other year + 1.
class TFrameTaxYears : public TFrameList {
public:
    TFrameTaxYears();
    ~TFrameTaxYears() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The farm's tax year list.
    TStoreList* GetList() override;
    // The base's add ("Add" "Tax Year", a farm snapshot, the year selected), then the year is
    // named by number: the most recent other year + 1, or this calendar year when alone.
    void AddItem() override;
    // The list refresh, then the currency settings' warning.
    void Refresh() override;
};

}  // namespace verdane
