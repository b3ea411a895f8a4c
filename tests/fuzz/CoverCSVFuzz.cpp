// libFuzzer target: hostile CSV cover files taken through the import wizard's steps: the file
// chosen (its first lines), the columns given kinds by the first byte, "Next >" (the rest read),
// and every record's derived values and grid cells. Bad input must end in a file error, never a
// crash, hang or large allocation; the lines read in two steps are those of the whole file read
// at once, and no record lacks a cover.
#include "../platform/ScratchFolder.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "meters/CSVCovers.h"
#include "meters/CoverCSV.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// In a folder removed with what is in it when the target ends.
const std::string& scratchFile() {
    static const verdane::testing::ScratchFolder folder;
    static const std::string file = folder / "covers.csv";
    return file;
}

// The cells of the first rows of a band, as the grid asks for them.
void askCells(verdane::RAdudIvaruv& grid, verdane::RAdudIvaruvBand& band) {
    const int rows = std::min(band.RowCount(), 8);
    const int cols = std::min(band.ColCount(), 8);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            verdane::TReportCell cell(&grid);
            cell.Col = col;
            cell.Row = row;
            cell.NeedsList = true;
            band.GetOnGetCell()(grid, cell);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::string& file = scratchFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const verdane::NotifyHandler notify([](const std::string&) {}, [] {});

    // The whole file at once, for the comparison below.
    verdane::meters::TCSVImporter whole;
    whole.LoadFromBytes(bytes);

    verdane::meters::TfrmCSVCovers wizard;
    wizard.SetDate(41703);
    if (!wizard.LoadFile(file)) return 0;
    wizard.FormShow();
    askCells(wizard.rptFields(), wizard.rptFields().Data());
    // Kinds by the first byte: two bits a column for the first four columns.
    verdane::meters::TCSVImporter& importer = wizard.Importer();
    for (int column = 0; column < std::min(importer.Fields().Count(), 4); ++column)
        wizard.SetKind(column,
                       static_cast<verdane::meters::TVerdaneField>((data[0] >> (2 * column)) & 3));
    wizard.btnOKClick();
    if (wizard.Mode() != verdane::meters::TCSVMode::cmPaddocks) return 0;
    if (importer.CSV != whole.CSV) std::abort();
    for (int i = 0; i < importer.Records().Count(); ++i) {
        const verdane::meters::TCSVRecord& record = importer.Records().GetRecord(i);
        if (record.CoverAsInt() == 0) std::abort();
        (void)record.DateAsInt();
        (void)record.PaddockNumber();
    }
    askCells(wizard.rptRecords(), wizard.rptRecords().Data());
    wizard.btnOKClick();
    return 0;
}
