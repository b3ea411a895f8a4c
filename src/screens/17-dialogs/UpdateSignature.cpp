/*
 * Checks a file against a detached signature with OpenSSL functions looked up at run time in place
 * of being linked. VerifyDetachedSignature takes the function table first, then opens the key, the
 * signature and the data in that order, and answers false at the first step that fails. The data
 * passes through the digest block by block, so a large installer is not held in memory. The table
 * is filled once per process and also serves the deleters that free OpenSSL's objects.
 */
#include "screens/17-dialogs/UpdateSignature.h"

#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <vector>

namespace verdane {

namespace {

// OpenSSL's crypto library, loaded on the first check: a run that checks no installer (every
// console run) maps none of it. Only its headers are used at build time.
struct UpdSigCrypto {
    // The pointer types must match OpenSSL's own prototypes: dlsym gives a bare address, so a
    // wrong parameter here would still compile.
    EVP_PKEY* (*readPublicKey)(std::FILE* file, EVP_PKEY** into, pem_password_cb* callback,
                               void* user) = nullptr;
    void (*freeKey)(EVP_PKEY* key) = nullptr;
    EVP_MD_CTX* (*newContext)() = nullptr;
    void (*freeContext)(EVP_MD_CTX* context) = nullptr;
    const EVP_MD* (*sha256)() = nullptr;
    int (*verifyInit)(EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* digest,
                      ENGINE* engine, EVP_PKEY* key) = nullptr;
    int (*verifyUpdate)(EVP_MD_CTX* context, const void* data, std::size_t size) = nullptr;
    int (*verifyFinal)(EVP_MD_CTX* context, const unsigned char* signature,
                       std::size_t size) = nullptr;
};

template <class Function>
bool updSigFind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing: no signature can be checked then.
const UpdSigCrypto* updSigCrypto() {
    // The static local runs the lambda once, even with several threads calling, and keeps a
    // failure too: a library installed later is not noticed until the next start.
    static const UpdSigCrypto* const loaded = []() -> const UpdSigCrypto* {
        void* library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static UpdSigCrypto f;
        const bool found = updSigFind(library, "PEM_read_PUBKEY", f.readPublicKey) &&
                           updSigFind(library, "EVP_PKEY_free", f.freeKey) &&
                           updSigFind(library, "EVP_MD_CTX_new", f.newContext) &&
                           updSigFind(library, "EVP_MD_CTX_free", f.freeContext) &&
                           updSigFind(library, "EVP_sha256", f.sha256) &&
                           updSigFind(library, "EVP_DigestVerifyInit", f.verifyInit) &&
                           updSigFind(library, "EVP_DigestVerifyUpdate", f.verifyUpdate) &&
                           updSigFind(library, "EVP_DigestVerifyFinal", f.verifyFinal);
        // The && chain stops at the first missing name, and a partly filled table is not handed
        // out. The library is left open on success because these addresses stay in use.
        return found ? &f : nullptr;
    }();
    return loaded;
}

struct UpdSigKeyFree {
    // The table is not null here: unique_ptr skips its deleter for a null key, and a key is read
    // only once the table has loaded.
    void operator()(EVP_PKEY* key) const { updSigCrypto()->freeKey(key); }
};
struct UpdSigContextFree {
    void operator()(EVP_MD_CTX* context) const { updSigCrypto()->freeContext(context); }
};
struct UpdSigFileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<EVP_PKEY, UpdSigKeyFree> updSigReadKey(const UpdSigCrypto& crypto,
                                                       const std::string& path) {
    std::unique_ptr<std::FILE, UpdSigFileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    return std::unique_ptr<EVP_PKEY, UpdSigKeyFree>(
        crypto.readPublicKey(file.get(), nullptr, nullptr, nullptr));
}

}  // namespace

bool VerifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& publicKeyFile) {
    const UpdSigCrypto* crypto = updSigCrypto();
    if (!crypto) return false;
    const auto key = updSigReadKey(*crypto, publicKeyFile);
    if (!key) return false;
    std::ifstream signatureStream(signatureFile, std::ios::binary);
    if (!signatureStream) return false;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The bytes are used as they stand, so the file must hold the raw signature, not
    // a text encoding of it.
    const std::vector<unsigned char> signature((std::istreambuf_iterator<char>(signatureStream)),
                                               std::istreambuf_iterator<char>());
    if (signature.empty()) return false;
    std::ifstream data(file, std::ios::binary);
    if (!data) return false;
    const std::unique_ptr<EVP_MD_CTX, UpdSigContextFree> context(crypto->newContext());
    if (!context ||
        crypto->verifyInit(context.get(), nullptr, crypto->sha256(), nullptr, key.get()) != 1)
        return false;
    std::array<char, 65536> buffer{};
    // A short read sets the stream's fail state but still delivers its bytes, so gcount decides
    // what is hashed. A file of 100000 bytes gives 65536, then 34464, and the loop ends.
    while (data) {
        data.read(buffer.data(), buffer.size());
        const std::streamsize read = data.gcount();
        if (read > 0 &&
            crypto->verifyUpdate(context.get(), buffer.data(), static_cast<size_t>(read)) != 1)
            return false;
    }
    if (data.bad()) return false;
    // OpenSSL answers 1 for a match, 0 for a mismatch and possibly a negative value for other
    // errors, so a plain truth test would accept an error.
    return crypto->verifyFinal(context.get(), signature.data(), signature.size()) == 1;
}

}  // namespace verdane
