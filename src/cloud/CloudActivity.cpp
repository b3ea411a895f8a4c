/*
 * Tallies activities by code and model and reports them to the cloud service. Log finds or adds
 * the entry for a pair and increments it; the list's UploadToServer later sends the entries one at
 * a time, deletes those that were accepted and keeps the rest for another attempt. An entry
 * reaches the connection through the list that contains it.
 */
#include "cloud/CloudActivity.h"

#include "Common/ClassRegistry.h"
#include "cloud/CloudConnect.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/MemoryStream.h"

#include <string>

namespace verdane {

const ClassInfo& TCloudActivity::Info = RegisterClass<TCloudActivity>("TCloudActivity");
const ClassInfo& TCloudActivityList::Info = RegisterClass<TCloudActivityList>("TCloudActivityList");

TCloudActivity::TCloudActivity(TUndoObject* parent)
    : TUndoObject(parent), FCode(this), FModelID(this), FCount(this) {}

const ChildTable& TCloudActivity::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Code", 0, &ChildOf<&TCloudActivity::FCode>},
                                   {"ModelID", 1, &ChildOf<&TCloudActivity::FModelID>},
                                   {"Count", 2, &ChildOf<&TCloudActivity::FCount>}});
    return table;
}

TCloudConnect* TCloudActivity::Connect() {
    auto* list = GetAncestor<TCloudActivityList>();
    return list ? list->Connect() : nullptr;
}

bool TCloudActivity::UploadToServer() {
    TCloudConnect* const connect = Connect();
    // Nothing is sent and no message appears in these cases; the false result keeps the entry in
    // the list.
    if (!connect || connect->Training() || connect->Offline()) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        connect->HTTP().HandleRedirects = true;
        connect->HTTP().ContentType = "application/xml";
        connect->Authenticate();
        connect->URL = "farms/log/" + std::to_string(DBCode()) + "/" + std::to_string(ModelID());
        MemoryStream empty;
        // The entry is identified by the URL alone, so the body is empty.
        connect->Post1(empty);
        connect->HTTP().Disconnect();
        isOK = connect->OK();
    }
    // Comes after the inner block so that the wait cursor has ended before the message appears.
    if (!isOK) connect->DisplayErrorMessage();
    return isOK;
}

void TCloudActivity::WriteStream(MemoryStream& s) {
    FCode.WriteStream(s);
    FModelID.WriteStream(s);
    FCount.WriteStream(s);
}

void TCloudActivity::ReadStream(MemoryStream& s) {
    // Same order as WriteStream, since no names are written here to tell the fields apart.
    FCode.ReadStream(s);
    FModelID.ReadStream(s);
    FCount.ReadStream(s);
}

TCloudActivityList::TCloudActivityList(TUndoObject* parent)
    : TUndoList(parent, &TCloudActivity::Info) {}

TCloudActivity* TCloudActivityList::FindOrCreateByCode(std::int32_t code, std::int32_t modelID) {
    for (int i = 0; i < Count(); ++i) {
        TCloudActivity* activity = GetActivity(i);
        if (activity->ActivityCode() == code && activity->ModelID() == modelID) return activity;
    }
    TCloudActivity* activity = Add();
    activity->SetCode(code);
    activity->SetModelID(modelID);
    return activity;
}

void TCloudActivityList::Log(std::int32_t code, std::int32_t modelID) {
    FindOrCreateByCode(code, modelID)->Increment();
}

bool TCloudActivityList::UploadToServer() {
    if (FUploaded) return true;
    bool isAllReported = true;
    for (int i = 0; i < Count();) {
        if (GetActivity(i)->UploadToServer()) {
            // The next entry moves into position i, so i advances only after a failure. If B of A,
            // B, C fails, A and C are deleted and B remains.
            DeleteItem(i);
        } else {
            isAllReported = false;
            ++i;
        }
    }
    // An empty list also counts as fully reported.
    if (isAllReported) FUploaded = true;
    return isAllReported;
}

}  // namespace verdane
