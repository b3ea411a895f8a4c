#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

struct ClassInfo;

// One breed inside a model object (a mob class's dam or sire breed), with its catalogue values.
// Its one child "Breed" (ID 0) holds the ordinal; a value outside the enumeration has empty
// captions, weight 0, fecundity 1, Overseer code 0 and species sheep.
class TBreedObject : public TUndoObject {
public:
    static const ClassInfo& Info;
    using TNotifyEvent = std::function<void(TBreedObject& sender)>;

    explicit TBreedObject(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedType Breed() const { return static_cast<TBreedType>(FBreed.Value()); }
    // A new value is stored (undoable) and then OnChange fires; the same value does nothing.
    void SetBreed(TBreedType value);

    std::string Name() const;
    std::string ShortName() const;
    TSpecies Species() const;
    float MatureWtFemale() const;
    float MatureWtMale() const;
    float MatureWtNeuter() const;
    float FecundityFactor() const;
    std::uint8_t OverseerBreed() const;
    bool Brazil() const;

    // Fired by SetBreed only: reading a file never fires it.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }

    // Legacy body: the ordinal, one byte.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoByte FBreed;
    TNotifyEvent FOnChange;
};

}  // namespace verdane
