// A CD-audio piece player beside the slide show: plays track 2 to the end of the disc and keeps a
// running position by a timer tick. Nothing in the slide show calls it.
#pragma once

#include <cstdint>

/// 0; -1 without a drive; -2 when a key ended the wait for the disc.
int CdStueckStart();
/// 0; -1 for a piece above 0; -3 for an empty piece; -2 when the drive refused to play.
int CdSpieleStueck(int stueck, int32_t versatz, uint8_t wiederholen);
/// The busy bit (200h) of the last status, or -1 while playing without a pending restart.
int CdStueckTakt();
/// One tick of about 18.2 a second.
void CdStueckUhr();
/// Stops; the running time within the track in frames.
int32_t CdStueckStopp();
/// Unlocks the door; 0.
int CdStueckFrei();
/// The running position in 1/256 frame, and the piece's length in frames.
int32_t CdStueckPosition();
int32_t CdStueckLaenge();
