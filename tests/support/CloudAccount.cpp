#include "CloudAccount.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace verdane::testing {

namespace {

// The T is joined on outside the patterns, so it cannot be taken for a format letter. In these
// patterns mm is the month and nn the minutes.
std::string accountDate(double value) {
    const FormatSettings invariant;
    return FormatDateTime("yyyy-mm-dd", value, invariant) + "T" +
           FormatDateTime("hh:nn:ss.zzz", value, invariant);
}

// Reads back what accountDate writes. Three matched fields are enough, so "2024-05-01" parses with
// a time of midnight, while text with fewer fields or a year before 1900 gives 0.0, the same value
// an unset date has.
double accountParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d.%d", &year, &month, &day, &hour, &minute,
                    &second, &milli) < 3 ||
        year < 1900)
        return 0.0;
    return EncodeDateTime(year, month, day, hour, minute, second, milli);
}

// Quotes stay as they are, which is enough because the results are placed between tags and not
// inside attributes.
std::string accountEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Decodes in a single pass and never looks again at its own output, so "&amp;lt;" becomes the text
// "&lt;" and not "<". An entity outside the table, such as a numeric one, is copied unchanged.
std::string accountUnescape(std::string text) {
    const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool isEntity = false;
        for (const auto& [name, c] : entities) {
            const std::string_view entity(name);
            // Near the end of the text compare sees fewer characters than the entity has and
            // reports a difference, so a cut-off "&am" is copied as plain text.
            if (text.compare(i, entity.size(), entity) == 0) {
                out += c;
                i += entity.size();
                isEntity = true;
                break;
            }
        }
        if (!isEntity) out += text[i++];
    }
    return out;
}

// The text of the first element of that name in a one-line body; empty when absent.
std::string accountElement(const std::string& body, const std::string& name) {
    // The opening tag must match exactly: an element with attributes or a self-closing one counts
    // as absent.
    const std::string open = "<" + name + ">";
    const std::size_t start = body.find(open);
    if (start == std::string::npos) return {};
    const std::size_t end = body.find("</" + name + ">", start);
    if (end == std::string::npos) return {};
    // For "<FarmID>42</FarmID>" start is 0, the opening tag has 8 characters and end is 10, so 10
    // - 0 - 8 = 2 characters are taken: "42".
    return accountUnescape(body.substr(start + open.size(), end - start - open.size()));
}

// Parsing stops at the first character that is not part of the number, so "9001/x" gives 9001.
// Text without a leading number, the empty text of an absent element included, gives 0 instead of
// an exception on the server's thread.
std::int32_t accountNumber(const std::string& text) {
    try {
        return static_cast<std::int32_t>(std::stol(text));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string accountTag(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}

std::string accountBool(bool on) {
    return on ? "true" : "false";
}

// A text shorter than the prefix compares as different, so respond may cut the prefix off after a
// match without checking the length.
bool accountStartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CloudAccount::CloudAccount(CloudStandIn& server) : m_server(server) {
    // The lambda keeps a bare this pointer, so the account has to stay at its address until the
    // destructor takes the responder out again.
    m_server.SetResponder([this](const StandInRequest& request, StandInRoute& reply) {
        return respond(request, reply);
    });
}

CloudAccount::~CloudAccount() {
    // The server runs the responder while it holds its own mutex, and SetResponder takes that
    // mutex too. This call therefore waits for a running respond to finish, and no later request
    // can reach the destroyed object.
    m_server.SetResponder({});
}

// IDs are taken as given and not checked for duplicates; findFarm returns the first farm with a
// matching ID.
void CloudAccount::AddFarm(const AccountFarm& farm) {
    std::lock_guard lock(m_mutex);
    m_farms.push_back(farm);
}

void CloudAccount::AddModel(std::int32_t farmID, const AccountModel& model) {
    std::lock_guard lock(m_mutex);
    // An unknown farm ID leaves the account unchanged and reports nothing to the caller.
    if (AccountFarm* farm = findFarm(farmID)) farm->Models.push_back(model);
}

void CloudAccount::RemoveFarm(std::int32_t farmID) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_farms, [&](const AccountFarm& farm) { return farm.ID == farmID; });
}

void CloudAccount::RemoveModel(std::int32_t modelID) {
    std::lock_guard lock(m_mutex);
    for (AccountFarm& farm : m_farms)
        std::erase_if(farm.Models, [&](const AccountModel& model) { return model.ID == modelID; });
}

AccountModel CloudAccount::Model(std::int32_t modelID) const {
    std::lock_guard lock(m_mutex);
    for (const AccountFarm& farm : m_farms)
        for (const AccountModel& model : farm.Models)
            if (model.ID == modelID) return model;
    return {};
}

AccountModel CloudAccount::ModelByName(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    for (const AccountFarm& farm : m_farms)
        for (const AccountModel& model : farm.Models)
            if (model.Name == name) return model;
    return {};
}

std::vector<AccountFarm> CloudAccount::Farms() const {
    std::lock_guard lock(m_mutex);
    return m_farms;
}

void CloudAccount::SetUser(std::int32_t id, const std::string& fullName,
                           const std::string& company) {
    std::lock_guard lock(m_mutex);
    m_userID = id;
    m_userName = fullName;
    m_company = company;
}

void CloudAccount::SetClock(double utc13) {
    std::lock_guard lock(m_mutex);
    m_clock = utc13;
}

void CloudAccount::SetPriceFile(std::int32_t code, double updatedUTC13,
                                const std::string& content) {
    std::lock_guard lock(m_mutex);
    m_prices[code] = {updatedUTC13, content};
}

int CloudAccount::RequestCount(const std::string& method, const std::string& path) const {
    int count = 0;
    // Works on the server's copy of the requests and does not take m_mutex. Holding it here would
    // lock in the opposite order to respond, which takes m_mutex while the server's mutex is held,
    // and the two threads could deadlock.
    for (const StandInRequest& request : m_server.Requests()) {
        const std::size_t api = request.Target.find("/api/");
        // The rest of the target must equal the path in full, so a target ending in
        // "/api/farms/12" is not counted for "farms". Requests answered by a scripted route or
        // with 404 count as well, since the server records them before it picks an answer.
        if (request.Method == method && api != std::string::npos &&
            request.Target.substr(api + 5) == path)
            ++count;
    }
    return count;
}

// The caller must already hold m_mutex, which is not recursive. The pointer refers into a farm's
// vector, so it is good only until the lock is released or models or farms are added or removed.
AccountModel* CloudAccount::findModel(std::int32_t id) {
    for (AccountFarm& farm : m_farms)
        for (AccountModel& model : farm.Models)
            if (model.ID == id) return &model;
    return nullptr;
}

// The same rules as for findModel apply: call it under m_mutex, and drop the pointer before
// m_farms changes.
AccountFarm* CloudAccount::findFarm(std::int32_t id) {
    for (AccountFarm& farm : m_farms)
        if (farm.ID == id) return &farm;
    return nullptr;
}

// Runs under the lock that respond holds. Deactivated farms are listed too, with Active set to
// false, and the current user's name is repeated in each farm.
std::string CloudAccount::farmListXML() const {
    std::string xml = "<ArrayOfFarm>";
    for (const AccountFarm& farm : m_farms) {
        xml += "<Farm>";
        xml += accountTag("Active", accountBool(farm.Active));
        xml += accountTag("FarmID", std::to_string(farm.ID));
        xml += accountTag("FarmName", accountEscape(farm.Name));
        xml += accountTag("IsZoZoder", "false");
        xml += "<Models>";
        for (const AccountModel& model : farm.Models) {
            xml += "<Model>";
            xml += accountTag("CheckedOutDate", accountDate(model.LockDate));
            xml += accountTag("CheckedOutName", accountEscape(model.LockName));
            xml += accountTag("CheckedOutUser", std::to_string(model.LockUser));
            xml += accountTag("FolderName", accountEscape(model.FolderName));
            xml += accountTag("IsMonitoring", accountBool(model.IsMonitoring));
            xml += accountTag("Locked", accountBool(model.Locked));
            xml += accountTag("ModelID", std::to_string(model.ID));
            xml += accountTag("ModelName", accountEscape(model.Name));
            xml += accountTag("ModifiedDate", accountDate(model.ModifiedDate));
            xml += accountTag("ModifiedName", accountEscape(model.ModifiedName));
            xml += accountTag("MonthCode", std::to_string(model.MonthCode));
            xml += accountTag("StatusId", std::to_string(model.StatusID));
            xml += "</Model>";
        }
        xml += "</Models>";
        xml += accountTag("PriceFileCode", std::to_string(farm.PriceFileCode));
        xml += accountTag("RoleID", std::to_string(farm.RoleID));
        xml += accountTag("UserName", accountEscape(m_userName));
        xml += "</Farm>";
    }
    return xml + "</ArrayOfFarm>";
}

// Returning false makes the server discard reply and send its 404, so unknown paths and unknown
// IDs look alike to the client. The reply arrives with status 200 and an empty body; branches that
// set neither answer with just that.
bool CloudAccount::respond(const StandInRequest& request, StandInRoute& reply) {
    const std::size_t api = request.Target.find("/api/");
    if (api == std::string::npos) return false;
    const std::string path = request.Target.substr(api + 5);
    const std::string& method = request.Method;
    const std::string& body = request.Body;
    std::lock_guard lock(m_mutex);
    const auto idAfter = [&](std::string_view prefix) {
        // Call this only after the prefix has been matched. A missing or non-numeric ID becomes 0
        // and goes through the normal lookup.
        return accountNumber(path.substr(prefix.size()));
    };
    if (method == "GET" && accountStartsWith(path, "farms/for-user/is-dairy/")) {
        reply.Body = farmListXML();
    } else if (method == "GET" && path == "users") {
        reply.Body = "<User>" + accountTag("FullName", accountEscape(m_userName)) + "</User>";
    } else if (method == "GET" && path == "users/companyname") {
        reply.Body = m_company;
    } else if (method == "GET" && accountStartsWith(path, "farms/by-name/")) {
        // 14 is the length of "farms/by-name/". The name sent is compared with the farm's letters
        // and digits alone, case included: "Hill Farm 2" is found as "HillFarm2". Several farms
        // can match, and each is returned.
        const std::string name = path.substr(14);
        reply.Body = "<ArrayOfFarm>";
        for (const AccountFarm& farm : m_farms) {
            std::string letters;
            for (const char c : farm.Name)
                if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
            if (letters == name)
                reply.Body += "<Farm>" + accountTag("FarmID", std::to_string(farm.ID)) + "</Farm>";
        }
        reply.Body += "</ArrayOfFarm>";
    } else if (method == "POST" && path == "farms") {
        AccountFarm farm;
        // Farms, models and file records draw from the one counter, so the IDs handed out here
        // differ from each other across the three kinds. It starts at 9000, which makes the first
        // one 9001.
        farm.ID = ++m_nextID;
        farm.Name = accountElement(body, "FarmName");
        m_farms.push_back(farm);
        reply.Status = 201;
        // The client learns the new ID from the end of this header: a POST to "/api/farms" yields
        // "/api/farms/9001".
        reply.HeaderLines = {"Location: " + request.Target + "/" + std::to_string(farm.ID)};
    } else if (method == "PUT" && path == "farms") {
        AccountFarm* farm = findFarm(accountNumber(accountElement(body, "FarmID")));
        if (!farm) return false;
        farm->Name = accountElement(body, "FarmName");
    } else if (method == "DELETE" && accountStartsWith(path, "farms/")) {
        AccountFarm* farm = findFarm(idAfter("farms/"));
        if (!farm) return false;
        // The farm and its models stay in memory; deleting by request just clears the flag,
        // whereas RemoveFarm takes the farm out entirely.
        farm->Active = false;
    } else if (method == "POST" && accountStartsWith(path, "models/create-model/")) {
        AccountFarm* farm = findFarm(idAfter("models/create-model/"));
        if (!farm) return false;
        AccountModel model;
        model.ID = ++m_nextID;
        model.Name = accountElement(body, "ModelName");
        model.IsMonitoring = accountElement(body, "IsMonitoring") == "true";
        // The folder follows from the monitoring flag and is not read from the request. Content
        // stays empty, so a download of this model gives 404 until a file has been uploaded.
        model.FolderName = model.IsMonitoring ? "Monitoring" : "Scenarios";
        model.ModifiedDate = m_clock;
        model.ModifiedName = m_userName;
        farm->Models.push_back(model);
        reply.Status = 201;
        reply.HeaderLines = {"Location: models?id=" + std::to_string(model.ID)};
    } else if (method == "POST" && path == "models/update-model/") {
        AccountModel* model = findModel(accountNumber(accountElement(body, "ModelID")));
        if (!model) return false;
        // These fields are overwritten, not merged: an element the body leaves out clears the name
        // or folder, or turns the flag off.
        model->Name = accountElement(body, "ModelName");
        model->FolderName = accountElement(body, "FolderName");
        model->IsMonitoring = accountElement(body, "IsMonitoring") == "true";
        model->Locked = accountElement(body, "Locked") == "true";
        // The locking user's ID comes from the request, but the name is the account's current
        // user. Unlocking resets both, whatever the body says.
        model->LockUser = model->Locked ? accountNumber(accountElement(body, "CheckedOutUser")) : 0;
        model->LockName = model->Locked ? m_userName : std::string();
        model->LockDate = accountParseDate(accountElement(body, "CheckedOutDate"));
    } else if (method == "POST" && accountStartsWith(path, "models/delete-model/")) {
        const std::int32_t id = idAfter("models/delete-model/");
        // Looked up first so that an unknown model gives 404, as the erase below would succeed
        // silently.
        if (!findModel(id)) return false;
        for (AccountFarm& farm : m_farms)
            std::erase_if(farm.Models, [&](const AccountModel& model) { return model.ID == id; });
    } else if (method == "GET" && accountStartsWith(path, "files/updated-time/")) {
        const auto found = m_prices.find(idAfter("files/updated-time/"));
        // A code without a price file still gets status 200 with a nil date here, while the
        // download branch below answers 404 for it.
        reply.Body = "<PriceFile>" +
                     (found == m_prices.end()
                          ? std::string("<UpdatedDate i:nil=\"true\"/>")
                          : accountTag("UpdatedDate", accountDate(found->second.Updated))) +
                     "</PriceFile>";
    } else if (method == "GET" && accountStartsWith(path, "files/binary-stream/")) {
        const auto found = m_prices.find(idAfter("files/binary-stream/"));
        if (found == m_prices.end()) return false;
        reply.Body = found->second.Content;
    } else if (method == "GET" && accountStartsWith(path, "files/")) {
        const AccountModel* model = findModel(idAfter("files/"));
        // A model that exists but has no content is treated like a missing one.
        if (!model || model->Content.empty()) return false;
        reply.Body = model->Content;
    } else if (method == "POST" && accountStartsWith(path, "files/create-file/")) {
        const std::int32_t modelID = idAfter("files/create-file/");
        if (!findModel(modelID)) return false;
        // First half of an upload: it reserves a file ID and remembers the month and status,
        // leaving the model untouched. If model 9001 gets file 9002 here, the content is then
        // posted to "files/update-file/9002".
        const std::int32_t fileID = ++m_nextID;
        m_fileRecords[fileID] = {modelID, accountNumber(accountElement(body, "MonthCode")),
                                 accountNumber(accountElement(body, "Status"))};
        reply.Status = 201;
        reply.HeaderLines = {"Location: files?id=" + std::to_string(fileID)};
    } else if (method == "POST" && accountStartsWith(path, "files/update-file/")) {
        // Second half of an upload: the ID in the path is that of the file record, which leads to
        // the model. The record is kept afterwards, so the same file can be sent again.
        const auto record = m_fileRecords.find(idAfter("files/update-file/"));
        if (record == m_fileRecords.end()) return false;
        AccountModel* model = findModel(record->second.ModelID);
        // The model may have been removed since the record was made, as deleting a model leaves
        // its file records behind.
        if (!model) return false;
        // Content, month, status and modification stamp change together under one lock, so a test
        // never reads new content with an old status.
        model->Content = body;
        model->MonthCode = record->second.MonthCode;
        model->StatusID = record->second.StatusID;
        model->ModifiedDate = m_clock;
        model->ModifiedName = m_userName;
    } else if (method == "POST" && accountStartsWith(path, "farms/log/")) {
        // Log entries are accepted and dropped; the client just sees a 200.
        reply.Body.clear();
    } else if (method == "GET" && accountStartsWith(path, "paddocks/paddocks/")) {
        reply.Body = "<ArrayOfPaddock/>";
    } else if (method == "GET" && accountStartsWith(path, "paddocks/observations/")) {
        reply.Body = "<ArrayOfObservation/>";
    } else if (method == "GET" && accountStartsWith(path, "help/version/")) {
        reply.Body = "0";
    } else if (method == "GET" && accountStartsWith(path, "updates/status/")) {
        reply.Body = "0";
    } else {
        return false;
    }
    return true;
}

}  // namespace verdane::testing
