#pragma once

#include <string>

namespace verdane {

// True when the signature file holds a valid detached signature of the file's SHA-256 digest
// made with the private half of the PEM public key (RSA or EC). Any missing or unreadable file,
// a key that does not parse or a signature that does not match answers false.
bool VerifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& publicKeyFile);

// The machine-wide setting naming the PEM file of the key that signs the program's installers.
inline constexpr const char* UpdatePublicKeyKey = "UpdatePublicKey";

}  // namespace verdane
