#pragma once

#include "platform/canvas/Color.h"
#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace verdane {

class TAcquire;
class TFrameDairyMatings;
class TVerdanePalette;

inline constexpr TColor ArrivalReadOnlyColor = DetailReadOnlyColor;

// A number field of an arrival detail.
using TArrivalField = TDetailField;

// A toggle panel that opens a spread field: lowered while the field is open.
struct TSpreadToggle {
    bool Visible = true;
    bool Lowered = false;
    std::string Hint = "Show Spread";
};

// The fields an arrival detail commits when it is tidied up while one of them is being typed in.
enum class TArrivalFieldId : std::uint8_t {
    Number,
    Weight,
    BCS,
    CVWt,
    CVBCS,
    ActualPricePerKg,
    ActualPricePerHead,
    ActualPriceTotal
};

// The mating-history window of an arrival detail: a plain form of this size and caption.
struct TMatingHistoryForm {
    int Width = 0;
    int Height = 0;
    std::string Caption;
};

// Shows the mating list in its window modally and returns when the window has closed. The window
// program registers its host form; without one the list is refreshed and nothing is shown.
class MatingHistoryWindow {
public:
    virtual ~MatingHistoryWindow() = default;
    virtual void ShowModal(TFrameDairyMatings& list, const TMatingHistoryForm& form,
                           const TVerdanePalette& palette) = 0;
};
MatingHistoryWindow* RegisteredMatingHistoryWindow();
class MatingHistoryWindowScope {
public:
    explicit MatingHistoryWindowScope(MatingHistoryWindow& window);
    ~MatingHistoryWindowScope();
    MatingHistoryWindowScope(const MatingHistoryWindowScope&) = delete;
    MatingHistoryWindowScope& operator=(const MatingHistoryWindowScope&) = delete;

private:
    MatingHistoryWindow* m_previous;
};

// The base of the details of events by which animals arrive in a mob, or by which the run states
// the mob at a point: number, live weight, condition score and their spreads, and the pregnant
// and lactating share that the arrival's mating history gives, worked out on a temporary herd.
// An editable opening state of the run shows the mob's opening purchase instead. Owns the
// mating-history window and its list, made on first use; the arrival belongs to the model.
// Each handler writes to the arrival's setter and shows the stored value again.
class TFrameAcquire : public TFrameTransactionProperties {
public:
    TFrameAcquire();
    ~TFrameAcquire() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The arrival shown: the selected event, or the mob's opening purchase.
    TAcquire* Acquire() const { return FAcquire; }
    bool ShowCVWt() const { return FShowCVWt; }
    bool ShowCVBCS() const { return FShowCVBCS; }
    bool ShowPregLactNum() const { return FShowPregLactNum; }

    const TArrivalField& edtNumber() const { return m_number; }
    const TArrivalField& edtWeight() const { return m_weight; }
    const TArrivalField& edtBCS() const { return m_bcs; }
    const TArrivalField& edtCVWt() const { return m_cvWeight; }
    const TArrivalField& edtCVBCS() const { return m_cvBCS; }
    const TArrivalField& edtPregPct() const { return m_pregnant; }
    const TArrivalField& edtLactPct() const { return m_lactating; }
    const TSpreadToggle& pnlCVWt() const { return m_cvWeightToggle; }
    const TSpreadToggle& pnlCVBCS() const { return m_cvBCSToggle; }
    bool pnlPregVisible() const { return m_isPregnancyVisible; }

    virtual void edtNumberValidate(float value);
    virtual void edtWeightValidate(float value);
    virtual void edtBCSValidate(float value);
    virtual void edtCVWtValidate(float value);
    virtual void edtCVBCSValidate(float value);
    // Opens the arrival's mating history.
    virtual void pnlPregClick();
    void pnlCVWtClick();
    void pnlCVBCSClick();
    // Either pregnancy field: counts or percentages.
    void edtPregPctClick();

    // What the window half types into a field, kept until the field is validated: a tidy-up
    // commits it for the fields the class names.
    void FieldTyped(TArrivalFieldId field, float value, bool missing = false);

    // The mating-history window and its list; null until first opened.
    const TMatingHistoryForm* frmPreg() const { return FfrmPreg.get(); }
    TFrameDairyMatings* FramePreg() const { return FFramePreg.get(); }

    void Refresh() override;

protected:
    // Runs the validate handler of a field with a value typed.
    virtual void validateField(TArrivalFieldId field, float value, bool missing);
    // Whether the tidy-up of the class commits the field.
    virtual bool tidiesField(TArrivalFieldId) const { return false; }
    // Commits the pending typed value when the class tidies that field.
    void commitTypedField();
    // A field was validated: nothing typed is pending.
    void fieldValidated() { m_typed.reset(); }
    // Shows the stored values again after a handler wrote one.
    void showStored() { Refresh(); }
    // Steps 1 to 3 of the mating history; a transfer in adds its own lock.
    void openMatingHistory(bool extraLock);

    TAcquire* FAcquire = nullptr;
    TArrivalField m_number;
    TArrivalField m_weight;
    TArrivalField m_bcs;
    TArrivalField m_cvWeight;
    TArrivalField m_cvBCS;
    TArrivalField m_pregnant;
    TArrivalField m_lactating;

private:
    void fillPregnancy();

    bool FShowCVWt = false;
    bool FShowCVBCS = false;
    bool FShowPregLactNum = false;
    std::unique_ptr<TMatingHistoryForm> FfrmPreg;
    std::unique_ptr<TFrameDairyMatings> FFramePreg;
    TSpreadToggle m_cvWeightToggle;
    TSpreadToggle m_cvBCSToggle;
    bool m_isPregnancyVisible = false;
    bool m_isHistoryOpen = false;
    struct TypedValue {
        TArrivalFieldId Field;
        float Value;
        bool Missing;
    };
    std::optional<TypedValue> m_typed;
};

}  // namespace verdane
