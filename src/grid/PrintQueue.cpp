/*
 * Lays queued blocks out in columns on pages and records each page, footer included, as a picture.
 * Items own their blocks, whose pictures are loaded from files. Repaginate turns the blocks into
 * frames, which point at the blocks and hold their place on a page; BuildPages then draws those
 * frames, so it needs a Repaginate after any change to the items, the scale or the printer.
 * PrintQueue makes the process's queue on first use, and ResetPrintQueue destroys it together with
 * its print files.
 */
#include "grid/PrintQueue.h"

#include "Common/ProductInfo.h"
#include "grid/PrinterDevice.h"
#include "platform/canvas/Picture.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <system_error>
#include <unistd.h>

namespace verdane::printing {

namespace {

constexpr int queueDefaultResolution = 600;
constexpr const char* queueFileExtension = ".emf";

std::string withoutExtensions(std::string list) {
    for (const char* extension : {".vdn", ".brk"}) {
        const std::size_t length = std::strlen(extension);
        std::size_t at = 0;
        // Matches are cut anywhere in the list, whatever their case, and the position stays put
        // after a cut because the following text has moved there. "Sales.VDN, Costs.brk" ends as
        // "Sales,Costs" once the loop below has dropped the space after the comma.
        while (at + length <= list.size()) {
            if (SameText(std::string_view(list).substr(at, length), extension))
                list.erase(at, length);
            else
                ++at;
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        joined += list[i];
        if (list[i] == ',' && i + 1 < list.size() && list[i + 1] == ' ') ++i;
    }
    return joined;
}

void moveRect(TRect& rect, int dx, int dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
}

}  // namespace

// ---- Items and blocks ----

TPrintBlock& TPrintItem::Add() {
    FList.push_back(std::make_unique<TPrintBlock>(*this));
    return *FList.back();
}

void TPrintItem::Delete(const TPrintBlock& ABlock) {
    FList.erase(std::remove_if(FList.begin(), FList.end(),
                               [&](const auto& block) { return block.get() == &ABlock; }),
                FList.end());
}

float TPrintItem::AspectRatio() const {
    // Heights are in units of the block width. Later blocks count without their column header, so
    // blocks of 0.5 and 0.4 with a header of 0.1 give 0.8.
    float sum = 0;
    for (std::size_t i = 0; i < FList.size(); ++i) {
        sum += FList[i]->AspectRatio;
        if (i > 0) sum -= FList[i]->ColHeaderHeight;
    }
    return sum;
}

int TPrintItem::ImageIndex() const {
    const int plot = IsPlot ? 1 : 0;
    switch (Position) {
        case TPrintPosition::ppNewPage:
            return 3 + plot;
        case TPrintPosition::ppNewColumn:
            return 5 + plot;
        default:
            return 1 + plot;
    }
}

int TPrintItem::StartsOnPage() const {
    // Relies on the frames of the last Repaginate: -1 for an item without blocks or not yet laid
    // out. The first match is the block's first part, since parts are added in page order.
    if (FList.empty()) return -1;
    const TPrintBlock* first = FList.front().get();
    TPrintFrameList& frames = FParent->Parent().Frames();
    for (int i = 0; i < frames.Count(); ++i)
        if (frames.GetFrame(i).Block == first) return frames.GetFrame(i).PageNum;
    return -1;
}

TPrintItem& TPrintItemList::Add() {
    FList.push_back(std::make_unique<TPrintItem>(*this));
    return *FList.back();
}

void TPrintItemList::Delete(const TPrintItem* AItem) {
    FList.erase(std::remove_if(FList.begin(), FList.end(),
                               [&](const auto& item) { return item.get() == AItem; }),
                FList.end());
}

int TPrintItemList::IndexOf(const TPrintItem* AItem) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == AItem) return static_cast<int>(i);
    return -1;
}

void TPrintItemList::Swap(const TPrintItem* A, const TPrintItem* B) {
    const int a = IndexOf(A);
    const int b = IndexOf(B);
    if (a < 0 || b < 0) return;
    std::swap(FList[static_cast<std::size_t>(a)], FList[static_cast<std::size_t>(b)]);
}

// ---- Frames and pages ----

int TPrintFrame::GetHeaderXPos(int APercent) const {
    return HeaderRect.Left + static_cast<int>(Round(APercent * HeaderDX() / 100.0));
}

int TPrintFrame::GetHeaderYPos(int APercent) const {
    return HeaderRect.Top + static_cast<int>(Round(APercent * HeaderDY() / 100.0));
}

TPrintFrame& TPrintFrameList::Add() {
    FList.push_back(std::make_unique<TPrintFrame>());
    return *FList.back();
}

int TPrintFrameList::MaxPageNum() const {
    // Repaginate adds frames in rising page order, so the last one has the highest page.
    return FList.empty() ? 0 : FList.back()->PageNum;
}

bool TPrintFrameList::GetAnySplitOnPage(int APageNum) const {
    return std::any_of(FList.begin(), FList.end(), [&](const auto& frame) {
        return frame->PageNum == APageNum && frame->IsSplit;
    });
}

TPrintPage::TPrintPage() = default;
TPrintPage::~TPrintPage() = default;

TPrintPageList::~TPrintPageList() = default;

TPrintPage& TPrintPageList::Add() {
    FList.push_back(std::make_unique<TPrintPage>());
    return *FList.back();
}

void TPrintPageList::Clear() {
    FList.clear();
}

int TPrintPageList::IndexOf(const TPrintPage* APage) const {
    for (std::size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == APage) return static_cast<int>(i);
    return -1;
}

// ---- The queue ----

TPrintInfo::TPrintInfo(std::string APrintDir)
    : FFrames(*this), FItems(*this), FPages(*this), m_printDir(std::move(APrintDir)) {}

TPrintInfo::~TPrintInfo() {
    // The files go first, because remove takes away a folder only when it is empty. A failure
    // there is dropped, so that it throws nothing out of the destructor.
    ClearEMFFiles();
    FPages.Clear();
    FFrames.Clear();
    FItems.Clear();
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_folder, ignored);
    }
}

int TPrintInfo::ColCount() const {
    // Whole columns that fit: 50 and 40 give 2, 60 gives 1. The test also avoids a division by
    // zero; above 100 the result is 0, which Repaginate raises to 1.
    return Percent > 0 ? 100 / Percent : 1;
}

PrinterDevice& TPrintInfo::Printer() const {
    return m_printer != nullptr ? *m_printer : RequirePrinter();
}

int TPrintInfo::Resolution() const {
    const int resolution = Printer().PixelsPerInchX();
    return resolution > 0 ? resolution : queueDefaultResolution;
}

int TPrintInfo::FooterHeight() const {
    return static_cast<int>(Round(Resolution() * 10 / 72.0));
}

const std::string& TPrintInfo::Folder() {
    // Made on first need and then kept. m_folder is set only after success, so a call that failed
    // can be tried again.
    if (!m_folder.empty()) return m_folder;
    const std::string base = m_printDir.empty() ? ProductInfo().PrintDir() : m_printDir;
    std::error_code error;
    std::filesystem::create_directories(base, error);
    std::string pattern = base + "/queue-" + std::to_string(getpid()) + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw Error("The print folder \"" + base + "\" cannot be used: " + std::strerror(errno) +
                    ".");
    m_folder = pattern;
    return m_folder;
}

std::string TPrintInfo::NewBlockFileName() {
    const std::string& folder = Folder();
    for (;;) {
        const std::string path = folder + "/" + std::to_string(m_nextBlock++) + queueFileExtension;
        // O_EXCL makes the test for an existing file and its creation one step; a taken name gives
        // EEXIST and the loop tries the next number. The empty file left behind holds the name for
        // the caller.
        const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            return path;
        }
        if (errno != EEXIST)
            throw Error("The print file \"" + path + "\" cannot be made: " + std::strerror(errno) +
                        ".");
    }
}

std::string TPrintInfo::PageFileName() {
    return Folder() + "/new" + queueFileExtension;
}

void TPrintInfo::ClearEMFFiles() {
    // Returns rather than calling Folder, which would make a folder just to empty it. m_nextBlock
    // is not set back, so block names do not repeat within a queue.
    if (m_folder.empty()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        if (entry.path().extension() != queueFileExtension) continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

void TPrintInfo::Repaginate() {
    FFrames.Clear();
    FPages.Clear();
    PrinterDevice& printer = Printer();
    const int pageWidth = printer.PageWidth();
    const int pageHeight = printer.PageHeight();
    // The width of a block in pixels, and the unit for the ratios below: a page 5000 wide at 40
    // percent gives 2000, in two columns.
    const int a = pageWidth * Percent / 100;
    const int columns = std::max(1, ColCount());
    // At least a pixel a column, so that a block always moves on.
    const int usable = std::max(1, pageHeight - FooterHeight());

    // p is the page, m the column counted from 1 and y the first free row in it; s below is the
    // height of the block already placed in earlier columns.
    int p = 1;
    int m = 1;
    int y = 0;
    const auto nextColumn = [&] {
        ++m;
        y = 0;
        if (m > columns) {
            m = 1;
            ++p;
        }
    };
    for (int i = 0; i < FItems.Count(); ++i) {
        TPrintItem& item = FItems.GetItem(i);
        const int u = static_cast<int>(Trunc(a * static_cast<double>(item.AspectRatio())));
        for (int b = 0; b < item.Count(); ++b) {
            TPrintBlock& block = item.GetBlock(b);
            const bool isFirst = b == 0;
            const int t = static_cast<int>(Trunc(a * static_cast<double>(block.AspectRatio)));
            const auto part = [&](float fraction) {
                return static_cast<int>(Trunc(a * static_cast<double>(fraction)));
            };
            const int headLeft = part(block.HeaderLeft);
            const int headRight = part(block.HeaderRight);
            const int headTop = part(block.HeaderTop);
            const int headBottom = part(block.HeaderBottom);
            if (isFirst) {
                // The position matters for an item's first block only, and only when something
                // stands before it, so that no empty column or page arises.
                if (item.Position == TPrintPosition::ppNewColumn && y > 0) {
                    nextColumn();
                } else if (item.Position == TPrintPosition::ppNewPage && (y > 0 || m > 1)) {
                    y = 0;
                    m = 1;
                    ++p;
                }
            }
            int s = 0;
            for (;;) {
                // What remains of the block must end above the column's foot. An item's first
                // block also waits for the next column when the whole item would fit in a column
                // but not in what is left of this one; ppCompact waives that. With usable 1000, y
                // 600 and u 500 the item moves on even if its first block is only 200 high.
                bool isFitting = y + t - s < usable;
                if (isFirst && s == 0 && item.Position != TPrintPosition::ppCompact &&
                    u <= usable && y + u - s >= usable)
                    isFitting = false;
                if (isFitting) {
                    // Centres the block in its column: a page 1000 wide with two columns and
                    // blocks of 400 gives 50 for the first and 550 for the second.
                    const int q = static_cast<int>(Round(
                        static_cast<double>(pageWidth) * (2 * m - 1) / (2 * columns) - a / 2.0));
                    TPrintFrame& frame = FFrames.Add();
                    frame.Block = &block;
                    frame.PageNum = p;
                    frame.DestRect = {q, y - s, q + a, y + t - s};
                    frame.HeaderRect = {q + headLeft, y - s + headTop, q + headRight,
                                        y - s + headBottom};
                    frame.ClipRect = {q - 2, y - s - 2, q + a, y + t - s};
                    // A later block of an item that opens a column counts as split too, which
                    // keeps its page from being shifted vertically below.
                    frame.IsSplit = s > 0 || (y == 0 && !isFirst);
                    // The whole height: after the last part of a split block the column is full.
                    y += t;
                    break;
                }
                if (y > 0) {
                    nextColumn();
                    continue;
                }
                const int q =
                    static_cast<int>(Round(static_cast<double>(pageWidth) * (m - 1) / columns));
                TPrintFrame& frame = FFrames.Add();
                frame.Block = &block;
                frame.PageNum = p;
                // With usable 1000 and t 2500 this runs for s 0 and 1000, putting the block's top
                // at 0 and -1000, clipped at 1000 both times. The last 500 rows then fit above
                // with the top at -2000, and y becomes 2500, so the next block opens a new column.
                frame.DestRect = {q, -s, q + a, t - s};
                frame.HeaderRect = {q + headLeft, headTop - s, q + headRight, headBottom - s};
                frame.ClipRect = {q - 2, -s - 2, q + a, usable};
                frame.IsSplit = true;
                y = usable;
                s += usable;
                // A block that ended exactly at the column's foot is placed: no empty frame.
                if (s >= t) break;
            }
        }
    }

    for (int page = 1; page <= FFrames.MaxPageNum(); ++page) {
        bool isAny = false;
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        for (int i = 0; i < FFrames.Count(); ++i) {
            const TPrintFrame& frame = FFrames.GetFrame(i);
            if (frame.PageNum != page) continue;
            if (!isAny) {
                left = frame.DestRect.Left;
                right = frame.DestRect.Right;
                top = frame.DestRect.Top;
                bottom = frame.DestRect.Bottom;
                isAny = true;
            } else {
                left = std::min(left, frame.DestRect.Left);
                right = std::max(right, frame.DestRect.Right);
                top = std::min(top, frame.DestRect.Top);
                bottom = std::max(bottom, frame.DestRect.Bottom);
            }
        }
        if (!isAny) continue;
        // x0 and y0 are the left and top that would centre the page's content, and the top margin
        // takes the smaller: content of 800 by 500 in 1000 by 1300 gives 100 and 400, so it starts
        // 100 down. A page with a split keeps its height, because the parts are cut to the
        // column's top and foot. All frames of the page move alike, so their distances stay.
        const int x0 = (pageWidth + left - right) / 2;
        const int y0 = (usable + top - bottom) / 2;
        const int dx = x0 - left;
        const int dy = FFrames.GetAnySplitOnPage(page) ? 0 : std::min(x0, y0) - top;
        for (int i = 0; i < FFrames.Count(); ++i) {
            TPrintFrame& frame = FFrames.GetFrame(i);
            if (frame.PageNum != page) continue;
            moveRect(frame.DestRect, dx, dy);
            moveRect(frame.HeaderRect, dx, dy);
            moveRect(frame.ClipRect, dx, dy);
        }
    }
}

void TPrintInfo::drawFooter(Canvas& canvas, int pageNum, int pageCount, const std::string& sources,
                            const std::string& left) const {
    PrinterDevice& printer = Printer();
    const int pageWidth = printer.PageWidth();
    const int pageHeight = printer.PageHeight();
    const CanvasStateGuard guard(canvas);
    canvas.setPixelsPerInch(Resolution());
    canvas.font() = Font{};
    canvas.font().Name = "Arial";
    canvas.setFontSize(8);
    canvas.brush().Style = BrushStyle::Clear;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int y = pageHeight - canvas.textHeight(left);
    const std::string right =
        "Page " + std::to_string(pageNum) + " of " + std::to_string(pageCount);
    const int leftWidth = canvas.textWidth(left);
    const int rightWidth = canvas.textWidth(right + "  ");
    canvas.textOut(0, y, left);
    canvas.textOut(pageWidth - rightWidth, y, right);
    std::string list = sources;
    // Fitting goes in steps, each taken only while the list is too wide: first the extensions go,
    // then the size drops to 6. The texts at the sides are already drawn, so they keep size 8 and
    // the widths measured with it.
    int free = pageWidth - (leftWidth + rightWidth + canvas.textWidth(list));
    if (free < 0) {
        list = withoutExtensions(list);
        free = pageWidth - (leftWidth + rightWidth + canvas.textWidth(list));
    }
    if (free < 0) {
        canvas.setFontSize(6);
        free = pageWidth - (leftWidth + rightWidth + canvas.textWidth(list));
    }
    // Keeps the list from starting inside the left text. On 4800 pixels with 900 and 700 taken at
    // the sides and a list of 1200, free is 2000 and the list starts at 1900.
    if (free < 0) free = 0;
    canvas.textOut(leftWidth + free / 2, y, list);
}

void TPrintInfo::BuildPages() {
    FPages.Clear();
    const double now = Now();
    PrinterDevice& printer = Printer();
    const int pageWidth = printer.PageWidth();
    const int pageHeight = printer.PageHeight();
    const int resolution = Resolution();
    const std::string left =
        !PageFoot1.empty()
            ? PageFoot1
            : "Printed by " + GetProductVersion() + " on " +
                  FormatDateTime("dd mmm yy " + CurrentFormat().ShortTimeFormat, now);
    const int pageCount = FFrames.MaxPageNum();
    // Pictures by file name, so that a block split over several pages is loaded once per call.
    std::map<std::string, std::unique_ptr<Picture>> blocks;
    for (int page = 1; page <= pageCount; ++page) {
        TPrintPage& built = FPages.Add();
        built.Metafile = CreatePicture();
        Canvas& canvas = built.Metafile->BeginRecording(pageWidth, pageHeight, resolution);
        std::string sources;
        for (int i = 0; i < FFrames.Count(); ++i) {
            const TPrintFrame& frame = FFrames.GetFrame(i);
            if (frame.PageNum != page || frame.Block == nullptr) continue;
            const std::string& file = frame.Block->VerdaneFile;
            if (sources.find(file) == std::string::npos) {
                if (!sources.empty()) sources += ", ";
                sources += file;
            }
            std::unique_ptr<Picture>& block = blocks[frame.Block->FileName];
            if (!block) {
                block = CreatePicture();
                block->LoadFromFile(frame.Block->FileName);
            }
            // The whole picture is drawn for every part, and the clip lets through the part that
            // belongs here. It is cleared afterwards so that the footer is not cut.
            canvas.setClipRect(frame.ClipRect);
            canvas.drawPicture(frame.DestRect, *block);
            canvas.clearClip();
        }
        drawFooter(canvas, page, pageCount, sources, left);
        built.Metafile->EndRecording();
    }
}

int TPrintInfo::EstablishOnePageScale() {
    // Tries 10, 15 and so on to 100 percent and stops at the first scale that needs a second page:
    // if 45 fits and 50 does not, the result is 45. It is 0 when even 10 percent needs two pages,
    // and 100 for an empty queue. Percent is put back and the pages are built again, so the caller
    // has to apply the result itself.
    const int kept = Percent;
    int candidate = 0;
    for (int percent = 10; percent <= 100; percent += 5) {
        Percent = percent;
        Repaginate();
        if (FFrames.MaxPageNum() >= 2) break;
        candidate = percent;
    }
    Percent = kept;
    Repaginate();
    BuildPages();
    return candidate;
}

// ---- The process's queue ----

namespace {

std::unique_ptr<TPrintInfo>& processQueue() {
    static std::unique_ptr<TPrintInfo> queue;
    return queue;
}

std::string& processQueueDir() {
    static std::string folder;
    return folder;
}

}  // namespace

TPrintInfo& PrintQueue() {
    std::unique_ptr<TPrintInfo>& queue = processQueue();
    if (!queue) queue = std::make_unique<TPrintInfo>(processQueueDir());
    return *queue;
}

void ResetPrintQueue(const std::string& APrintDir) {
    // The old queue goes first and deletes its print files; references taken from PrintQueue
    // before are then invalid. The new folder counts from the next PrintQueue call, which makes
    // the next queue.
    processQueue().reset();
    processQueueDir() = APrintDir;
}

TRect PagePanelLayout(int APageWidth, int APageHeight, int AClientWidth, int AClientHeight) {
    if (APageWidth == 0 || APageHeight == 0) return {};
    int width = 0;
    int height = 0;
    // An upright page takes 90 percent of the client's height, any other 90 percent of its width,
    // and the other side follows the page's shape. A page of 2000 by 3000 in a client of 800 by
    // 600 becomes 360 by 540, placed at 220, 30.
    if (APageWidth < APageHeight) {
        height = static_cast<int>(Round(0.9 * AClientHeight));
        width = static_cast<int>(Round(static_cast<double>(APageWidth) * height / APageHeight));
    } else {
        width = static_cast<int>(Round(0.9 * AClientWidth));
        height = static_cast<int>(Round(static_cast<double>(APageHeight) * width / APageWidth));
    }
    const int top = static_cast<int>(Round((AClientHeight - height) / 2.0));
    const int leftEdge = static_cast<int>(Round((AClientWidth - width) / 2.0));
    return {leftEdge, top, leftEdge + width, top + height};
}

namespace {

// Initialising this constant does the registering at program start; its value is not read, hence
// maybe_unused.
[[maybe_unused]] const bool printQueueResetRegistered = RegisterProcessStateReset(
    "PrintQueue", [] { ResetPrintQueue(); }, ProcessStateResetOrder::FreesObjects);

}  // namespace

}  // namespace verdane::printing
