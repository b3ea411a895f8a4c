/*
 * Loads another farm file into a temporary farm, lists what can be taken from it and starts the
 * import of what the user picks. Execute drives the run: it asks for the path, has FillList load
 * the file, match its years to the current farm and build m_items, shows the list, and ends in
 * FormCloseQuery. While the list is shown, clicks and edits change m_items and the temporary
 * farm's objects. The items point into that farm without owning anything, so they are valid only
 * until it is loaded again. The icons of the list are drawn in code, once.
 */
#include "screens/17-dialogs/FImportBrak.h"

#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/DairyShareList.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/Canvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Scope.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <array>
#include <string>
#include <utility>

namespace verdane {

namespace {

// The icons of the item kinds.
constexpr int EnterpriseImage = 0;
// These numbers are positions in the image list. Feeds use 2 to 5 and 16, which feedImage hands
// out and drawImportIcon draws under the same bare numbers, so renumbering an icon means changing
// all three places.
constexpr int BlockImage = 6;
constexpr int PriceSetImage = 8;
constexpr int AutoPriceSetImage = 9;
constexpr int ContractImage = 10;
constexpr int PastureTypeImage = 11;
constexpr int TaxYearImage = 12;
constexpr int MilkContractImage = 13;
constexpr int ExpensePlanImage = 14;
constexpr int SharingSchemeImage = 15;
constexpr int UtilisationImage = 18;
// The background behind each icon. A shape drawn in this colour would vanish, as it is also the
// transparent colour.
constexpr TColor ImportIconKey = 0xFF00FF;

// -1 for a class code outside the enumeration.
int feedImage(TFeedClass feedClass) {
    switch (feedClass) {
        case TFeedClass::fcConserved:
            return 2;
        case TFeedClass::fcCashCrop:
            return 3;
        case TFeedClass::fcFeed:
            return 4;
        case TFeedClass::fcBought:
            return 5;
        case TFeedClass::fcForage:
            return 16;
        // Calf feeds have no icon and would also get -1; FillList leaves them out before it asks
        // for one.
        case TFeedClass::fcCalfFeed:
            break;
    }
    return -1;
}

void importPen(BitmapCanvas& canvas, TColor color) {
    canvas.pen() = {color, 1, PenStyle::Solid};
}

void importBrush(BitmapCanvas& canvas, TColor color) {
    canvas.brush() = {color, BrushStyle::Solid};
}

void importLine(BitmapCanvas& canvas, TPoint from, TPoint to) {
    canvas.moveTo(from.X, from.Y);
    canvas.lineTo(to.X, to.Y);
}

// A sheet of paper with ruled lines in a colour: contracts, tax years, expense plans.
void drawImportSheet(BitmapCanvas& canvas, TColor lines) {
    // The pen draws the outline and the brush fills the inside, so both are set before the shape.
    // The pen is then changed for the ruled lines, which fall at y = 4, 7 and 10.
    importPen(canvas, RGB(64, 64, 64));
    importBrush(canvas, clWhite);
    canvas.rectangle({2, 1, 14, 15});
    importPen(canvas, lines);
    for (int y = 4; y < 13; y += 3) importLine(canvas, {4, y}, {12, y});
}

// A price tag.
void drawImportTag(BitmapCanvas& canvas, TColor face) {
    importPen(canvas, RGB(64, 64, 64));
    importBrush(canvas, face);
    canvas.polygon({{1, 8}, {6, 3}, {14, 3}, {14, 13}, {6, 13}});
    // Drawn after the body, so the white square lies on top of it as the tag's hole.
    importBrush(canvas, clWhite);
    canvas.rectangle({4, 7, 7, 10});
}

// A filled square in a colour with a darker frame: the feeds of each class.
void drawImportSack(BitmapCanvas& canvas, TColor face) {
    importPen(canvas, RGB(64, 64, 64));
    importBrush(canvas, face);
    canvas.polygon({{3, 4}, {12, 4}, {14, 14}, {1, 14}});
    importLine(canvas, {5, 2}, {10, 2});
}

// Draws onto a background the caller has already filled. An index without a case draws nothing, so
// its icon stays wholly transparent and the positions of the others do not shift.
void drawImportIcon(BitmapCanvas& canvas, int index) {
    switch (index) {
        case EnterpriseImage:
            importPen(canvas, RGB(64, 64, 64));
            importBrush(canvas, clWhite);
            canvas.polygon({{3, 6}, {11, 5}, {13, 8}, {11, 12}, {3, 12}, {1, 9}});
            importBrush(canvas, clBlack);
            canvas.rectangle({11, 3, 16, 8});
            canvas.fillRect({5, 7, 8, 10});
            break;
        case 2:
            drawImportSack(canvas, RGB(230, 200, 90));
            break;
        case 3:
            drawImportSack(canvas, RGB(120, 180, 60));
            break;
        case 4:
            drawImportSack(canvas, RGB(170, 120, 70));
            break;
        case 5:
            drawImportSack(canvas, RGB(120, 150, 220));
            break;
        case BlockImage:
            importPen(canvas, RGB(40, 100, 40));
            importBrush(canvas, RGB(110, 190, 90));
            canvas.rectangle({1, 3, 15, 14});
            // Dividing lines at x = 5, 9 and 13 split the block into strips.
            for (int x = 5; x < 14; x += 4) importLine(canvas, {x, 3}, {x, 14});
            break;
        case PriceSetImage:
            drawImportTag(canvas, RGB(250, 220, 120));
            break;
        case AutoPriceSetImage:
            drawImportTag(canvas, RGB(140, 190, 250));
            break;
        case ContractImage:
            // The sheet goes down first and the red mark over it; in the other order the sheet's
            // white fill would cover the mark.
            drawImportSheet(canvas, RGB(128, 128, 128));
            importBrush(canvas, RGB(200, 40, 40));
            canvas.fillRect({9, 11, 13, 15});
            break;
        case PastureTypeImage:
            importPen(canvas, RGB(40, 140, 40));
            for (int x = 2; x < 15; x += 3) {
                importLine(canvas, {x, 14}, {x + 1, 4});
                importLine(canvas, {x + 1, 14}, {x + 2, 7});
            }
            break;
        case TaxYearImage:
            drawImportSheet(canvas, RGB(128, 128, 128));
            importBrush(canvas, RGB(200, 60, 60));
            canvas.fillRect({2, 1, 14, 4});
            break;
        case MilkContractImage:
            importPen(canvas, RGB(64, 64, 64));
            importBrush(canvas, clWhite);
            canvas.polygon({{6, 1}, {10, 1}, {10, 4}, {13, 7}, {13, 15}, {3, 15}, {3, 7}, {6, 4}});
            importBrush(canvas, RGB(60, 110, 200));
            canvas.fillRect({4, 9, 13, 12});
            break;
        case ExpensePlanImage:
            drawImportSheet(canvas, RGB(40, 140, 40));
            break;
        case SharingSchemeImage:
            importPen(canvas, RGB(64, 64, 64));
            importBrush(canvas, RGB(250, 180, 80));
            canvas.rectangle({1, 4, 10, 13});
            importBrush(canvas, RGB(120, 180, 240));
            canvas.rectangle({6, 2, 15, 11});
            break;
        case 16:
            importPen(canvas, RGB(30, 110, 30));
            importBrush(canvas, RGB(60, 170, 60));
            canvas.polygon({{8, 1}, {14, 8}, {8, 15}, {2, 8}});
            importLine(canvas, {8, 3}, {8, 14});
            break;
        case UtilisationImage:
            importPen(canvas, RGB(64, 64, 64));
            importBrush(canvas, RGB(110, 190, 90));
            canvas.rectangle({1, 1, 15, 15});
            importBrush(canvas, RGB(230, 200, 90));
            canvas.polygon({{8, 8}, {8, 1}, {15, 1}, {15, 8}});
            break;
        default:
            break;
    }
}

// Draws every icon in the constructor and afterwards only hands them out, so painting the list
// costs no drawing of icons.
class ImportImages : public TImageList {
public:
    ImportImages() {
        for (int i = 0; i < TfrmImportBrak::ImageCount; ++i) {
            Bitmap bitmap(16, 16);
            BitmapCanvas canvas(bitmap);
            importBrush(canvas, ImportIconKey);
            // The whole square is filled with the key colour first, so whatever the icon leaves
            // uncovered becomes transparent.
            canvas.fillRect({0, 0, 16, 16});
            drawImportIcon(canvas, i);
            // The bottom-left pixel is the transparent colour.
            bitmap.SetPixel(0, 15, ImportIconKey);
            m_icons[static_cast<std::size_t>(i)] = std::move(bitmap);
        }
    }
    Bitmap GetBitmap(int index) const override {
        // An index out of range, such as the -1 of feedImage, gives an empty bitmap instead of
        // reading outside the array.
        if (index < 0 || index >= TfrmImportBrak::ImageCount) return {};
        return m_icons[static_cast<std::size_t>(index)];
    }

private:
    std::array<Bitmap, TfrmImportBrak::ImageCount> m_icons;
};

}  // namespace

// The list is built on the first call and kept until the program ends, so the reference stays
// valid for callers and all dialogs share one set.
const TImageList& TfrmImportBrak::Images() {
    static const ImportImages images;
    return images;
}

TFileDialogOptions TfrmImportBrak::SourceDialogOptions() {
    TFileDialogOptions options;
    options.Title = "Select a farm file to import from";
    options.Filter = "Verdane Dairy files|*.vdnd|All files|*.*";
    options.InitialDir = VerdanePersist().GetAsString("DataDir");
    return options;
}

TfrmImportBrak::TfrmImportBrak(TFarmData& root)
    : FRoot(root), FTempFarms(std::make_unique<TFarmData>(nullptr)) {
    FTempFarms->SetTemporary(true);
    // SourceFarm dereferences farm 0 without a test, so the temporary root needs its farm from the
    // start. Each load goes into this same farm.
    FTempFarms->AddFarm();
}

TfrmImportBrak::~TfrmImportBrak() = default;

TFarm& TfrmImportBrak::SourceFarm() const {
    return *FTempFarms->Farms().GetFarm(0);
}

// The month name is filled in by FillList, so the text is complete only after a file has been
// loaded. Whether the months really differ is not tested here; FSameStartMonth holds that.
std::string TfrmImportBrak::StartMonthMessage() const {
    return "The import source file has a different Start Month (" + FImportStartMonthName +
           "). You will need to check the stock reconciliations.";
}

// Runs the whole import in order: source, list, close. Without a current farm, or when no path
// comes back, it ends before anything is loaded. Errors of the load and of the import are caught
// separately, because they need different messages, and neither leaves this method as an Error.
void TfrmImportBrak::Execute(const ChooseSource& chooseSource, const ShowList& showList) {
    if (!FRoot.Current()) return;
    const std::optional<std::string> path = chooseSource ? chooseSource() : std::nullopt;
    if (!path) return;
    FFilePath = *path;
    try {
        FillList();
    } catch (const Error& error) {
        // Nothing has been copied: only the temporary farm holds what was read.
        NotifyHandler::Message(FarmOpenFailureText(FFilePath, error));
        return;
    }
    // A missing showList counts as cancelled, so nothing is imported without a confirmation.
    const bool confirmed = showList && showList(*this);
    try {
        FormCloseQuery(!confirmed);
    } catch (const Error& error) {
        // The import has been undone whole.
        NotifyHandler::Message(error.what());
    }
}

void TfrmImportBrak::FillList() {
    TFarm* current = FRoot.Current();
    if (!current) return;
    // The old items point at objects of the farm about to be loaded again, so they go first. If
    // the load then throws, the list is empty and OK is disabled.
    m_items.clear();
    m_okEnabled = false;
    TFarm& source = SourceFarm();
    // A cloud file is read with padding and under its cloud farm's name; a local one is read as it
    // stands.
    if (CloudSource())
        source.LoadFromFileWithPadding(FFilePath, m_cloudFarmName, 1);
    else
        source.LoadFromFile(FFilePath);
    source.General().SetLongTerm(current->General().LongTerm());
    // Done before the items are collected, so the list is built from the farm as it stands after
    // the move.
    AlignYears(source, *current);
    const TMonthRange& run = *source.FarmCal()->Run();
    // The years agree by now, so the start month is what is left to compare. A run without months
    // gives an empty month name.
    FSameStartMonth = run.Start1Month() == current->FarmCal()->Run()->Start1Month();
    FImportStartMonthName = run.Months().First() ? run.Months().First()->AsString1() : "";
    FCaption = "Select Items to Import:  (" + source.Name() + ")";

    TPlanList& plans = source.Plans();
    // With several plans, equal names could come from different plans, so the plan's name goes in
    // front: block "Hill" of plan "Base" is listed as "Base:Hill". With a single plan it is just
    // "Hill".
    const bool prefixed = plans.Count() > 1;
    for (int p = 0; p < plans.Count(); ++p) {
        TPlan& plan = *plans.GetPlan(p);
        const std::string prefix = prefixed ? plan.Name() + ":" : std::string();
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            addItem(prefix + blocks.GetBlock(b)->Name(), *blocks.GetBlock(b), BlockImage);
        TEnterpriseList& enterprises = plan.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            addItem(prefix + enterprises.GetEnterprise(e)->Name(), *enterprises.GetEnterprise(e),
                    EnterpriseImage);
    }
    TPriceList& prices = source.Schedules();
    for (int i = 0; i < prices.Count(); ++i)
        addItem(prices.GetPrice(i)->Name(), *prices.GetPrice(i),
                prices.GetPrice(i)->Auto() ? AutoPriceSetImage : PriceSetImage);
    const TContractLists& contracts = source.Contracts();
    // The five kinds of contract are separate lists in the farm but share one icon here, and
    // follow each other in this order.
    for (TContractList* list : {&contracts.ByAge(), &contracts.ByMonth(), &contracts.ByDMAge(),
                                &contracts.ByDMMonth(), &contracts.ByWeightGain()})
        for (int i = 0; i < list->Count(); ++i)
            addItem(list->GetStoreItem(i)->Name(), *list->GetStoreItem(i), ContractImage);
    const std::pair<TStoreList*, int> libraries[] = {
        {&source.TaxYears(), TaxYearImage},
        {&source.MilkContracts(), MilkContractImage},
        {&source.DairyShares(), SharingSchemeImage},
        {&source.ExpensePlans(), ExpensePlanImage},
    };
    for (const auto& [list, image] : libraries)
        for (int i = 0; i < list->Count(); ++i)
            addItem(list->GetStoreItem(i)->Name(), *list->GetStoreItem(i), image);
    TFeedList& feeds = source.Feeds();
    // Puts the feeds of one class together in the list. It reorders the temporary farm's own feed
    // list, not that of the current farm.
    feeds.SortByFeedClass();
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed& feed = *feeds.GetFeed(i);
        if (feed.FeedClass() == TFeedClass::fcCalfFeed) continue;
        addItem(feed.Name(), feed, feedImage(feed.FeedClass()));
    }
    for (const auto& [list, image] :
         {std::pair<TStoreList*, int>{&source.PastureTypes(), PastureTypeImage},
          std::pair<TStoreList*, int>{&source.Utilisations(), UtilisationImage}})
        for (int i = 0; i < list->Count(); ++i)
            addItem(list->GetStoreItem(i)->Name(), *list->GetStoreItem(i), image);
}

// Moves the source farm to the current farm's start year. With a source starting in 2021 and a
// current farm in 2024, both calendar ranges are set to 2024 and MoveYear gets 3; a later source
// gives a negative shift. Equal years leave the farm untouched.
void TfrmImportBrak::AlignYears(TFarm& source, TFarm& current) {
    TCalendar& cal = *source.FarmCal();
    // Kept as a number before the range is changed below; read afterwards, it would equal the
    // current year and the shift would be 0.
    const std::int32_t sourceYear = cal.Run()->Start1Year();
    const std::int32_t currentYear = current.FarmCal()->Run()->Start1Year();
    if (sourceYear == currentYear) return;
    cal.Run()->SetStart1Year(currentYear);
    cal.Display()->SetStart1Year(currentYear);
    source.MoveYear(currentYear - sourceYear);
    source.TaxYears().TouchCurrentYear();
}

// The item keeps a plain pointer to the object, which must belong to the temporary farm and
// outlive the item.
void TfrmImportBrak::addItem(std::string caption, TStoreObject& object, int imageIndex) {
    TImportItem item;
    item.Caption = std::move(caption);
    item.Code = object.Code();
    item.ImageIndex = imageIndex;
    item.Data = &object;
    m_items.push_back(std::move(item));
}

// The given indexes replace the former selection altogether, so all marks are cleared first.
// Indexes outside the list are ignored.
void TfrmImportBrak::ListView1Click(const std::vector<int>& selected) {
    for (TImportItem& item : m_items) item.Selected = false;
    for (const int index : selected)
        if (index >= 0 && index < static_cast<int>(m_items.size()))
            m_items[static_cast<std::size_t>(index)].Selected = true;
    // Worked out from the marks and not from the argument, so an empty selection, or one with only
    // invalid indexes, disables OK.
    m_okEnabled = false;
    for (const TImportItem& item : m_items) m_okEnabled = m_okEnabled || item.Selected;
}

void TfrmImportBrak::ListView1Edited(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    TImportItem& item = m_items[static_cast<std::size_t>(index)];
    item.Caption = std::string(text);
    // The object in the temporary farm is renamed along with the caption, so a later import finds
    // it under the new name. The current farm is not touched by this.
    setNameOnly(*item.Data, item.Caption);
}

void TfrmImportBrak::setNameOnly(TStoreObject& object, const std::string& name) {
    auto* enterprise = dynamic_cast<TEnterprise*>(&object);
    // Only enterprises need the detour below; any other object takes the name directly.
    if (!enterprise) {
        object.SetName(name);
        return;
    }
    // A loading enterprise skips the transfer partners of a rename.
    const bool wasLoading = enterprise->Loading();
    enterprise->SetLoading(true);
    // Puts back the flag's former value, which may have been true already, and does so even if
    // SetName throws.
    const OnExit restore([&] { enterprise->SetLoading(wasLoading); });
    enterprise->SetName(name);
}

// A cancelled list or one without a selected item closes without importing. An error from the
// import passes through to Execute, which reports it.
void TfrmImportBrak::FormCloseQuery(bool cancelled) {
    if (cancelled) return;
    for (const TImportItem& item : m_items)
        if (item.Selected) {
            // One call handles the whole selection, so the loop only looks for the first selected
            // item and then leaves.
            ImportSelected();
            return;
        }
}

}  // namespace verdane
