#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// A node of a small JSON document built in code and written as indented text, one value per
// line. It only writes. A node belongs to the list that made it.
class TSJNode {
public:
    explicit TSJNode(std::string name) : Name(std::move(name)) {}
    virtual ~TSJNode() = default;
    TSJNode(const TSJNode&) = delete;
    TSJNode& operator=(const TSJNode&) = delete;

    // Appends the node's lines at the indent level; every node but the last of its parent ends
    // with ",".
    virtual void Write(std::vector<std::string>& lines, int indent, bool last) const = 0;

    // Empty for array elements and the root. Escaped like a text value.
    std::string Name;
    // Written as null in place of the value.
    bool IsNull = false;

protected:
    // The indent (two blanks a level) and, with a name, the quoted key and ": ".
    std::string lineStart(int indent) const;
};

class TSJString : public TSJNode {
public:
    TSJString(std::string name, std::string value)
        : TSJNode(std::move(name)), Value(std::move(value)) {}
    // Escaped as JSON wants (quote, backslash, \n, \r, \t, other control characters as \u00XX);
    // the UTF-8 text is kept as it is.
    void Write(std::vector<std::string>& lines, int indent, bool last) const override;
    std::string Value;
};

class TSJFloat : public TSJNode {
public:
    TSJFloat(std::string name, double value, int decimals)
        : TSJNode(std::move(name)), Value(value), Decimals(decimals) {}
    // Rounded to Decimals places with a full stop, whatever the user's number format.
    void Write(std::vector<std::string>& lines, int indent, bool last) const override;
    // Double, so that every 32-bit integer is held exactly.
    double Value;
    int Decimals = 2;
};

class TSJBool : public TSJNode {
public:
    TSJBool(std::string name, bool value) : TSJNode(std::move(name)), Value(value) {}
    void Write(std::vector<std::string>& lines, int indent, bool last) const override;
    bool Value;
};

class TSJRecord;
class TSJArray;

// A node with children, which it owns and writes in the order they were added.
class TSJList : public TSJNode {
public:
    using TSJNode::TSJNode;

    TSJString& AddString(std::string name, std::string text);
    TSJFloat& AddFloat(std::string name, float value, int decimals);
    // A number without decimals, written exactly.
    TSJFloat& AddInt(std::string name, std::int32_t value);
    TSJBool& AddBool(std::string name, bool value);
    TSJArray& AddArray(std::string name);
    TSJRecord& AddRecord(std::string name);

    int Count() const { return static_cast<int>(m_items.size()); }
    TSJNode& GetItem(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }
    // Frees the children from the last to the first.
    void Clear();
    ~TSJList() override { Clear(); }

protected:
    void writeList(std::vector<std::string>& lines, int indent, bool last, char open,
                   char close) const;

private:
    std::vector<std::unique_ptr<TSJNode>> m_items;
};

// A JSON object; the document's root is a record without a name.
class TSJRecord : public TSJList {
public:
    using TSJList::TSJList;
    TSJRecord() : TSJList(std::string()) {}
    void Write(std::vector<std::string>& lines, int indent, bool last) const override;

    // The record as the document's root: its lines, each followed by CR LF.
    std::string WriteToString() const;
    // The same text replacing the file whole; raises FileError.
    void WriteToFile(const std::string& fileName) const;
    // The same text into a stream.
    void WriteToStream(std::ostream& stream) const;
};

class TSJArray : public TSJList {
public:
    using TSJList::TSJList;
    void Write(std::vector<std::string>& lines, int indent, bool last) const override;
};

}  // namespace verdane
