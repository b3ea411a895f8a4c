// The Test JSON export of the Tools menu.
#include "Common/Calendar.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudIntake.h"
#include "cloud/SJList.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "shell/FilerDialogs.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"
#include "stock/StockTypes.h"

namespace verdane {

namespace {

// Midnight UTC of the day in ISO 8601 form, seconds included.
std::string testJSONDate(double day) {
    // The date part is formatted and a fixed midnight is appended, with no time zone conversion. A
    // time of day in the value is dropped: noon on 1 June 2024 gives 2024-06-01T00:00:00.000Z.
    return FormatDateTime("yyyy-mm-dd", day) + "T00:00:00.000Z";
}

// Sheep and deer are named; every other species value is reported as Cattle.
std::string testJSONSpecies(TSpecies species) {
    switch (species) {
        case TSpecies::spSheep:
            return "Sheep";
        case TSpecies::spDeer:
            return "Deer";
        default:
            return "Cattle";
    }
}

// Writes one enterprise under an id made from its position, so the first is E1. Season, mature
// weight and replacement rate are left out when there is no value, so a reader must treat them as
// optional.
void addTestJSONEnterprise(TSJArray& enterprises, TEnterprise& enterprise, int number) {
    TSJRecord& record = enterprises.AddRecord("");
    record.AddString("id", "E" + std::to_string(number));
    record.AddString("name", enterprise.Name());
    record.AddString("speciesName", testJSONSpecies(enterprise.Species()));
    record.AddString("use", "Dairy");
    const std::string season = enterprise.CalvingSeasonAsString();
    if (!season.empty()) record.AddString("calvingSeason", season);
    TStockPeriodSet& display = enterprise.StockPeriods().AllUnits().Display();
    // Written as a string holding a whole number. Default-constructed format settings are passed
    // rather than the program's current ones.
    record.AddString("peakCowsMilked", FormatFloat("0", display.MaxNumMilked(), FormatSettings{}));
    const float dailyStdDM =
        display.Data().InclOffFarm().All().Demand().Total().Eaten().StdDM().Daily();
    // The daily figure is scaled to 365 days and divided by 550: a daily 3000 gives 1095000 / 550,
    // about 1990.9.
    record.AddFloat("totalRSU", dailyStdDM * 365.0f / 550.0f, 0);
    const float matureWt = enterprise.AvgMatureWt();
    // A weight of zero or less is omitted. The last argument depends on size: 65.4 is passed with
    // 1, 520 with 0.
    if (matureWt > 0) record.AddFloat("avgMatureWt", matureWt, matureWt < 100 ? 1 : 0);
    const float replacement = enterprise.AvgReplacementRate();
    if (replacement > 0) record.AddFloat("replacementRate", replacement, 1);
}

}  // namespace

// The farm must have a working plan, since it is dereferenced without a test. Fields are added in
// the order they should appear.
void BuildTestJSON(TFarm& farm, TSJRecord& document) {
    TPlan& plan = *farm.Plan();
    const float totalArea = plan.Blocks().GetAreaTotal(-1);
    document.AddString("name", farm.Name());
    document.AddString("type", "Own Stock");
    document.AddString("use", "Commercial");
    document.AddFloat("totalArea", totalArea, 1);
    // Total and cultivable area are given the same figure; no separate cultivable area is worked
    // out here.
    document.AddFloat("cultivableArea", totalArea, 1);
    document.AddString("topography", farm.TerrainAsString());
    // The array is added but never filled, so the key is present with an empty list.
    document.AddArray("suppliers");

    // Every block is given the dates of the farm's whole run, not of the range on display.
    const TMonthRange& run = *farm.FarmCal()->Run();
    TSJArray& blocks = document.AddArray("blocks");
    const TBlockGroup& pastoral = plan.Blocks().Pastoral();
    for (int i = 0; i < pastoral.Count(); ++i) {
        TBlock& block = *pastoral.GetBlock(i);
        TSJRecord& record = blocks.AddRecord("");
        // Ids count from 1 in list order, B1, B2 and so on, so they identify a block within this
        // document only and shift if the blocks are reordered.
        record.AddString("id", "B" + std::to_string(i + 1));
        record.AddString("name", block.Name());
        record.AddFloat("effectiveArea", block.Area(), 1);
        record.AddFloat("ungrazeableArea", 0.0f, 1);
        record.AddString("ownership", "Owned");
        record.AddString("type", "Pasture");
        record.AddString("dtStart", testJSONDate(run.StartDate()));
        // The day after the run's end date is written, which makes dtEnd an exclusive bound: an
        // end date of 31 May becomes midnight on 1 June.
        record.AddString("dtEnd", testJSONDate(run.EndDate() + 1));
        TSJRecord& pasture = record.AddRecord("pastureBlock");
        // Pasture type and clover level are constants, the same for each block whatever the farm
        // holds.
        pasture.AddString("pastureType", "Ryegrass/white clover");
        pasture.AddString("cloverLevel", "medium");
    }

    TSJArray& enterprises = document.AddArray("enterprises");
    TEnterpriseList& list = plan.Enterprises();
    for (int i = 0; i < list.Count(); ++i)
        addTestJSONEnterprise(enterprises, *list.GetEnterprise(i), i + 1);
}

void TMainCommands::itmTestJSONClick() {
    TFarm* const farm = root().Current();
    if (!farm) return;
    TFileDialogOptions options;
    options.FileName = farm->DisplayName() + " JSON.txt";
    options.Filter = "Text File|*.txt";
    options.Title = "Export JSON To...";
    options.DefaultExt = "txt";
    // An empty name means the dialog was cancelled. The document is built only after this test, so
    // a cancel costs no work and writes nothing.
    const std::string fileName = m_host.Dialogs().Save(options);
    if (fileName.empty()) return;
    TSJRecord document;
    BuildTestJSON(*farm, document);
    document.WriteToFile(fileName);
}

void TMainCommands::itmSaveVoruzuraJSONClick() {
    if (!m_host.IsViewShown()) return;
    TFarm* const farm = root().Current();
    if (!farm) return;
    log("Export Voruzura JSON");
    std::string name = farm->Name();
    // Each pass turns one colon and space into a single space and searches again from the start,
    // so "Hill: North: A" becomes "Hill North A". Every pass removes a colon, so the loop ends.
    for (std::size_t at; (at = name.find(": ")) != std::string::npos;) name.replace(at, 2, " ");
    TFileDialogOptions options;
    options.FileName = name + ".json";
    options.Filter = "JSON files|*.json;*.txt";
    options.Title = "Export As...";
    options.DefaultExt = "json";
    const std::string fileName = m_host.Dialogs().Save(options);
    if (fileName.empty()) return;
    // The file export needs no cloud connection and passes null, while the upload below hands its
    // connection to the same class.
    TVoruzuraJSON document(nullptr);
    document.Build(*farm->Plan(), 0);
    document.SaveToFile(fileName);
}

// Builds the same document as the file export, but posts it over the shared cloud connection.
void TMainCommands::itmUploadVoruzuraJSONClick() {
    TFarmData& farms = root();
    TCloudConnect& connect = farms.Cloud().Connect();
    TFarm* const farm = farms.Current();
    // Nothing is sent in training or offline mode, without a current farm, or for a farm whose
    // cloud id is 0, as the id forms the end of the address.
    if (connect.Training() || connect.Offline() || !farm || farm->Cloud().FarmID() == 0) return;
    try {
        connect.HTTP().HandleRedirects = true;
        connect.Authenticate2();
        connect.HTTP().ContentType = "application/json";
        TVoruzuraJSON document(&connect);
        document.Build(*farm->Plan(), 0);
        MemoryStream body;
        body.Write(document.AsString());
        // Writing leaves the stream at its end, so it is rewound for the post to read the document
        // from its first byte.
        body.Seek(0);
        // The farm id is appended directly to the path, so id 42 gives the path followed by 42.
        connect.URLExt = connect.VoruzuraURL() + std::to_string(farm->Cloud().FarmID());
        MemoryStream reply;
        connect.Post2(body, reply);
        connect.HTTP().Disconnect();
    } catch (const std::exception& e) {
        // A failure is left as a message on the connection and does not reach the window as an
        // exception.
        connect.SetErrMessage(e.what());
    }
    // The connection is shared with other cloud calls, so the extension is cleared after success
    // and after a caught failure alike; otherwise it would stay set for the next call.
    connect.URLExt.clear();
}

}  // namespace verdane
