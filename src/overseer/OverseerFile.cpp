/*
 * Reads an Overseer template into a tree of objects and fields, fills that tree from a plan and
 * writes it out as text. Loading decodes the bytes, splits and joins the lines, then walks them
 * with one "current" object that moves down on "object" and up on "end". UpdateFromVerdane changes
 * the new value of fields and hands stock, blocks and supplements to their own objects. Saving
 * first has the stock and supplements objects put their data into fields, then prints the tree.
 * FBlocks points into the tree, so it is reset wherever the tree is cleared.
 */
#include "overseer/OverseerFile.h"

#include "farm/Farm.h"
#include "farm/OverseerPlanFields.h"
#include "farm/Plan.h"
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockTypes.h"

#include <algorithm>

namespace verdane {

namespace {

// Strips blanks and control characters at both ends. The cast to unsigned char keeps the bytes of
// non-ASCII UTF-8 letters, which are negative where char is signed, from counting as blanks.
std::string overseerTrimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return std::string(text.substr(first, last - first));
}

// Empty lines are kept, but a line end at the very end of the text adds none: "a\r\n\r\nb\r\n"
// gives "a", "" and "b".
std::vector<std::string> overseerLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // CR LF is stepped over as one line end. At the end of the text the compare sees an empty
        // piece, and the extra step simply ends the loop.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// One left-to-right pass removing "' +'" from `from` on, as a replace-all does; the text before
// `from` is left in place, so that a pass costs the length of what it scans.
void removeJoins(std::string& line, std::size_t from) {
    static const std::string join = "' +'";
    const std::string tail = line.substr(from);
    line.resize(from);
    std::size_t i = 0;
    while (i < tail.size()) {
        if (tail.compare(i, join.size(), join) == 0) {
            i += join.size();
        } else {
            line += tail[i++];
        }
    }
}

// The root has depth 0, its children 1.
int depthOf(const TOverseerObject& object) {
    int depth = 0;
    for (const TOverseerObject* o = &object; o->FParent; o = o->FParent) ++depth;
    return depth;
}

// True for a line that starts something new: a field, an object or an end. Anything else, a blank
// line included, belongs to the line before it.
bool standsAlone(const std::string& trimmed) {
    return trimmed.find('=') != std::string::npos || trimmed.rfind("object", 0) == 0 ||
           trimmed.rfind("end", 0) == 0;
}

std::string fileNameOnly(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutQuotes(std::string text) {
    std::erase(text, '\'');
    return text;
}

}  // namespace

// "Notes = 'abc' +" followed by "'def'" first becomes "Notes = 'abc' +'def'" and then, with the
// join removed, "Notes = 'abcdef'". The piece is trimmed before it is added, since its indent
// would keep the join from matching.
std::vector<std::string> JoinContinuationLines(std::vector<std::string> lines) {
    std::vector<std::string> joined;
    joined.reserve(lines.size());
    // Whether the last joined line has had its whole text cleaned once; later joins only need
    // to look where the new piece meets it, so that a long run of pieces costs linear time.
    bool cleaned = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string trimmed = overseerTrimmed(lines[i]);
        // The first line is taken whatever it holds, so that joined.back() below has a line to
        // work on.
        if (i == 0 || standsAlone(trimmed)) {
            joined.push_back(std::move(lines[i]));
            cleaned = false;
            continue;
        }
        std::string& previous = joined.back();
        // The join is four characters long, so one that straddles the seam has at most three of
        // them in the earlier text.
        const std::size_t from = cleaned ? (previous.size() >= 3 ? previous.size() - 3 : 0) : 0;
        previous += trimmed;
        removeJoins(previous, from);
        cleaned = true;
    }
    return joined;
}

TOverseerFile::~TOverseerFile() = default;

// Looks only at direct children of the root, and by type, not caption. The object may be created
// by this call, so the tree can change even when the caller just wants to read.
TOverseerStockRec& TOverseerFile::StockRec() {
    for (const auto& child : FChildren)
        if (auto* found = dynamic_cast<TOverseerStockRec*>(child.get())) return *found;
    return AddChild<TOverseerStockRec>();
}

TOverseerSupps& TOverseerFile::Supps() {
    for (const auto& child : FChildren)
        if (auto* found = dynamic_cast<TOverseerSupps*>(child.get())) return *found;
    return AddChild<TOverseerSupps>();
}

void TOverseerFile::LoadFromFile(const std::string& fileName) {
    Clear();
    // Clear has just destroyed the object this pointed to. LoadFromBytes does both again because
    // it can be called on its own.
    FBlocks = nullptr;
    // Kept for the "Notes" text of UpdateFromVerdane; LoadFromBytes leaves it alone.
    FTemplateName = fileName;
    LoadFromBytes(ReadWholeFile(fileName, MaxTemplateBytes));
}

void TOverseerFile::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    Clear();
    FBlocks = nullptr;
    FCaption.clear();
    if (bytes.size() > MaxTemplateBytes)
        throw FileError("The Overseer template is too large to open.");
    const std::vector<std::string> lines =
        JoinContinuationLines(overseerLines(TextFileToUtf8(bytes)));
    TOverseerObject* current = this;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = overseerTrimmed(lines[i]);
        if (t.rfind("object", 0) == 0) {
            const std::string className =
                overseerTrimmed(t.size() > 7 ? std::string_view(t).substr(7) : std::string_view());
            // The first line's object is the root itself, which already exists, so only its
            // caption is set.
            if (i > 0) {
                if (className == "TPastoralBlockv5") {
                    // All blocks are gathered under one holder, made at the first block beneath
                    // the object being read at that point.
                    if (!FBlocks) FBlocks = &current->AddChild<TOverseerBlocks>();
                    current = &FBlocks->AddChild<TOverseerBlock>();
                } else if (className == "TStockReconV5") {
                    current = &current->AddChild<TOverseerStockRec>();
                } else if (className == "TFarmSuppV5") {
                    current = &current->AddChild<TOverseerSupps>();
                } else {
                    current = &current->AddChild<TOverseerObject>();
                }
                // The writer and the destructor recurse once per level.
                if (depthOf(*current) > MaxDepth) {
                    Clear();
                    FBlocks = nullptr;
                    throw FileError("The Overseer template nests its objects too deeply.");
                }
            }
            current->FCaption = className;
        } else if (t == "end") {
            // At the root there is nowhere to go up to, so a surplus "end" is ignored.
            if (current->FParent) {
                current = current->FParent;
                // The holder has no "object" line in the file and so no "end" either; leaving a
                // block must skip it.
                if (current == FBlocks) current = FBlocks->FParent;
            }
        } else {
            TOverseerField& field = current->AddField();
            field.FCaption = t;
            // Splits at the first "=", so a value may contain more of them.
            const std::size_t equals = t.find('=');
            std::string value;
            if (equals != std::string::npos) {
                field.FName = overseerTrimmed(std::string_view(t).substr(0, equals));
                value = overseerTrimmed(std::string_view(t).substr(equals + 1));
            }
            if (!value.empty() && value.front() == '\'' && value.back() == '\'') {
                // A lone quote is both front and back; the size test makes it an empty value.
                value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
                field.FQuoted = true;
            }
            // FOld keeps what was read, while updates go to FNew, the one that is written.
            field.FOld.FValue = value;
            field.FNew.FValue = value;
        }
    }
}

std::string TOverseerFile::SaveToBytes() {
    // Must come before AddToStringList, which prints fields only. Either call also adds its object
    // when the template had none.
    StockRec().WriteToFields();
    Supps().WriteToFields();
    std::vector<std::string> lines;
    AddToStringList(lines, "");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return Utf8ToCp1252(text);
}

void TOverseerFile::SaveToFile(const std::string& fileName) {
    WriteFileAtomically(fileName, SaveToBytes());
}

// Regions count from 1: 14 is "Canterbury", while 0 and 18 give an empty string.
std::string TOverseerFile::RegionName(int region) {
    static const char* const names[] = {"Northland",
                                        "Auckland",
                                        "Waikato/Coromandel",
                                        "Bay of Plenty",
                                        "Central Plateau",
                                        "King Country / Taihape",
                                        "Taranaki",
                                        "Manawatu / Wanganui",
                                        "Wellington",
                                        "East Coast NI",
                                        "West Coast SI",
                                        "Nelson",
                                        "Marlborough",
                                        "Canterbury",
                                        "Otago",
                                        "Southland",
                                        "High Country (>300m)"};
    return region >= 1 && region <= 17 ? names[region - 1] : std::string();
}

std::string TOverseerFile::RegionAsString() {
    return RegionName(FindOrCreateByName("Region").FNew.AsInteger());
}

// The stock is filled first because the SR fields at the end are taken from its averages. The
// reference stays valid when Supps appends a child, as the children are held by pointer.
void TOverseerFile::UpdateFromVerdane(TPlan& plan) {
    TOverseerStockRec& stock = StockRec();
    stock.UpdateFromVerdane(plan);
    // A template without blocks is exported without them.
    if (FBlocks) FBlocks->UpdateFromVerdane(plan);
    Supps().UpdateFromVerdane(plan);

    // Single quotes would end the quoted value early: they are left out of both names.
    const auto* farm = dynamic_cast<const TFarm*>(plan.Farm());
    TOverseerField& notes = FindOrCreateByName("Notes");
    notes.FQuoted = true;
    notes.FNew.SetAsString("Based on Verdane file " +
                           withoutQuotes(fileNameOnly(farm ? farm->FileName() : std::string())) +
                           " and Overseer template " + withoutQuotes(fileNameOnly(FTemplateName)));
    // With no region in the plan, the template's own region stays.
    if (plan.Overseer().Region().Exists())
        FindOrCreateByName("Region").FNew.SetAsInteger(plan.Overseer().Region().Value());
    FindOrCreateByName("WoolIn").FNew.SetAsFloat(plan.DisplayTotalWool());
    FindOrCreateByName("VelvetIn").FNew.SetAsFloat(plan.DisplayTotalVelvet());
    FindOrCreateByName("PerHaStock").FNew.SetAsBoolean(false);
    FindOrCreateByName("PerHaStockDairy").FNew.SetAsBoolean(false);
    FindOrCreateByName("MilkIn").FNew.SetAsFloat(plan.DisplayTotalMS());
    FindOrCreateByName("MilkYield").FNew.SetAsFloat(plan.DisplayTotalMilkVol());
    FindOrCreateByName("Fat").FNew.SetAsFloat(plan.DisplayTotalMilkFat());
    FindOrCreateByName("SRSheep").FNew.SetAsFloat(
        static_cast<double>(Round(stock.FSheep.AvgNumber())));
    FindOrCreateByName("SRBeef").FNew.SetAsFloat(
        static_cast<double>(Round(stock.FBeef.AvgNumber())));
    FindOrCreateByName("SRDeer").FNew.SetAsFloat(
        static_cast<double>(Round(stock.FDeer.AvgNumber())));
    // Dairy uses AvgMANumber where the other three use AvgNumber.
    FindOrCreateByName("SRDairy").FNew.SetAsFloat(
        static_cast<double>(Round(stock.FDairy.AvgMANumber())));
    FindOrCreateByName("LactLen").FNew.SetAsFloat(plan.DisplayLactLength());
    FindOrCreateByName("OADmilk").FNew.SetAsInteger(plan.DisplayOADMilk());
    FindOrCreateByName("DairyWeight").FNew.SetAsFloat(plan.DisplayDairyWt());
    FindOrCreateByName("DairyReplacement")
        .FNew.SetAsFloat(plan.GetReplacementPct(TSpecies::spDairy));
}

}  // namespace verdane
