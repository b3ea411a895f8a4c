#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class THelpData;
class THelpGroup;

// A topic of the help index: a caption and the page's file name inside the help folder.
// Owned by its group.
class THelpTopic {
public:
    THelpTopic(THelpGroup& parent, std::string caption);

    const std::string& Caption() const { return FCaption; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(std::string value) { FFileName = std::move(value); }
    THelpGroup& Parent() const { return *FParent; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    bool Selected() const { return FSelected; }
    // True makes this the only selected topic of its group.
    void SetSelected(bool value);
    // The page as a file address: "file://" and the help folder, then the file name.
    std::string FilePath() const;
    // True when the text is empty or occurs in the caption, ignoring case.
    bool Matches(const std::string& text) const;

private:
    THelpGroup* FParent;
    std::string FCaption;
    std::string FFileName;
    bool FVisible = true;
    bool FSelected = false;
};

// A group of the help index; owns its topics in the order of their first mention.
class THelpGroup {
public:
    THelpGroup(THelpData& parent, std::string caption);
    ~THelpGroup();

    const std::string& Caption() const { return FCaption; }
    THelpData& Parent() const { return *FParent; }
    bool Selected() const { return FSelected; }
    // True makes this the only selected group of the index.
    void SetSelected(bool value);
    // True when at least one topic is visible.
    bool Visible() const;

    int Count() const { return static_cast<int>(FTopics.size()); }
    THelpTopic& GetTopic(int i) const { return *FTopics.at(static_cast<std::size_t>(i)); }
    THelpTopic& Add(const std::string& caption);
    void Clear() { FTopics.clear(); }
    // The first topic with exactly this caption, else a new one appended.
    THelpTopic& FindOrCreateTopicByName(const std::string& name);
    // The first topic whose caption equals the name ignoring case; null when none.
    THelpTopic* GetTopicByName(const std::string& name) const;
    // The first visible selected topic, else the first visible one, else null.
    THelpTopic* SelTopic() const;
    bool Matches(const std::string& text) const;

private:
    THelpData* FParent;
    std::string FCaption;
    bool FSelected = false;
    std::vector<std::unique_ptr<THelpTopic>> FTopics;
};

// The index of the downloaded cloud help (index.txt in the help module's folder): groups of
// topics, filtered by a search text. Owns its groups.
class THelpData {
public:
    THelpData();
    ~THelpData();
    THelpData(const THelpData&) = delete;
    THelpData& operator=(const THelpData&) = delete;

    int Count() const { return static_cast<int>(FGroups.size()); }
    THelpGroup& GetGroup(int i) const { return *FGroups.at(static_cast<std::size_t>(i)); }
    THelpGroup& Add(const std::string& caption);
    void Clear() { FGroups.clear(); }
    THelpGroup& FindOrCreateGroupByName(const std::string& name);
    THelpGroup* GetGroupByName(const std::string& name) const;
    // The first topic, in group order, that its group finds by name ignoring case.
    THelpTopic* GetTopicByName(const std::string& name) const;
    // The first visible selected group, else the first visible one, else null.
    THelpGroup* SelGroup() const;

    // Clears the index and reads index.txt of the help folder; nothing when there is none.
    void LoadIndex();
    // Reads index lines from the file's bytes (a byte-order mark selects UTF-8 or UTF-16,
    // otherwise Windows-1252). A line is group, topic and file name as comma text; lines of fewer
    // fields, and lines whose file name would leave the help folder, are skipped.
    void LoadIndexText(const std::string& bytes);
    // Shows every topic of a group whose caption matches, else the topics that match themselves.
    void ApplyFilter(const std::string& text);

    // The help folder (the help module's local folder), empty when none is downloaded.
    const std::string& Folder() const { return m_folder; }
    void SetFolder(std::string folder) { m_folder = std::move(folder); }

private:
    std::vector<std::unique_ptr<THelpGroup>> FGroups;
    std::string m_folder;
};

// Whether an index's file name stays inside the help folder: no separator, "..", drive colon or
// control character.
bool IsSafeHelpFileName(const std::string& name);

}  // namespace verdane
