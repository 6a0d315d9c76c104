// Keys and buttons as every screen reads them: one key read that also serves the key which the
// status panel took in the same pass, and the waits for a release or for the player.
#pragma once

#include <cstdint>

/// The waiting key's BIOS word (scan code << 8 | character), taken; 0 when none waits. A key that
/// the status panel took and did not use comes first.
uint16_t HoleTastenwort();
/// The scan code of the waiting key, taken; 0 when none waits.
int LeseTastencode();
/// Hands a taken key on to the next key read of this pass (the status panel's).
void BehalteTaste(uint16_t wort);
/// Drops a kept key that no read of the pass took.
void VerwirfBehalteneTaste();

/// Polls until no mouse button is down; a click made and ended before the wait is kept for the
/// next read.
void WarteLoslassen();
/// Polls until a button is down or a key comes, then until no button is down.
void WarteAufSpieler();
