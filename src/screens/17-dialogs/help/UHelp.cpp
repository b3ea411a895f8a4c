/*
 * Turns a comma-text index into a tree of groups and topics and answers lookups, selection and
 * filtering on it. LoadIndex finds the folder and file, LoadIndexText parses the bytes, and
 * ApplyFilter then sets visibility on topics alone, a group's being derived from them. Groups and
 * topics live on the heap and point back at their parents, so references to them survive later
 * additions but not Clear or a new load.
 */
#include "screens/17-dialogs/help/UHelp.h"

#include "land/HelpModuleFolder.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/Strings.h"

#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

namespace verdane {

namespace {

bool helpIndexContains(const std::string& caption, const std::string& text) {
    return text.empty() || LowerCase(caption).find(LowerCase(text)) != std::string::npos;
}

// Index files are a few kilobytes; anything far larger is not an index.
constexpr std::size_t HelpIndexReadCap = std::size_t{16} << 20;

}  // namespace

// The test for ".." covers the whole name, so "a..b.htm" is refused as well as "../a.htm".
bool IsSafeHelpFileName(const std::string& name) {
    if (name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of a UTF-8 letter such as 0xC3 are negative and would
        // count as control characters; unsigned they pass.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// Topic -------------------------------------------------------------------------------------------

THelpTopic::THelpTopic(THelpGroup& parent, std::string caption)
    : FParent(&parent), FCaption(std::move(caption)) {}

// Only the flags of siblings are cleared, not those in other groups. False leaves the siblings
// alone, so a group may end up with no selected topic, which SelTopic covers by its fallback.
void THelpTopic::SetSelected(bool value) {
    if (value)
        for (int i = 0; i < FParent->Count(); ++i) FParent->GetTopic(i).FSelected = false;
    FSelected = value;
}

std::string THelpTopic::FilePath() const {
    std::string folder = FParent->Parent().Folder();
    if (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
    return "file:///" + folder + "/" + FFileName;
}

bool THelpTopic::Matches(const std::string& text) const {
    return helpIndexContains(FCaption, text);
}

// Group -------------------------------------------------------------------------------------------

THelpGroup::THelpGroup(THelpData& parent, std::string caption)
    : FParent(&parent), FCaption(std::move(caption)) {}

THelpGroup::~THelpGroup() = default;

void THelpGroup::SetSelected(bool value) {
    if (value)
        for (int i = 0; i < FParent->Count(); ++i) FParent->GetGroup(i).FSelected = false;
    FSelected = value;
}

// Computed on each call, so it follows ApplyFilter without any update; a group without topics
// counts as hidden.
bool THelpGroup::Visible() const {
    for (const auto& topic : FTopics)
        if (topic->Visible()) return true;
    return false;
}

THelpTopic& THelpGroup::Add(const std::string& caption) {
    return *FTopics.emplace_back(std::make_unique<THelpTopic>(*this, caption));
}

// The comparison is exact here but ignores case in GetTopicByName: "Print" and "print" become two
// topics, and a lookup of either name returns the one added first.
THelpTopic& THelpGroup::FindOrCreateTopicByName(const std::string& name) {
    for (const auto& topic : FTopics)
        if (topic->Caption() == name) return *topic;
    return Add(name);
}

THelpTopic* THelpGroup::GetTopicByName(const std::string& name) const {
    for (const auto& topic : FTopics)
        if (SameText(topic->Caption(), name)) return topic.get();
    return nullptr;
}

// A selected topic that the filter hides keeps its flag, so it is returned again once it is
// visible.
THelpTopic* THelpGroup::SelTopic() const {
    for (const auto& topic : FTopics)
        if (topic->Visible() && topic->Selected()) return topic.get();
    for (const auto& topic : FTopics)
        if (topic->Visible()) return topic.get();
    return nullptr;
}

bool THelpGroup::Matches(const std::string& text) const {
    return helpIndexContains(FCaption, text);
}

// Index -------------------------------------------------------------------------------------------

THelpData::THelpData() = default;
THelpData::~THelpData() = default;

THelpGroup& THelpData::Add(const std::string& caption) {
    return *FGroups.emplace_back(std::make_unique<THelpGroup>(*this, caption));
}

THelpGroup& THelpData::FindOrCreateGroupByName(const std::string& name) {
    for (const auto& group : FGroups)
        if (group->Caption() == name) return *group;
    return Add(name);
}

THelpGroup* THelpData::GetGroupByName(const std::string& name) const {
    for (const auto& group : FGroups)
        if (SameText(group->Caption(), name)) return group.get();
    return nullptr;
}

THelpTopic* THelpData::GetTopicByName(const std::string& name) const {
    for (const auto& group : FGroups)
        if (THelpTopic* topic = group->GetTopicByName(name)) return topic;
    return nullptr;
}

THelpGroup* THelpData::SelGroup() const {
    for (const auto& group : FGroups)
        if (group->Visible() && group->Selected()) return group.get();
    for (const auto& group : FGroups)
        if (group->Visible()) return group.get();
    return nullptr;
}

// The folder is stored before the file is looked for, so Folder() is set even when there is no
// index.
void THelpData::LoadIndex() {
    Clear();
    const std::optional<std::string> folder = HelpModuleFolder::LocalPath();
    m_folder = folder.value_or(std::string());
    if (m_folder.empty()) return;
    const std::string path = m_folder + "/index.txt";
    std::error_code error;
    // With the error code, a path that can't be examined counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path, HelpIndexReadCap);
    LoadIndexText(std::string(bytes.begin(), bytes.end()));
}

void THelpData::LoadIndexText(const std::string& bytes) {
    Clear();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Converted before the split, so that line ends and commas are single bytes even when the file
    // is UTF-16.
    const std::string text = TextFileToUtf8(std::span<const std::uint8_t>(data, bytes.size()));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::vector<std::string> fields =
            SplitCommaText(std::string_view(text).substr(start, end - start));
        start = end + 1;
        // CR LF counts as one line end, while a lone CR or LF also ends a line.
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
        if (fields.size() < 3 || !IsSafeHelpFileName(fields[2])) continue;
        // A repeated group and topic pair reuses the topic, so the last line's file name wins.
        FindOrCreateGroupByName(fields[0]).FindOrCreateTopicByName(fields[1]).SetFileName(
            fields[2]);
    }
}

// With a group "Orders" holding "New" and "Print", the text "ord" shows both topics, while "pri"
// shows only "Print". An empty text matches every group and so shows everything.
void THelpData::ApplyFilter(const std::string& text) {
    for (const auto& group : FGroups) {
        const bool groupMatches = group->Matches(text);
        for (int i = 0; i < group->Count(); ++i) {
            THelpTopic& topic = group->GetTopic(i);
            topic.SetVisible(groupMatches || topic.Matches(text));
        }
    }
}

}  // namespace verdane
