#pragma once

namespace verdane {

class TFrameMonitorDairy;

// What a sub-page of the monitoring page knows of the page: the page that owns it, set when the
// page makes it, which it asks at each refresh for the height it fills.
class TMonitorSubPage {
public:
    virtual ~TMonitorSubPage() = default;

    TFrameMonitorDairy* MonitorOwner() const { return m_owner; }
    void SetMonitorOwner(TFrameMonitorDairy* owner) { m_owner = owner; }
    // Passes the height to the owning page's SetPanelHeight; nothing without an owner.
    void AskPanelHeight(int height) const;

private:
    TFrameMonitorDairy* m_owner = nullptr;
};

}  // namespace verdane
