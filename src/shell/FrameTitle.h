#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TFrameTitle;

// One caption the user typed for a title (the page title or the print subtitle). Owned by its
// title; Exists is false until a value is written.
class TUserItem {
public:
    explicit TUserItem(TFrameTitle& parent) : FParent(&parent) {}
    TUserItem(const TUserItem&) = delete;
    TUserItem& operator=(const TUserItem&) = delete;

    const std::string& Value() const { return FValue; }
    // A new text, or any text while none exists, is stored, exists and notifies the title.
    void SetValue(const std::string& value);
    bool Exists() const { return FExists; }
    void SetExists(bool value) { FExists = value; }
    // The value through SetValue, then Exists as the source has it.
    void Assign(const TUserItem& source);

private:
    TFrameTitle* FParent;
    std::string FValue;
    bool FExists = false;
};

// Where titles put the selected object's path: the program-wide choice of the settings dialog.
enum class TTitlePath : std::uint8_t { tpInSubtitle = 0, tpInTitle = 1, tpNeither = 2 };

// The choice in force: tpInSubtitle until LoadTitlePath or SetTitlePath changes it.
TTitlePath TitlePath();
void SetTitlePath(TTitlePath value);
// Takes the choice from the setting "TitlePath"; a value outside 0 to 2 counts as 0.
void LoadTitlePath();

// A caption with its "&" marks doubled (DisplayCaption) as it reads on screen: each "&&" one "&".
std::string SingleAmpersands(std::string text);

// Holds a title-path choice for a scope and puts the one before back (tests).
class TitlePathGuard {
public:
    explicit TitlePathGuard(TTitlePath value);
    ~TitlePathGuard();
    TitlePathGuard(const TitlePathGuard&) = delete;
    TitlePathGuard& operator=(const TitlePathGuard&) = delete;

private:
    TTitlePath m_previous;
};

// The captions of one view: page name, the selected object's name and path, farm-unit name,
// combined and compare markers, date range, tab names, the user's own title and subtitle, and
// the help page. Composes the header caption, the file-name caption, the captions of printed
// blocks and print-queue items, and the help page. Owned by its view. The setters of the page,
// object, path, unit and the three flags fire OnChange only when the value changes; DateRange,
// UID, the help page and the tab names never notify.
class TFrameTitle {
public:
    TFrameTitle();
    TFrameTitle(const TFrameTitle&) = delete;
    TFrameTitle& operator=(const TFrameTitle&) = delete;

    const std::string& PageName() const { return FPageName; }
    void SetPageName(const std::string& value);
    const std::string& ObjectName() const { return FObjectName; }
    void SetObjectName(const std::string& value);
    const std::string& ObjectPath() const { return FObjectPath; }
    void SetObjectPath(const std::string& value);
    const std::string& UnitName() const { return FUnitName; }
    void SetUnitName(const std::string& value);
    bool Combined() const { return FCombined; }
    void SetCombined(bool value);
    bool Compare() const { return FCompare; }
    void SetCompare(bool value);
    bool IncludeObject() const { return FIncludeObject; }
    void SetIncludeObject(bool value);

    std::string DateRange;
    // The page's activity code; non-zero codes are counted when an object is selected.
    std::uint32_t UID = 0;

    // The stored help page, else one derived from the page name.
    std::string HelpPage() const;
    void SetHelpPage(const std::string& value) { FHelpPage = value; }

    TUserItem& UserMain() { return FUserMain; }
    const TUserItem& UserMain() const { return FUserMain; }
    TUserItem& UserSub() { return FUserSub; }
    const TUserItem& UserSub() const { return FUserSub; }

    std::string PageName1() const;
    std::string PageCaption() const;
    // The page caption with every "&" doubled, as captions show the character.
    std::string DisplayCaption() const;
    // The page caption with every ": " made " ".
    std::string FileName() const;
    // Captions of printed block i and of its print-queue item.
    std::string GetPrintCaption(int i) const;
    std::string GetPrintItemCaption(int i) const;
    std::string PrintSubCaption() const;
    // MurmurHash2 of the help page's Windows-1252 bytes, seed $9747B28C.
    std::uint32_t Hash() const;
    bool IsDefault() const { return !FUserMain.Exists() && !FUserSub.Exists(); }

    // Empty when the list is shorter.
    std::string GetTabName(int i) const;
    // Pads the list with empty names up to i; a negative i is ignored.
    void SetTabName(int i, const std::string& text);
    int TabCount() const { return static_cast<int>(FTabNames.size()); }

    // Copies everything but the tab names and UID; the help page as computed.
    void Assign(const TFrameTitle& source);
    // Both user items stop existing (no notification).
    void Reset();
    void NotifyChange();

    std::function<void(TFrameTitle& sender)> OnChange;

private:
    std::string prefix() const;
    std::string objectPart() const;
    std::string tabPart(int i, bool dropWords) const;
    void changeText(std::string& field, const std::string& value);
    void changeFlag(bool& field, bool value);

    TUserItem FUserMain{*this};
    TUserItem FUserSub{*this};
    std::vector<std::string> FTabNames;
    std::string FPageName;
    std::string FObjectName;
    std::string FObjectPath;
    std::string FHelpPage;
    bool FCombined = false;
    bool FCompare = false;
    std::string FUnitName;
    bool FIncludeObject = true;
};

}  // namespace verdane
