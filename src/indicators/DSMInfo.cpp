/*
 * Holds the codes, season and month that identify a dairy data export and joins them into the
 * names of two export files. The constructor attaches both codes as child objects and then takes
 * season and month from the clock. Each file name is put together from the current values when it
 * is asked for and cleaned as a whole, so nothing here has to be refreshed after a setter.
 */
#include "indicators/DSMInfo.h"

#include "Common/ClassRegistry.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

const ClassInfo& TDSMInfo::Info = RegisterClass<TDSMInfo>("TDSMInfo");

namespace {

// Characters no file name may hold on any system the program writes to, and every control
// character, become "_"; blanks, "-" and everything else stay.
std::string dsmPlainFileName(std::string name) {
    // Works on the by-value copy. The unsigned cast matters where char is signed: byte 0xE9 would
    // otherwise be negative, count as below 0x20 and turn into "_".
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7F;
        switch (c) {
            case '/':
            case '\\':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                c = '_';
                break;
            default:
                if (control) c = '_';
                break;
        }
    }
    return name;
}

}  // namespace

TDSMInfo::TDSMInfo(TUndoObject* parent)
    : TUndoObject(parent), FBusinessCode(this), FFarmCode(this) {
    Initialise();
}

const ChildTable& TDSMInfo::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"BusinessCode", 0, &ChildOf<&TDSMInfo::FBusinessCode>},
                                   {"FarmCode", 1, &ChildOf<&TDSMInfo::FFarmCode>}});
    return table;
}

void TDSMInfo::Initialise() {
    const double today = Now();
    int year = 0;
    int month = 0;
    int day = 0;
    // Month and season come from one clock reading, so they cannot fall on different sides of
    // midnight.
    DecodeDate(today, year, month, day);
    FMonth = FormatDateTime("mmm", today);
    FSeason = SeasonOf(year, month);
}

std::string TDSMInfo::SeasonOf(int year, int month) {
    return std::to_string(month > 5 ? year + 1 : year);
}

void TDSMInfo::Clear() {
    FBusinessCode.SetValue("");
    FFarmCode.SetValue("");
}

std::string TDSMInfo::FileNameF() const {
    return dsmPlainFileName("f-" + BusinessCode() + "-" + FarmCode() + "-" + FSeason + "-" +
                            FMonth);
}

std::string TDSMInfo::FileNameO() const {
    return dsmPlainFileName("o-" + BusinessCode() + "-" + FarmCode() + "-" + FSeason);
}

}  // namespace verdane
