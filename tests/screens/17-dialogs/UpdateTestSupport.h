#pragma once

// A test key pair that signs files as the installers' publisher does, and an update service
// whose download writes a file and its signature.
#include "../../platform/ScratchFolder.h"
#include "screens/17-dialogs/CloudServices.h"
#include "screens/17-dialogs/FUpdates2.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {

class SigningKey {
public:
    SigningKey() : m_key(EVP_EC_gen("P-256")) {
        if (!m_key) throw std::runtime_error("no test key");
    }
    ~SigningKey() { EVP_PKEY_free(m_key); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    void writePublicKey(const std::string& path) const {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        PEM_write_PUBKEY(file, m_key);
        std::fclose(file);
    }
    std::string sign(const std::string& bytes) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key);
        size_t length = 0;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        EVP_DigestSign(context, nullptr, &length, data, bytes.size());
        std::vector<unsigned char> signature(length);
        EVP_DigestSign(context, signature.data(), &length, data, bytes.size());
        EVP_MD_CTX_free(context);
        return {signature.begin(), signature.begin() + static_cast<std::ptrdiff_t>(length)};
    }

private:
    EVP_PKEY* m_key;
};

// The update service of a test: a fixed status; the download writes `installer` and the
// signature `signature` into the scratch updates folder, or fails.
class FakeCloudUpdate final : public UpdateService {
public:
    explicit FakeCloudUpdate(const verdane::testing::ScratchFolder& folder)
        : m_folder(folder.makeFolder("updates")) {}
    int Status() override { return status; }
    void TouchStatus() override { ++touched; }
    bool DownloadInstaller() override {
        ++downloads;
        if (!downloadSucceeds) return false;
        write(DestFilePathAndName(), installer);
        write(UpdateSignaturePath(DestFilePathAndName()), signature);
        return true;
    }
    std::string DestFilePath() const override { return m_folder; }
    std::string DestFilePathAndName() const override { return m_folder + "/setup.bin"; }

    int status = -1;
    int touched = 0;
    int downloads = 0;
    bool downloadSucceeds = true;
    std::string installer = "installer bytes";
    std::string signature;

private:
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string m_folder;
};

class FakeCloudServices final : public TCloudServices {
public:
    explicit FakeCloudServices(UpdateService& updates) : m_updates(updates) {}
    bool Offline() const override { return offline; }
    bool SearchOnServer(const std::string&, TSearchResultList&) override { return false; }
    UpdateService& Updates() override { return m_updates; }
    bool offline = false;

private:
    UpdateService& m_updates;
};

}  // namespace verdane::test
