#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "farm/PaddockList.h"

namespace verdane {

struct ClassInfo;
class TPaddock;

// The paddocks of a pastoral block, owned by the block, with the mark that they are still the
// default equal division of its area. Any stored change to the paddock list clears the mark.
// Its children carry the generic names "Field0" (the list, ID 0) and "Field1" (the mark, ID 1).
class TPaddockData : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPaddockData(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPaddockList& List() { return FPaddocks; }
    const TPaddockList& List() const { return FPaddocks; }
    int Count() const { return FPaddocks.Count(); }
    bool Any() const { return Count() > 0; }
    TPaddock* GetPaddock(int i) const { return FPaddocks.GetPaddock(i); }
    TPaddock* Paddocks(int i) const { return GetPaddock(i); }
    bool IsDefault() const { return FIsDefault.Value(); }
    void SetIsDefault(bool on) { FIsDefault.SetValue(on); }

    float Area() const { return FPaddocks.TotArea(); }
    // The block's area setter calls it: a block without paddocks first gets the default ones;
    // while the division is the default one, every paddock gets an equal share of the area.
    void SetArea(float area);
    // 20 paddocks of 5 ha, 'Paddock 1' to 'Paddock 20', marked as the default division.
    void BuildDefaultPaddocks();
    // The initial cover the default paddocks are made with, kept from the block's addition to
    // its plan; 0, the start, leaves them the paddocks' own. Not stored.
    void SetDefaultCover(float cover) { m_defaultCover = cover; }

    // Legacy body: the paddock list alone; the mark keeps its value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FIsDefault;
    TPaddockList FPaddocks;
    float m_defaultCover = 0.0f;
};

}  // namespace verdane
