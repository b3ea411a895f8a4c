/*
 * Transforms complex sequences in place and uses that to convolve two real ones with a single
 * forward and a single inverse transform.
 */
#include "herd/Fft.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace verdane {

void Fft(std::vector<std::complex<double>>& values, bool inverse) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, with j counting from the top bit down: for n = 8 it
    // runs 0, 4, 2, 6, 1, 5, 3, 7. The test i < j swaps each pair once; a second swap would undo
    // it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Twiddle factors of the full length, computed directly rather than by repeated products.
    std::vector<std::complex<double>> twiddles(n / 2);
    const double sign = inverse ? 2 : -2;
    for (std::size_t k = 0; k < n / 2; ++k)
        twiddles[k] = std::polar(1.0, sign * std::numbers::pi * double(k) / double(n));
    for (std::size_t length = 2; length <= n; length <<= 1) {
        // A shorter block uses every stride-th entry of the one table: with n = 8 and length 4,
        // entries 0 and 2.
        const std::size_t stride = n / length;
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd =
                    values[start + k + length / 2] * twiddles[k * stride];
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

std::vector<double> CircularConvolution(const std::vector<double>& data,
                                        const std::vector<double>& response) {
    // The response must hold at least as many values as the data.
    const std::size_t n = data.size();
    std::vector<std::complex<double>> both(n);
    for (std::size_t k = 0; k < n; ++k) both[k] = {data[k], response[k]};
    Fft(both, false);
    // Split the two spectra (the one of a real sequence is conjugate-symmetric) and multiply.
    std::vector<std::complex<double>> product(n);
    for (std::size_t k = 0; k < n; ++k) {
        // The modulo pairs index 0 with itself.
        const std::complex<double> mirror = std::conj(both[(n - k) % n]);
        const std::complex<double> first = (both[k] + mirror) / 2.0;
        const std::complex<double> second = (both[k] - mirror) / std::complex<double>(0, 2);
        product[k] = first * second;
    }
    Fft(product, true);
    std::vector<double> result(n);
    // The inverse leaves a factor of n, removed here.
    for (std::size_t k = 0; k < n; ++k) result[k] = product[k].real() / double(n);
    return result;
}

}  // namespace verdane
