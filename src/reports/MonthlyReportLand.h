#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TPlan;

enum class TLandRowStatus : std::uint8_t { lrsHeader, lrsTotCrop, lrsData };

// One crop of the land section: its area (ha) in every ten-day third of the report's months.
class TMonthlyReportCrop : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportCrop(TUndoObject* parent);
    ~TMonthlyReportCrop() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name) { FName.SetValue(name); }
    TUndoSingleList& Area() const { return *FArea; }
    // No value above 0.
    bool Empty() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FName;
    std::unique_ptr<TUndoSingleList> FArea;
};

class TMonthlyReportCropList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportCropList(TUndoObject* parent,
                                    const ClassInfo* itemClass = &TMonthlyReportCrop::Info);

    TMonthlyReportCrop* AddCrop();
    TMonthlyReportCrop* GetCrop(int i) const;
    TMonthlyReportCrop* Crops(int i) const { return GetCrop(i); }
};

// The area part: the pastoral and grazing areas and the crops, ha.
class TMonthlyReportArea : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportArea(TUndoObject* parent);
    ~TMonthlyReportArea() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& Total() const { return *FTotal; }
    TUndoSingleList& Graze() const { return *FGraze; }
    TMonthlyReportCropList& Crops() const { return *FCrops; }
    // Total less grazing at index i, a missing value counting 0; never below 0.
    float GetNet(int i) const;

    // Its rows: a header, total, grazing, a crops header, a row per crop, the crop total.
    int RowCount() const { return Crops().Count() + 5; }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TLandRowStatus GetRowStatus(int row) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FTotal;
    std::unique_ptr<TUndoSingleList> FGraze;
    std::unique_ptr<TMonthlyReportCropList> FCrops;
};

// The nitrogen part: ha given nitrogen and the area-weighted rate, kg N/ha.
class TMonthlyReportNitrogen : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportNitrogen(TUndoObject* parent);
    ~TMonthlyReportNitrogen() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& Area() const { return *FArea; }
    TUndoSingleList& Rate() const { return *FRate; }

    // Its rows: a header, the area applied, the rate.
    int RowCount() const { return 3; }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TLandRowStatus GetRowStatus(int row) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FArea;
    std::unique_ptr<TUndoSingleList> FRate;
};

// The pasture part: the cover at the end of each third and the daily growth and demand per
// grazed hectare.
class TMonthlyReportPasture : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportPasture(TUndoObject* parent);
    ~TMonthlyReportPasture() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoSingleList& Cover() const { return *FCover; }
    TUndoSingleList& Growth() const { return *FGrowth; }
    TUndoSingleList& Demand() const { return *FDemand; }

    // Its rows: a header, the cover, the growth, the demand.
    int RowCount() const { return 4; }
    std::string GetRowCaption(int row) const;
    TUndoObject* GetRow(int row) const;
    TLandRowStatus GetRowStatus(int row) const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoSingleList> FCover;
    std::unique_ptr<TUndoSingleList> FGrowth;
    std::unique_ptr<TUndoSingleList> FDemand;
};

// The land section of a monthly report: area, nitrogen and pasture by ten-day third.
class TMonthlyReportLand : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportLand(TUndoObject* parent);
    ~TMonthlyReportLand() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMonthlyReportArea& Area() const { return *FArea; }
    TMonthlyReportNitrogen& Nitrogen() const { return *FNitrogen; }
    TMonthlyReportPasture& Pasture() const { return *FPasture; }

    // Empties the crop rows only.
    void Clear();
    // Refills the seven series and the crops by (month, third) of the owning report: the
    // farm's pastoral and grazing area, each crop's area where it covers the third's last day,
    // the nitrogen applied from the third's first day to its last, the cover at its end and the
    // daily net growth and pasture removed per grazed hectare. Crops never in a third's end are
    // left out.
    void Fill(TPlan& plan);
    // The area part's rows, then the nitrogen part's, then the pasture part's.
    int RowCount() const;
    std::string GetRowCaption(int row) const;
    std::string RowCaptions(int row) const { return GetRowCaption(row); }
    // The part of a header row, the series of a data row; none on the crop total and past the
    // end.
    TUndoObject* GetRow(int row) const;
    TUndoObject* Rows(int row) const { return GetRow(row); }
    // lrsHeader past the end.
    TLandRowStatus GetRowStatus(int row) const;
    TLandRowStatus RowStatus(int row) const { return GetRowStatus(row); }
    int ColCount() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TMonthlyReportArea> FArea;
    std::unique_ptr<TMonthlyReportNitrogen> FNitrogen;
    std::unique_ptr<TMonthlyReportPasture> FPasture;
};

}  // namespace verdane
