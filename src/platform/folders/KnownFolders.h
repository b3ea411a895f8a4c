#pragma once

#include <string>

namespace verdane {

// The per-user folders of the platform, in their freedesktop places.
enum class KnownFolder {
    Home,
    RoamingAppData,  // settings that follow the user: $XDG_CONFIG_HOME, else ~/.config
    LocalAppData,    // data kept on this machine: $XDG_DATA_HOME, else ~/.local/share
    Cache,           // data that may be thrown away: $XDG_CACHE_HOME, else ~/.cache
    Temp,            // the system's temporary folder: $TMPDIR, else /tmp
    Documents,       // the user's documents: $XDG_DOCUMENTS_DIR, else the user-dirs.dirs entry,
                     // else ~/Documents
};

// The folder's current absolute path, without a trailing "/". Looked up on every call, so that
// tests and a changed environment are seen. A relative or empty $XDG_* value is ignored, as the
// freedesktop base-directory rules ask. Raises Error when no per-user folder can be found: an
// empty answer would put the program's files at the root of the file system.
std::string KnownFolderPath(KnownFolder folder);

}  // namespace verdane
