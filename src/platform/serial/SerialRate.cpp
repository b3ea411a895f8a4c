// The arbitrary-rate call needs the kernel's termios2, whose header cannot meet <termios.h> in
// one file.

#include <asm/termbits.h>
#include <cerrno>
#include <cstdint>
#include <sys/ioctl.h>

namespace verdane {

int SetArbitrarySerialRate(int handle, std::uint32_t rate) {
    termios2 tio{};
    if (::ioctl(handle, TCGETS2, &tio) != 0) return errno != 0 ? errno : EIO;
    tio.c_cflag &= ~static_cast<unsigned>(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = rate;
    tio.c_ospeed = rate;
    if (::ioctl(handle, TCSETS2, &tio) != 0) return errno != 0 ? errno : EIO;
    // A driver that cannot take the rate keeps another one.
    termios2 check{};
    if (::ioctl(handle, TCGETS2, &check) != 0) return errno != 0 ? errno : EIO;
    if (check.c_ospeed != rate) return EINVAL;
    return 0;
}

}  // namespace verdane
