/*
 * Shows and edits the NZD and BRL rates of the farm that the selected object belongs to, and
 * copies them to the other farms in the same farm list. Refresh has to run first, because it finds
 * the farm on which the field values, the copy button's state and the button layout depend. An
 * edit passes from a validate method through setRate into the farm's exchange settings. The stored
 * rates are then read back into m_nzd and m_brl, so the fields follow the settings and not the
 * typed text.
 */
#include "screens/23-financial/FrameExchangeRates.h"

#include "Common/CurrencyExchange.h"
#include "Common/UndoLog.h"
#include "farm/Farm.h"
#include "farm/OpenFarmList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "screens/17-dialogs/help/FFrameHelp.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameExchangeRates::Class() {
    return DeclareFrameDisplayClass<TFrameExchangeRates>(
        "TFrameExchangeRates", TFrameProperties::Class(), {"Exchange Rates", {}, 261});
}

namespace {

// The update button's left edge when the copy button shows beside it.
constexpr int ExchangeUpdateLeftWithSync = 20;
// And alone, where the copy button would be.
constexpr int ExchangeUpdateLeftAlone = 100;

farms::TFarmList* exchangeFarmListOf(const TFarm* farm) {
    return farm ? dynamic_cast<farms::TFarmList*>(farm->Parent()) : nullptr;
}

}  // namespace

TFrameExchangeRates::TFrameExchangeRates() {
    Editable = true;
}

TFrameExchangeRates::~TFrameExchangeRates() = default;

// Visits nothing when there is no farm or its parent is not a farm list. Refresh compares rates
// through it and btnSyncClick writes them through it, so the farms that enable the button are the
// ones the copy changes.
template <class Visit>
void TFrameExchangeRates::forEachOtherWritableFarm(Visit visit) const {
    farms::TFarmList* list = exchangeFarmListOf(FFarm);
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i) {
        TFarm* other = list->GetFarm(i);
        if (other && other != FFarm && !other->ReadOnly()) visit(*other);
    }
}

bool TFrameExchangeRates::FieldsEnabled() const {
    return FFarm != nullptr && !Locked();
}

void TFrameExchangeRates::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FFarm = SelObject() ? SelObject()->GetAncestor<TFarm>() : nullptr;
    farms::TFarmList* list = exchangeFarmListOf(FFarm);
    // The count includes this farm and read-only ones. With two farms open and the other
    // read-only, the button shows but stays disabled.
    m_isSyncVisible = list && list->Count() > 1;
    m_isSyncEnabled = false;
    if (m_isSyncVisible) {
        const TFarmCurrencyExchange& own = FFarm->Exchange();
        forEachOtherWritableFarm([&](TFarm& other) {
            const TFarmCurrencyExchange& rates = other.Exchange();
            // One differing rate in one farm is enough to enable the copy; the comparison is
            // exact, with no tolerance.
            if (rates.GetRate(TCurrency::cNZD) != own.GetRate(TCurrency::cNZD) ||
                rates.GetRate(TCurrency::cBRL) != own.GetRate(TCurrency::cBRL))
                m_isSyncEnabled = true;
        });
        m_isSyncEnabled = m_isSyncEnabled && !Locked();
    }
    m_updateLeft = m_isSyncVisible ? ExchangeUpdateLeftWithSync : ExchangeUpdateLeftAlone;
    showFields();
}

void TFrameExchangeRates::showFields() {
    m_nzd = FFarm ? FFarm->Exchange().GetRate(TCurrency::cNZD) : 0;
    m_brl = FFarm ? FFarm->Exchange().GetRate(TCurrency::cBRL) : 0;
    if (OnFieldsShown) OnFieldsShown();
}

void TFrameExchangeRates::setRate(int currency, float value) {
    if (!FieldsEnabled()) return;
    try {
        FFarm->Exchange().SetRate(static_cast<TCurrency>(currency), value);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    showFields();
}

void TFrameExchangeRates::edtNZDValidate(float value) {
    // An unchanged value ends here, so leaving the field as it was stores nothing. Without a farm
    // the test is skipped and setRate stops at FieldsEnabled.
    if (FFarm && value == FFarm->Exchange().GetRate(TCurrency::cNZD)) return;
    setRate(static_cast<int>(TCurrency::cNZD), value);
}

void TFrameExchangeRates::edtBRLValidate(float value) {
    if (FFarm && value == FFarm->Exchange().GetRate(TCurrency::cBRL)) return;
    setRate(static_cast<int>(TCurrency::cBRL), value);
}

void TFrameExchangeRates::btnSyncClick() {
    if (!FFarm || Locked() || !m_isSyncVisible) return;
    const TFarmCurrencyExchange& own = FFarm->Exchange();
    const float nzd = own.GetRate(TCurrency::cNZD);
    const float brl = own.GetRate(TCurrency::cBRL);
    UndoLog().Add("Copy", "Exchange Rates", "");
    forEachOtherWritableFarm([&](TFarm& other) {
        TFarmCurrencyExchange& rates = other.Exchange();
        // The snapshot comes before the two writes so that it holds the farm's old rates.
        rates.SaveSnapshot();
        rates.SetRate(TCurrency::cNZD, nzd);
        rates.SetRate(TCurrency::cBRL, brl);
    });
    // Compares the farms again, which disables the button once their rates match.
    Refresh();
}

void TFrameExchangeRates::help(const char* page) {
    if (OnHelp) OnHelp(*this, page);
}

void TFrameExchangeRates::btnUpdateClick() {
    help(HelpPageNZDUSD);
}

void TFrameExchangeRates::label1Click() {
    help(HelpPageNZDUSD);
}

void TFrameExchangeRates::Label2Click() {
    help(HelpPageBRLUSD);
}

}  // namespace verdane
