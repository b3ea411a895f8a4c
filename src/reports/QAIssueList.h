#pragma once

#include "Common/UndoObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TMob;
class TPlan;
class TQAIssueList;
class TUndoStringList;
enum class TSpecies : std::uint8_t;

// The kinds of quality issue. The ordinal is part of the stored ignore keys, so values keep
// their places; eight of them are raised by no check.
enum class TQAIssueType : std::uint8_t {
    qaNoCover,
    qaNoPGR,
    qaJulyPGR,
    qaJunePGR,
    qaBuyFeed,
    qaHiSupp,
    qaNoShear,
    qaSeeSaw,
    qaEweLoss,
    qaEweGain,
    qaCowLoss,
    qaCowGain,
    qaHiGain,
    qaLwtDiff,
    qaSaleAct,
    qaSaleWt,
    qaSalePrice,
    qaBuyAct,
    qaBuyPrice,
    qaSheepTr,
    qaBeefTr,
    qaDeerTr,
    qaGrazeInc,
    qaWeanMob,
    qaNoScan,
    qaNoTail,
    qaNoWean,
    qaModelScan,
    qaModelTail,
    qaModelWean,
    qaHiEnt,
    qaLoEnt,
    qaNoEnt,
    qaNoContract,
    qaCropArea,
    qaNoTransferDestFarm,
    qaNoTransferDestEnt,
    qaNoTransferDestMob,
    qaNoTransferSrcFarm,
    qaNoTransferSrcEnt,
    qaNoTransferSrcMob
};
inline constexpr int QAIssueTypeCount = 41;

// The fixed message of a kind; "?" for a value outside the enumeration.
std::string QAIssueCaption(TQAIssueType type);

// The issue an enterprise's income per kg DM eaten raises for its species, by the bands of
// sheep, beef and deer; none inside the band and none for dairy. Below the band is qaHiEnt and
// above it qaLoEnt, whose messages say "too low" and "too high".
std::optional<TQAIssueType> QAIncomeIssue(TSpecies species, double incomePerKgDM);

// One issue found by the last fill: its kind and the name of the plan, block, feed, mob or
// enterprise it concerns. Not part of the tree and never stored; owned by its issue list.
class TQAIssue {
public:
    explicit TQAIssue(TQAIssueList* parent) : FParent(parent) {}

    TQAIssueList* Parent() const { return FParent; }
    TQAIssueType IssueType() const { return FIssueType; }
    void SetIssueType(TQAIssueType type) { FIssueType = type; }
    const std::string& ObjectName() const { return FObjectName; }
    void SetObjectName(std::string_view name) { FObjectName = name; }

    std::string Caption() const { return QAIssueCaption(FIssueType); }
    // The ignore key: the kind's ordinal in decimal followed directly by the object name. Kept
    // without a separator because stored keys have this form, although type 1 on "2X" and
    // type 12 on "X" then share a key.
    std::string AsString() const;
    // Whether the plan's ignore list holds the key; writing adds or removes it undoably.
    bool Ignore() const;
    void SetIgnore(bool ignore);

private:
    TQAIssueList* FParent;
    std::string FObjectName;
    TQAIssueType FIssueType = TQAIssueType::qaNoCover;
};

// A plan's quality checks: the issues of the last fill (never stored) and the keys of the
// issues the user chose to ignore, its one stored child "Exceptions". Owned by the plan, which
// is its parent.
class TQAIssueList : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TQAIssueList(TUndoObject* parent);
    ~TQAIssueList() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoStringList& Exceptions() const { return *FExceptions; }
    // The plan's farm was not in long-term mode at the last fill.
    bool IsVDN() const { return FIsVDN; }

    // Empties the issues and runs the nine checks, then drops ignore keys no issue has.
    void FillIssues();
    TQAIssue* Add();
    TQAIssue* AddIssue(TQAIssueType type, std::string_view objectName);
    // Frees the issues; the ignore keys stay.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TQAIssue* GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    TQAIssue* Items(int i) const { return GetItem(i); }
    // Some current issue has this ignore key.
    bool HasIssue(std::string_view key) const;
    // With a run range of 12 months or fewer, deletes the ignore keys that no current issue has.
    void PurgeExceptions();

    // Legacy body: that of the ignore keys.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Earlier builds wrote the list as an empty JSON array; it reads as no keys.
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Any; }

private:
    TPlan* plan() const;
    void CheckPasture();
    void CheckCrops();
    void CheckFeed();
    void CheckLiveweights();
    void CheckSales();
    void CheckPurchases();
    void CheckTransfers();
    void CheckGrazing();
    void CheckEnterprises();
    std::vector<TMob*> mobsInOrder() const;

    std::vector<std::unique_ptr<TQAIssue>> FList;
    std::unique_ptr<TUndoStringList> FExceptions;
    bool FIsVDN = false;
};

}  // namespace verdane
