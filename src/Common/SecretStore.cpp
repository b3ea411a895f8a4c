/*
 * Keeps named secrets either in the user's own text file or in the desktop keyring, chosen once by
 * MakeSecretStore. The file store holds only a path in memory. A lookup parses the whole file,
 * while a store parses it, changes one entry and replaces the file through a temporary one. Both
 * kinds of store check the name before they do anything else.
 */
#include "Common/SecretStore.h"

#include "platform/ini/SecretService.h"
#include "platform/rtl/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace verdane {

namespace {

constexpr const char* ApplicationName = "Verdane Dairy";
// A secrets file is a few lines; anything larger is not ours.
constexpr std::size_t MaxSecretsFileSize = 1 << 20;

using Entries = std::map<std::string, std::string, std::less<>>;

// The file format has no escaping: the first "=" ends a name and a newline ends its line, so a
// name holding either would read back as something else. The keyring store applies the same check,
// which keeps a name valid in one store valid in the other.
void checkName(std::string_view name) {
    if (name.empty() || name.find_first_of("=\r\n") != std::string_view::npos) {
        throw Error("Invalid secret name.");
    }
}

// Goes through unsigned char because a plain char may be negative and would then index before the
// digits. The byte 0xC3 splits into 12 and 3 and gives "c3".
std::string toHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// The inverse of toHex, which also takes upper-case digits. An odd length or one bad character
// rejects the whole text, never leaving half a secret; an empty text gives an empty string, not
// nullopt.
std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]), low = value(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

// Takes the reason from errno, so it has to run right after the call that failed, before any
// clean-up that may set errno again.
std::string systemMessage(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Closes the descriptor on every way out, including a throw. A negative number may be held and is
// not closed; copying is deleted because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the number to the caller and leaves -1 behind, so the destructor does not close it a
    // second time.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

Entries readEntries(const std::string& fileName) {
    Entries entries;
    // O_NOFOLLOW refuses a path whose last part is a symbolic link. The checks below use the
    // descriptor, not the path, so they concern the very file that is then read.
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) {
        // A file that does not exist yet counts as an empty list, which lets the first store
        // create it.
        if (errno == ENOENT) return entries;
        throw Error(systemMessage("Unable to read", fileName));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() ||
        static_cast<std::size_t>(status.st_size) > MaxSecretsFileSize) {
        throw Error("The secrets file " + fileName + " is not a private file of this user.");
    }
    // The mask picks the group and other bits: mode 0644 leaves 044, so the file is narrowed to
    // 0600.
    if ((status.st_mode & 077) != 0) ::fchmod(file.get(), 0600);
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        // One read may return fewer bytes than asked for, so the loop goes on from `done`, and a
        // call interrupted by a signal is repeated.
        const ssize_t n = ::read(file.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        const std::string_view line = rest.substr(0, newline);
        // The last line may lack its newline: substr then takes all that is left, and this step
        // empties `rest` so that the loop ends.
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        if (std::optional<std::string> secret = fromHex(line.substr(equals + 1))) {
            // emplace does not overwrite, so the first of two lines with the same name holds.
            entries.emplace(std::string(line.substr(0, equals)), std::move(*secret));
        }
    }
    return entries;
}

// Writes a temporary file beside the target and renames it over the old one, so a reader finds
// either the whole old file or the whole new one.
void writeEntries(const std::string& fileName, const Entries& entries) {
    std::string text;
    for (const auto& [name, secret] : entries) text += name + "=" + toHex(secret) + "\n";
    // mkstemp replaces the six X characters in place, so `temp` holds the real name for the later
    // unlink and rename.
    std::string temp = fileName + ".XXXXXX";
    FileDescriptor file(::mkstemp(temp.data()));  // mkstemp creates the file with mode 0600
    if (file.get() < 0) throw Error(systemMessage("Unable to write", fileName));
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(file.get(), data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before unlink, which could change errno.
            const std::string message = systemMessage("Unable to write", fileName);
            ::unlink(temp.c_str());
            throw Error(message);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The order matters: the data is flushed before the rename puts it under the real name, and
    // close goes through release() so that its result can be tested. The first failure skips the
    // remaining steps.
    if (::fchmod(file.get(), 0600) != 0 || ::fsync(file.get()) != 0 ||
        ::close(file.release()) != 0 || ::rename(temp.c_str(), fileName.c_str()) != 0) {
        const std::string message = systemMessage("Unable to write", fileName);
        ::unlink(temp.c_str());
        throw Error(message);
    }
}

}  // namespace

UserFileSecretStore::UserFileSecretStore(std::string fileName) : m_fileName(std::move(fileName)) {}

std::optional<std::string> UserFileSecretStore::lookup(std::string_view name) const {
    checkName(name);
    const Entries entries = readEntries(m_fileName);
    const auto found = entries.find(name);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

void UserFileSecretStore::store(std::string_view name, std::string_view secret) {
    checkName(name);
    Entries entries = readEntries(m_fileName);
    const auto found = entries.find(name);
    if (secret.empty()) {
        // Removing a name that is not there returns before the write, so it neither creates nor
        // rewrites the file.
        if (found == entries.end()) return;
        entries.erase(found);
    } else {
        entries.insert_or_assign(std::string(name), std::string(secret));
    }
    writeEntries(m_fileName, entries);
}

std::optional<std::string> KeyringSecretStore::lookup(std::string_view name) const {
    checkName(name);
    return SecretServiceLookup(ApplicationName, name);
}

void KeyringSecretStore::store(std::string_view name, std::string_view secret) {
    checkName(name);
    if (secret.empty()) {
        SecretServiceClear(ApplicationName, name);
    } else {
        SecretServiceStore(ApplicationName, name,
                           std::string(ApplicationName) + " " + std::string(name), secret);
    }
}

std::unique_ptr<SecretStore> MakeSecretStore(const std::string& folder) {
    if (SecretServiceAvailable()) return std::make_unique<KeyringSecretStore>();
    return std::make_unique<UserFileSecretStore>(folder + "/secrets");
}

}  // namespace verdane
