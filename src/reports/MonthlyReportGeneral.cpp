/*
 * Keeps the keyed memos of a report's general section and presents them as one continuous run of
 * wrapped display lines. A memo wraps its text lazily: changes to the text, canvas or width mark
 * its lines out of date, and the next call of Lines rebuilds them with the section's canvas and
 * width. The section's line queries mostly go through locate, which turns a line number into a
 * memo and a place in it. The canvas and width therefore have to be set before line numbers mean
 * anything. Fill gives an empty section its starting memos.
 */
#include "reports/MonthlyReportGeneral.h"

#include "Common/ClassRegistry.h"
#include "Common/StoreObject.h"
#include "Common/VerdanePersist.h"
#include "farm/Plan.h"
#include "platform/canvas/Canvas.h"
#include "platform/folders/LoginName.h"
#include "platform/rtl/Rounding.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TMonthlyReportMemo::Info = RegisterClass<TMonthlyReportMemo>("TMonthlyReportMemo");
const ClassInfo& TMonthlyReportGeneral::Info =
    RegisterClass<TMonthlyReportGeneral>("TMonthlyReportGeneral");

namespace {

// The keys Fill can set up itself; CanDelete compares with them exactly, including case.
constexpr const char* StandardMemoKeys[] = {"Farm Name", "Month", "Months", "Author"};

// The length in bytes of the UTF-8 character that starts at i (a stray byte counts alone).
std::size_t memoCharLength(const std::string& text, std::size_t i) {
    // The cast to unsigned matters where char is signed: lead bytes would otherwise be negative
    // and fail each comparison below. The caller must pass an i inside the text.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // A character cut off by the end of the text is shortened to what is left, so the loop below
    // stays inside the string.
    n = std::min(n, text.size() - i);
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// Blanks and control characters at either end.
std::string memoKeyTrimmed(const std::string& key) {
    // Bytes are compared as unsigned, so the bytes of non-ASCII characters are kept. A key of
    // blanks alone becomes empty.
    std::size_t first = 0;
    std::size_t last = key.size();
    while (first < last && static_cast<unsigned char>(key[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(key[last - 1]) <= ' ') --last;
    return key.substr(first, last - first);
}

}  // namespace

// TMonthlyReportMemo ---------------------------------------------------------------------------

TMonthlyReportMemo::TMonthlyReportMemo(TUndoObject* parent)
    : TUndoObject(parent), FKey(this), FContent(this) {}

const ChildTable& TMonthlyReportMemo::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Key", 0, &ChildOf<&TMonthlyReportMemo::FKey>},
                                   {"Content", 1, &ChildOf<&TMonthlyReportMemo::FContent>}});
    return table;
}

void TMonthlyReportMemo::SetContent(std::string_view content) {
    if (FContent.Value() == content) return;
    FContent.SetValue(content);
    TouchLines();
}

const std::vector<std::string>& TMonthlyReportMemo::Lines() {
    // Without a section as parent nothing is rebuilt and the lines are returned as they stand. The
    // result refers to the cache itself, so a later rebuild changes its contents.
    if (auto* section = dynamic_cast<TMonthlyReportGeneral*>(Parent()))
        BuildLines(section->GetCanvas(), section->DrawWidth());
    return FLines;
}

void TMonthlyReportMemo::BuildLines(Canvas* canvas, int drawWidth) {
    const std::string content = FContent.Value();
    // The flag catches a new canvas or width, the comparison a content that changed without
    // passing through SetContent.
    if (FLinesIntact && content == m_linesContent) return;
    // Leaves the old lines in place and still out of date, so a later read tries again once canvas
    // and width are set.
    if (!canvas || drawWidth == 0) return;
    // Text is measured in the canvas's current font, so the font is set before the first
    // textWidth. These settings stay on the canvas afterwards.
    Font& font = canvas->font();
    font.Name = "Arial";
    font.Bold = false;
    font.Italic = false;
    font.Underline = false;
    canvas->setFontSize(VerdanePersist().ScreenText());

    // Starting with one empty line means that an empty memo still takes up a display line.
    FLines.assign(1, std::string());
    int measured = 0;
    // With a width of 200 the limits are 160 and 180: a line measuring 165 ends at the next space,
    // one measuring 185 ends before the next character whatever it is.
    const auto soft = static_cast<int>(Round(drawWidth * 0.8));
    const auto hard = static_cast<int>(Round(drawWidth * 0.9));
    for (std::size_t i = 0; i < content.size();) {
        // Whole characters are taken, so a forced break cannot split a valid multi-byte character
        // between two lines.
        const std::size_t length = memoCharLength(content, i);
        const std::string_view character(content.data() + i, length);
        i += length;
        const bool lineFeed = character == "\n";
        const bool space = character == " ";
        if (lineFeed || measured > hard || (measured > soft && space)) {
            // A breaking space is dropped; a character that forced the break opens the line.
            FLines.emplace_back();
            measured = 0;
            if (!lineFeed && !space) FLines.back() += character;
        } else {
            FLines.back() += character;
            // The whole line is measured again rather than adding up character widths. After a
            // forced break measured stays 0 until a second character joins the line.
            measured = canvas->textWidth(FLines.back());
        }
    }
    FLinesIntact = true;
    m_linesContent = content;
}

int TMonthlyReportMemo::Index() const {
    const auto* section = dynamic_cast<const TUndoList*>(Parent());
    return section ? section->IndexOf(this) : -1;
}

void TMonthlyReportMemo::SetSelected(bool selected) {
    // Only selecting touches the other memos; deselecting changes this one alone.
    if (selected)
        if (auto* section = dynamic_cast<TMonthlyReportGeneral*>(Parent()))
            for (int i = 0; i < section->Count(); ++i) section->GetMemo(i)->FSelected = false;
    FSelected = selected;
}

bool TMonthlyReportMemo::CanDelete() const {
    const std::string key = Key();
    return std::none_of(std::begin(StandardMemoKeys), std::end(StandardMemoKeys),
                        [&key](const char* standard) { return key == standard; });
}

void TMonthlyReportMemo::WriteStream(MemoryStream& s) {
    FKey.WriteStream(s);
    FContent.WriteStream(s);
}

void TMonthlyReportMemo::ReadStream(MemoryStream& s) {
    FKey.ReadStream(s);
    FContent.ReadStream(s);
    // The content was read straight into its field, past SetContent, so the lines are marked here.
    TouchLines();
}

// TMonthlyReportGeneral ------------------------------------------------------------------------

TMonthlyReportGeneral::TMonthlyReportGeneral(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportMemo* TMonthlyReportGeneral::AddMemo() {
    return static_cast<TMonthlyReportMemo*>(AddItem());
}

TMonthlyReportMemo* TMonthlyReportGeneral::GetMemo(int i) const {
    return static_cast<TMonthlyReportMemo*>(GetItem(i));
}

TMonthlyReportMemo* TMonthlyReportGeneral::findKey(std::string_view key) const {
    for (int i = 0; i < Count(); ++i)
        if (GetMemo(i)->Key() == key) return GetMemo(i);
    return nullptr;
}

// An absent key and an empty memo both give an empty string; GetKeyExists tells them apart.
std::string TMonthlyReportGeneral::ByKey(std::string_view key) const {
    const TMonthlyReportMemo* memo = findKey(key);
    return memo ? memo->Content() : std::string();
}

bool TMonthlyReportGeneral::GetKeyExists(std::string_view key) const {
    return findKey(key) != nullptr;
}

void TMonthlyReportGeneral::SetByKey(std::string_view key, std::string_view content) {
    TMonthlyReportMemo* memo = findKey(key);
    if (!memo) {
        memo = AddMemo();
        memo->SetKey(key);
    }
    memo->SetContent(content);
}

void TMonthlyReportGeneral::RenameKey(std::string_view oldKey, std::string_view newKey) {
    if (TMonthlyReportMemo* memo = findKey(oldKey)) memo->SetKey(newKey);
}

TMonthlyReportMemo* TMonthlyReportGeneral::SelMemo() const {
    for (int i = 0; i < Count(); ++i)
        if (GetMemo(i)->Selected()) return GetMemo(i);
    return nullptr;
}

void TMonthlyReportGeneral::SetCanvas(Canvas* canvas) {
    // Setting the same canvas again keeps the wrapped lines. A different one only marks them, and
    // the wrapping waits for the next read.
    if (canvas == FCanvas) return;
    FCanvas = canvas;
    TouchLines();
}

void TMonthlyReportGeneral::SetDrawWidth(int width) {
    if (width == FDrawWidth) return;
    FDrawWidth = width;
    TouchLines();
}

void TMonthlyReportGeneral::TouchLines() {
    for (int i = 0; i < Count(); ++i) GetMemo(i)->TouchLines();
}

int TMonthlyReportGeneral::LineCount() {
    int n = 0;
    // Counting wraps any memo that is out of date, so this can measure text and set the canvas
    // font.
    for (int i = 0; i < Count(); ++i) n += static_cast<int>(GetMemo(i)->Lines().size());
    return n;
}

TMonthlyReportMemo* TMonthlyReportGeneral::locate(int line, int& within) {
    if (line < 0) return nullptr;
    int start = 0;
    for (int i = 0; i < Count(); ++i) {
        TMonthlyReportMemo* memo = GetMemo(i);
        const int n = static_cast<int>(memo->Lines().size());
        if (line < start + n) {
            within = line - start;
            return memo;
        }
        start += n;
    }
    return nullptr;
}

std::string TMonthlyReportGeneral::GetLine(int line) {
    int within = 0;
    TMonthlyReportMemo* memo = locate(line, within);
    // locate has just brought this memo's lines up to date, so within is a valid index into them.
    return memo ? memo->Lines()[static_cast<std::size_t>(within)] : std::string();
}

TMonthlyReportMemo* TMonthlyReportGeneral::MemoByLine(int line) {
    int within = 0;
    return locate(line, within);
}

bool TMonthlyReportGeneral::First(int line) {
    int within = 0;
    return locate(line, within) && within == 0;
}

bool TMonthlyReportGeneral::Last(int line) {
    int end = 0;
    for (int i = 0; i < Count(); ++i) {
        end += static_cast<int>(GetMemo(i)->Lines().size());
        if (line == end) return true;
    }
    return false;
}

int TMonthlyReportGeneral::KeySpan(int line) {
    int within = 0;
    TMonthlyReportMemo* memo = locate(line, within);
    return memo && within == 0 ? static_cast<int>(memo->Lines().size()) : 0;
}

std::string TMonthlyReportGeneral::GetKey(int line) {
    int within = 0;
    TMonthlyReportMemo* memo = locate(line, within);
    return memo ? memo->Key() : std::string();
}

void TMonthlyReportGeneral::Fill(TPlan& plan) {
    // A section that already has memos is left alone, so filling again does not overwrite edited
    // texts.
    if (Any()) return;
    auto* report = dynamic_cast<TMonthlyReport*>(Parent());
    const auto* farm = dynamic_cast<const TStoreObject*>(plan.Farm());
    // The memo is created even when no farm name is available, with an empty text.
    SetByKey("Farm Name", farm ? farm->Name() : std::string());
    if (report)
        SetByKey(report->FirstMonth() == report->LastMonth() ? "Month" : "Months",
                 report->Caption());
    SetByKey("Author", GetLoginName());
    // The other reports are reached through the data object above this one; without it only the
    // memos set so far remain.
    auto* store = report ? report->GetAncestor<TMonthlyReportData>() : nullptr;
    if (!store) return;
    TMonthlyReportList& archived = store->Reports();
    for (int r = 0; r < archived.Count(); ++r) {
        TMonthlyReport* other = archived.GetReport(r);
        if (other == report) continue;
        TMonthlyReportGeneral& memos = other->General();
        for (int m = 0; m < memos.Count(); ++m) {
            const std::string key = memoKeyTrimmed(memos.GetMemo(m)->Key());
            // Keys added in earlier passes are found here too, so a key used in several archived
            // reports is added once. Only the key is taken over, not the other report's text.
            if (key.empty() || GetKeyExists(key)) continue;
            AddMemo()->SetKey(key);
        }
    }
}

}  // namespace verdane
