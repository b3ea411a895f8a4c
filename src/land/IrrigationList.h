#pragma once

#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "land/LandEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPastoralBlock;
class TPaddockPointerList;

// One irrigation of part of a pastoral block: a depth per day for a number of days from its
// first day. Its area is its own (not its paddocks'); its band position notifies nobody.
class TIrrigation : public TLandEvent {
public:
    static const ClassInfo& Info;
    explicit TIrrigation(TUndoObject* parent);
    ~TIrrigation() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'N'; }
    std::string Caption() const override { return Name(); }

    float Area() const override { return FArea.Value(); }
    double Date1() const override { return FDate1.Value(); }
    double Date2() const override;
    std::int32_t Days() const override { return FDays.Value(); }
    float MapPos1() const override { return FMapPos1.Value(); }
    float MapPos2() const override { return MapPos1() + Area(); }
    TPaddockPointerList& Paddocks() const override { return *FPaddocks; }
    // Clamped to 0 to the block's area; the band moves down to stay inside the block.
    void SetArea(float area) override;
    void SetDate1(double date) override { FDate1.SetValue(date); }
    // Sets the day count so that Date2 reads back as the date, within the limits of Days.
    void SetDate2(double date) override;
    // Counts outside 1 to 199 are ignored.
    void SetDays(std::int32_t days) override;
    void SetMapPos1(float position) override { FMapPos1.SetValue(position); }
    void SetMapPos2(float position) override { SetArea(position - MapPos1()); }

    // mm a day; a negative depth is ignored.
    float DepthPerDay() const { return FDepth.Value(); }
    void SetDepthPerDay(float depth);
    std::string Comment() const { return FComment.Value(); }
    void SetComment(std::string_view comment) { FComment.SetValue(comment); }
    // Ended more than six months before the run's first month.
    bool Prior() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FArea;
    TUndoInteger FDays;
    TUndoDate FDate1;
    TUndoSingle FDepth;
    TUndoSingle FMapPos1;
    TUndoString FComment;
    std::unique_ptr<TPaddockPointerList> FPaddocks;
};

// The irrigation events of a pastoral block; the block is its parent. The binary forms leave
// out Prior events; every reader drops the events outside the run.
class TIrrigationList : public TLandEventList {
public:
    static const ClassInfo& Info;
    explicit TIrrigationList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TIrrigation* Get(int index) const { return static_cast<TIrrigation*>(GetItem(index)); }
    TIrrigation* GetIrrigation(int index) const { return Get(index); }
    // Named "Irrigation", then "Irrigation 2", ...
    TUndoObject* AddItem() override;
    void DropBefore(std::int32_t code) override;
    void ResolvePaddocks();

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    // Raises the file error for a stored event with no valid days, then purges.
    void afterRead();
};

}  // namespace verdane
