#pragma once

#include "shell/FrameList.h"
#include "shell/FrameReport.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TBVYear;
class TBVYearList;
class TBreedingMethod;
class TDairyBreeding;
class TFarm;
class TReportCell;
class TReportCellEdit;

// The page "breeding methods" of a farm: the conception and female-offspring percentages of
// artificial insemination, sexed semen and natural mating (embryo transfer is kept but not
// shown). The percentages are typed into the table and write no undo-log entries.
class TFrameBreeding : public TFrameReport {
public:
    TFrameBreeding();
    ~TFrameBreeding() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Columns = 3;
    static constexpr int Rows = 3;

    TDairyBreeding* Breeding() const { return FBreeding; }
    // The method of a data row: AI, sexed semen, natural; null outside.
    TBreedingMethod* MethodOfRow(int row) const;

    void Refresh() override;
    void FrameResize() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetFootNoteCell(TReportCell& cell);
    // Column 1 sets the method's conception %, column 2 the female % of sexed semen; the method
    // refuses values outside 0..100 and a text that is not a number is refused with the grid's
    // message.
    void DataAfterEdit(TReportCellEdit& cell);

private:
    TFarm* FFarm = nullptr;
    TDairyBreeding* FBreeding = nullptr;
};

// The farm's lists of breeding-value years: the economic values (TFrameEconomicBVs) and the
// genetic bases (TFrameGeneticBVs), each with New, Duplicate and Delete and the selected year's
// detail beside it.
class TFrameEconomicBVs : public TFrameList {
public:
    TFrameEconomicBVs();
    ~TFrameEconomicBVs() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The selected farm's economic years; null when the selected object is no farm.
    TStoreList* GetList() override;
    // Only a farm has the years: for any other object there is no table to export.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;
};

class TFrameGeneticBVs : public TFrameList {
public:
    TFrameGeneticBVs();
    ~TFrameGeneticBVs() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The selected farm's genetic years; null when the selected object is no farm.
    TStoreList* GetList() override;
    // Only a farm has the years: for any other object there is no table to export.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;
};

// One breeding-value year: its year number and name, then the eight traits' values (economic
// values in dollars, or for a genetic year the change from the 2010 base). Edits write no
// undo-log entries.
class TFrameBreedingValue : public TFrameReport {
public:
    TFrameBreedingValue();
    ~TFrameBreedingValue() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Traits = 8;
    // "MilkVol", "Fat", ... "Surv".
    static const char* TraitLabel(int i);

    TBVYear* Year() const { return FYear; }
    bool Genetic() const { return FGenetic; }

    // "Year" and "Name", read-only when the view is locked.
    int edtYear() const;
    const std::string& edtName() const { return m_name; }
    bool FieldsReadOnly() const { return Locked(); }
    // Stores the typed whole number as the year's number; a text that is not a whole number is
    // refused with a message.
    void edtYearValidate(const std::string& text);
    void edtNameChange(const std::string& text) { m_typedName = text; }
    void edtNameValidate(const std::string& text);

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    // The trait's value becomes the number typed; a text that is not a number is refused.
    void DataAfterEdit(TReportCellEdit& cell);

    void TidyUp() override;
    void Refresh() override;

protected:
    bool FGenetic = false;

private:
    TBVYear* FYear = nullptr;
    std::string m_name;
    std::optional<std::string> m_typedName;
};

class TFrameGeneticBreedingValue : public TFrameBreedingValue {
public:
    TFrameGeneticBreedingValue();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
