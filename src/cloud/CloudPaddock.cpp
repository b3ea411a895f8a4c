#include "cloud/CloudPaddock.h"

#include "Common/UUtility.h"
#include "Common/UndoDictionary.h"
#include "Common/VerdanePersist.h"
#include "Common/ZonedDates.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudReply.h"
#include "cloud/DataLinkerDialogs.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace verdane {

namespace {

bool paddockIsNil(const pugi::xml_node& node) {
    if (std::strcmp(node.attribute("i:nil").value(), "true") == 0) return true;
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
    return true;
}

std::int32_t paddockInteger(const pugi::xml_node& node) {
    int value = 0;
    return TryStrToInt(Trim(node.text().get()), value) ? value : 0;
}

std::string paddockTrimmed(std::string_view text) {
    return std::string(Trim(text));
}

// The text without its first occurrence of `word`, compared without case.
std::string paddockWithout(std::string text, std::string_view word) {
    const auto found =
        std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) ==
                   std::toupper(static_cast<unsigned char>(b));
        });
    if (found != text.end()) text.erase(found, found + static_cast<std::ptrdiff_t>(word.size()));
    return text;
}

std::string paddockBareName(std::string_view name) {
    return paddockTrimmed(paddockWithout(paddockWithout(std::string(name), "Paddock"), "Pdk"));
}

std::string paddockDigits(std::string_view name) {
    std::string digits;
    for (char c : name)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

}  // namespace

TColor TCloudPaddock::VdnPaddockColor() const {
    return Matched() ? RGB(192, 220, 192) : RGB(255, 255, 0);
}

bool TCloudPaddock::FindByLinkID(TPlan& plan) {
    const std::string id = std::to_string(ID);
    const TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        const TPaddockData& paddocks = blocks.GetBlock(b)->Paddocks();
        for (int p = 0; p < paddocks.Count(); ++p) {
            if (paddocks.GetPaddock(p)->IDs().GetValueFor("DL") != id) continue;
            SetVdnBlock(b);
            SetVdnPaddock(p);
            return true;
        }
    }
    return false;
}

bool TCloudPaddock::FindDefaultMatch(TPlan& plan) {
    const TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    const std::string blockName = paddockTrimmed(BlockName);
    int named = -1;
    for (int b = 0; b < blocks.Count(); ++b)
        if (paddockTrimmed(blocks.GetBlock(b)->Name()) == blockName) named = b;
    if (named >= 0) {
        SetVdnBlock(named);
        return MatchInBlock(*blocks.GetBlock(named));
    }
    for (int b = 0; b < blocks.Count(); ++b) {
        SetVdnBlock(b);
        if (MatchInBlock(*blocks.GetBlock(b))) return true;
    }
    SetVdnBlock(0);
    return false;
}

std::vector<bool> TCloudPaddock::takenInBlock(int paddockCount) const {
    std::vector<bool> taken(static_cast<std::size_t>(std::max(paddockCount, 0)), false);
    if (!m_owner) return taken;
    for (int i = 0; i < m_owner->Count(); ++i) {
        const TCloudPaddock& other = m_owner->GetPaddock(i);
        if (&other == this || other.VdnBlock() != FVdnBlock) continue;
        if (other.VdnPaddock() >= 0 && other.VdnPaddock() < paddockCount)
            taken[static_cast<std::size_t>(other.VdnPaddock())] = true;
    }
    return taken;
}

bool TCloudPaddock::MatchInBlock(const TPastoralBlock& block) {
    const TPaddockData& paddocks = block.Paddocks();
    const std::string name = paddockTrimmed(Name);
    const std::string bare = paddockBareName(name);
    const std::string digits = paddockDigits(name);
    const auto fits = [&](int pass, const std::string& other) {
        switch (pass) {
            case 0:
                return other == name;
            case 1:
                return paddockBareName(other) == bare;
            default:
                return !digits.empty() && paddockDigits(other) == digits;
        }
    };
    const std::vector<bool> taken = takenInBlock(paddocks.Count());
    for (int pass = 0; pass < 3; ++pass) {
        for (int p = 0; p < paddocks.Count(); ++p) {
            if (taken[static_cast<std::size_t>(p)] ||
                !fits(pass, paddockTrimmed(paddocks.GetPaddock(p)->Name())))
                continue;
            FVdnPaddock = p;
            return true;
        }
    }
    FVdnPaddock = -1;
    return false;
}

void TCloudPaddock::Apply(TPaddock& paddock) const {
    paddock.SetArea(Area);
    paddock.SetName(paddockTrimmed(Name));
    paddock.IDs().SetValueFor("DL", std::to_string(ID));
}

TCloudPaddock& TCloudPaddockList::Add() {
    m_items.push_back(std::make_unique<TCloudPaddock>(this));
    return *m_items.back();
}

bool TCloudPaddockList::AllMatched() const {
    return std::all_of(m_items.begin(), m_items.end(),
                       [](const auto& paddock) { return paddock->Matched(); });
}

std::string TCloudPaddockList::LongestName() const {
    std::string longest;
    for (const auto& paddock : m_items)
        if (paddock->Name.size() > longest.size()) longest = paddock->Name;
    return longest;
}

float TCloudPaddockList::TotalArea() const {
    float total = 0.0f;
    for (const auto& paddock : m_items) total += paddock->Area;
    return total;
}

std::string TCloudPaddockList::Provider() const {
    std::vector<std::string> names;
    for (const auto& paddock : m_items) names.push_back(paddock->ProviderName);
    return DataLinkerProviderText(names);
}

bool TCloudPaddockList::LoadFromServer(TFarm& farm) {
    if (!Connect || Connect->Offline() || !VerdanePersist().GetAsBool("dlcovers")) return false;
    const WaitCursor busy;
    const TUndoDate13& updated = farm.Cloud().PaddocksUpdatedDate();
    const double since = updated.IsZero() ? 0.0 : updated.UTC().Value();
    PrepareServiceRequest(*Connect, "paddocks/paddocks/" + std::to_string(FarmID) + "/" +
                                        FormatDateTime("yyyymmddhhnnss", since));
    Connect->ExpectXml();
    std::string reply;
    if (!Connect->Get1(reply)) {
        Connect->DisplayErrorMessage();
        return false;
    }
    ReadReply(reply);
    return true;
}

void TCloudPaddockList::ReadReply(std::string_view reply) {
    Clear();
    if (reply.empty()) return;
    pugi::xml_document document;
    // What the parser kept before a fault is read.
    document.load_buffer(reply.data(), reply.size());
    for (const pugi::xml_node record : document.document_element().children()) {
        if (record.type() != pugi::node_element) continue;
        TCloudPaddock& paddock = Add();
        for (const pugi::xml_node field : record.children()) {
            if (field.type() != pugi::node_element) continue;
            const std::string_view name = field.name();
            if (paddockIsNil(field)) {
                if (name == "Name") paddock.Name = "?";
                if (name == "BlockName") paddock.BlockName = "?";
                continue;
            }
            const std::string text = field.text().get();
            if (name == "ID") {
                paddock.ID = paddockInteger(field);
            } else if (name == "Name") {
                paddock.Name = text;
            } else if (name == "BlockID") {
                paddock.BlockID = paddockInteger(field);
            } else if (name == "BlockName") {
                paddock.BlockName = text;
            } else if (name == "BlockType") {
                paddock.BlockType = paddockInteger(field);
            } else if (name == "TotalArea") {
                double area = 0.0;
                if (TryStrToFloat(Trim(text), area, '.'))
                    paddock.SetArea1(static_cast<float>(area));
            } else if (name == "ProviderID") {
                paddock.ProviderID = text;
            } else if (name == "ProviderName") {
                paddock.ProviderName = text;
            }
        }
    }
}

bool TCloudPaddockList::ApplyToFarm(TFarm& farm) {
    if (!VerdanePersist().GetAsBool("dlcovers") || m_items.empty()) return true;
    TPlan& plan = *farm.Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    if (blocks.Count() == 0) blocks.AddItem();
    std::stable_sort(m_items.begin(), m_items.end(), [](const auto& a, const auto& b) {
        return NaturalCompare(Trim(a->Name), Trim(b->Name)) < 0;
    });
    std::vector<TCloudPaddock*> unknown;
    for (const auto& paddock : m_items)
        if (!paddock->FindByLinkID(plan)) unknown.push_back(paddock.get());
    bool result = true;
    if (!unknown.empty()) {
        DataLinkerDialogs* dialogs = CurrentDataLinkerDialogs();
        result = dialogs &&
                 dialogs->ConfirmReceived(static_cast<int>(unknown.size()), "Paddock", Provider());
        if (result) {
            // Those the link identity found keep that match.
            for (TCloudPaddock* paddock : unknown) paddock->FindDefaultMatch(plan);
            result = dialogs->MatchPaddocks(*this, plan);
        }
    }
    farm.Cloud().PaddocksUpdatedDate().SetToNow();
    for (const auto& incoming : m_items) {
        const int b = incoming->VdnBlock();
        TPastoralBlock* block = b >= 0 && b < blocks.Count() ? blocks.GetBlock(b) : nullptr;
        if (block && incoming->Matched() && incoming->VdnPaddock() < block->Paddocks().Count()) {
            incoming->Apply(*block->Paddocks().GetPaddock(incoming->VdnPaddock()));
        } else if (block && result) {
            incoming->Apply(*block->Paddocks().List().AddPaddock());
        }
        plan.ImportFlags().Paddocks = true;
    }
    Clear();
    return result;
}

}  // namespace verdane
