// The graphics card as the video layer sees it: a video BIOS with the VESA extensions (version 2.0,
// 64 KB windows) and the CRTC and attribute registers, standing on the flat video memory of the
// machine. Only the video layer (vesa.cpp) talks to it.
#pragma once

#include <cstdint>

/// Registers of one video BIOS call (interrupt 10h); `Puffer` is ES:DI, at least 256 bytes.
struct VideoRegister {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    uint8_t* Puffer = nullptr;
};

/// What kind of card is fitted; tests fit older or coarser ones.
struct KartenModell {
    uint16_t VbeVersion = 0x0200;  // BCD, 0 = no VESA extensions
    uint16_t FensterKB = 64;       // window granularity
};
extern KartenModell Karte;

/// The video BIOS: functions 00h, 0Fh, 12h/36h and the VESA functions 4F00h to 4F07h.
void VideoBios(VideoRegister& r);

/// CRTC registers (ports 3D4h/3D5h): 0Ch/0Dh start address, 13h offset (line width in units).
void CrtcSchreiben(int index, uint8_t wert, int einheit);
uint8_t CrtcLesen(int index);
/// Horizontal pixel panning (attribute register 33h), in pixels.
void PanningSchreiben(uint8_t wert);
