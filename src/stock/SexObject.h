#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <string>

namespace verdane {

struct ClassInfo;

// One sex type inside a model object, with its catalogue values. Its one child "Sex" (ID 0)
// holds the ordinal; a value outside the enumeration has an empty name, species sheep, and is
// neither female, male, neuter nor mixed. Names repeat across species ("Mixed", "Bull").
class TSexObject : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TSexObject(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TSexType Sex() const { return static_cast<TSexType>(FSex.Value()); }
    void SetSex(TSexType value) { FSex.SetValue(static_cast<std::uint8_t>(value)); }

    std::string Name() const;
    TSpecies Species() const;
    bool IsFemale() const;
    bool IsMale() const;
    bool IsNeuter() const;
    bool IsMixed() const;

    // Legacy body: the ordinal, one byte.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoByte FSex;
};

}  // namespace verdane
