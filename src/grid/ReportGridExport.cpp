// The grid's text outputs: the comma-separated text file, the comma texts, the tab text of the
// clipboard, the two HTML tables, the clipboard on the current cell and a band as a picture.
// The grid holds no data: every export asks the cells again through their handlers.

#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace verdane {

namespace {

// Ends lines in the text file, the clipboard text and the HTML output. The comma texts end their
// rows with a bare carriage return instead.
constexpr const char* exportLineEnd = "\r\n";
// The order in which a group's bands are written. ExportToFile names its bands one by one instead,
// since DataOnly leaves some of them out.
constexpr TBandType exportedGroupBands[] = {TBandType::btGroupHeader, TBandType::btColHeader,
                                            TBandType::btData, TBandType::btTotal,
                                            TBandType::btFootNote};

// The comma forms read numbers with "." as decimal and "," as grouping, so that removing the
// commas of a field removes only the grouping, whatever the user's settings.
class ExportFormatGuard {
public:
    // Starts from a copy of the current settings, so only the two separators differ. Exports
    // create it before they ask the first cell, because handlers may format numbers while they are
    // asked.
    ExportFormatGuard() : m_guard(exportSettings()) {}

private:
    static FormatSettings exportSettings() {
        FormatSettings settings = CurrentFormat();
        settings.DecimalSeparator = '.';
        settings.ThousandSeparator = ',';
        return settings;
    }
    FormatSettingsGuard m_guard;
};

// Columns past the end of ColWidths count as 1 and are exported. Callers leave out a column whose
// weight is 0 or less.
double exportWeight(const RAdudIvaruvBand& band, int col) {
    return col < static_cast<int>(band.ColWidths.size()) ? band.ColWidths[col] : 1.0;
}

bool isExportHeader(TBandType type) {
    return type == TBandType::btGroupHeader || type == TBandType::btColHeader;
}

// Asks the band's handler for cell (col, row) as an export does.
TReportCellDraw& askExportCell(RAdudIvaruvBand& band, int col, int row, bool presetShaded) {
    // Read what is needed from the cell before asking for the next one, since every request resets
    // it. With Canvas cleared, the cell's drawing methods return at once if a handler calls them.
    TReportCellDraw& cell = band.Cell();
    cell.Canvas = nullptr;
    cell.Reset();
    cell.Row = row;
    cell.Col = col;
    cell.Group = band.GroupID;
    cell.SetBandType(band.BandType());
    // Set before the handler runs, so that the handler has the last word on shading.
    if (presetShaded && isExportHeader(band.BandType())) cell.Shaded = true;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), cell);
    return cell;
}

// The positions covered by another cell's span, from the spans the span pass stored, in the
// order drawing records them.
class CoveredCells {
public:
    // EnsureSpanInfo must have run on the band, as only stored spans are read here. The walk goes
    // row by row, and a cell already covered adds no span of its own. A span of 2 by 2 at (0, 0)
    // covers (1, 0), (0, 1) and (1, 1) but not its own cell.
    explicit CoveredCells(const RAdudIvaruvBand& band)
        : m_columns(band.ColCount()),
          m_covered(static_cast<std::size_t>(std::max(0, band.RowCount())) *
                        static_cast<std::size_t>(m_columns),
                    false) {
        const int rows = std::max(0, band.RowCount());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m_columns; ++c) {
                if (isCovered(c, r) || band.IsSkipped(c, r)) continue;
                // A span of 0 or less counts as 1. The loops below stop at the band's last row and
                // column, so a span that reaches past them stays inside the table.
                const int lastCol = c + std::max(1, band.GetColSpan(c, r)) - 1;
                const int lastRow = r + std::max(1, band.GetRowSpan(c, r)) - 1;
                for (int row = r; row <= std::min(lastRow, rows - 1); ++row)
                    for (int col = c; col <= std::min(lastCol, m_columns - 1); ++col)
                        if (row != r || col != c) m_covered[index(col, row)] = true;
            }
    }
    bool isCovered(int col, int row) const { return m_covered[index(col, row)]; }

private:
    // Row by row, without a range check; callers keep col and row within the band's counts.
    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(col);
    }
    int m_columns;
    std::vector<bool> m_covered;
};

// Tests the characters only, not the form: 2024-01-05 passes as well as -12.5, while 1,234 does
// not and gets quoted.
bool isPlainNumberField(const std::string& field) {
    return std::all_of(field.begin(), field.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
}

// The text between double quotes with the quotes inside doubled (RFC 4180).
std::string quotedField(const std::string& text) {
    // A text such as 5" pipe becomes "5"" pipe".
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

// A field of the text file: numbers as they are, anything else quoted, so that every CSV reader
// gets the field back, commas and quotes included.
std::string textFileField(const std::string& text) {
    if (text.empty() || isPlainNumberField(text)) return text;
    return quotedField(text);
}

// A field of the comma texts, and a whole line of the text file: quoted only when a reader would
// otherwise split it or lose its quotes.
std::string minimalField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return quotedField(text);
}

// Cuts blanks and control characters at both ends. The cast matters: bytes above 127 in UTF-8 text
// could otherwise compare as negative and be cut too. A line of blanks becomes empty.
std::string trimmedLine(const std::string& line) {
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && static_cast<unsigned char>(line[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(line[last - 1]) <= ' ') --last;
    return line.substr(first, last - first);
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length is tested first, because the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void writeExportLine(std::ostream& F, const std::string& line) {
    F << line << exportLineEnd;
    // Tested after every line, so an export stops at the first failure the stream reports.
    if (F) return;
    // An AtomicFileStream keeps the error that made it fail, which tells more than the general
    // message below; other streams get that message.
    if (const auto* file = dynamic_cast<const AtomicFileStream*>(&F);
        file != nullptr && file->Failure() != nullptr)
        throw *file->Failure();
    throw Error("The export could not be written.");
}

// The text-file lines of a band (its span pass first).
void writeBandLines(std::ostream& F, RAdudIvaruvBand& band) {
    // CoveredCells reads the spans this call stores, so it must come first.
    band.EnsureSpanInfo(true);
    const CoveredCells covered(band);
    const int rows = band.RowCount();
    const int columns = band.ColCount();
    for (int r = 0; r < rows; ++r) {
        std::string line;
        bool hasField = false;
        bool isFirst = true;
        for (int c = 0; c < columns; ++c) {
            if (exportWeight(band, c) <= 0) continue;
            TReportCellDraw& cell = askExportCell(band, c, r, false);
            // A covered cell still gives an empty field, so the fields after it stay in their
            // columns. The handler is asked for it all the same.
            const std::string text = covered.isCovered(c, r) ? std::string() : cell.ExportText();
            if (!text.empty()) hasField = true;
            // Counts written fields rather than testing c, since column 0 may itself be left out.
            if (!isFirst) line += ',';
            line += textFileField(text);
            isFirst = false;
        }
        // Empty fields at the end of a row are dropped: 12,"A",, becomes 12,"A". Those before the
        // last filled field stay, as they hold the columns in place.
        line = trimmedLine(line);
        while (endsWith(line, ",\"\"")) line = trimmedLine(line.substr(0, line.size() - 3));
        while (endsWith(line, ",")) line = trimmedLine(line.substr(0, line.size() - 1));
        // A row whose fields are all empty is not written at all, not even as a blank line.
        if (hasField) writeExportLine(F, line);
    }
}

// The comma text of a band: `separator` before every field of a column above 0, each row ended
// by `rowEnd` (or each row one entry of `lines` when given).
void addCommaText(RAdudIvaruvBand& band, const char* separator, std::string* text,
                  std::vector<std::string>* lines) {
    const int rows = band.RowCount();
    const int columns = band.ColCount();
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            // A skipped cell gives no field here, whereas the text file keeps an empty one for a
            // covered cell.
            if (exportWeight(band, c) <= 0 || band.IsSkipped(c, r)) continue;
            TReportCellDraw& cell = askExportCell(band, c, r, true);
            if (c > 0) row += separator;
            row += minimalField(cell.ExportText());
        }
        // Rows are passed on even when they are empty, so the entries match the band's rows one
        // for one.
        if (lines != nullptr) lines->push_back(row);
        if (text != nullptr) *text += row + "\r";
    }
}

// The tab text of a band for the clipboard (its span pass first).
std::string tabText(RAdudIvaruvBand& band) {
    band.EnsureSpanInfo(true);
    const CoveredCells covered(band);
    const int rows = band.RowCount();
    const int columns = band.ColCount();
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        bool hasField = false;
        bool isFirst = true;
        for (int c = 0; c < columns; ++c) {
            if (exportWeight(band, c) <= 0) continue;
            TReportCellDraw& cell = askExportCell(band, c, r, false);
            const std::string field =
                covered.isCovered(c, r) ? std::string() : cell.MultiLineText();
            if (!field.empty()) hasField = true;
            if (!isFirst) row += '\t';
            row += field;
            isFirst = false;
        }
        // Rows without any text are dropped, but in the others the tabs at the end stay, unlike
        // the commas in the text file.
        if (hasField) text += row + exportLineEnd;
    }
    return text;
}

// Text for an HTML page: markup characters of the program's data become entities.
std::string escapedHTML(const std::string& text) {
    // One pass over the source, so the ampersand of an entity just written is not escaped again.
    // Quotes are replaced too, which lets the result stand inside a quoted attribute.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The HTML rows of a band; the first form adds the colour pieces.
void addHTMLRows(std::string& html, RAdudIvaruvBand& band, bool isFirstForm) {
    const std::string bandClass = band.HTMLClass();
    if (!bandClass.empty()) html += "<div class=\"" + escapedHTML(bandClass) + "\">";
    const int rows = band.RowCount();
    const int columns = band.ColCount();
    const RAdudIvaruvGroup* group = band.Group();
    // How many columns this band falls short of the widest in its group. The last cell of a row
    // makes up the difference: with 3 columns against 5, a last cell of span 1 is written with
    // colspan 3.
    const int widening = group != nullptr ? std::max(0, group->MaxColCount() - columns) : 0;
    const bool isData = band.BandType() == TBandType::btData;
    for (int r = 0; r < rows; ++r) {
        html += isFirstForm ? "<tr bgcolor=\"#ffffff\" align=center>" : "<tr>";
        for (int c = 0; c < columns; ++c) {
            if (exportWeight(band, c) <= 0 || band.IsSkipped(c, r)) continue;
            TReportCellDraw& cell = askExportCell(band, c, r, true);
            // The span comes from the cell just asked and is cut to the band: in the last of 4
            // columns a ColSpan of 3 becomes 1.
            int colSpan = std::max(1, cell.ColSpan);
            if (c + colSpan > columns) colSpan = columns - c;
            int rowSpan = std::max(1, cell.RowSpan);
            if (r + rowSpan > rows) rowSpan = rows - r;
            // Only data bands use TD; totals and foot notes get TH like the headers.
            html += isData ? "<TD" : "<TH";
            if (isFirstForm) {
                // Shading wins over Color. White needs no attribute, because the row has already
                // set it.
                if (cell.Shaded)
                    html += " bgcolor=\"#c0c0c0\"";
                else if (cell.Color != clWhite)
                    html += " bgcolor=\"" + cell.HTMLColor() + "\"";
            }
            // Kept apart from colSpan, which must stay within the band for the skip entries below.
            const int shownSpan = c + colSpan == columns ? colSpan + widening : colSpan;
            if (shownSpan > 1) html += " colspan =" + std::to_string(shownSpan);
            if (rowSpan > 1) html += " rowspan =" + std::to_string(rowSpan);
            if (!cell.HTMLID.empty()) html += " id=\"" + escapedHTML(cell.HTMLID) + "\"";
            html += ">" + escapedHTML(cell.Text()) + (isData ? "</TD>" : "</TH>");
            // Marks the positions this cell spans, so the walk passes over them when it reaches
            // them. The cell's own position is left out, and its coordinates go with each entry.
            if (colSpan > 1 || rowSpan > 1)
                for (int row = r; row < r + rowSpan; ++row)
                    for (int col = c; col < c + colSpan; ++col)
                        if (row != r || col != c) band.AddSkip(col, row, c, r);
        }
        html += "</TR>";
    }
    if (!bandClass.empty()) html += "</div>";
}

}  // namespace

// ---- The report cell's requests ----

TReportCellDraw& RAdudIvaruv::askReportCell(RAdudIvaruvBand& band) {
    // Works on FCell, the same cell the clipboard methods use for the current selection, so its
    // former content is gone afterwards. refreshCurrentCell asks for the selected cell again for
    // that reason.
    TReportCellDraw& cell = *FCell;
    cell.Canvas = nullptr;
    cell.Reset();
    cell.Preview = false;
    cell.SetBandType(band.BandType());
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(*this, cell);
    return cell;
}

std::vector<std::string> RAdudIvaruv::footNoteTexts() {
    RAdudIvaruvBand& footNote = FootNote();
    TReportCellDraw& cell = *FCell;
    cell.Canvas = nullptr;
    // The cell is reset once for all rows and only Row changes in the loop, so the handler has to
    // set the text for each row. Rows with an empty text are left out of the result.
    cell.Reset();
    cell.Preview = false;
    cell.SetBandType(TBandType::btFootNote);
    const TCellEvent& handler = footNote.GetOnGetCell();
    std::vector<std::string> texts;
    for (int j = 0; j < footNote.RowCount(); ++j) {
        cell.Row = j;
        if (handler) handler(*this, cell);
        if (std::string text = cell.Text(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

// ---- The text file ----

void RAdudIvaruv::ExportToFile(std::ostream& F, const std::string& ACaption, bool DataOnly,
                               const std::string& AFooter) {
    // Must stand before the first request, so that every number the handlers format has the
    // separators the fields rely on.
    const ExportFormatGuard format;
    if (!ACaption.empty() && !DataOnly) writeExportLine(F, minimalField(ACaption));
    // One blank line follows the title and subtitle together, and none when both are empty. A
    // caption alone does not bring one.
    bool isHeaded = false;
    // The title is written even with DataOnly, which drops the caption, subtitle, headers, group
    // foot notes and footer.
    if (const std::string title = askReportCell(Title()).Text(); !title.empty()) {
        writeExportLine(F, minimalField(title));
        isHeaded = true;
    }
    if (!DataOnly)
        if (const std::string subTitle = askReportCell(SubTitle()).Text(); !subTitle.empty()) {
            writeExportLine(F, minimalField(subTitle));
            isHeaded = true;
        }
    if (isHeaded) writeExportLine(F, "");
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        // The setting belongs to the group before, so it has no effect after the last group.
        if (g > 0 && GetGroups(g - 1).BlankRowAfter) writeExportLine(F, "");
        if (!DataOnly) {
            writeBandLines(F, group.GroupHeader());
            writeBandLines(F, group.ColHeader());
        }
        writeBandLines(F, group.Data());
        writeBandLines(F, group.Total());
        if (!DataOnly) writeBandLines(F, group.FootNote());
    }
    // Each note is set off by a blank line of its own. These are the report's notes, which
    // DataOnly does not suppress.
    for (const std::string& text : footNoteTexts()) {
        writeExportLine(F, "");
        writeExportLine(F, minimalField(text));
    }
    if (!AFooter.empty() && !DataOnly) {
        writeExportLine(F, "");
        writeExportLine(F, minimalField(AFooter));
    }
}

// ---- The comma texts ----

std::string RAdudIvaruvGroup::CSV() {
    // Needed here as well, since this method can be called for one group alone, without the
    // report's CSV.
    const ExportFormatGuard format;
    std::string text;
    for (const TBandType type : exportedGroupBands)
        addCommaText(*GetBand(type), ", ", &text, nullptr);
    return text;
}

std::string RAdudIvaruv::CSV() {
    const ExportFormatGuard format;
    std::string text;
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        if (!group.IncludeWhenExporting) continue;
        for (const TBandType type : exportedGroupBands)
            addCommaText(*group.GetBand(type), ", ", &text, nullptr);
        // Each row already ends with a carriage return, so this second one makes an empty row
        // between groups.
        if (g < GroupCount() - 1) text += "\r";
    }
    // The return comes before each note, so the text does not end with one when there are notes.
    for (const std::string& note : footNoteTexts()) text += "\r" + minimalField(note);
    return text;
}

// Appends one entry per row and does not clear ACSV first. Unlike CSV, it puts no space after the
// comma, no empty entry between groups and no foot notes at the end.
void RAdudIvaruv::GetCSV1(std::vector<std::string>& ACSV) {
    const ExportFormatGuard format;
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        if (!group.IncludeWhenExporting) continue;
        for (const TBandType type : exportedGroupBands)
            addCommaText(*group.GetBand(type), ",", nullptr, &ACSV);
    }
}

// ---- The clipboard text ----

void RAdudIvaruv::CopyTextToClipboard(const std::string& ACaption, const std::string& AFooter) {
    // No ExportFormatGuard here: numbers keep the user's own separators, which do no harm between
    // tabs.
    std::string text;
    if (!ACaption.empty()) text += ACaption + exportLineEnd;
    bool isHeaded = false;
    for (RAdudIvaruvBand* band : {&Title(), &SubTitle()}) {
        const std::string line = askReportCell(*band).Text();
        if (line.empty()) continue;
        // After a caption, which already ends its line, this makes a blank line; between title and
        // subtitle it only ends the title. A caption C with title T and subtitle S gives C, a
        // blank line, T and S.
        if (!text.empty()) text += exportLineEnd;
        text += line;
        isHeaded = true;
    }
    if (isHeaded) text += exportLineEnd;
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        if (!group.IncludeWhenExporting) continue;
        if (g > 0 && GetGroups(g - 1).BlankRowAfter) text += exportLineEnd;
        for (const TBandType type : exportedGroupBands) text += tabText(*group.GetBand(type));
    }
    // The rows before end with a line end, so the first note follows a blank line and any further
    // note comes directly on the next line.
    for (const std::string& note : footNoteTexts()) text += std::string(exportLineEnd) + note;
    if (!AFooter.empty()) text += std::string(exportLineEnd) + AFooter;
    CurrentClipboard().SetText(text);
}

// ---- HTML ----

std::string RAdudIvaruv::HTML() {
    std::string html;
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        if (g > 0) html += "<BR>";
        // The outer table's dark background shows through the one-pixel cell spacing of the inner
        // table and so draws the grid lines.
        html +=
            "<table border=0 cellpadding=0 cellspacing=0><tr><td bgcolor=\"#444444\" "
            "id=\"bgreporttable\">";
        html += "<table border=0 cellpadding=4 cellspacing=1 width=100% id=\"reporttable\">";
        for (const TBandType type : exportedGroupBands)
            addHTMLRows(html, *group.GetBand(type), true);
        html += "</table></td></tr></table>";
    }
    // Asks for the foot note once, without going through its rows as footNoteTexts does.
    if (const std::string note = askReportCell(FootNote()).Text(); !note.empty())
        html += "<BR>" + escapedHTML(note);
    return html;
}

// Writes a single table per group without colours, leaving the look to the class names of the
// group and its bands.
std::string RAdudIvaruv::HTML1() {
    std::string html;
    for (int g = 0; g < GroupCount(); ++g) {
        RAdudIvaruvGroup& group = GetGroups(g);
        if (g > 0) html += "<BR>";
        html += "<table";
        if (!group.HTMLClass.empty()) html += " class=\"" + escapedHTML(group.HTMLClass) + "\"";
        html += ">";
        for (const TBandType type : exportedGroupBands)
            addHTMLRows(html, *group.GetBand(type), false);
        html += "</table>";
    }
    if (const std::string note = askReportCell(FootNote()).Text(); !note.empty())
        html += "<BR>" + escapedHTML(note);
    return html;
}

// The page is built in full before anything is written, so an exception from a handler leaves the
// stream untouched. It goes out as one line.
void RAdudIvaruv::ExportToHTML(std::ostream& F) {
    writeExportLine(F, HTML());
}

void RAdudIvaruv::ExportToHTML1(std::ostream& F) {
    writeExportLine(F, HTML1());
}

// ---- The clipboard on the current cell ----

bool RAdudIvaruv::refreshCurrentCell() {
    // Editing is closed before the cell is asked again, because the request refills the cell.
    FinishEditing();
    RAdudIvaruvBand* band = SelectionBand(FSelGroup, FSelBandType);
    // On false FCell has not been asked again; on true the selected band exists, which the callers
    // rely on when they use SelectionBand without a test.
    if (band == nullptr || !IsValidSelection(FSelGroup, FSelBandType, FSelCol, FSelRow))
        return false;
    requestCell(*band, FSelGroup, FSelCol, FSelRow);
    return true;
}

// Judges FCell as it stands, so the selected cell must have been requested just before.
bool RAdudIvaruv::CanUseClipboard() const {
    return FCell->State() == TCellState::csEditable;
}

// Copying works for cells that cannot be edited too, unlike cutting and pasting.
void RAdudIvaruv::CopyToClipboard() {
    refreshCurrentCell();
    CurrentClipboard().SetText(FCell->Text());
}

void RAdudIvaruv::CutToClipboard() {
    // The order of the two tests matters: the refresh fills the state that CanUseClipboard reads.
    if (!refreshCurrentCell() || !CanUseClipboard()) return;
    CurrentClipboard().SetText(FCell->Text());
    FCell->SetText("");
    // The grid keeps no data, so the change lasts only if the program stores it in this event.
    if (const TCellEditEvent& onAfter = SelectionBand(FSelGroup, FSelBandType)->GetOnAfterEdit())
        onAfter(*this, *FCell);
    // Read after the event, so it includes anything the handler changed in the cell.
    LastText = FCell->Text();
    Invalidate();
}

void RAdudIvaruv::PasteFromClipboard() {
    if (!refreshCurrentCell() || !CanUseClipboard()) return;
    // If the cell refuses the text, neither the event nor the redraw follows.
    if (!FCell->acceptTypedText(CurrentClipboard().Text())) return;
    if (const TCellEditEvent& onAfter = SelectionBand(FSelGroup, FSelBandType)->GetOnAfterEdit())
        onAfter(*this, *FCell);
    LastText = FCell->Text();
    Invalidate();
}

// ---- A band as a picture ----

void RAdudIvaruvBand::FillBitmap(Canvas& ACanvas, int AWidth, int AHeight) {
    {
        // The block ends this guard before Draw gets the canvas, so the white brush is confined to
        // the fill.
        const CanvasStateGuard guard(ACanvas);
        ACanvas.brush() = {FReport->ProcessColor(clWhite), BrushStyle::Solid};
        ACanvas.fillRect({0, 0, AWidth, AHeight});
    }
    grid::TPrintInfo dest;
    dest.Canvas = &ACanvas;
    dest.DestType = TPrintDestType::dtExternal;
    // The page rectangle names the last pixel, while the fill above takes the full size: 200 by
    // 100 gives 199 and 99 here.
    dest.PageRect = {0, 0, AWidth - 1, AHeight - 1};
    dest.PageNum = 1;
    dest.PageCount = 1;
    dest.DryRun = false;
    dest.YPos = 0;
    Draw(dest, AHeight);
}

}  // namespace verdane
