/*
 * Expands report macros, short names that stand for a whole set of column keys, and lists the
 * names a user may ask for. TReportDumpList owns one object per macro; Apply finds the macro by
 * name, asks it for its fields as comma text and puts the resulting keys in the place of the
 * macro's key. Fixed macros return a constant set, while variant macros first sort the words after
 * the name into slots and then build their keys from the slot values. Error text travels the same
 * way as keys, marked by its ending " not found".
 */
#include "console/ReportDump.h"

#include "model/DataNode.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>

namespace verdane {

namespace {

// Apply takes this text apart again with SplitCommaText, so the two must keep to the same quoting
// rules.
std::string joined(const std::vector<std::string>& keys) {
    return JoinCommaText(keys);
}

// One variant slot: the words it accepts (lower case) and its value, the default until a word
// of the slot is read.
struct Slot {
    // Entries must be in lower case, because readWords lowers the word before comparing; an entry
    // with a capital would never match.
    std::vector<std::string> accepted;
    std::string value;
};

// Reads the tail word by word into the slots; answers the first word that no slot accepts, or
// nothing when every word was taken.
std::optional<std::string> readWords(std::string_view tail, std::vector<Slot>& slots) {
    std::string rest(tail);
    while (!rest.empty()) {
        std::string word;
        std::string after;
        // The remainder goes into its own string, so the text being split is not overwritten while
        // it is read.
        TDataNode::SplitString(rest, word, after);
        rest = std::move(after);
        const std::string key = LowerCase(word);
        bool taken = false;
        for (Slot& slot : slots)
            if (std::find(slot.accepted.begin(), slot.accepted.end(), key) != slot.accepted.end()) {
                // The word is stored as typed, not lowered, so its case ends up in the keys. Words
                // may come in any order, and a second word for the same slot replaces the first:
                // "me" then "removed" leaves an intake report with the values "removed" and "me".
                slot.value = word;
                taken = true;
                break;
            }
        if (!taken) return word;
    }
    return std::nullopt;
}

// Every combination of the choices, the first list outermost, each behind base.
void writeCombinations(std::ostream& file, const std::string& base,
                       const std::vector<std::vector<std::string>>& choices, std::size_t level,
                       std::string_view filter) {
    // A name is complete once every list has supplied a choice, and only complete names are
    // matched against the filter. The lists {Eaten, Removed} and {DM, ME} give Eaten.DM, Eaten.ME,
    // Removed.DM and Removed.ME, in that order.
    if (level == choices.size()) {
        TDataNode::WriteOnMatch(file, base, filter);
        return;
    }
    for (const std::string& choice : choices[level])
        writeCombinations(file, base + "." + choice, choices, level + 1, filter);
}

}  // namespace

namespace reportmacros {

// A macro of fixed keys, ignoring whatever follows its name.
class TFixedReport : public TReportDump {
public:
    // The name is given in lower case, since Apply compares it with a lowered word; the help text
    // carries the spelling shown in listings.
    TFixedReport(std::string name, std::string help, std::vector<std::string> keys)
        : TReportDump(std::move(name)), m_help(std::move(help)), m_keys(std::move(keys)) {}
    std::string GetFields(std::string_view) const override { return joined(m_keys); }
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool) const override {
        TDataNode::WriteOnMatch(file, m_help, filter);
    }

private:
    std::string m_help;
    std::vector<std::string> m_keys;
};

class TReportCover : public TFixedReport {
public:
    TReportCover()
        : TFixedReport("cover", "report.Cover",
                       {"land.area.graze", "model.pasture.meancover", "model.pasture.finishcover",
                        "model.pasture.startcover", "land.targetcovermax.start.pergrazeha",
                        "land.targetcovermin.start.pergrazeha",
                        "model.pasture.mincover.start.pergrazeha"}) {}
};

// The land tree names the area of undeveloped blocks "Other".
class TReportLandUse : public TFixedReport {
public:
    TReportLandUse()
        : TFixedReport(
              "landuse", "report.LandUse",
              {"land.area.total", "land.area.farm", "land.area.effective", "land.area.graze",
               "land.area.other.mean", "land.area.forestry.mean", "land.area.cashcrop.mean",
               "land.area.feedcrop.mean", "land.area.conservation.mean", "land.area.nitrogen.mean",
               "land.area.pasture"}) {}
};

// A macro whose variant words fill slots of its key patterns.
class TVariantReport : public TReportDump {
public:
    using TReportDump::TReportDump;

    std::string GetFields(std::string_view tail) const override {
        // The slots are made anew for each call, so words from an earlier request cannot linger. A
        // refused word ends the call before any key is built, and the message must keep the ending
        // that Apply looks for.
        std::vector<Slot> slots = Slots();
        if (const auto refused = readWords(tail, slots)) return *refused + " not found";
        std::vector<std::string> values;
        // There is one value for each slot, in slot order, filled by a word or by the default.
        // Keys may therefore index its argument without checking the size.
        for (const Slot& slot : slots) values.push_back(slot.value);
        return joined(Keys(values));
    }

protected:
    // Slots and Keys belong together: adding, removing or reordering a slot changes what each
    // index in Keys means.
    virtual std::vector<Slot> Slots() const = 0;
    virtual std::vector<std::string> Keys(const std::vector<std::string>& values) const = 0;
};

class TReportIntake : public TVariantReport {
public:
    TReportIntake() : TVariantReport("intake") {}
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool compact) const override {
        // In compact form the filter is given the whole pattern as one name, while the full form
        // tests each combination separately. The bare name is listed as well, as it is valid with
        // the defaults Eaten and DM.
        if (compact)
            TDataNode::WriteOnMatch(file, "report.Intake.{Eaten|Removed}.{DM|ME}", filter);
        else
            writeCombinations(file, "report.Intake", {{"Eaten", "Removed"}, {"DM", "ME"}}, 0,
                              filter);
        TDataNode::WriteOnMatch(file, "report.Intake", filter);
    }

protected:
    std::vector<Slot> Slots() const override {
        return {{{"eaten", "removed"}, "Eaten"}, {{"dm", "me"}, "DM"}};
    }
    std::vector<std::string> Keys(const std::vector<std::string>& w) const override {
        // With the single word "ME" the first slot keeps its default, so the tail is ".Eaten.ME"
        // and the second key reads "stock.onfarm.all.demand.total.Eaten.ME.dailyperhead". The head
        // count takes no tail and is the same for every variant.
        const std::string tail = "." + w[0] + "." + w[1];
        return {"stock.onfarm.all.number.daily",
                "stock.onfarm.all.demand.total" + tail + ".dailyperhead",
                "stock.onfarm.all.demand.total" + tail + ".daily",
                "stock.onfarm.all.demand.pasture" + tail + ".daily",
                "stock.onfarm.all.demand.supplement" + tail + ".daily",
                "stock.onfarm.all.demand.deficit" + tail + ".daily",
                "stock.onfarm.all.demand.total" + tail + ".daily"};
    }
};

class TReportSupplyDemand : public TVariantReport {
public:
    TReportSupplyDemand() : TVariantReport("supplydemand") {}
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool compact) const override {
        if (compact)
            TDataNode::WriteOnMatch(file, "report.SupplyDemand.{DM|ME}", filter);
        else
            writeCombinations(file, "report.SupplyDemand", {{"DM", "ME"}}, 0, filter);
        TDataNode::WriteOnMatch(file, "report.SupplyDemand", filter);
    }

protected:
    std::vector<Slot> Slots() const override { return {{{"dm", "me"}, "DM"}}; }
    // The stock results have no demand apart from the animals' own: the on-farm demand of all
    // animals is what the columns read.
    std::vector<std::string> Keys(const std::vector<std::string>& w) const override {
        // The unit word changes the five demand keys but not pasture growth. Supplement appears
        // both as removed and as eaten, so this report has no slot for that choice.
        return {"model.pasture.growth.net2.daily",
                "stock.onfarm.all.demand.supplement.removed." + w[0] + ".daily",
                "stock.onfarm.all.demand.pasture.eaten." + w[0] + ".daily",
                "stock.onfarm.all.demand.supplement.eaten." + w[0] + ".daily",
                "stock.onfarm.all.demand.deficit.eaten." + w[0] + ".daily",
                "stock.onfarm.all.demand.total.eaten." + w[0] + ".daily"};
    }
};

class TReportGHG : public TVariantReport {
public:
    TReportGHG() : TVariantReport("ghg") {}
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool compact) const override {
        if (compact)
            TDataNode::WriteOnMatch(file,
                                    "report.GHG.{BySource|ByPathway}.{Raw|CO2E}.{Total|Per{Total|"
                                    "Farm|Effective|Graze}Ha}",
                                    filter);
        else
            writeCombinations(
                file, "report.GHG",
                {{"BySource", "ByPathway"},
                 {"Raw", "CO2E"},
                 {"Total", "perTotalHa", "perFarmHa", "perEffectiveHa", "perGrazeHa"}},
                0, filter);
    }

protected:
    std::vector<Slot> Slots() const override {
        return {{{"bysource", "bypathway"}, "ByPathway"},
                {{"raw", "co2e"}, "CO2E"},
                {{"total", "pertotalha", "perfarmha", "pereffectiveha", "pergrazeha"}, "Total"}};
    }
    std::vector<std::string> Keys(const std::vector<std::string>& w) const override {
        // Each prefix ends in a dot because the two remaining words are appended directly: without
        // any words the last key is "ghg.Total.CO2E.Total". Both lists have nine entries, so
        // either grouping gives nine columns.
        static const std::vector<std::string> BySource = {
            "ghg.SheepCH4.",      "ghg.SheepN2O.",      "ghg.BeefCH4.",
            "ghg.BeefN2O.",       "ghg.DeerCH4.",       "ghg.DeerN2O.",
            "ghg.FertiliserN2O.", "ghg.HydrolysisCO2.", "ghg.Total."};
        static const std::vector<std::string> ByPathway = {
            "ghg.EntericCH4.", "ghg.ManureCH4.",     "ghg.TotalCH4.",
            "ghg.DirectN2O.",  "ghg.VolatileN2O.",   "ghg.LeachingN2O.",
            "ghg.TotalN2O.",   "ghg.HydrolysisCO2.", "ghg.Total."};
        // The first word still has the case it was typed in, hence the lowering before the
        // comparison.
        const std::vector<std::string>& prefixes =
            LowerCase(w[0]) == "bysource" ? BySource : ByPathway;
        std::vector<std::string> keys;
        for (const std::string& prefix : prefixes) keys.push_back(prefix + w[1] + "." + w[2]);
        return keys;
    }
};

class TReportDSM : public TVariantReport {
public:
    TReportDSM() : TVariantReport("dsm") {}
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool compact) const override {
        if (compact)
            TDataNode::WriteOnMatch(
                file,
                "report.DSM.{Header|MilkingCows|DryCows|Yearlings|Calves|Pasture|Farm|General}",
                filter);
        else
            writeCombinations(file, "report.DSM",
                              {{"Header", "MilkingCows", "DryCows", "Yearlings", "Calves",
                                "Pasture", "Farm", "General"}},
                              0, filter);
    }

protected:
    // The bare macro gives the milking cows' section.
    std::vector<Slot> Slots() const override {
        return {{{"header", "milkingcows", "drycows", "yearlings", "calves", "pasture", "farm",
                  "general"},
                 "MilkingCows"}};
    }
    std::vector<std::string> Keys(const std::vector<std::string>& w) const override {
        // The section word only selects a branch; the keys use the spelling written in that
        // branch, so "drycows" still yields "dsm.DryCows.Number".
        const std::string section = LowerCase(w[0]);
        const auto under = [](const std::string& head, std::initializer_list<const char*> names) {
            std::vector<std::string> keys;
            for (const char* name : names) keys.push_back("dsm." + head + "." + name);
            return keys;
        };
        if (section == "header") return under("Header", {"Strategy"});
        if (section == "milkingcows")
            return under("MilkingCows",
                         {"Number", "Litres", "Fat", "Prot", "Pasture", "Meal", "Silage",
                          "MaizeSilage", "StrawHay", "PalmKernel", "OtherFeed", "Crop1", "Crop2",
                          "Crop3", "Crop4", "Crop5", "MEI"});
        if (section == "drycows")
            return under("DryCows", {"Number", "Pasture", "Meal", "Silage", "MaizeSilage",
                                     "StrawHay", "PalmKernel", "OtherFeed", "MEI"});
        if (section == "yearlings")
            return under("Yearlings", {"Number", "Pasture", "Meal", "Silage", "MaizeSilage",
                                       "StrawHay", "PalmKernel", "OtherFeed"});
        if (section == "calves")
            return under("Calves", {"Number", "Pasture", "Meal", "Silage", "MaizeSilage",
                                    "StrawHay", "PalmKernel", "OtherFeed"});
        if (section == "pasture")
            return under("Pasture",
                         {"FarmSize", "Growth", "Digest", "Cover", "TotalDemand", "SuppDemand"});
        if (section == "farm")
            return under("Farm", {"Litres", "Fat", "Prot", "Income", "IOFC", "Days"});
        // Only "general" can get this far, because readWords has refused words outside the slot. A
        // section added to Slots without a branch above would silently receive these columns.
        return under("General", {"FarmSize",        "HerdSizePeakMilk",
                                 "Litres",          "Fat",
                                 "Protein",         "PastureUsed(tDMha)",
                                 "MealFed",         "SilageFed",
                                 "MaizeSilageFed",  "StrawHayFed",
                                 "PalmKernelFed",   "OtherFeedFed",
                                 "Nitrogen",        "Crop1",
                                 "Crop2",           "Crop3",
                                 "Crop4",           "Crop5",
                                 "MilkIncome($)",   "Concentrates($)",
                                 "Fodder($)",       "Nitrogen($)",
                                 "Agistment($)",    "OperatingProfit($)",
                                 "SilageConserved", "TotalOperatingExpenses($)"});
    }
};

class TReportMilk : public TVariantReport {
public:
    TReportMilk() : TVariantReport("milk") {}
    void ListAllColumns(std::ostream& file, std::string_view, std::string_view filter,
                        bool compact) const override {
        if (compact)
            TDataNode::WriteOnMatch(
                file, "report.Milk.{Litres|Fat|Protein|Solids}.{Total|DailyPerMilker}", filter);
        else
            writeCombinations(file, "report.Milk",
                              {{"Litres", "Fat", "Protein", "Solids"}, {"Total", "DailyPerMilker"}},
                              0, filter);
    }

protected:
    std::vector<Slot> Slots() const override {
        return {{{"litres", "fat", "protein", "solids"}, "Litres"},
                {{"total", "dailypermilker"}, "Total"}};
    }
    std::vector<std::string> Keys(const std::vector<std::string>& w) const override {
        // The word "fat" alone gives the tail ".fat.Total" and so "milk.ModelGross.fat.Total". The
        // number of lactating animals comes first and does not depend on the words.
        const std::string tail = "." + w[0] + "." + w[1];
        return {"stock.InclOffFarm.Lact.Number.Mean",
                "milk.ModelGross" + tail,
                "milk.ModelCalf" + tail,
                "milk.ModelNet" + tail,
                "milk.BestGross" + tail,
                "milk.BestCalf" + tail,
                "milk.BestNet" + tail};
    }
};

}  // namespace reportmacros

TReportDumpList::TReportDumpList() {
    using namespace reportmacros;
    // This order is the order of the listing and of the indexes that GetReport takes. A new macro
    // must be added here to be found, under a name no other uses, as Apply stops at the first
    // match.
    m_reports.push_back(std::make_unique<TReportCover>());
    m_reports.push_back(std::make_unique<TReportLandUse>());
    m_reports.push_back(std::make_unique<TReportIntake>());
    m_reports.push_back(std::make_unique<TReportSupplyDemand>());
    m_reports.push_back(std::make_unique<TReportGHG>());
    m_reports.push_back(std::make_unique<TReportDSM>());
    m_reports.push_back(std::make_unique<TReportMilk>());
}

TReportDumpList::~TReportDumpList() = default;

const TReportDump& TReportDumpList::GetReport(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return *m_reports[static_cast<std::size_t>(index)];
}

void TReportDumpList::Apply(std::string_view tail, std::vector<std::string>& keys,
                            int index) const {
    std::string word;
    std::string variants;
    TDataNode::SplitString(tail, word, variants);
    // Macro names match in any case; the variants keep theirs, as they may become part of a key.
    word = LowerCase(word);
    for (const auto& report : m_reports) {
        if (report->Name() != word) continue;
        // The index is checked only once a macro matches; for an unknown name the call returns
        // with the keys untouched and raises nothing.
        if (index < 0 || index >= static_cast<int>(keys.size())) throw ListIndexError(index);
        const std::string fields = report->GetFields(variants);
        std::vector<std::string> expanded;
        // A refused word is one key, not the three words of its message.
        if (fields.ends_with(" not found"))
            expanded.push_back(fields);
        else
            expanded = SplitCommaText(fields);
        // Erasing first makes the expansion start at the macro's own position: with the cover
        // macro second of three keys, its seven keys take that place and the list grows to nine.
        // Later keys move, so a caller walking the list must allow for it. All that is needed from
        // the tail has been copied into strings by now, so it may point into the key being erased.
        keys.erase(keys.begin() + index);
        keys.insert(keys.begin() + index, expanded.begin(), expanded.end());
        return;
    }
}

void TReportDumpList::ListAllColumns(std::ostream& file, std::string_view prefix,
                                     std::string_view filter, bool compact) const {
    // Each report applies the filter itself, and those above ignore the prefix. Before filtering,
    // the full form offers 1 + 1 + 5 + 3 + 20 + 8 + 8 = 46 names and the compact form 9.
    for (const auto& report : m_reports) report->ListAllColumns(file, prefix, filter, compact);
}

}  // namespace verdane
