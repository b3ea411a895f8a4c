#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <string>

namespace verdane {

struct ClassInfo;
class TCloudConnect;

// The local cache folder of one cloud user, product and environment, with its Archive
// sub-folder for displaced copies. Stored in the manifest: the folder it was written in
// (SavedDir) and whether it was written in diagnostic mode (Portable), so that a manifest found
// in another folder can be told apart. The connection is the cloud state's (not owned); its
// user, target and training mode must be set before the folder is first asked for, as the
// folder is worked out once and kept for the object's lifetime.
class TCloudCache : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudCache(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TCloudConnect* Connect() const { return FConnect; }
    void SetConnect(TCloudConnect* connect) { FConnect = connect; }

    std::string SavedDir() const { return FSavedDir.Value(); }
    void SetSavedDir(const std::string& dir) { FSavedDir.SetValue(dir); }
    bool Portable() const { return FPortable.Value(); }
    void SetPortable(bool on) { FPortable.SetValue(on); }

    // The local application folder, "/Caches/" and the cache name; created with its parents.
    // First use moves an older folder, named without the last letter, to this name.
    const std::string& Dir();
    // Works in that folder instead (a temporary state reading this one's manifest).
    void SetDir(const std::string& dir) { FDir = dir; }
    // Dir + "/Archive", created when missing.
    std::string ArchiveDir();
    // The manifest belongs here: written in diagnostic mode, or in this very folder.
    bool Valid();
    // Deletes the archive's entries more than six whole average months (30.4375 days) away
    // from now. Only entries of the archive folder itself go; links are removed, never followed.
    void PurgeArchive();
    // Renames the cache folder aside ("-ddmmmyy-hhnn", then "A", "B"... on a clash) and starts
    // an empty one; nothing is deleted.
    void Reset();

    // Both writers first take the current folder and diagnostic mode.
    void WriteStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::string cacheName() const;
    void refreshStored();

    TUndoString FSavedDir;
    TUndoBoolean FPortable;
    TCloudConnect* FConnect = nullptr;
    std::string FDir;
};

}  // namespace verdane
