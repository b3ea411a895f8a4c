/*
 * Fetches the user's farms with their models, and the user's full name, and turns the XML replies
 * into records. LoadFromServer sends its request through get and hands the reply to ParseFarms,
 * where each element under the root becomes a farm and each element under its Models a model. The
 * record helpers convert element text and throw when a number or boolean does not read. UserName
 * is shared: both ParseFarms and ParseUser write it, so the later call wins.
 */
#include "cloud/CloudRecordList.h"

#include "cloud/CloudConnect.h"
#include "cloud/CloudReply.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace verdane {

namespace {

constexpr const char* RecordHelpdesk = "Verdane Helpdesk";

bool recordIsNil(const pugi::xml_node& node) {
    return std::strcmp(node.attribute("i:nil").value(), "true") == 0;
}

// An element's node value is null when it has no text child.
bool recordIsNull(const pugi::xml_node& node) {
    // Child elements do not count as text, so an element that holds nothing but other elements is
    // null as well.
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
    return true;
}

std::string recordText(const pugi::xml_node& node) {
    return node.text().get();
}

std::int32_t recordInteger(const pugi::xml_node& node) {
    int value = 0;
    const std::string text = recordText(node);
    // Raising keeps a malformed number from passing as a real 0.
    if (!TryStrToInt(text, value))
        throw ConvertError("'" + text + "' is not a valid integer value");
    return value;
}

// Case is ignored, so "TRUE" and "-1" are true and "False" and "0" are false. Any other text
// raises, an empty one included.
bool recordBoolean(const pugi::xml_node& node) {
    std::string text = recordText(node);
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // that bytes above 127 have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true" || text == "1" || text == "-1") return true;
    if (text == "false" || text == "0") return false;
    // Quotes the text as received, not the lower-cased copy.
    throw ConvertError("'" + recordText(node) + "' is not a valid boolean value");
}

float recordDecimal(const pugi::xml_node& node) {
    double value = 0.0;
    const std::string text = recordText(node);
    // The decimal point is fixed as '.', since the reply's format does not follow the user's
    // regional settings.
    if (!TryStrToFloat(text, value, '.'))
        throw ConvertError("'" + text + "' is not a valid floating point value");
    return static_cast<float>(value);
}

void recordDate(TUndoDate13& date, const pugi::xml_node& node) {
    date.SetXMLString(recordText(node));
}

// Nil and empty elements both reset their field to a default, so an empty ModifiedName gives the
// helpdesk. An element that is absent leaves the field as the record was created, and unknown
// names are skipped.
void readModel(TModelRecord& model, const pugi::xml_node& element) {
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        const bool isEmpty = recordIsNil(child) || recordIsNull(child);
        if (name == "IsMonitoring") {
            // The emptiness test has to come first, because recordBoolean raises on an empty text.
            model.Monitor = !isEmpty && recordBoolean(child);
        } else if (name == "ModelID") {
            model.ID = isEmpty ? 0 : recordInteger(child);
        } else if (name == "ModelName") {
            model.Name = isEmpty ? "?" : recordText(child);
        } else if (name == "ModifiedDate") {
            if (isEmpty)
                model.ModDate.SetToZero();
            else
                recordDate(model.ModDate, child);
        } else if (name == "ModifiedName") {
            model.ModName = isEmpty ? RecordHelpdesk : recordText(child);
        } else if (name == "StatusId") {
            model.StatusID = isEmpty ? 0 : recordInteger(child);
        } else if (name == "MonthCode") {
            model.MonthCode = isEmpty ? 0 : recordInteger(child);
        } else if (name == "CheckedOutDate") {
            if (isEmpty)
                model.LockDate.SetToZero();
            else
                recordDate(model.LockDate, child);
        } else if (name == "CheckedOutName") {
            // The lock's name and user may arrive in either order, as LockName combines them only
            // when asked.
            model.SetLockName(isEmpty ? std::string() : recordText(child));
        } else if (name == "CheckedOutUser") {
            model.LockID = isEmpty ? 0 : recordInteger(child);
        } else if (name == "Locked") {
            model.Locked = !isEmpty && recordBoolean(child);
        } else if (name == "FolderName") {
            model.SetFolderName(isEmpty ? std::string() : recordText(child));
        }
    }
}

// For elements marked nil only; empty ones are dealt with in ParseFarms. Names not listed here,
// such as RoleID and UserName, keep the value they had.
void readNilFarmField(TFarmRecord& farm, std::string_view name) {
    if (name == "FarmName")
        farm.Name = "?";
    else if (name == "FarmID")
        farm.ID = 0;
    else if (name == "IsZoZoder")
        farm.IsZoZoder = false;
    else if (name == "PriceFileCode")
        farm.PriceFileCode = 0;
    else if (name == "Active")
        farm.Active = false;
    else if (name == "EstArea")
        farm.EstArea = 0.0f;
    else if (name == "GSTNumber")
        farm.GSTNumber.clear();
    else if (name == "IsReal")
        farm.ISReal = false;
    else if (name == "RegionID")
        farm.RegionCode = 0;
    else if (name == "CreatedOn")
        farm.CreatedOn.SetToZero();
    else if (name == "CreatedBy")
        farm.CreatedBy = 0;
}

}  // namespace

// The fallback is worked out on each call, so it follows a later change of Monitor.
std::string TModelRecord::FolderName() const {
    if (!FFolderName.empty()) return FFolderName;
    return Monitor ? "Monitoring" : "Scenarios";
}

std::string TModelRecord::LockName() const {
    // A stored name is ignored while LockID is 0.
    return LockID != 0 ? FLockName : RecordHelpdesk;
}

// Each record has its own allocation, so the returned pointer stays valid when the vector grows or
// is sorted.
TModelRecord* TFarmRecord::Add() {
    m_models.push_back(std::make_unique<TModelRecord>());
    return m_models.back().get();
}

bool TFarmRecord::AnyMonitor() const {
    return std::any_of(m_models.begin(), m_models.end(),
                       [](const auto& model) { return model->Monitor; });
}

// Scenarios come before monitoring models, dummies lead within each group, and names decide last.
// A monitoring "A", a scenario "Base" and a dummy scenario "x" end as "x", "Base", "A". Names
// compare by character code, so "Z" sorts before "a".
void TFarmRecord::Sort() {
    std::stable_sort(m_models.begin(), m_models.end(), [](const auto& a, const auto& b) {
        if (a->Monitor != b->Monitor) return !a->Monitor;
        if (a->Dummy != b->Dummy) return a->Dummy;
        return a->Name < b->Name;
    });
}

TFarmRecord* TCloudRecordList::Add() {
    m_farms.push_back(std::make_unique<TFarmRecord>(FIsDairy));
    return m_farms.back().get();
}

bool TCloudRecordList::ParseFarms(const std::string& reply, std::string& error) {
    // The old farms go before anything is parsed, so a bad reply does not leave them in place.
    Clear();
    pugi::xml_document document;
    // A reply that breaks off still leaves the tree read up to the break, which is walked.
    const pugi::xml_parse_result parsed = document.load_string(reply.c_str());
    try {
        for (const pugi::xml_node element : document.document_element().children()) {
            if (element.type() != pugi::node_element) continue;
            TFarmRecord& farm = *Add();
            for (const pugi::xml_node child : element.children()) {
                if (child.type() != pugi::node_element) continue;
                const std::string_view name = child.name();
                if (recordIsNil(child)) {
                    readNilFarmField(farm, name);
                    continue;
                }
                const bool isNull = recordIsNull(child);
                // Must be tested ahead of isNull, which is true for a Models element since it
                // holds only elements.
                if (name == "Models") {
                    for (const pugi::xml_node model : child.children())
                        if (model.type() == pugi::node_element) readModel(*farm.Add(), model);
                } else if (name == "FarmName") {
                    farm.Name = recordText(child);
                } else if (name == "FarmID") {
                    farm.ID = recordInteger(child);
                } else if (name == "IsZoZoder") {
                    farm.IsZoZoder = recordBoolean(child);
                } else if (name == "PriceFileCode") {
                    farm.PriceFileCode = recordInteger(child);
                } else if (name == "Active") {
                    farm.Active = recordBoolean(child);
                } else if (name == "RoleID") {
                    farm.UserRole = recordInteger(child);
                } else if (name == "UserName") {
                    UserName = recordText(child);
                } else if (isNull) {
                    // From here on an empty element leaves its field alone. The names above are
                    // tried first, so an empty FarmName gives an empty name, where nil gives "?",
                    // and an empty Active raises.
                    continue;
                } else if (name == "EstArea") {
                    farm.EstArea = recordDecimal(child);
                } else if (name == "GSTNumber") {
                    farm.GSTNumber = recordText(child);
                } else if (name == "IsReal") {
                    farm.ISReal = recordBoolean(child);
                } else if (name == "RegionID") {
                    farm.RegionCode = recordInteger(child);
                } else if (name == "CreatedOn") {
                    recordDate(farm.CreatedOn, child);
                } else if (name == "CreatedBy") {
                    farm.CreatedBy = recordInteger(child);
                }
            }
        }
    } catch (const Error& failure) {
        // Farms added before the failure stay in the list, the last perhaps only partly filled.
        error = std::string("The farm list could not be read: ") + failure.what();
        return false;
    }
    // Tested after the walk, so the farms ahead of a break are kept even though the result is
    // false. A conversion failure met on the way is reported instead of the break.
    if (!parsed) {
        error = std::string("The farm list could not be read: ") + parsed.description();
        return false;
    }
    return true;
}

void TCloudRecordList::ParseUser(const std::string& reply) {
    pugi::xml_document document;
    // Unlike ParseFarms, a reply that does not parse is dropped whole and UserName stays as it
    // was.
    if (!document.load_string(reply.c_str())) return;
    for (const pugi::xml_node child : document.document_element().children())
        if (child.type() == pugi::node_element && !recordIsNil(child) &&
            std::strcmp(child.name(), "FullName") == 0)
            UserName = recordText(child);
}

// Uses Connect without a test, so callers check it first. The HTTP client belongs to the
// connection, so its settings are made anew for each request.
bool TCloudRecordList::get(const std::string& path, const std::string& root, std::string& reply) {
    Connect->HTTP().HandleRedirects = true;
    Connect->HTTP().Accept = "text/xml";
    Connect->HTTP().ContentType = "text/xml";
    Connect->Authenticate();
    Connect->URL = path;
    Connect->ExpectXml(root);
    return Connect->Get1(reply);
}

bool TCloudRecordList::LoadFromServer() {
    if (!Connect || Connect->Training() || Connect->Offline()) return false;
    // Emptied only once a request will be sent: offline keeps the farms already loaded, while a
    // failed request leaves none.
    Clear();
    bool isOK = false;
    std::string parseError;
    {
        const WaitCursor wait;
        std::string reply;
        isOK = get(FIsDairy ? "farms/for-user/is-dairy/1?IncludeInActive=true"
                            : "farms/for-user/is-dairy/0?IncludeInActive=true",
                   FarmListRoot, reply);
        // An empty reply passes as a list without farms; pugixml would report it as an error. When
        // parsing fails the message is stored on the connection and no dialog opens here.
        if (isOK && !reply.empty() && !ParseFarms(reply, parseError)) {
            Connect->SetErrMessage(parseError);
            return false;
        }
    }
    if (!isOK) Connect->DisplayErrorMessage();
    return isOK;
}

bool TCloudRecordList::LoadUserFromServer() {
    if (!Connect || Connect->Training() || Connect->Offline()) return false;
    bool isOK = false;
    {
        const WaitCursor wait;
        std::string reply;
        isOK = get("users", {}, reply);
        // The result tells only that the request succeeded, not that a name was found in the
        // reply.
        if (isOK) ParseUser(reply);
    }
    if (!isOK) Connect->DisplayErrorMessage();
    return isOK;
}

}  // namespace verdane
