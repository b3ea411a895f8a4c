/*
 * Supplies what the tests of the object tree share: a change counter, a small node with children
 * of several kinds, and helpers that fill nodes and build or print bytes. TTestNode lists its
 * children in one static table of names, IDs and accessors, while its legacy body is written and
 * read by hand in a fixed order. The values take the node as parent, and a nested node does the
 * same, which gives a tree of any depth.
 */
#pragma once

#include "Common/ChildTable.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// Counts the changes that reach it from below.
class ChangeCounter : public TUndoObject {
public:
    using TUndoObject::TUndoObject;
    // Counts first and then calls the base, so the change still takes its normal course.
    void Change() override {
        ++changes;
        TUndoObject::Change();
    }
    int changes = 0;
};

// A small stand-in tree: values of several kinds under remapped IDs, a nil slot, a retired
// row and a nested object. Its legacy body is the fixed-order sequence of its fields.
class TTestNode : public TUndoObject {
public:
    explicit TTestNode(TUndoObject* parent) : TUndoObject(parent) {}

    static const ChildTable& Children() {
        // Built once, on the first call, and starting from the base class's rows. A row with a
        // null accessor keeps its name and ID but yields no child. IDs 300 and 70000 are there to
        // need three and five bytes in the tagged form.
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Name", 34, &ChildOf<&TTestNode::FName>},
                                       {"Count", 1, &ChildOf<&TTestNode::FCount>},
                                       {"Missing", 2, &ChildOf<&TTestNode::FMissing>},
                                       {"Retired", 3, nullptr},
                                       {"Area", 7, &ChildOf<&TTestNode::FArea>},
                                       {"Flag", 300, &ChildOf<&TTestNode::FFlag>},
                                       {"When", 70000, &ChildOf<&TTestNode::FWhen>},
                                       {"Sub", 9, &ChildOf<&TTestNode::FSub>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    void WriteStream(MemoryStream& s) override {
        FName.WriteStream(s);
        FCount.WriteStream(s);
        FArea.WriteStream(s);
        FFlag.WriteStream(s);
        FWhen.WriteStream(s);
        // One byte says whether a nested body follows. The order here must match ReadStream
        // exactly, as the legacy body carries no IDs.
        s.WriteUInt8(FSub ? 1 : 0);
        if (FSub) FSub->WriteStream(s);
    }
    void ReadStream(MemoryStream& s) override {
        FName.ReadStream(s);
        FCount.ReadStream(s);
        FArea.ReadStream(s);
        FFlag.ReadStream(s);
        FWhen.ReadStream(s);
        if (s.ReadUInt8()) {
            // An existing sub is read into rather than replaced, and a zero byte leaves it as it
            // was.
            if (!FSub) FSub = std::make_unique<TTestNode>(this);
            FSub->ReadStream(s);
        }
    }

    TTestNode& AddSub() {
        // Destroys any earlier sub, so references to it must not be used after a second call.
        FSub = std::make_unique<TTestNode>(this);
        return *FSub;
    }
    TTestNode* Sub() const { return FSub.get(); }

    TUndoString FName{this};
    TUndoInteger FCount{this};
    std::unique_ptr<TUndoInteger> FMissing;  // always nil
    TUndoSingle FArea{this};
    TUndoBoolean FFlag{this};
    TUndoDate FWhen{this};

private:
    std::unique_ptr<TTestNode> FSub;
};

// Sets the five values and leaves the sub alone; nested nodes are filled by calls of their own.
inline void fill(TTestNode& node, const char* name, int count, float area, bool flag, double when) {
    node.FName.SetValue(name);
    node.FCount.SetValue(count);
    node.FArea.SetValue(area);
    node.FFlag.SetValue(flag);
    node.FWhen.SetValue(when);
}

// Builds little-endian byte streams by hand.
struct Bytes {
    MemoryStream s;
    // Returns the builder, as the other writers do, so calls can be chained in stream order.
    Bytes& i32(std::int32_t v) {
        s.WriteInt32(v);
        return *this;
    }
    Bytes& u8(std::uint8_t v) {
        s.WriteUInt8(v);
        return *this;
    }
    Bytes& f32(float v) {
        s.WriteSingle(v);
        return *this;
    }
    Bytes& text(const std::string& bytes) {
        // A four-byte length comes before the characters, so "ab" takes six bytes.
        s.WriteInt32(static_cast<std::int32_t>(bytes.size()));
        s.Write(bytes);
        return *this;
    }
    // Gives a separate stream over the bytes so far, so reading it does not disturb the builder.
    MemoryStream stream() const { return MemoryStream(s.Bytes()); }
};

inline std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        // The high half comes first: 254 gives 15 and 14, printed as "FE". Spaces stand between
        // bytes and not at the end, which the expected texts rely on.
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace verdane::test
