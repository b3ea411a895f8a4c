#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;

// One application of a fertiliser product on a pastoral block, kept from older files: no model
// calculation reads it. Not a land event: it has no paddocks, end day or map band.
class TFertiliser : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TFertiliser(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'Q'; }

    // Hectares; a negative area becomes 0.
    float Area() const { return FArea.Value(); }
    void SetArea(float area);
    float Cost() const { return FCost.Value(); }
    void SetCost(float cost) { FCost.SetValue(cost); }
    double Date() const { return FDate.Value(); }
    void SetDate(double date) { FDate.SetValue(date); }
    std::string Product() const { return FProduct.Value(); }
    void SetProduct(std::string_view product) { FProduct.SetValue(product); }
    float Rate() const { return FRate.Value(); }
    void SetRate(float rate) { FRate.SetValue(rate); }

    // A retired 32-bit word (written 0, skipped), the name, then the fields in table order.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FArea;
    TUndoSingle FCost;
    TUndoDate FDate;
    TUndoString FProduct;
    TUndoSingle FRate;
};

// The fertiliser records of a pastoral block; the block is its parent. Its stored forms are the
// generic list forms.
class TFertiliserList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TFertiliserList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TFertiliser* Get(int index) const { return static_cast<TFertiliser*>(GetItem(index)); }
    // Named "Fertiliser", then "Fertiliser 2", ...
    TUndoObject* AddItem() override;

protected:
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;
};

}  // namespace verdane
