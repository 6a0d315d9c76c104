// The few services of the protected-mode host that the library needs: DOS memory below 1 MB for
// real-mode buffers, locking of memory that handlers touch, mapping of the linear frame buffer,
// real-mode interrupt vectors, the host's version and its free-memory information.
//
// On this machine nothing pages and nothing runs in real mode: DOS memory comes from a small arena
// of its own, locks always succeed, and the frame buffer's physical address maps to video memory.
#pragma once

#include <cstdint>

/// Physical address of the linear frame buffer (what the card reports); `PhysAbbilden` maps it onto
/// video memory.
inline constexpr uint32_t VideospeicherPhysisch = 0xE0000000u;

/// Error codes: DOS's for DOS memory, the host's for mappings.
inline constexpr int DosZuWenigSpeicher = 0x0008;
inline constexpr int DosFalscherBlock = 0x0009;
inline constexpr int DpmiFalscherWert = 0x8021;
inline constexpr int DpmiFalscheAdresse = 0x8025;

/// DOS memory of `groesse` bytes, in whole 16-byte paragraphs. Both places are written in either
/// case (0 on failure). 0 when done, else the error code.
int DosSpeicherHolen(uint32_t groesse, uint16_t* selektor, uint16_t* segment);
int DosSpeicherFrei(uint16_t selektor);
/// The bytes of a real-mode segment of DOS memory (segment x 16), nullptr outside the arena.
uint8_t* DosAdresse(uint16_t segment);

/// Lock and unlock against paging: 0 when done, non-zero when the host refuses.
int SpeicherSperren(const void* adresse, uint32_t groesse);
int SpeicherEntsperren(const void* adresse, uint32_t groesse);

/// Maps a physical range to a linear address: 0 and the address, else the error code.
int PhysAbbilden(uint32_t physisch, uint32_t groesse, uint8_t** linear);
int PhysFrei(const uint8_t* linear);

/// Real-mode interrupt vectors as segment (high 16 bits) and offset (low 16 bits).
uint32_t HoleRealVektor(uint8_t nummer);
/// True when set (the carry flag clear).
bool SetzeRealVektor(uint8_t nummer, uint32_t segmentOffset);
/// The host's version, major in the high and minor in the low byte; 0, or -1 when the call fails.
int HoleDpmiVersion(uint16_t* version);

/// The host's free-memory information: nine double words, then reserved ones (48 bytes).
struct DpmiSpeicherInfo {
    uint32_t GroessterBlock;            // bytes
    uint32_t MaxUngesperrtSeiten;       // pages
    uint32_t MaxGesperrtSeiten;         // pages
    uint32_t LinearerAdressraumSeiten;  // pages
    uint32_t FreieSeiten;
    uint32_t FreiePhysischeSeiten;
    uint32_t PhysischeSeitenGesamt;
    uint32_t FreierAdressraumSeiten;
    uint32_t AuslagerungSeiten;
    uint32_t Reserviert[3];
};
static_assert(sizeof(DpmiSpeicherInfo) == 48);
int HoleFreienSpeicher(DpmiSpeicherInfo* info);
