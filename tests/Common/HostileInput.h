#pragma once

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace verdane::test {

// Feeds `read` many short streams of reproducible garbage, biased towards small bytes so that
// counts and sizes lead readers deep into their bodies. A reader may fail only with the
// system's own errors; anything else (a crash under the sanitizers, a bad_alloc, a length
// error) fails the test.
template <class Read>
void feedBinaryGarbage(Read read, unsigned seed = 7, int rounds = 3000) {
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> bytes(random() % 64);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : random() % 5);
        MemoryStream s(bytes);
        try {
            read(s);
        } catch (const Error&) {
        }
    }
}

// Feeds `read` copies of a valid body with a few bytes changed and some cut short.
template <class Read>
void feedMutations(const std::vector<std::uint8_t>& valid, Read read, unsigned seed = 5,
                   int rounds = 3000) {
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::uint8_t> bytes = valid;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < changes && !bytes.empty(); ++k)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (random() % 4 == 0 && !bytes.empty()) bytes.resize(random() % bytes.size());
        MemoryStream s(bytes);
        try {
            read(s);
        } catch (const Error&) {
        }
    }
}

// The same with text made of JSON's punctuation, digits, letters of the literals and quotes.
template <class Read>
void feedJsonGarbage(Read read, unsigned seed = 11, int rounds = 3000) {
    static const std::string alphabet = "{}[]:,\" \r\n0123456789.-Eenulltrfas\\";
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        std::string text(random() % 80, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        MemoryStream s(text);
        try {
            read(s);
        } catch (const Error&) {
        }
    }
}

}  // namespace verdane::test
