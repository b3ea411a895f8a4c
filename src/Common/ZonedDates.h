#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TUndoDate13;

enum class TZoneType : std::uint8_t { ztNative, ztUTC, ztSimple, ztLocal };

enum class TDateStringFormat : std::uint8_t { dsFormal, dsFriendly, dsFriendlyUpperCase };

// The computer's time zone is the C library's (the TZ variable, else /etc/localtime), read from
// the system's time-zone database. Sets TZ to an IANA zone name for a scope, so that a test can
// place the computer in, say, "Pacific/Auckland"; raises Error for a zone the database lacks.
class LocalTimeZoneGuard {
public:
    explicit LocalTimeZoneGuard(std::string_view zoneName);
    ~LocalTimeZoneGuard();
    LocalTimeZoneGuard(const LocalTimeZoneGuard&) = delete;
    LocalTimeZoneGuard& operator=(const LocalTimeZoneGuard&) = delete;

private:
    bool m_hadPrevious;
    std::string m_previous;
};

// A view of a zoned date in one time zone; owned by the date. Reading gives the native value
// plus the zone's offset at that moment, writing stores the value less the offset for it.
//   ztNative  UTC + 13 hours, the stored time
//   ztUTC     universal time
//   ztSimple  the computer's current offset, the same for every date whatever its season
//   ztLocal   New Zealand time with the daylight rules in force at each date, by the
//             Pacific/Auckland zone of the system's time-zone database, whatever the computer's
//             zone
class TDateZone {
public:
    TDateZone(TUndoDate13* parent, TZoneType zone) : FParent(parent), FZone(zone) {}
    TDateZone(const TDateZone&) = delete;
    TDateZone& operator=(const TDateZone&) = delete;

    double Value() const;
    double V() const { return Value(); }
    // Remembered and reported like any change of the date. A local time the clocks skip is
    // moved forward by the skip; one they repeat is taken at its first occurrence.
    void SetValue(double x);

    // Display texts in the user's regional names; all empty when the date is zero.
    std::string DateAsString(TDateStringFormat format) const;
    std::string TimeAsString() const;
    std::string DateTimeAsString(TDateStringFormat format) const;

private:
    TUndoDate13* FParent;
    TZoneType FZone;
};

// A moment kept at UTC + 13 hours (New Zealand daylight time all year round); 0 means no date.
// Stored and undone as a TUndoDate; its JSON and XML texts keep the time of day.
class TUndoDate13 : public TUndoDate {
public:
    static const ClassInfo& Info;
    explicit TUndoDate13(TUndoObject* parent) : TUndoDate(parent) {}

    TDateZone& Native() { return FNative; }
    const TDateZone& Native() const { return FNative; }
    TDateZone& UTC13() { return FNative; }
    const TDateZone& UTC13() const { return FNative; }
    TDateZone& UTC() { return FUTC; }
    const TDateZone& UTC() const { return FUTC; }
    TDateZone& Simple() { return FSimple; }
    const TDateZone& Simple() const { return FSimple; }
    TDateZone& Local() { return FLocal; }
    const TDateZone& Local() const { return FLocal; }

    bool IsZero() const { return FValue == 0; }
    // The moment now.
    void SetToNow();
    void SetToZero() { SetValue(0); }
    // Takes the stored value as a local time (dates of files before version 7100).
    void ConvertFromLocal();

    // "yyyy-mm-ddThh:mm:ss.zzz" of the native time.
    std::string XMLString() const;
    // Empty or 0001-01-01 gives zero. Otherwise an XML Schema dateTime, taken as native time:
    // a "+" offset is cut off unread, while a "Z" or "-hh:mm" one is converted to native time.
    // Raises ConvertError for any other text and keeps the value.
    void SetXMLString(std::string_view text);
    std::string TaggedXMLString(std::string_view tag) const;

    // "yyyy-mm-dd hh:mm:ss.zzz"; empty when zero.
    std::string XMLContent() const override;
    // The XML text in quotation marks; null when zero.
    std::string JSONContent() const override;
    // null keeps the value; otherwise the date and, when the text holds them, the time and
    // milliseconds.
    char ReadJSON(MemoryStream& s) override;

private:
    TDateZone FNative{this, TZoneType::ztNative};
    TDateZone FUTC{this, TZoneType::ztUTC};
    TDateZone FSimple{this, TZoneType::ztSimple};
    TDateZone FLocal{this, TZoneType::ztLocal};
};

// The time of the copy at the source (child Field0) and of the copy held here (Field1), for the
// cloud service's decision whether an item changed since it was last in step.
class TSyncDate : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TSyncDate(TUndoObject* parent) : TUndoObject(parent) {}

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TUndoDate13& Source() { return FSource; }
    const TUndoDate13& Source() const { return FSource; }
    TUndoDate13& Current() { return FCurrent; }
    const TUndoDate13& Current() const { return FCurrent; }

    // The source is newer than the copy held here, except when it is exactly one hour newer
    // (to within 3.6 ms).
    bool Changed() const;
    // The copy held here is now in step with the source.
    void Update() { FCurrent.SetValue(FSource.Value()); }
    // The next Changed is true whenever the source has a time.
    void Touch() { FCurrent.SetValue(0); }
    // For log lines: "Source:dd-mmm-yy hh:nn Current:dd-mmm-yy hh:nn".
    std::string AsString() const;

    // Legacy body: the source's 8 bytes, then the current's.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoDate13 FCurrent{this};
    TUndoDate13 FSource{this};
};

}  // namespace verdane
