#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TPaddock;
class TPastoralBlock;
class TPlan;
enum class TGrazeTime : std::uint8_t;

// A grazing record's reference to one paddock: the paddock's pastoral block, as an entry of the
// plan's pastoral block list, and the paddock, as an entry of that block's paddock list. Stored
// as the two indexes, re-linked by Resolve once the plan's blocks are read.
class TGrazingPaddock : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TGrazingPaddock(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPastoralBlock* Block() const;
    TPaddock* Paddock() const;
    // Points at the paddock and its pastoral block.
    void SetPaddock(TPaddock* paddock);
    // Rebinds the block (the plan's first pastoral block when the stored one is gone), then the
    // paddock within that block.
    void Resolve();

    // Legacy body: the block index, then the paddock index; 6376 and older hold the paddock
    // index alone, of the plan's first pastoral block.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;

private:
    TPlan* plan() const;
    TPastoralBlock* firstPastoralBlock() const;
    // Binds the paddock pointer's list to the current block's paddocks.
    void bindPaddockList() const;
    void resolvePaddock();

    mutable TUndoObjectPointer FBlock;
    mutable TUndoObjectPointer FPaddock;
};

class TGrazingPaddockList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TGrazingPaddockList(TUndoObject* parent);

    // An empty reference; the caller sets its paddock.
    TGrazingPaddock* AddPaddock();
    TGrazingPaddock* GetPaddock(int i) const { return static_cast<TGrazingPaddock*>(GetItem(i)); }
    bool Includes(const TPaddock* paddock) const;
    void Resolve();
};

// The user's statement that a group grazed given paddocks on a date and shift; it overrides the
// feed wedge's choice for that shift. Owned by the group's record list.
class TGrazingRecord : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TGrazingRecord(TUndoObject* parent);
    ~TGrazingRecord() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Date() const;
    void SetDate(std::int32_t day) { FDate.SetValue(day); }
    TGrazeTime Time() const;
    void SetTime(TGrazeTime time);
    TGrazingPaddockList& Paddocks() const { return *FPaddocks; }
    // Hectares of the referenced paddocks.
    float Area() const;

    // Legacy body: date, time, then the paddock list (6381 on) or a single paddock reference.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoDate FDate;
    TUndoByte FTime;
    std::unique_ptr<TGrazingPaddockList> FPaddocks;
};

class TGrazingRecordList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TGrazingRecordList(TUndoObject* parent);

    TGrazingRecord* AddRecord();
    TGrazingRecord* GetRecord(int i) const { return static_cast<TGrazingRecord*>(GetItem(i)); }
    TGrazingRecord* GetByDateTime(std::int32_t day, TGrazeTime time) const;
    TGrazingRecord* FindOrCreateByDateTime(std::int32_t day, TGrazeTime time);
    void DeleteIfExists(std::int32_t day, TGrazeTime time);
    // Takes the paddock out of every record that names it; a record left without paddocks is
    // deleted. Both are undoable.
    void DeleteAllUsingPaddock(const TPaddock* paddock);
    void Resolve();
};

}  // namespace verdane
