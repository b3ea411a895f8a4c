#include "cloud/DataLinkerDialogs.h"

namespace verdane {

namespace {

DataLinkerDialogs* dataLinkerDialogsInForce = nullptr;

}  // namespace

DataLinkerDialogs* CurrentDataLinkerDialogs() {
    return dataLinkerDialogsInForce;
}

DataLinkerDialogsScope::DataLinkerDialogsScope(DataLinkerDialogs& dialogs)
    : m_previous(dataLinkerDialogsInForce) {
    dataLinkerDialogsInForce = &dialogs;
}

DataLinkerDialogsScope::~DataLinkerDialogsScope() {
    dataLinkerDialogsInForce = m_previous;
}

}  // namespace verdane
