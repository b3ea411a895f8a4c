#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TOverseerField;

// One value of a project-file field, as text without the quotes of a quoted field. Owned by its
// field. Numbers are read and written with the program's number format.
class TOverseerSubField {
public:
    explicit TOverseerSubField(TOverseerField* parent) : FParent(parent) {}

    TOverseerField* FParent;
    std::string FValue;
    // The pattern a number is stored with.
    std::string FFormat = "0.0";

    // The value with one leading and one trailing single quote removed where present.
    std::string AsString() const;
    void SetAsString(std::string_view value) { FValue = value; }
    // 0 when empty or not a whole number.
    std::int32_t AsInteger() const;
    void SetAsInteger(std::int32_t value) { FValue = std::to_string(value); }
    // 0 when empty or not a number.
    double AsFloat() const;
    void SetAsFloat(double value);
    // True when the value is "TRUE" in any case.
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { FValue = value ? "True" : "False"; }
    // The field line without its margin: "name = value", or two blanks and the value for an
    // unnamed item; the value in single quotes when the field is quoted.
    std::string ValuePair() const;

    // Texts of the value taken as a number.
    std::string TopographyString() const;
    std::string SheepBreedString() const;
    std::string BeefBreedString() const;
    std::string DeerBreedString() const;
};

// One field line: the value read from the template and the value to write, which starts equal.
class TOverseerField {
public:
    TOverseerField() : FOld(this), FNew(this) {}
    TOverseerField(const TOverseerField&) = delete;
    TOverseerField& operator=(const TOverseerField&) = delete;

    TOverseerSubField FOld;
    TOverseerSubField FNew;
    // The trimmed line as read.
    std::string FCaption;
    // Empty for an unnamed item.
    std::string FName;
    bool FQuoted = false;

    void ResetNew() { FNew.FValue = FOld.FValue; }
};

// One object of a project file: its class name, its fields and its child objects in file order,
// which it owns. The parent is a back link (null for the root).
class TOverseerObject {
public:
    explicit TOverseerObject(TOverseerObject* parent) : FParent(parent) {}
    virtual ~TOverseerObject();
    TOverseerObject(const TOverseerObject&) = delete;
    TOverseerObject& operator=(const TOverseerObject&) = delete;

    std::string FCaption;
    TOverseerObject* FParent;

    // A new empty, unquoted field at the end.
    TOverseerField& AddField();
    // A child of class T (a TOverseerObject) appended to the children.
    template <class T>
    T& AddChild() {
        auto child = std::make_unique<T>(this);
        T& added = *child;
        FChildren.push_back(std::move(child));
        return added;
    }
    // Frees every field and child.
    void Clear();
    void ClearFields();
    void ClearChildren();

    // The first field of the name, case ignored; null when none.
    TOverseerField* GetFieldByName(std::string_view name) const;
    TOverseerField& FindOrCreateByName(std::string_view name);
    // A field created here gets `format` for its two values; a found one keeps its own.
    TOverseerField& FindOrCreateByName1(std::string_view name, std::string_view format);
    // The old value of the field; 0 or empty when there is no such field.
    std::int32_t GetIntByName(std::string_view name) const;
    std::string GetStringByName(std::string_view name) const;

    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    TOverseerObject& GetChild(int i) const { return *FChildren.at(static_cast<std::size_t>(i)); }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TOverseerField& GetField(int i) const { return *FFields.at(static_cast<std::size_t>(i)); }

    // Appends the object's lines: "object <class>" at the margin, each field two blanks in, the
    // children two blanks in, and "end".
    virtual void AddToStringList(std::vector<std::string>& list, const std::string& margin);

protected:
    void writeFields(std::vector<std::string>& list, const std::string& margin) const;

    std::vector<std::unique_ptr<TOverseerObject>> FChildren;
    std::vector<std::unique_ptr<TOverseerField>> FFields;

    friend class TOverseerFile;
};

}  // namespace verdane
