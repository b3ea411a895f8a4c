#pragma once

#include <string>

namespace verdane {

class TStoreObject;

// "Scale <name>": scales an enterprise's stock numbers ('E') or a price set's prices ('Z') by a
// percentage. OK, away from 100 %, adds one undo-log entry and takes the object's snapshot, so
// one Undo takes the whole change back; 0 % is accepted. The object is the caller's.
class TfrmScale {
public:
    static constexpr int ClientWidth = 327;
    static constexpr int ClientHeight = 119;

    TStoreObject* SelObject = nullptr;

    // "Scale " and the object's name, once shown.
    const std::string& Caption() const { return m_caption; }
    // The percentage field: "Scale by:" at design, then the caption for the object's kind.
    const std::string& ScaleCaption() const { return m_scaleCaption; }
    float ScaleValue() const { return m_value; }
    const std::string& ScaleText() const { return m_text; }
    bool OKEnabled() const { return m_isOKEnabled; }

    void FormShow();
    // The field's value and text after any change.
    void edtScaleChange(float value, const std::string& text);
    // True when the object was scaled and the dialog closes; at 100 % it stays open.
    bool btnOKClick();

private:
    std::string m_caption;
    std::string m_scaleCaption = "Scale by:";
    float m_value = 100;
    std::string m_text = "100";
    bool m_isOKEnabled = false;
};

}  // namespace verdane
