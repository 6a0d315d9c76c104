// The video layer: 256-colour and direct-colour modes through the video BIOS and its VESA
// extensions, the 64 KB window, logical line width and display start (through the BIOS or the CRTC
// registers), the DAC, and the screen geometry and coordinate scaling of `Schirm`.
#pragma once

#include <cstdint>

using BankRoutine = void (*)(int bank);
void BankSetzenDpmi(int bank);

struct VesaZustand {
    int32_t VideoModus = -1;  // last mode set through SetzeVideoModus or SetzeVesaModus
    BankRoutine BankFunktion = BankSetzenDpmi;
    int32_t Korrektur = 0;       // display-start correction (start flag 8)
    int32_t ZeilenEinheit = -1;  // -1: line width through the BIOS; else CRTC offset unit in bytes
    int32_t StartEinheit = -1;   // -1: display start through the BIOS; else the CRTC registers
    int32_t LogZeilenbytes = 640;
    int32_t StartX = 0, StartY = 0;  // as last set through the CRTC
    uint8_t Kontrollerinfo[256] = {};
    uint8_t Modusinfo[256] = {};
};
extern VesaZustand Vesa;

// Modes and BIOS.
int SetzeVesaModus(int modus);
void SetzeVideoModus(int modus);
int HoleVideoModus();
/// The mode last set (`VesaZustand::VideoModus`), -1 before any.
int HoleAktuellenModus();
int InitVesa(int modus);
void BildschirmAn();
void BildschirmAus();
void SetzeDac(const uint8_t* rgb, int erster, int anzahl);
void HoleDac(uint8_t* rgb, int erster, int anzahl);
int HoleBitsProPixel();
int HoleBytesProZeile();
int HoleFarbFelder(uint8_t aus[8]);
uint32_t HoleLinearAdresse();
void ZeigeVesaInfo();

// Banks, line width, display start.
int HoleBank();
/// Selects the bank of a video-memory offset through the bank function when it is not current.
void WaehleBank(uint32_t offset);
void SetzeZeilenBreite(int pixel);
int HoleZeilenBreite();
void SetzeCrtcStart(unsigned adresse);
void SetzeAnzeigeStart(int x, int y);
void HoleAnzeigeStart(int* x, int* y);

// Geometry and coordinates.
int SetzeBreite640();
int SetzeBreite1088();
int SetzeBreite1920();
int SetzeLogBreite();
void SetzeKoordGroesse(int w, int h);
void SetzeSchirmGroesse(int w, int h);
void SetzeAusschnitt(int x0, int y0, int x1, int y1);
int SkaliereX(int x);
int SkaliereY(int y);
int SkaliereXZurueck(int x);
int SkaliereYZurueck(int y);
int SchalteSkalierung();
void SetzeZeilenHoehe(int h);
/// Widens the clip rectangle to the whole of the draw buffer while it lives, or to (0, 0, breite,
/// hoehe), and puts the old one back: for the copies of whole screens that must not be cut by a
/// screen's clip rectangle.
class GanzerAusschnitt {
public:
    GanzerAusschnitt();
    GanzerAusschnitt(int breite, int hoehe);
    ~GanzerAusschnitt();
    GanzerAusschnitt(const GanzerAusschnitt&) = delete;
    GanzerAusschnitt& operator=(const GanzerAusschnitt&) = delete;

private:
    int32_t x0_, y0_, x1_, y1_;
};
void SetzeVga320();
void SetzeVesa640();

/// The video part of the library's start: mode 13h or VESA mode 101h with the 640 x 480 geometry,
/// the wide-screen test of the line width (clears `Breitbild` when refused), the picture block.
/// 0 done, -1 VESA cannot be set up for mode 101h, -2 the mode cannot be set, -3 no memory for
/// the picture block.
int StarteBildschirm();
/// The video part of the stop: refresh on, the BIOS mode `startModus` back (text mode 3 when it
/// was 13h or above); forgets the picture block (its memory goes with the block table).
void StoppeBildschirm(int startModus);
/// Drops the pointers into the picture block (its memory went with the block table).
void VergissBildBlock();
