#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class Canvas;
class TPlan;

// One keyed memo of a report's general section, with its text wrapped into display lines on
// the section's canvas. The lines are a cache: rebuilt on the next read once the text, canvas
// or width changed. Owned by its section.
class TMonthlyReportMemo : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportMemo(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Key() const { return FKey.Value(); }
    void SetKey(std::string_view key) { FKey.SetValue(key); }
    std::string Content() const { return FContent.Value(); }
    // Stores only a text that differs, and then marks the lines out of date.
    void SetContent(std::string_view content);
    // The content wrapped with the section's canvas and width.
    const std::vector<std::string>& Lines();
    void TouchLines() { FLinesIntact = false; }
    // Wraps the content unless the lines are intact or there is no canvas or width: breaks at a
    // line feed, at a space once the line is wider than 80 % of the width, and anywhere once it
    // is wider than 90 %; the width tested is that before the character is added.
    void BuildLines(Canvas* canvas, int drawWidth);
    int Index() const;
    bool Selected() const { return FSelected; }
    // Selecting one memo deselects the others of its section.
    void SetSelected(bool selected);
    // The standard memos cannot be deleted or renamed.
    bool CanDelete() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::vector<std::string> FLines;
    bool FLinesIntact = false;
    TUndoString FKey;
    TUndoString FContent;
    bool FSelected = false;
    // The content the lines were built from: a read or an undo changes it behind the setter.
    std::string m_linesContent;
};

// The general section of a monthly report: keyed memos in display order ("Farm Name", "Month"
// or "Months", "Author" and the user's own). Keys compare exactly; lookups take the first memo
// of a key. The canvas and width the memos wrap on are set by the screen; neither is owned or
// stored. Display lines are numbered over all memos in list order.
class TMonthlyReportGeneral : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMonthlyReportGeneral(TUndoObject* parent,
                                   const ClassInfo* itemClass = &TMonthlyReportMemo::Info);

    TMonthlyReportMemo* AddMemo();
    TMonthlyReportMemo* Memos(int i) const { return GetMemo(i); }
    TMonthlyReportMemo* GetMemo(int i) const;

    std::string ByKey(std::string_view key) const;
    std::string GetByKey(std::string_view key) const { return ByKey(key); }
    bool GetKeyExists(std::string_view key) const;
    // Sets the first memo of the key, or appends one with the key and text.
    void SetByKey(std::string_view key, std::string_view content);
    // The first memo of the old key takes the new one; nothing without such a memo.
    void RenameKey(std::string_view oldKey, std::string_view newKey);
    TMonthlyReportMemo* SelMemo() const;

    Canvas* GetCanvas() const { return FCanvas; }
    void SetCanvas(Canvas* canvas);
    int DrawWidth() const { return FDrawWidth; }
    void SetDrawWidth(int width);
    void TouchLines();

    int LineCount();
    std::string GetLine(int line);
    std::string Lines(int line) { return GetLine(line); }
    TMonthlyReportMemo* MemoByLine(int line);
    bool First(int line);
    // The line is one past the last line of some memo.
    bool Last(int line);
    // The line count of the memo whose first line this is; 0 for any other line.
    int KeySpan(int line);
    std::string GetKey(int line);

    // Sets up the standard memos of an empty section: the farm's name, the month or months, the
    // logged-in user, then the keys of the archived reports' memos with empty texts.
    void Fill(TPlan& plan);

private:
    TMonthlyReportMemo* findKey(std::string_view key) const;
    // The memo showing the line and the line's place in it; none past the end.
    TMonthlyReportMemo* locate(int line, int& within);

    Canvas* FCanvas = nullptr;
    int FDrawWidth = 0;
};

}  // namespace verdane
