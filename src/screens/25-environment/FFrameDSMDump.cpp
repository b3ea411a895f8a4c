/*
 * Fills a grid of eight groups with text cells from one plan and writes the same cells to files.
 * Refresh finds the plan, refills FData and sizes the groups' data bands from it. The grid then
 * asks GetDataCell for its cells, so what shows on screen and what ExportToFile writes come from
 * one place. The menu commands end in that export, either through the inherited one or through a
 * confirmation and a save dialog. Two file-level variables outlive the frame: the registered
 * dialogs and the group last shown.
 */
#include "screens/25-environment/FFrameDSMDump.h"

#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "controls/model/PopupMenuModel.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/DSMData.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "shell/FrameClassRegistry.h"
#include "shell/ViewHost.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>

namespace verdane {

const TFrameDisplayClass& TFrameDSMDump::Class() {
    return DeclareFrameDisplayClass<TFrameDSMDump>("TFrameDSMDump", TFrameReport::Class(),
                                                   {"DSM Report", "dsm", 257});
}

namespace {

// Not owned; null while nothing is registered, and then itmExportCustom returns without asking
// anything.
DSMDumpDialogs* g_dsmDumpDialogs = nullptr;

// The group shown by the last DSM report while the program runs.
int g_dsmSelectedGroup = 0;

// Index into the groups, counted from 0 as in GroupButtonCaptions; the one group that gets no
// blank row after it.
constexpr int dsmFarmGroup = 6;

// The spans of the second header row of a not-transposed group, by the text of their first cell;
// a width of 0 spans to the end of the row.
struct DSMHeaderSpan {
    // Compared with the whole cell text after its control characters are removed, so the match
    // must be exact, capitals and brackets included.
    const char* text;
    int width;
    // The spanning cell starts left of the table's last column, so the right edge's shadow has to
    // be asked for here.
    bool shadow;
};
constexpr DSMHeaderSpan dsmHeaderSpans[] = {
    {"Dry matter consumed", 0, true},
    {"MILKER", 4, false},
    {"DRY COW", 4, true},
    {"FEED COSTS ($)", 3, false},
};

// Drops tabs, line breaks and other bytes below 0x20, and 0x7F, so that a cell's text can't break
// a line of the export. Bytes from 0x80 up, the parts of UTF-8 sequences, stay; without the cast
// to unsigned a signed char would make them negative and they would be dropped too.
std::string dsmWithoutControls(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) {
                                  const auto byte = static_cast<unsigned char>(c);
                                  return byte < 0x20 || byte == 0x7F;
                              }),
               text.end());
    return text;
}

// The grid's text file doubles a double quote inside a quoted field and keeps its commas; the
// outside reader of the export files takes a field as typed and splits lines at every comma, so
// the doubling is undone and a quoted field's commas are dropped, as the files have always had.
std::string dsmRawQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Tells a comma inside a field from one that separates fields. Traced: the field "a ""b"", c"
    // comes out as "a "b" c", with its outer quotes kept, each doubled pair reduced to one and the
    // inner comma gone.
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted && c == ',') continue;
        out += c;
        if (c != '"') continue;
        if (!isQuoted) {
            isQuoted = true;
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            // The first quote of the pair is already in the output; stepping over the second keeps
            // the field open.
            ++i;
        } else {
            isQuoted = false;
        }
    }
    return out;
}

// Sets the flag while it lasts.
class DSMExportAsTXTGuard {
public:
    explicit DSMExportAsTXTGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~DSMExportAsTXTGuard() { m_flag = false; }
    // A copy would clear the flag at its own end, while the first guard still runs.
    DSMExportAsTXTGuard(const DSMExportAsTXTGuard&) = delete;
    DSMExportAsTXTGuard& operator=(const DSMExportAsTXTGuard&) = delete;

private:
    bool& m_flag;
};

}  // namespace

DSMDumpDialogs* RegisteredDSMDumpDialogs() {
    return g_dsmDumpDialogs;
}

// The former registration is stored before it is replaced, so nested scopes give it back in
// reverse order. The dialogs are held by address and must outlive the scope.
DSMDumpDialogsScope::DSMDumpDialogsScope(DSMDumpDialogs& dialogs) : m_previous(g_dsmDumpDialogs) {
    g_dsmDumpDialogs = &dialogs;
}

DSMDumpDialogsScope::~DSMDumpDialogsScope() {
    g_dsmDumpDialogs = m_previous;
}

TFrameDSMDump::TFrameDSMDump() : FData(std::make_unique<TDSMData>()) {
    ExportAsTXT = true;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(GroupCount);
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 70;
    grid.GroupHeader().SetRowCount(0);
    grid.ColHeader().SetRowCount(0);
    grid.Total().SetRowCount(0);
    for (int g = 0; g < GroupCount; ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.Caption = GroupButtonCaptions[static_cast<std::size_t>(g)];
        group.GroupHeader().SetRowCount(0);
        group.ColHeader().SetRowCount(0);
        group.Total().SetRowCount(0);
        group.FootNote().SetRowCount(0);
        group.Data().SetRowCount(0);
        // The group index is captured by value, as one handler serves all eight bands.
        group.Data().OnGetCell = [this, g](RAdudIvaruv&, TReportCell& cell) {
            GetDataCell(g, cell);
        };
    }
    // Keeps the remembered index within the groups before it is used to select one.
    FSelectedGroup = std::clamp(g_dsmSelectedGroup, 0, GroupCount - 1);
    grid.SetSelGroup(FSelectedGroup);

    PrintMenu().Add("-");
    addDSMCommand(itmExportToTXT1Caption, [this] { itmExportToTxtClick(); });
    addDSMCommand(itmExportFFileCaption, [this] { itmExportCustom(true); });
    addDSMCommand(itmExportOFileCaption, [this] { itmExportCustom(false); });
}

void TFrameDSMDump::addDSMCommand(const char* caption, std::function<void()> command) {
    // The command is copied into the handler because the parameter is gone by the time of the
    // click. The host is looked up at the click; without one the error goes on to the caller.
    PrintMenu().Add(caption).OnClick = [this, command](const PopupMenuEntry&) {
        try {
            command();
        } catch (const Error& error) {
            if (ViewHost* viewHost = host())
                viewHost->showMessage(error.what());
            else
                throw;
        }
    };
}

TFrameDSMDump::~TFrameDSMDump() {
    g_dsmSelectedGroup = FSelectedGroup;
}

void TFrameDSMDump::ClickGroupButton(int group) {
    if (group < 0 || group >= GroupCount) return;
    // Set before SubButtonClick, which reads it to select the group in the grid.
    FSelectedGroup = group;
    SubButtonClick();
    if (ViewHost* viewHost = host()) viewHost->subButtonsChanged();
}

void TFrameDSMDump::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);

    // Starts from no plan, so a selection that is neither a farm nor a plan leaves an empty report
    // instead of the former plan's figures.
    FPlan = nullptr;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    if (selected != nullptr) {
        if (selected->Code() == TypeCode::Farm) {
            if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
        } else if (selected->Code() == TypeCode::Plan) {
            FPlan = dynamic_cast<TPlan*>(selected);
        }
    }
    FData->Clear();
    if (FPlan != nullptr) FData->FillFromPlan(*FPlan);

    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < GroupCount; ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        TDSMGroup& data = *FData->GetGroup(g);
        group.Caption = data.Name();
        group.Data().SetColCount(data.ColCount());
        group.Data().SetRowCount(data.RowCount());
        group.BlankRowAfter = g != dsmFarmGroup;
        // The table may have another shape now, so the spans of the former one must not linger.
        group.Data().ResetSpanInfo();
    }
    grid.SetSelGroup(FSelectedGroup);
    grid.Invalidate();
}

void TFrameDSMDump::SubButtonClick() {
    FairReport().SetSelGroup(FSelectedGroup);
    FairReport().Invalidate();
}

void TFrameDSMDump::GetDataCell(int group, TReportCell& Cell) {
    TDSMGroup* data = FData->GetGroup(group);
    if (data == nullptr) return;
    const int lastCol = data->ColCount() - 1;
    const int lastRow = data->RowCount() - 1;
    if (Cell.Col < 0 || Cell.Col > lastCol || Cell.Row < 0 || Cell.Row > lastRow) return;
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Alignment = TCellAlignment::caLeft;
    if (data->Inverse()) {
        // An inverse group has its captions in the first column, hence the bold there; the other
        // groups have a title in row 0 and their headings in row 1.
        Cell.ColWidth = 2.0;
        if (Cell.Col == 0) Cell.Bold = true;
    } else if (Cell.Row == 0) {
        Cell.Bold = true;
        if (Cell.Col == 0) {
            Cell.ColSpan = lastCol + 1;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.Frame.Right.Shadow();
        }
    }
    const std::string text = dsmWithoutControls(data->GetAsString(Cell.Col, Cell.Row));
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == lastCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == lastRow) Cell.Frame.Bottom.Shadow();
    if (!data->Inverse() && Cell.Row == 1)
        for (const DSMHeaderSpan& span : dsmHeaderSpans) {
            if (text != span.text) continue;
            // With a last column of 9, a width of 0 in column 2 gives 9 - 2 + 1 = 8 columns.
            Cell.ColSpan = span.width > 0 ? span.width : lastCol - Cell.Col + 1;
            Cell.Alignment = TCellAlignment::caLeft;
            if (span.shadow) Cell.Frame.Right.Shadow();
        }
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.SetText(text);
}

void TFrameDSMDump::ExportToFile(std::ostream& F, bool DataOnly) {
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    // Built whole first: a failure midway writes nothing.
    std::ostringstream content;
    grid.ExportToFile(content, ControlText, DataOnly, std::string());
    F << Utf8ToCp1252(dsmRawQuotes(content.str()));
    if (F) return;
    // The file stream keeps the error behind the failed write, which says more than the general
    // message below.
    if (const auto* file = dynamic_cast<const AtomicFileStream*>(&F);
        file != nullptr && file->Failure() != nullptr)
        throw *file->Failure();
    throw Error("The export could not be written.");
}

void TFrameDSMDump::itmExportCustom(bool FFile) {
    ViewHost* viewHost = host();
    if (viewHost == nullptr || FPlan == nullptr) return;
    auto* farm = dynamic_cast<TFarm*>(FPlan->Farm());
    DSMDumpDialogs* dialogs = RegisteredDSMDumpDialogs();
    if (farm == nullptr || dialogs == nullptr) return;
    // The flag matters to the confirmation alone; the export below is the same for both files.
    const std::optional<std::string> fileName = dialogs->ConfirmDSM(*farm, FFile);
    if (!fileName) return;
    SaveFileRequest request;
    request.Title = "Export As...";
    request.FileName = *fileName;
    request.Filter = "All file types (*)";
    const std::optional<std::string> chosen = viewHost->chooseSaveFile(request);
    if (!chosen) return;
    try {
        AtomicFileStream file(*chosen);
        // Lets an exception raised while writing pass through the stream operator, which would
        // otherwise swallow it and only set the bad bit.
        file.exceptions(std::ios::badbit);
        ExportToFile(file, false);
        // Reached only when the export raised nothing.
        file.Commit();
    } catch (const FileError&) {
        viewHost->showMessage("Could not write to this file (" + *chosen + ").  \r\r" +
                              "It may in use by some other program.");
    }
}

void TFrameDSMDump::itmExportToTxtClick() {
    // Holds the flag until the inherited export has returned, also when that ends in an exception.
    const DSMExportAsTXTGuard asText(ExportAsTXT);
    itmExportClick();
}

}  // namespace verdane
