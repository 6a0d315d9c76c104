// The CD-ROM extension of DOS as the machine answers it: a drive count and device requests in the
// standard request-header layout. The built-in driver is drive D: holding no audio disc; tests put
// a driver of their own in its place.
#pragma once

#include <cstdint>
#include <span>

namespace pc {

struct CdTreiber {
    virtual ~CdTreiber() = default;
    /// Function 1500h: number of CD drives and the first one's number (0 = A).
    virtual int Laufwerke(int& erstes) = 0;
    /// Function 1510h: one device request; the header's status word is written back. False when
    /// nothing answered.
    virtual bool Anfrage(int laufwerk, std::span<uint8_t> kopf, std::span<uint8_t> puffer) = 0;
    /// Function 1505h: reads volume descriptor `index` into the 2048 bytes; the AX it returns.
    virtual int LeseVtoc(int laufwerk, int index, std::span<uint8_t> puffer) = 0;
};

/// nullptr restores the built-in drive.
void SetzeCdTreiber(CdTreiber* treiber);
CdTreiber& HoleCdTreiber();

}  // namespace pc
