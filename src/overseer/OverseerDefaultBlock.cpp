/*
 * Turns one new farm block into the text lines of a "TPastoralBlockv5" object and appends them to
 * the caller's list. The values come from the TNewBlock where it has them and otherwise from
 * constant tables of ready-made lines. Fodder blocks and other blocks share the object name and
 * most of the tables, but differ in BlockType and in the fields filled from the block. The result
 * has the object/end shape and two-blank indent that TOverseerObject::AddToStringList writes and
 * TOverseerFile::LoadFromBytes reads. No state is kept between calls.
 */
#include "overseer/OverseerBlocks.h"
#include "platform/rtl/FormatFloat.h"

namespace verdane {

namespace {

// The default block's lines, as the nutrient-budget program's own default block holds them
// (the leading blank of " num_ripRunoffChannels" and the long decimals included).
constexpr const char* DefaultBlockCommonLines[] = {"People = 0",
                                                   "num_SewageDisposal = 0",
                                                   "AreaCultivated = 0",
                                                   "num_BushType = 0",
                                                   "LiquidEffluentBlock = False",
                                                   "BlockEffpondsludge = False",
                                                   "BlockWPpondsludge = False",
                                                   "BlockEffWPliquid = False",
                                                   "BlockEffSolidsHP = False",
                                                   "BlockEffSolidsFP = False",
                                                   "BlockEffSolidsWP = False",
                                                   "BlockEffLoafing = False",
                                                   "DrainageDefault = True",
                                                   "BlockEffStored = False",
                                                   "MeanTempDefault = False",
                                                   "num_RainSeason = 0",
                                                   "num_AnnualPET = 0",
                                                   "num_PETseason = 0",
                                                   "num_hydrophobicity = 0",
                                                   "UseDrainage = False",
                                                   "num_DrCondition = -1",
                                                   "UseRiparian = False",
                                                   "ripSurfaceDrain = 0",
                                                   "ripRunoffPass = 0",
                                                   "ripLengthPond = 0",
                                                   "ripStripAge = 0",
                                                   "num_ripCondition = 0",
                                                   "ripValleyWidth = 0",
                                                   "ripStripLength = 0",
                                                   " num_ripRunoffChannels = 0",
                                                   "ripDryChannels = 0",
                                                   "num_RipEntry = 0",
                                                   "Ripconditionbypass = False",
                                                   "UseRipBlockContribution = False",
                                                   "StockTypeDairy = False",
                                                   "StockTypeSheep = False",
                                                   "StockTypeBeef = False",
                                                   "StockTypeDeer = False",
                                                   "StockTypeOther = False",
                                                   "StockTypeDairyRep = False",
                                                   "Merino = False",
                                                   "Finishing = False",
                                                   "DeerFinishing = False",
                                                   "StreamAccess = False",
                                                   "DeerWallow = True",
                                                   "DeerPace = True",
                                                   "num_clover = 3",
                                                   "num_development = 1",
                                                   "num_pasturetype = 1",
                                                   "usepasturequality = False",
                                                   "num_soil = 0",
                                                   "num_soiltype = 0",
                                                   "stony = False",
                                                   "SoilDepth = 1",
                                                   "SandySoil = False",
                                                   "heavy = False",
                                                   "kleachdefault = '(Not set)'",
                                                   "num_Kres = 0",
                                                   "num_OMstatus = 3",
                                                   "OMchangeyears = 0",
                                                   "Ctype = 0",
                                                   "moled = False",
                                                   "num_soiltexture = 0",
                                                   "num_DrainageClass = 0",
                                                   "num_effapprate = 0",
                                                   "AECDefault = False",
                                                   "typIndex = 0",
                                                   "typorder = 0",
                                                   "typgroup = 0",
                                                   "typASC = -1",
                                                   "typBD = -1",
                                                   "typclay = -1",
                                                   "typcarbon = -1.000000000000000000",
                                                   "typStruct = -1.000000000000000000",
                                                   "typkc = -1.000000000000000000",
                                                   "typkreserve = -1.000000000000000000",
                                                   "typhydroclass = -1.000000000000000000",
                                                   "DCDfertN = False",
                                                   "UseFertForm = False",
                                                   "UseFertiliserobject = False",
                                                   "num_annuallimematerial = 0",
                                                   "num_limematerial = 0",
                                                   "limeyears = 0",
                                                   "num_effluenttype = 0",
                                                   "num_effluentsource = 0",
                                                   "effluentrate = 40000.000000000000000000",
                                                   "ferteffIsLoading = False",
                                                   "UseNomFertobject = False",
                                                   "borderdyke = False",
                                                   "Outwash = False",
                                                   "num_irrsource = 1",
                                                   "num_irrunits = 1",
                                                   "irrconcN = 2.500000000000000000",
                                                   "irrconcP = 0.100000000000000000",
                                                   "irrconcK = 1.600000000000000000",
                                                   "irrconcS = 2.500000000000000000",
                                                   "irrconcCa = 9.300000000000001000",
                                                   "irrconcMg = 2.200000000000000000",
                                                   "irrconcNa = 9.500000000000000000",
                                                   "borderHighRisk = False",
                                                   "num_watersource = 0",
                                                   "num_waterlocation = 0"};

// Defaults for blocks that are not fodder. Each of these ten names is also written by the fodder
// branch of AddDefaultOverseerBlock with the block's own values, so the two sets must never go out
// together. FodderCropYield is the one field of that branch without a default here; other blocks
// have no such line.
constexpr const char* DefaultBlockPastoralLines[] = {
    "num_foddercrop = 0",      "FodderCropTypical = True", "num_resown = 0",
    "num_FinGraze = 0",        "num_StGraze = 0",          "num_cult = 0",
    "FodderCropDairy = False", "FodderCropSheep = False",  "FodderCropBeef = False",
    "FodderCropDeer = False"};

// Written last among the fields, for both kinds of block. "num_foddercropdestin" and
// "FodderCropPasture" are here and not in the pastoral table because the fodder branch does not
// set them.
constexpr const char* DefaultBlockClosingLines[] = {
    "num_foddercropdestin = 0",  "num_CultMethod = 1", "FodderCropPasture = False",
    "FodderCropPriorAnimal = 0", "AddPadEff = False",  "EffluentBlock = False"};

// Spells a flag the way the tables do. std::to_string would give "1" or "0", and
// TOverseerSubField::AsBoolean takes only the word "true", in any case, as true.
std::string defaultBlockBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Appends the whole object, from its "object" line to the matching "end", after whatever the list
// already holds. Each entry is one line without a line break. With a margin of two blanks a fodder
// block starts "  object TPastoralBlockv5", "    BlockType = 2" and finishes "  end". The margin
// is the indent of the object itself, not of its fields.
void AddDefaultOverseerBlock(const TNewBlock& block, std::vector<std::string>& list,
                             const std::string& margin) {
    // Fields sit two blanks deeper than their object. The table entry that starts with a blank
    // therefore comes out three blanks deeper; LoadFromBytes trims its lines, so it still reads
    // the name without the blank.
    const std::string m = margin + "  ";
    // Only bcFodder takes the fodder path; every other block class is written as BlockType 1.
    const bool fodder = block.FBlockClass == TBlockClass::bcFodder;
    // Holds references to the list and the indent, so it must not outlive this call.
    const auto line = [&](const std::string& text) { list.push_back(m + text); };
    // Both kinds use this class name, and LoadFromBytes picks out blocks by exactly this spelling,
    // case included. BlockType is what tells them apart.
    list.push_back(margin + "object TPastoralBlockv5");
    line(fodder ? "BlockType = 2" : "BlockType = 1");
    // The quotes mark a text value: LoadFromBytes strips them and sets FQuoted, and ValuePair puts
    // them back on writing.
    line("Name = '" + block.FName + "'");
    // The pattern "0.0" gives one decimal, so an area of 12 is written with a zero after the
    // separator, while the pattern "0" further down gives a whole number.
    line("Area = " + FormatFloat("0.0", block.FArea));
    if (fodder) {
        // The crop is written as its numeric code, not as a name.
        line("num_foddercrop = " + std::to_string(block.FFodderCode));
        line("FodderCropYield = " + FormatFloat("0.0", block.FFodderYield));
        // The opposite of the pastoral default: here the yield and months come from the block
        // itself.
        line("FodderCropTypical = False");
        // The four month fields map by position, not by name: 1 is num_cult, 2 num_StGraze, 3
        // num_FinGraze and 4 num_resown. Reordering these lines is harmless, but swapping the
        // numbers moves a month to another event.
        line("num_cult = " + std::to_string(block.FFodderMonth1));
        line("num_StGraze = " + std::to_string(block.FFodderMonth2));
        line("num_FinGraze = " + std::to_string(block.FFodderMonth3));
        line("num_resown = " + std::to_string(block.FFodderMonth4));
        // Four independent flags, so a crop can be marked as fed to several kinds of stock, or to
        // none.
        line("FodderCropDairy = " + defaultBlockBool(block.FFedToDairy));
        line("FodderCropSheep = " + defaultBlockBool(block.FFedToSheep));
        line("FodderCropBeef = " + defaultBlockBool(block.FFedToBeef));
        line("FodderCropDeer = " + defaultBlockBool(block.FFedToDeer));
    } else {
        // From here to the end of the branch come the fields that only non-fodder blocks carry. A
        // fodder block gets no slope, rain, irrigation or soil test lines at all, rather than
        // lines with zeros.
        line("InterAssess = " + FormatFloat("0.0", block.FRelYield));
        line("FertN = " + FormatFloat("0.0", block.FNFert));
        line("Nwin = " + FormatFloat("0.0", block.FNWinter));
        line("perhasuppout = False");
        line("num_slope = " + std::to_string(block.FTopography));
        // Distance and rainfall are written as whole numbers; a rainfall of 1234.4 becomes "Rain =
        // 1234".
        line("Coast = " + FormatFloat("0", block.FKmFromCoast));
        line("Rain = " + FormatFloat("0", block.FRainfall));
        line("MeanTemp = " + FormatFloat("0.0", block.FTemperature));
        line("irr = " + FormatFloat("0.0", block.FIrrigRate));
        line("StartIrrMonth = " + std::to_string(block.FIrrigMonth1));
        // The days come from methods of the block while the months are plain fields, so the start
        // and end dates are each put together from two sources.
        line("StartIrrDay = " + std::to_string(block.IrrigDay1()));
        line("EndIrrMonth = " + std::to_string(block.FIrrigMonth2));
        line("EndIrrDay = " + std::to_string(block.IrrigDay2()));
        line("num_soilorder = " + std::to_string(block.FSoilOrder));
        // The soil test values and their field names do not share one spelling: FFertP goes to
        // "olsenP", FFertK to "qtK" and FFertS to "PESo". The match is made by these lines alone.
        line("olsenP = " + FormatFloat("0.0", block.FFertP));
        line("qtK = " + FormatFloat("0.0", block.FFertK));
        line("QTCa = " + FormatFloat("0.0", block.FFertCa));
        line("QTMg = " + FormatFloat("0.0", block.FFertMg));
        line("QTna = " + FormatFloat("0.0", block.FFertNa));
        line("PESo = " + FormatFloat("0.0", block.FFertS));
        // Three numbered sets of four lines, all with fixed values. For j = 2 they are
        // "num_suppouttype2 = 0", "num_suppoutdestin2 = -1", "num_suppoutDW2 = False" and
        // "supoutbltrans2 = 0". The numbers start at 1.
        for (int j = 1; j <= 3; ++j) {
            const std::string n = std::to_string(j);
            line("num_suppouttype" + n + " = 0");
            line("num_suppoutdestin" + n + " = -1");
            line("num_suppoutDW" + n + " = False");
            line("supoutbltrans" + n + " = 0");
        }
    }
    // None of the names in this table is written above, so no field of the block is set twice.
    for (const char* text : DefaultBlockCommonLines) line(text);
    // Left out for fodder because those names are already written. A second "num_cult = 0" would
    // follow the block's own "num_cult" line, and GetFieldByName, which returns the first match,
    // would never reach it.
    if (!fodder)
        for (const char* text : DefaultBlockPastoralLines) line(text);
    for (const char* text : DefaultBlockClosingLines) line(text);
    // An empty child object. It comes after all the fields because AddToStringList also writes an
    // object's fields before its children, and its own "end" has to precede the one that closes
    // the block.
    line("object TFertV5");
    line("end");
    // Back at the object's own margin: this closes the "object" line pushed first.
    list.push_back(margin + "end");
}

}  // namespace verdane
