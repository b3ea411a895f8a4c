#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace verdane {

// Where the program keeps texts that must not lie in a settings file in the clear (the proxy
// tokens). Names are short keys without "=" or line breaks.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> lookup(std::string_view name) const = 0;
    // An empty secret removes the entry. Raises Error when the store cannot be written.
    virtual void store(std::string_view name, std::string_view secret) = 0;
};

// A file that only its owner may read or write (mode 0600), one "name=hex bytes" line per
// secret. It is not encrypted: it keeps the secrets from other users of the machine and out of
// files that are copied or shared, not from the user's own programs. A file that another user
// owns is not read; one with wider permissions is narrowed when read.
class UserFileSecretStore : public SecretStore {
public:
    explicit UserFileSecretStore(std::string fileName);
    const std::string& fileName() const { return m_fileName; }
    std::optional<std::string> lookup(std::string_view name) const override;
    void store(std::string_view name, std::string_view secret) override;

private:
    std::string m_fileName;
};

// The desktop's Secret Service (the user's keyring), under this program's name.
class KeyringSecretStore : public SecretStore {
public:
    std::optional<std::string> lookup(std::string_view name) const override;
    void store(std::string_view name, std::string_view secret) override;
};

// The Secret Service where one runs; otherwise the private file "secrets" in `folder`.
std::unique_ptr<SecretStore> MakeSecretStore(const std::string& folder);

}  // namespace verdane
