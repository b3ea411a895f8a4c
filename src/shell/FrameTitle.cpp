/*
 * Composes the captions of one view from page name, object name and path, unit name, tab names and
 * dates, and derives its help page and hash. A text the user typed, held in a TUserItem, takes the
 * place of the composed one. Where the object's path appears depends on one program-wide choice
 * kept in g_titlePath, which is read anew each time a caption is built. Setters compare, store and
 * then fire OnChange, so a listener reads the new value when it asks for a caption.
 */
#include "shell/FrameTitle.h"

#include "Common/VerdanePersist.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/MurmurHash2.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Strings.h"

#include <string_view>

namespace verdane {

namespace {

TTitlePath g_titlePath = TTitlePath::tpInSubtitle;

// The bool exists so that the registration runs during static initialisation; its value is not
// read. The registered function puts back the same default g_titlePath starts with, so the two
// must stay equal.
[[maybe_unused]] const bool titlePathResetRegistered = RegisterProcessStateReset(
    "FrameTitle.TitlePath", [] { g_titlePath = TTitlePath::tpInSubtitle; });

// Every title hash depends on this seed; another value would change them all.
constexpr std::uint32_t TitleHashSeed = 0x9747B28C;

// Case-sensitive, and a second occurrence stays. Blanks around the removed word remain, so tabPart
// trims afterwards.
std::string removeFirstIn(std::string text, std::string_view word) {
    const std::size_t at = text.find(word);
    if (at != std::string::npos) text.erase(at, word.size());
    return text;
}

// Blanks and control characters off both ends.
std::string trimmedTitleText(const std::string& text) {
    // The cast to unsigned char keeps bytes from 0x80 up, as in UTF-8 letters, from comparing as
    // negative and being cut off. A text of blanks alone ends with first equal to last and gives
    // an empty string.
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

}  // namespace

TTitlePath TitlePath() {
    return g_titlePath;
}

// Neither stores the setting nor notifies titles; captions already handed out keep their old form
// until they are composed again.
void SetTitlePath(TTitlePath value) {
    g_titlePath = value;
}

void LoadTitlePath() {
    const std::int32_t stored = VerdanePersist().GetAsInt("TitlePath");
    g_titlePath =
        stored >= 0 && stored <= 2 ? static_cast<TTitlePath>(stored) : TTitlePath::tpInSubtitle;
}

// The old choice is saved in the initialiser, before the body overwrites it. Nested guards
// therefore unwind correctly in reverse order.
TitlePathGuard::TitlePathGuard(TTitlePath value) : m_previous(g_titlePath) {
    g_titlePath = value;
}

TitlePathGuard::~TitlePathGuard() {
    g_titlePath = m_previous;
}

void TUserItem::SetValue(const std::string& value) {
    // The same text still counts as a change while the item does not exist, for instance after
    // TFrameTitle::Reset, which keeps the value and clears the flag.
    if (value == FValue && FExists) return;
    FValue = value;
    FExists = true;
    FParent->NotifyChange();
}

void TUserItem::Assign(const TUserItem& source) {
    SetValue(source.FValue);
    // SetValue can set the flag, so the source's own state has to be written after it.
    FExists = source.FExists;
}

TFrameTitle::TFrameTitle() = default;

void TFrameTitle::changeText(std::string& field, const std::string& value) {
    if (field == value) return;
    field = value;
    NotifyChange();
}

void TFrameTitle::changeFlag(bool& field, bool value) {
    if (field == value) return;
    field = value;
    NotifyChange();
}

void TFrameTitle::SetPageName(const std::string& value) {
    changeText(FPageName, value);
}

void TFrameTitle::SetObjectName(const std::string& value) {
    changeText(FObjectName, value);
}

void TFrameTitle::SetObjectPath(const std::string& value) {
    changeText(FObjectPath, value);
}

void TFrameTitle::SetUnitName(const std::string& value) {
    changeText(FUnitName, value);
}

void TFrameTitle::SetCombined(bool value) {
    changeFlag(FCombined, value);
}

void TFrameTitle::SetCompare(bool value) {
    changeFlag(FCompare, value);
}

void TFrameTitle::SetIncludeObject(bool value) {
    changeFlag(FIncludeObject, value);
}

void TFrameTitle::NotifyChange() {
    if (OnChange) OnChange(*this);
}

std::string TFrameTitle::prefix() const {
    if (FCombined) return "Combined ";
    if (FCompare) return "Compare ";
    return {};
}

std::string TFrameTitle::PageName1() const {
    // "Mob Properties" becomes "Properties", while "Block Properties" keeps its full name.
    if (FPageName.find("Properties") != std::string::npos &&
        FPageName.find("Block") == std::string::npos)
        return "Properties";
    return FPageName;
}

std::string TFrameTitle::objectPart() const {
    if (!FIncludeObject) return {};
    std::string part = FObjectName;
    // The path joins the name here for tpInTitle; PrintSubCaption covers tpInSubtitle. With path
    // "Hill", name "Ewes", unit "North" and a page name, the result is " for Hill : Ewes (North)".
    if (TitlePath() == TTitlePath::tpInTitle) {
        const std::string separator = !FObjectPath.empty() && !FObjectName.empty() ? " : " : "";
        part = FObjectPath + separator + FObjectName;
    }
    if (!FUnitName.empty()) part += " (" + FUnitName + ")";
    if (!FPageName.empty() && !part.empty()) part = " for " + part;
    return part;
}

std::string TFrameTitle::PageCaption() const {
    if (FUserMain.Exists()) return FUserMain.Value();
    return prefix() + PageName1() + objectPart();
}

std::string SingleAmpersands(std::string text) {
    // The search resumes one past the kept mark, so that mark is not paired again: "&&&&" becomes
    // "&&", not "&".
    for (std::size_t at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1))
        text.erase(at, 1);
    return text;
}

std::string TFrameTitle::DisplayCaption() const {
    return ReplaceAll(PageCaption(), "&", "&&");
}

std::string TFrameTitle::FileName() const {
    return ReplaceAll(PageCaption(), ": ", " ");
}

std::string TFrameTitle::tabPart(int i, bool dropWords) const {
    std::string tab = GetTabName(i);
    // For printed blocks the tab "Cash Table" shrinks to " Cash", and a tab named just "Plot" adds
    // nothing, not even a blank. Queue items keep the full words.
    if (dropWords) tab = removeFirstIn(removeFirstIn(tab, "Table"), "Plot");
    tab = trimmedTitleText(tab);
    return tab.empty() ? tab : " " + tab;
}

std::string TFrameTitle::GetPrintCaption(int i) const {
    if (FUserMain.Exists()) return FUserMain.Value();
    return prefix() + PageName1() + tabPart(i, true) + objectPart();
}

std::string TFrameTitle::GetPrintItemCaption(int i) const {
    if (FUserMain.Exists()) return FUserMain.Value() + tabPart(i, false);
    return prefix() + PageName1() + tabPart(i, false) + objectPart();
}

std::string TFrameTitle::PrintSubCaption() const {
    if (FUserSub.Exists()) return FUserSub.Value();
    if (TitlePath() != TTitlePath::tpInSubtitle) return DateRange;
    std::string text = FObjectPath;
    // The object name goes here when the title leaves it out. Path "Hill", name "Ewes" and dates
    // "2020" then give "Hill : Ewes, 2020".
    if (!FIncludeObject) {
        if (!text.empty()) text += " : ";
        text += FObjectName;
    }
    if (!text.empty() && !DateRange.empty()) text += ", ";
    return text + DateRange;
}

std::string TFrameTitle::HelpPage() const {
    if (!FHelpPage.empty()) return FHelpPage;
    std::string page;
    // Separators are dropped before the words are shortened: "Feed Reconciliation" becomes
    // "feedreconciliation", then "feedrec". A stored help page is returned above without any of
    // this.
    for (const char c : LowerCase(FPageName)) {
        if (c == ' ' || c == '/' || c == '\\' || c == ':' || c == '&') continue;
        page += c;
    }
    page = ReplaceAll(page, "reconciliation", "rec");
    page = ReplaceAll(page, "production", "prod");
    page = ReplaceAll(page, "summary", "summ");
    return ReplaceAll(page, "enterprise", "ent");
}

std::uint32_t TFrameTitle::Hash() const {
    return MurmurHash2(Utf8ToCp1252(HelpPage()), TitleHashSeed);
}

std::string TFrameTitle::GetTabName(int i) const {
    if (i < 0 || i >= TabCount()) return {};
    return FTabNames[static_cast<std::size_t>(i)];
}

void TFrameTitle::SetTabName(int i, const std::string& text) {
    if (i < 0) return;
    if (i >= TabCount()) FTabNames.resize(static_cast<std::size_t>(i) + 1);
    FTabNames[static_cast<std::size_t>(i)] = text;
}

void TFrameTitle::Assign(const TFrameTitle& source) {
    SetPageName(source.FPageName);
    SetObjectName(source.FObjectName);
    SetObjectPath(source.FObjectPath);
    DateRange = source.DateRange;
    SetCombined(source.FCombined);
    SetCompare(source.FCompare);
    // The computed page is stored, so a help page the source derived from its page name becomes
    // fixed here and no longer follows later changes of this title's page name.
    FHelpPage = source.HelpPage();
    SetIncludeObject(source.FIncludeObject);
    SetUnitName(source.FUnitName);
    FUserMain.Assign(source.FUserMain);
    FUserSub.Assign(source.FUserSub);
}

void TFrameTitle::Reset() {
    FUserMain.SetExists(false);
    FUserSub.SetExists(false);
}

}  // namespace verdane
