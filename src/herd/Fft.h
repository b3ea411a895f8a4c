#pragma once

#include <complex>
#include <vector>

namespace verdane {

// In-place radix-2 fast Fourier transform; the length must be a power of two. The inverse is
// not scaled.
void Fft(std::vector<std::complex<double>>& values, bool inverse);

// The circular convolution of two real sequences of one power-of-two length, both transformed
// at once as the real and imaginary parts of one complex sequence.
std::vector<double> CircularConvolution(const std::vector<double>& data,
                                        const std::vector<double>& response);

}  // namespace verdane
