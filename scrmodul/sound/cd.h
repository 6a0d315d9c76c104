// CD audio over the CD-ROM extension of DOS: drives, readiness, play, stop, resume, tray and door,
// track and position information. Requests use the standard device-request layout.
#pragma once

#include <cstdint>
#include <span>

/// The drive every request goes to (0 = A).
extern uint16_t CdAktuellesLaufwerk;
/// The last track asked for: Red Book start address and control byte (bit 6 = data track; the low
/// four bits are the addressing mode of a play).
extern uint32_t CdSpurStart;
extern uint8_t CdSpurSteuerung;
/// Audio disc information (code 10, first track, last track, lead-out) and Q-channel (code 12,
/// control, track, index, running and absolute times) as the last requests returned them.
extern uint8_t CdDiskBlock[7];
extern uint8_t CdQBlock[11];
/// The function number an empty entry point stored last.
extern uint16_t CdLetzteFunktion;

/// Status word bits.
inline constexpr uint16_t CdFehler = 0x8000, CdBeschaeftigt = 0x0200, CdErledigt = 0x0100;

/// Number of CD drives (the first becomes current); -1 when there is none.
int CdLaufwerke();
/// 1 when `laufwerk` (now current) has its door closed and answers the disc information request
/// without error; else 0.
int CdBereit(int laufwerk);
/// Sends one request: `kopf` in the standard layout, `puffer` its transfer data (empty for play,
/// stop, resume). 0 sent, 10 no DOS memory for the header, 11 none for the buffer. An unanswered
/// request comes back with the error bit in its status word.
int CdAnfrage(std::span<uint8_t> kopf, int laufwerk, std::span<uint8_t> puffer = {});

uint16_t CdReset();
uint16_t CdSchliessen();
uint16_t CdAuswerfen();
uint16_t CdVerriegeln();
uint16_t CdEntriegeln();
uint16_t CdSpurInfo(int spur);
/// FFFFh for a data track; else plays `frames` frames from the remembered track start.
uint16_t CdSpiele(uint32_t frames);
uint16_t CdStopp();
uint16_t CdWeiter();
uint16_t CdDiskInfo();
/// The 32-bit device status (bit 0 = door open).
uint32_t CdStatus();
uint16_t CdPosition();
/// Reads volume descriptor `index` into 2048 bytes; the AX of the request.
int CdLeseVtoc(std::span<uint8_t> puffer, int laufwerk, int index);

/// Packed time 00MMSSFFh, 75 frames to the second.
uint32_t MsfZuFrames(uint32_t msf);
uint32_t FramesZuMsf(uint32_t frames);
/// "MM:SS:FF" in one static buffer, overwritten by the next call.
const char* MsfText(uint32_t msf);
void NichtsTun();

// Entry points of the extension's other functions: they store the function number and send nothing.
int CdFunktion1500();
int CdFunktion1501();
int CdFunktion1502();
int CdFunktion1503();
int CdFunktion1504();
int CdFunktion1506();
int CdFunktion1507();
int CdFunktion1508();
int CdFunktion1509();
int CdFunktion150A();
int CdFunktion150C();
int CdFunktion150D();
int CdFunktion150E();
int CdFunktion150F();
