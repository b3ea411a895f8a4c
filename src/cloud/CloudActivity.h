#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TCloudConnect;

// One usage counter: how often the function of an activity code was used in one cloud model
// since the count was last reported. Owned by the cloud state's counter list.
class TCloudActivity : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudActivity(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The stored child "Code"; the object tree's Code() is the class's type letter.
    std::int32_t ActivityCode() const { return FCode.Value(); }
    void SetCode(std::int32_t code) { FCode.SetValue(code); }
    std::int32_t ModelID() const { return FModelID.Value(); }
    void SetModelID(std::int32_t id) { FModelID.SetValue(id); }
    std::int32_t Count() const { return FCount.Value(); }
    // The number the service receives the pair under: codes are below 1000.
    std::int32_t DBCode() const { return Count() * 1000 + ActivityCode(); }
    TCloudConnect* Connect();

    void Increment() { FCount.SetValue(FCount.Value() + 1); }
    // POST "farms/log/DBCode/ModelID"; false in training mode, offline or on a failure (which
    // shows the cloud error dialog).
    bool UploadToServer();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FCode;
    TUndoInteger FModelID;
    TUndoInteger FCount;
};

// The usage counters of the cloud state, stored in its manifest. The connection is the cloud
// state's (not owned, may be null: nothing is then reported).
class TCloudActivityList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCloudActivityList(TUndoObject* parent);

    TCloudConnect* Connect() const { return FConnect; }
    void SetConnect(TCloudConnect* connect) { FConnect = connect; }

    TCloudActivity* GetActivity(int i) const { return static_cast<TCloudActivity*>(GetItem(i)); }
    TCloudActivity* Add() { return static_cast<TCloudActivity*>(AddItem()); }
    TCloudActivity* FindOrCreateByCode(std::int32_t code, std::int32_t modelID);
    // Counts one use of the code in the model.
    void Log(std::int32_t code, std::int32_t modelID);
    // Reports and drops every counter; once all are reported in a run, later calls send nothing
    // and answer true.
    bool UploadToServer();
    bool Uploaded() const { return FUploaded; }

private:
    TCloudConnect* FConnect = nullptr;
    bool FUploaded = false;
};

}  // namespace verdane
