#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TCloudFarm;
class TCloudModelList;

// A named group of a cloud farm's models. The service knows a folder only by the name stored
// with each model, "\C" in front for a private one (a server text, not a path). Owned by the
// farm's folder list; owns its models.
class TCloudFolder : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudFolder(TUndoObject* parent);
    ~TCloudFolder() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Name() const { return FName.Value(); }
    void SetName(const std::string& name) { FName.SetValue(name); }
    bool Expanded() const { return FExpanded.Value(); }
    void SetExpanded(bool on) { FExpanded.SetValue(on); }
    bool IsPrivate() const { return FIsPrivate.Value(); }
    void SetIsPrivate(bool on) { FIsPrivate.SetValue(on); }
    bool IsHidden() const { return FIsHidden.Value(); }
    void SetIsHidden(bool on) { FIsHidden.SetValue(on); }
    TCloudModelList& Models() const { return *FModels; }

    // Not stored.
    std::uint8_t Visible = 1;
    std::uint8_t SelectedFlag = 0;

    TCloudFarm* Farm();
    std::int32_t FarmID();
    // "Invisible" -5, "Monitoring" -4, "Plans" -3, "Previous Seasons Actuals" -2, others 0.
    int ReservedIndex() const;
    bool Reserved() const { return ReservedIndex() != 0; }
    bool IsMonitoring() const { return Name() == "Monitoring"; }
    std::string Caption() const;
    std::string CaptionWithCount() const;
    std::string DBName() const;
    bool Empty() const;
    std::string SortName() const;
    bool Selected() const { return Visible && SelectedFlag; }
    TColor Color() const;
    TColor BackColor() const;

    bool FilterMatch(const std::string& text) const;
    void Rename(const std::string& name);
    void ChangePrivacy(bool isPrivate);
    void SelectExclusively();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FName;
    TUndoBoolean FExpanded;
    TUndoBoolean FIsPrivate;
    TUndoBoolean FIsHidden;
    std::unique_ptr<TCloudModelList> FModels;
};

// The folders of a cloud farm: the reserved ones first, then the others by upper-cased name.
class TCloudFolderList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudFolderList(TUndoObject* parent);

    TCloudFolder* Add() { return static_cast<TCloudFolder*>(AddItem()); }
    TCloudFolder* GetFolder(int i) const { return static_cast<TCloudFolder*>(GetItem(i)); }
    TCloudFolder* FindOrCreateByName(const std::string& name);
    TCloudFolder* FindByDBName(const std::string& dbName) const;
    TCloudFolder* FindOrCreateByDBName(const std::string& dbName);
    bool GetNameExists(const std::string& name) const;
    bool GetDBNameExists(const std::string& dbName) const { return FindByDBName(dbName); }
    bool AnyHidden() const;
    bool AnyNonReserved() const;
    TCloudFolder* FirstSelected() const;
    TCloudFolder* Last() const { return static_cast<TCloudFolder*>(TUndoList::Last()); }
    void ShowAll();
    void ExpandMonitoringFolders();
    void EnsureReservedFoldersExist();
    void DeleteSpares();
    void Sort();
};

}  // namespace verdane
