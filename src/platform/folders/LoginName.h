#pragma once

#include <string>

namespace verdane {

// The login name of the process's effective user, at most 253 characters; empty when the user
// database knows none.
std::string GetLoginName();

}  // namespace verdane
