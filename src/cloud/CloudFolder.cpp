/*
 * Groups a cloud farm's models into named folders and keeps those folders in display order. A
 * folder's name drives its behaviour: reserved names get fixed places in the order, and name plus
 * privacy form the text by which the service knows it. Folders enter the list through the
 * find-or-create methods, which search first and re-sort after adding. Changing a folder's name or
 * privacy marks its models as moved, because the change has to reach the service through them.
 * Selection is shared across the farm, so a folder selects itself by going through its siblings.
 */
#include "cloud/CloudFolder.h"

#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudModel.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cctype>

namespace verdane {

const ClassInfo& TCloudFolder::Info = RegisterClass<TCloudFolder>("TCloudFolder");
const ClassInfo& TCloudFolderList::Info = RegisterClass<TCloudFolderList>("TCloudFolderList");

namespace {

// The server's mark of a private folder: a literal backslash and C in front of the name.
constexpr const char* CloudFolderPrivatePrefix = "\\C";
constexpr std::size_t CloudFolderNameLimit = 99;

}  // namespace

TCloudFolder::TCloudFolder(TUndoObject* parent)
    : TUndoObject(parent),
      FName(this),
      FExpanded(this),
      FIsPrivate(this),
      FIsHidden(this),
      FModels(std::make_unique<TCloudModelList>(this)) {}

// Defined here because the header only forward-declares TCloudModelList, and unique_ptr needs the
// complete type to delete it.
TCloudFolder::~TCloudFolder() = default;

const ChildTable& TCloudFolder::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TCloudFolder::FName>},
                                   {"Expanded", 1, &ChildOf<&TCloudFolder::FExpanded>},
                                   {"IsPrivate", 2, &ChildOf<&TCloudFolder::FIsPrivate>},
                                   {"IsHidden", 3, &ChildOf<&TCloudFolder::FIsHidden>},
                                   {"Models", 4, &ChildOf<&TCloudFolder::FModels>}});
    return table;
}

TCloudFarm* TCloudFolder::Farm() {
    return GetAncestor<TCloudFarm>();
}

std::int32_t TCloudFolder::FarmID() {
    TCloudFarm* farm = Farm();
    return farm ? farm->ID() : 0;
}

// The match is exact and case-sensitive, so "plans" is an ordinary folder. Lower values sort
// earlier.
int TCloudFolder::ReservedIndex() const {
    const std::string name = Name();
    if (name == "Invisible") return -5;
    if (name == "Monitoring") return -4;
    if (name == "Plans") return -3;
    if (name == "Previous Seasons Actuals") return -2;
    return 0;
}

std::string TCloudFolder::Caption() const {
    return Name() + (IsPrivate() ? " (Consultants Only)" : "");
}

std::string TCloudFolder::CaptionWithCount() const {
    return Caption() + " (" + std::to_string(Models().VisibleCount()) + ")";
}

std::string TCloudFolder::DBName() const {
    return IsPrivate() ? CloudFolderPrivatePrefix + Name() : Name();
}

bool TCloudFolder::Empty() const {
    return !Models().Any();
}

// The single space puts "Scenarios" ahead of other unreserved names that start with a letter or
// digit.
std::string TCloudFolder::SortName() const {
    std::string name = Name();
    if (name == "Scenarios") return " ";
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

TColor TCloudFolder::Color() const {
    return IsPrivate() ? RGB(255, 128, 128) : RGB(186, 165, 133);
}

TColor TCloudFolder::BackColor() const {
    return VerdanePalette().ListView.Face();
}

bool TCloudFolder::FilterMatch(const std::string& text) const {
    for (int i = 0; i < Models().Count(); ++i)
        if (Models().GetModel(i)->FilterMatch(text)) return true;
    return false;
}

// An unchanged name returns early, so no model is marked as moved without need.
void TCloudFolder::Rename(const std::string& name) {
    if (name == Name()) return;
    SetName(name);
    for (int i = 0; i < Models().Count(); ++i) Models().GetModel(i)->SetMoved(true);
}

void TCloudFolder::ChangePrivacy(bool isPrivate) {
    if (isPrivate == IsPrivate()) return;
    SetIsPrivate(isPrivate);
    for (int i = 0; i < Models().Count(); ++i) Models().GetModel(i)->SetMoved(true);
}

// Leaves this folder as the only one flagged in the farm, with no model selected in any folder,
// its own included. Without a farm there are no siblings to reach, so only this folder and its
// models are updated.
void TCloudFolder::SelectExclusively() {
    TCloudFarm* farm = Farm();
    if (!farm) {
        SelectedFlag = 1;
        Models().ClearSelections();
        return;
    }
    TCloudFolderList& folders = farm->Folders();
    for (int i = 0; i < folders.Count(); ++i) {
        TCloudFolder& folder = *folders.GetFolder(i);
        folder.SelectedFlag = &folder == this ? 1 : 0;
        folder.Models().ClearSelections();
    }
}

void TCloudFolder::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FExpanded.WriteStream(s);
    FIsPrivate.WriteStream(s);
    FIsHidden.WriteStream(s);
    FModels->WriteStream(s);
}

// Fields are read back in exactly the order WriteStream writes them; a change to one method needs
// the same change in the other.
void TCloudFolder::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FExpanded.ReadStream(s);
    FIsPrivate.ReadStream(s);
    FIsHidden.ReadStream(s);
    FModels->ReadStream(s);
}

// TCloudFolderList ----------------------------------------------------------------------------

TCloudFolderList::TCloudFolderList(TUndoObject* parent) : TUndoList(parent, &TCloudFolder::Info) {}

// Matches on the plain name, so a private folder satisfies the search as well as a public one. The
// sort after an addition can shift positions, so indexes taken before the call may no longer fit.
TCloudFolder* TCloudFolderList::FindOrCreateByName(const std::string& name) {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->Name() == name) return GetFolder(i);
    TCloudFolder* folder = Add();
    folder->SetName(name);
    folder->SetExpanded(name == "Monitoring");
    Sort();
    return folder;
}

// Compares name and privacy together: a private "Budget" is found as "\CBudget", not as "Budget".
TCloudFolder* TCloudFolderList::FindByDBName(const std::string& dbName) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->DBName() == dbName) return GetFolder(i);
    return nullptr;
}

TCloudFolder* TCloudFolderList::FindOrCreateByDBName(const std::string& dbName) {
    if (TCloudFolder* found = FindByDBName(dbName)) return found;
    TCloudFolder* folder = Add();
    // Tests for the prefix at the very start only. "\CBudget" gives a private folder named
    // "Budget", the 2 skipping the backslash and the C.
    if (dbName.rfind(CloudFolderPrivatePrefix, 0) == 0) {
        folder->SetIsPrivate(true);
        folder->SetName(dbName.substr(2, CloudFolderNameLimit));
    } else {
        folder->SetName(dbName);
    }
    folder->SetExpanded(folder->Name() == "Monitoring");
    Sort();
    return folder;
}

bool TCloudFolderList::GetNameExists(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->Name() == name) return true;
    return false;
}

bool TCloudFolderList::AnyHidden() const {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->IsHidden()) return true;
    return false;
}

bool TCloudFolderList::AnyNonReserved() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetFolder(i)->Reserved()) return true;
    return false;
}

TCloudFolder* TCloudFolderList::FirstSelected() const {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->Selected()) return GetFolder(i);
    return nullptr;
}

void TCloudFolderList::ShowAll() {
    for (int i = 0; i < Count(); ++i) GetFolder(i)->SetIsHidden(false);
}

void TCloudFolderList::ExpandMonitoringFolders() {
    for (int i = 0; i < Count(); ++i)
        if (GetFolder(i)->Name() == "Monitoring") GetFolder(i)->SetExpanded(true);
}

// "Invisible" is reserved but is not created here, and its presence does not count as an ordinary
// folder. "Scenarios" is added only when every folder is reserved.
void TCloudFolderList::EnsureReservedFoldersExist() {
    for (const char* name : {"Monitoring", "Plans", "Previous Seasons Actuals"})
        FindOrCreateByName(name);
    if (!AnyNonReserved()) FindOrCreateByName("Scenarios");
}

// Removes empty folders that share their name with another, whatever their privacy. Namesakes are
// looked up afresh at each step, so of two empty "Plans" folders the first goes and the second,
// now unique, stays.
void TCloudFolderList::DeleteSpares() {
    for (int i = 0; i < Count();) {
        TCloudFolder* folder = GetFolder(i);
        bool hasNamesake = false;
        for (int j = 0; j < Count() && !hasNamesake; ++j)
            hasNamesake = j != i && GetFolder(j)->Name() == folder->Name();
        // After a deletion the next folder moves into position i, so the index advances only when
        // nothing was removed.
        if (folder->Empty() && hasNamesake)
            DeleteItem(i);
        else
            ++i;
    }
}

// Reserved rank decides first: "Monitoring" at -4 comes before "Plans" at -3, and both before
// ordinary folders at 0. Equal ranks fall back to SortName. The models inside each folder are
// sorted too.
void TCloudFolderList::Sort() {
    TUndoList::Sort([](TUndoObject* a, TUndoObject* b) {
        auto* left = static_cast<TCloudFolder*>(a);
        auto* right = static_cast<TCloudFolder*>(b);
        if (left->ReservedIndex() != right->ReservedIndex())
            return left->ReservedIndex() < right->ReservedIndex() ? -1 : 1;
        return left->SortName().compare(right->SortName());
    });
    for (int i = 0; i < Count(); ++i) GetFolder(i)->Models().Sort();
}

}  // namespace verdane
