#include "screens/17-dialogs/UpdateSignature.h"

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <vector>

namespace verdane {

namespace {

struct UpdSigKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct UpdSigContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct UpdSigFileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<EVP_PKEY, UpdSigKeyFree> updSigReadKey(const std::string& path) {
    std::unique_ptr<std::FILE, UpdSigFileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    return std::unique_ptr<EVP_PKEY, UpdSigKeyFree>(
        PEM_read_PUBKEY(file.get(), nullptr, nullptr, nullptr));
}

}  // namespace

bool VerifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& publicKeyFile) {
    const auto key = updSigReadKey(publicKeyFile);
    if (!key) return false;
    std::ifstream signatureStream(signatureFile, std::ios::binary);
    if (!signatureStream) return false;
    const std::vector<unsigned char> signature((std::istreambuf_iterator<char>(signatureStream)),
                                               std::istreambuf_iterator<char>());
    if (signature.empty()) return false;
    std::ifstream data(file, std::ios::binary);
    if (!data) return false;
    const std::unique_ptr<EVP_MD_CTX, UpdSigContextFree> context(EVP_MD_CTX_new());
    if (!context ||
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    std::array<char, 65536> buffer{};
    while (data) {
        data.read(buffer.data(), buffer.size());
        const std::streamsize read = data.gcount();
        if (read > 0 &&
            EVP_DigestVerifyUpdate(context.get(), buffer.data(), static_cast<size_t>(read)) != 1)
            return false;
    }
    if (data.bad()) return false;
    return EVP_DigestVerifyFinal(context.get(), signature.data(), signature.size()) == 1;
}

}  // namespace verdane
