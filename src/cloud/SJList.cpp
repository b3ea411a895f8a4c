#include "cloud/SJList.h"

#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <ostream>

namespace verdane {

namespace {

std::string jsonStringValue(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string kept = "\"";
    kept.reserve(text.size() + 2);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\')
            kept += "\\\\";
        else if (c == '"')
            kept += "\\\"";
        else if (c == '\r')
            kept += "\\r";
        else if (c == '\n')
            kept += "\\n";
        else if (c == '\t')
            kept += "\\t";
        else if (code < 32) {
            kept += "\\u00";
            kept += hex[code >> 4];
            kept += hex[code & 15];
        } else
            kept += c;
    }
    kept += '"';
    return kept;
}

std::string jsonFloatValue(double value, int decimals) {
    const std::string pattern = decimals <= 0 ? "0" : "0." + std::string(decimals, '0');
    return FormatFloat(pattern, value, FormatSettings{});
}

}  // namespace

std::string TSJNode::lineStart(int indent) const {
    std::string line(static_cast<std::size_t>(indent) * 2, ' ');
    if (!Name.empty()) line += jsonStringValue(Name) + ": ";
    return line;
}

void TSJString::Write(std::vector<std::string>& lines, int indent, bool last) const {
    lines.push_back(lineStart(indent) + (IsNull ? "null" : jsonStringValue(Value)) +
                    (last ? "" : ","));
}

void TSJFloat::Write(std::vector<std::string>& lines, int indent, bool last) const {
    lines.push_back(lineStart(indent) + (IsNull ? "null" : jsonFloatValue(Value, Decimals)) +
                    (last ? "" : ","));
}

void TSJBool::Write(std::vector<std::string>& lines, int indent, bool last) const {
    lines.push_back(lineStart(indent) +
                    (IsNull  ? "null"
                     : Value ? "true"
                             : "false") +
                    (last ? "" : ","));
}

TSJString& TSJList::AddString(std::string name, std::string text) {
    auto node = std::make_unique<TSJString>(std::move(name), std::move(text));
    TSJString& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

TSJFloat& TSJList::AddFloat(std::string name, float value, int decimals) {
    auto node = std::make_unique<TSJFloat>(std::move(name), value, decimals);
    TSJFloat& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

TSJFloat& TSJList::AddInt(std::string name, std::int32_t value) {
    auto node = std::make_unique<TSJFloat>(std::move(name), value, 0);
    TSJFloat& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

TSJBool& TSJList::AddBool(std::string name, bool value) {
    auto node = std::make_unique<TSJBool>(std::move(name), value);
    TSJBool& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

TSJArray& TSJList::AddArray(std::string name) {
    auto node = std::make_unique<TSJArray>(std::move(name));
    TSJArray& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

TSJRecord& TSJList::AddRecord(std::string name) {
    auto node = std::make_unique<TSJRecord>(std::move(name));
    TSJRecord& added = *node;
    m_items.push_back(std::move(node));
    return added;
}

void TSJList::Clear() {
    while (!m_items.empty()) m_items.pop_back();
}

void TSJList::writeList(std::vector<std::string>& lines, int indent, bool last, char open,
                        char close) const {
    const std::string comma = last ? "" : ",";
    if (IsNull) {
        lines.push_back(lineStart(indent) + "null" + comma);
        return;
    }
    lines.push_back(lineStart(indent) + open);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->Write(lines, indent + 1, i + 1 == m_items.size());
    lines.push_back(std::string(static_cast<std::size_t>(indent) * 2, ' ') + close + comma);
}

void TSJRecord::Write(std::vector<std::string>& lines, int indent, bool last) const {
    writeList(lines, indent, last, '{', '}');
}

void TSJArray::Write(std::vector<std::string>& lines, int indent, bool last) const {
    writeList(lines, indent, last, '[', ']');
}

std::string TSJRecord::WriteToString() const {
    std::vector<std::string> lines;
    Write(lines, 0, true);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void TSJRecord::WriteToFile(const std::string& fileName) const {
    WriteFileAtomically(fileName, WriteToString());
}

void TSJRecord::WriteToStream(std::ostream& stream) const {
    const std::string text = WriteToString();
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace verdane
