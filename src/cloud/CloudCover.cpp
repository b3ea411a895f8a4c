/*
 * Fetches pasture cover observations from the cloud service and turns them into dated cover points
 * on the farm's plan. LoadFromServer builds the request, runs it on the borrowed connection and
 * hands the reply to ReadReply, which refills the list; ApplyToFarm then thins the list, stores
 * what it can match to a paddock and empties it. Both ends share the farm's covers-updated date:
 * the request sends it and ApplyToFarm moves it to now. Field text that cannot be read becomes a
 * default such as 0 rather than an error, so unusable readings drop out later by their mass.
 */
#include "cloud/CloudCover.h"

#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "Common/ZonedDates.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudReply.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <utility>

namespace verdane {

namespace {

constexpr double CoverUnixEpochDay = 25569.0;  // 1970-01-01

// A field counts as nil when it is marked so or has no text of its own, so an empty element and
// i:nil="true" read alike. The prefix is matched literally, as pugixml does not resolve
// namespaces.
bool coverIsNil(const pugi::xml_node& node) {
    if (std::strcmp(node.attribute("i:nil").value(), "true") == 0) return true;
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
    return true;
}

std::int32_t coverInteger(const pugi::xml_node& node) {
    int value = 0;
    return TryStrToInt(node.text().get(), value) ? value : 0;
}

// The cast to unsigned char matters: toupper on a negative char is undefined, and bytes above 127
// are negative where char is signed.
std::string coverUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Reads exactly count digits, with no sign or blank allowed, and answers false rather than run
// past the end. On failure value may hold a partial number, so callers must test the result first.
bool coverDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Minutes are "nn" because "mm" is the month. A whole day number gives midnight, so the stamp ends
// in 000000.
std::string coverStamp(double day) {
    return FormatDateTime("yyyymmddhhnnss", day);
}

}  // namespace

// The first spelling of a name is the one kept: north, an empty name, NORTH and South Hill give
// north,"South Hill". The set holds the upper-case forms only for comparison.
std::string DataLinkerProviderText(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (name.empty() || !seen.insert(coverUpper(name)).second) continue;
        kept.push_back(name);
    }
    std::string text;
    for (const std::string& name : kept) {
        if (!text.empty()) text += ',';
        const bool isQuoted = std::any_of(name.begin(), name.end(), [](unsigned char c) {
            return c <= ' ' || c == ',' || c == '"';
        });
        if (!isQuoted) {
            text += name;
            continue;
        }
        text += '"';
        for (char c : name) {
            // A quote inside a quoted name is written twice, so a reader can tell it from the
            // closing one.
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

double DataLinkerLocalTime(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test stands before the first fixed index, and evaluation stops at the first
    // failure, so no later test reads past the end.
    if (!coverDigits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !coverDigits(text, 5, 2, month) || text[7] != '-' || !coverDigits(text, 8, 2, day) ||
        text[10] != 'T' || !coverDigits(text, 11, 2, hour) || text[13] != ':' ||
        !coverDigits(text, 14, 2, minute) || text[16] != ':' || !coverDigits(text, 17, 2, second))
        return 0.0;
    std::size_t at = 19;
    double fraction = 0.0;
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            fraction += (text[at] - '0') * scale;
            scale /= 10.0;
        }
    }
    // Without an offset the text is taken as UTC. An offset is subtracted to reach UTC:
    // 10:30:00+02:00 is 37800 - 7200 = 30600 seconds, or 08:30, while -05:00 adds five hours.
    long offsetSeconds = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int hours = 0, minutes = 0;
        if (!coverDigits(text, at + 1, 2, hours) || !coverDigits(text, at + 4, 2, minutes))
            return 0.0;
        offsetSeconds = (hours * 3600L + minutes * 60L) * (text[at] == '-' ? -1 : 1);
    }
    double utc = 0.0;
    if (!TryEncodeDate(year, month, day, utc) || hour > 23 || minute > 59 || second > 59)
        return 0.0;
    utc += (hour * 3600.0 + minute * 60.0 + second + fraction - offsetSeconds) / 86400.0;
    // The local offset is looked up for this very moment, so a summer date gets summer time even
    // when read in winter. If the lookup fails, the UTC value is returned unchanged.
    const auto moment = static_cast<std::time_t>(std::floor((utc - CoverUnixEpochDay) * 86400.0));
    std::tm parts{};
    if (!localtime_r(&moment, &parts)) return utc;
    return utc + static_cast<double>(parts.tm_gmtoff) / 86400.0;
}

std::int32_t TCloudCover::DateInt() const {
    return static_cast<std::int32_t>(std::floor(Date));
}

// A minus sign or a "?" makes the value non-numeric, so AsFloat gives 0 for it. Blanks are
// skipped: "1 250.5" is numeric and reads as 1250.5.
bool TCloudCover::IsNumeric() const {
    bool any = false;
    for (char c : Value) {
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
        any = true;
    }
    return any;
}

float TCloudCover::AsFloat() const {
    if (!IsNumeric()) return 0.0f;
    std::string compact;
    for (char c : Value)
        if (c != ' ') compact += c;
    // Several full stops pass IsNumeric but are no number: not numeric either.
    double value = 0.0;
    if (!TryStrToFloat(compact, value, '.')) return 0.0f;
    return static_cast<float>(value);
}

// Each item has its own allocation, so the returned reference survives later calls of Add; it ends
// when the item is removed or the list cleared.
TCloudCover& TCloudCoverList::Add() {
    m_items.push_back(std::make_unique<TCloudCover>());
    return *m_items.back();
}

std::string TCloudCoverList::Provider() const {
    std::vector<std::string> names;
    for (const auto& cover : m_items) names.push_back(cover->ProviderName);
    return DataLinkerProviderText(names);
}

int TCloudCoverList::UniqueDateCount() const {
    std::set<std::int32_t> days;
    for (const auto& cover : m_items) days.insert(cover->DateInt());
    return static_cast<int>(days.size());
}

// When offline or switched off it answers false without a message. The list changes only after a
// successful request, so a failure leaves the earlier observations in place.
bool TCloudCoverList::LoadFromServer(TFarm& farm) {
    if (!Connect || Connect->Offline() || !VerdanePersist().GetAsBool("dlcovers")) return false;
    const WaitCursor busy;
    TUndoDate13& updated = farm.Cloud().CoversUpdatedDate();
    const TMonthRange& run = *farm.FarmCal()->Run();
    // Without an earlier update the stamp of day 0 is sent. The run's end goes out as midnight of
    // the following day, so the last day is covered in full.
    const std::string path = "paddocks/observations/" + std::to_string(FarmID) + "/" +
                             coverStamp(updated.IsZero() ? 0.0 : updated.UTC().Value()) + "/" +
                             coverStamp(run.StartDateInt()) + "/" +
                             coverStamp(run.EndDateInt() + 1);
    PrepareServiceRequest(*Connect, path);
    // This holds for one request only, so it must be set before each Get1. With no name given, any
    // document element but "html" is accepted.
    Connect->ExpectXml();
    std::string reply;
    if (!Connect->Get1(reply)) {
        Connect->DisplayErrorMessage();
        return false;
    }
    ReadReply(reply);
    return true;
}

// Every element below the document element becomes a record, whatever its name; unknown fields are
// ignored and absent ones keep the defaults of TCloudCover. A nil Value becomes "?", which AsFloat
// turns into 0, so ApplyToFarm skips that record.
void TCloudCoverList::ReadReply(std::string_view reply) {
    Clear();
    if (reply.empty()) return;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(reply.data(), reply.size());
    // What pugixml kept before a fault is read; the rest is lost.
    for (const pugi::xml_node record : document.document_element().children()) {
        if (record.type() != pugi::node_element) continue;
        TCloudCover& cover = Add();
        for (const pugi::xml_node field : record.children()) {
            if (field.type() != pugi::node_element) continue;
            const std::string_view name = field.name();
            const bool isNil = coverIsNil(field);
            const std::string text = isNil ? std::string() : field.text().get();
            if (name == "ID")
                cover.ID = isNil ? 0 : coverInteger(field);
            else if (name == "SessionID")
                cover.SessionID = isNil ? 0 : coverInteger(field);
            else if (name == "PaddockID")
                cover.PaddockID = isNil ? 0 : coverInteger(field);
            else if (name == "Category")
                cover.Category = text;
            else if (name == "Date")
                cover.Date = isNil ? 0.0 : DataLinkerLocalTime(text);
            else if (name == "Key")
                cover.Key = isNil ? "?" : text;
            else if (name == "Value")
                cover.Value = isNil ? "?" : text;
            else if (name == "Label")
                cover.TheLabel = isNil ? "?" : text;
            else if (name == "LastUpdatedAt")
                cover.Updated = isNil ? 0.0 : DataLinkerLocalTime(text);
            else if (name == "ProviderID")
                cover.ProviderID = text;
            else if (name == "ProviderName")
                cover.ProviderName = text;
        }
    }
    (void)parsed;
}

void TCloudCoverList::KeepLatest() {
    std::vector<std::unique_ptr<TCloudCover>> kept;
    // The place in `kept` of each paddock and day.
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> places;
    for (auto& cover : m_items) {
        // kept.size() is the index a new item is about to take; for a known paddock and day
        // try_emplace ignores it and returns the existing place. With Updated values 1, 3, 3 the
        // second item replaces the first and the third is dropped.
        const auto [place, isNew] =
            places.try_emplace({cover->PaddockID, cover->DateInt()}, kept.size());
        if (isNew)
            kept.push_back(std::move(cover));
        else if (cover->Updated > kept[place->second]->Updated)
            kept[place->second] = std::move(cover);
    }
    // The loop leaves null pointers behind in m_items, so nothing may read the list until this
    // assignment.
    m_items = std::move(kept);
}

void TCloudCoverList::PurgeEmpties() {
    std::erase_if(m_items, [](const auto& cover) { return cover->AsFloat() <= 0.0f; });
}

// With the option off or an empty list it returns before any change, so Added and the updated date
// stay as they were.
void TCloudCoverList::ApplyToFarm(TFarm& farm) {
    if (!VerdanePersist().GetAsBool("dlcovers") || m_items.empty()) return;
    Added = 0;
    KeepLatest();
    farm.Cloud().CoversUpdatedDate().SetToNow();
    TPlan& plan = *farm.Plan();
    // The source names the providers of the whole thinned list, so each event gets the same text.
    // It must be taken before Clear.
    std::string source = Provider();
    std::erase(source, '"');
    for (const auto& cover : m_items) {
        const float mass = cover->AsFloat();
        if (mass <= 0.0f) continue;
        TPaddock* paddock =
            plan.Blocks().PastoralList().PaddockByID("DL", cover->PaddockIDAsString());
        // An observation whose paddock is not linked in the plan is passed over and not counted in
        // Added.
        if (!paddock) continue;
        // A reading before midday counts for the day before.
        const auto day = static_cast<std::int32_t>(std::trunc(cover->Date - 0.5));
        // In numbers, a Date of 45000.25 (06:00) gives day 44999, and 45000.5 (midday) gives day
        // 45000.
        TCoverPoint* point = paddock->Covers().FindOrCreateOn(day);
        point->SetMass(mass);
        if (TCoverEvent* event = point->Event()) {
            event->SetMethod(TCoverMethod2::cmDadoRadeza);
            event->SetSource(source);
        }
        plan.ImportFlags().Covers = true;
        ++Added;
    }
    Clear();
}

}  // namespace verdane
