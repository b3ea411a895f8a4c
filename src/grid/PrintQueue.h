#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {
class Picture;
class PrinterDevice;
}  // namespace verdane

namespace verdane::printing {

class TPrintInfo;
class TPrintItem;
class TPrintItemList;

// Where an item starts: where the previous one ended (may be split anywhere), the same but in
// the next column when it fits an empty one and not the rest of this one, at the top of the next
// column, on a new page.
enum class TPrintPosition : std::uint8_t { ppCompact, ppDefault, ppNewColumn, ppNewPage };

// One rendered picture of a printout. Owned by its item. Sizes are fractions of its width.
class TPrintBlock {
public:
    explicit TPrintBlock(TPrintItem& AParent) : FParent(&AParent) {}
    TPrintItem& Parent() const { return *FParent; }

    std::string FileName;
    // Height over width.
    float AspectRatio = 0;
    bool HasHeader = true;
    float HeaderLeft = 0;
    float HeaderRight = 0;
    float HeaderTop = 0;
    float HeaderBottom = 0;
    // The farm file name or names (", "-separated) it was made from.
    std::string VerdaneFile;
    float ColHeaderHeight = 0;

private:
    TPrintItem* FParent;
};

// One queued printout (a table or plot of a view) of one or more blocks. Owned by the list.
class TPrintItem {
public:
    explicit TPrintItem(TPrintItemList& AParent) : FParent(&AParent) {}
    TPrintItem(const TPrintItem&) = delete;
    TPrintItem& operator=(const TPrintItem&) = delete;

    std::string Heading1;
    std::string Heading2;
    bool IsPlot = false;
    TPrintPosition Position = TPrintPosition::ppDefault;
    std::string SubHeading;
    // Page building draws no logo.
    bool IncludeLogo = true;

    TPrintBlock& Add();
    void Clear() { FList.clear(); }
    // Nothing when the block is not the item's.
    void Delete(const TPrintBlock& ABlock);
    int Count() const { return static_cast<int>(FList.size()); }
    TPrintBlock& GetBlock(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    TPrintBlock* Last() const { return FList.empty() ? nullptr : FList.back().get(); }

    // The blocks' aspect ratios added, less the column header of every block after the first.
    float AspectRatio() const;
    std::string FullCaption() const { return Heading1; }
    // The preview's icon: 1 or 2 (table or plot) by default or compact, 3 or 4 on a new page, 5
    // or 6 in a new column.
    int ImageIndex() const;
    // The page of the queue's first frame of the item's first block; -1 when it has none.
    int StartsOnPage() const;
    TPrintItemList& Parent() const { return *FParent; }

private:
    std::vector<std::unique_ptr<TPrintBlock>> FList;
    TPrintItemList* FParent;
};

class TPrintItemList {
public:
    explicit TPrintItemList(TPrintInfo& AParent) : FParent(&AParent) {}
    TPrintItemList(const TPrintItemList&) = delete;
    TPrintItemList& operator=(const TPrintItemList&) = delete;

    TPrintItem& Add();
    void Clear() { FList.clear(); }
    // Nothing when the item is not in the list.
    void Delete(const TPrintItem* AItem);
    int Count() const { return static_cast<int>(FList.size()); }
    TPrintItem& GetItem(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    TPrintItem* Last() const { return FList.empty() ? nullptr : FList.back().get(); }
    int IndexOf(const TPrintItem* AItem) const;
    // Exchanges the places of two items of the list.
    void Swap(const TPrintItem* A, const TPrintItem* B);
    TPrintInfo& Parent() const { return *FParent; }

private:
    std::vector<std::unique_ptr<TPrintItem>> FList;
    TPrintInfo* FParent;
};

// A block, or a part of one, placed on a page: the block's picture is stretched into DestRect
// and may paint ClipRect only.
struct TPrintFrame {
    TPrintBlock* Block = nullptr;
    TRect DestRect;
    TRect ClipRect;
    TRect HeaderRect;
    std::int32_t PageNum = 0;
    // A continuation of a block or item that began elsewhere.
    bool IsSplit = false;

    int HeaderDX() const { return HeaderRect.Width(); }
    int HeaderDY() const { return HeaderRect.Height(); }
    int GetHeaderXPos(int APercent) const;
    int GetHeaderYPos(int APercent) const;
};

class TPrintFrameList {
public:
    explicit TPrintFrameList(TPrintInfo& AParent) : FParent(&AParent) {}
    TPrintFrame& Add();
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TPrintFrame& GetFrame(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    // The last frame's page; 0 without frames.
    int MaxPageNum() const;
    bool GetAnySplitOnPage(int APageNum) const;
    TPrintInfo& Parent() const { return *FParent; }

private:
    std::vector<std::unique_ptr<TPrintFrame>> FList;
    TPrintInfo* FParent;
};

// One built page: its picture of the printer's page size.
class TPrintPage {
public:
    TPrintPage();
    ~TPrintPage();
    std::string Caption;
    std::string FileName;
    bool Selected = false;
    std::unique_ptr<Picture> Metafile;
};

class TPrintPageList {
public:
    explicit TPrintPageList(TPrintInfo& AParent) : FParent(&AParent) {}
    ~TPrintPageList();
    TPrintPage& Add();
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TPrintPage& GetPage(int AIndex) const { return *FList[static_cast<std::size_t>(AIndex)]; }
    int IndexOf(const TPrintPage* APage) const;
    TPrintInfo& Parent() const { return *FParent; }

private:
    std::vector<std::unique_ptr<TPrintPage>> FList;
    TPrintInfo* FParent;
};

// The print queue: the queued items, their layout on printer pages (frames), and the pages built
// from it. Page metrics come from the printer (the one set, else the current one). The queue
// keeps its temporary files in a folder of its own under the print folder, made with a unique
// name when first needed and removed with the queue, so that sessions never touch each other's
// files.
class TPrintInfo {
public:
    // APrintDir: the folder under which the queue's folder is made; empty for the program's
    // print folder.
    explicit TPrintInfo(std::string APrintDir = {});
    ~TPrintInfo();
    TPrintInfo(const TPrintInfo&) = delete;
    TPrintInfo& operator=(const TPrintInfo&) = delete;

    TPrintFrameList& Frames() { return FFrames; }
    TPrintItemList& Items() { return FItems; }
    TPrintPageList& Pages() { return FPages; }
    // Block width in percent of the page width.
    std::int32_t Percent = 75;
    // A view that suppresses double printing may queue its next item.
    bool Ready = true;
    // Left footer text; empty for the standard text.
    std::string PageFoot1;
    // Columns per page: 100 / Percent, whole.
    int ColCount() const;

    // The printer the queue lays out for (not owned); null for the current printer.
    void SetPrinter(PrinterDevice* APrinter) { m_printer = APrinter; }
    PrinterDevice& Printer() const;

    // Frames from the items; pages are discarded.
    void Repaginate();
    // A picture per page from the frames, with the footer.
    void BuildPages();
    // The largest percentage (10, 15, ... 100) at which the queue fits on one page, 0 when none;
    // Percent is kept, and the queue repaginated and built at it.
    int EstablishOnePageScale();
    // Deletes the queue's temporary files (files that cannot be deleted are left).
    void ClearEMFFiles();

    // The queue's own folder, made at first use.
    const std::string& Folder();
    // A new, empty block file of the folder, created exclusively: a number and ".emf".
    std::string NewBlockFileName();
    // The file the preview writes the shown page to.
    std::string PageFileName();

    // The pixels per inch the layout and the footer use: the printer's, or 600 when it reports
    // none.
    int Resolution() const;
    // The footer band's height at that resolution (10 points).
    int FooterHeight() const;

private:
    void drawFooter(Canvas& canvas, int pageNum, int pageCount, const std::string& sources,
                    const std::string& left) const;

    TPrintFrameList FFrames;
    TPrintItemList FItems;
    TPrintPageList FPages;
    PrinterDevice* m_printer = nullptr;
    std::string m_printDir;
    std::string m_folder;
    std::uint32_t m_nextBlock = 0;
};

// The process's one queue.
TPrintInfo& PrintQueue();
// Frees the process's queue (its folder goes too); the next PrintQueue() makes a new one, under
// APrintDir (empty: the program's print folder).
void ResetPrintQueue(const std::string& APrintDir = {});

// Where the preview's page panel lies in a client pane of that size, for a page of PW by PH;
// empty when either is 0.
TRect PagePanelLayout(int APageWidth, int APageHeight, int AClientWidth, int AClientHeight);

}  // namespace verdane::printing
