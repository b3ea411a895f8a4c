#pragma once

#include <cstdint>
#include <string>

namespace verdane {

enum class TQuickReproCode : std::uint8_t { qrPreg, qrLact };

// The small dialog "About to Calve" that asks in how many days the incoming cows calve, or how
// many days ago they calved. The caller makes it, sets Code and Days, shows it, reads OK and Days
// and frees it. No bounds apply to Days.
class TfrmReproQuick {
public:
    static constexpr const char* Caption = "About to Calve";

    TQuickReproCode Code = TQuickReproCode::qrPreg;
    // True only after OK.
    bool OK = false;
    // edtDays, a whole number.
    std::int32_t Days() const { return m_days; }
    void SetDays(std::int32_t value) { m_days = value; }

    // The texts by Code, set when the dialog shows.
    const std::string& Label1() const { return m_label1; }
    const std::string& edtDaysCaption() const { return m_daysCaption; }
    const std::string& Label2() const { return m_label2; }
    void FormShow();

    // Sets OK; the window half closes the dialog after either.
    void btnOKClick() { OK = true; }
    void btnCancelClick() {}

    // Shows the dialog modally through the registered window; without one nothing is shown and
    // OK stays as it is.
    void ShowModal();

private:
    std::int32_t m_days = 0;
    std::string m_label1;
    std::string m_daysCaption;
    std::string m_label2;
};

// The window program's dialog: shows the plain dialog (FormShow first) and returns when it has
// closed.
class ReproQuickWindow {
public:
    virtual ~ReproQuickWindow() = default;
    virtual void ShowModal(TfrmReproQuick& dialog) = 0;
};
ReproQuickWindow* RegisteredReproQuickWindow();
class ReproQuickWindowScope {
public:
    explicit ReproQuickWindowScope(ReproQuickWindow& window);
    ~ReproQuickWindowScope();
    ReproQuickWindowScope(const ReproQuickWindowScope&) = delete;
    ReproQuickWindowScope& operator=(const ReproQuickWindowScope&) = delete;

private:
    ReproQuickWindow* m_previous;
};

}  // namespace verdane
