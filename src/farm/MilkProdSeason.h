#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <memory>

namespace verdane {

struct ClassInfo;

// Milk fat and protein of one part of a season produced before the run, in kg.
class TMilkProdItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMilkProdItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Fat() const { return FFat.Value(); }
    void SetFat(float fat) { FFat.SetValue(fat); }
    float Protein() const { return FProtein.Value(); }
    void SetProtein(float protein) { FProtein.SetValue(protein); }
    float Solids() const { return Fat() + Protein(); }

    // Fat, then protein.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FFat;
    TUndoSingle FProtein;
};

// A season's milk before the run, split into its early part (June to March) and its late part
// (April and May). Owned by an enterprise.
class TMilkProdSeason : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMilkProdSeason(TUndoObject* parent);
    ~TMilkProdSeason() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMilkProdItem& Early() const { return *FEarly; }
    TMilkProdItem& Late() const { return *FLate; }
    // Not set here; kept for the milk income of the enterprise.
    TUndoObject* Season() const { return FSeason; }
    void SetSeason(TUndoObject* season) { FSeason = season; }
    // Both parts to 0, undoably.
    void Clear();

    // The early item, then the late one.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TMilkProdItem> FEarly;
    std::unique_ptr<TMilkProdItem> FLate;
    TUndoObject* FSeason = nullptr;
};

}  // namespace verdane
