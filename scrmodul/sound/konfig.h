// qxsound.cfg: the sound configuration file. The card dialog writes it; the reader turns it into
// the kit's card settings and starts the kit's drivers.
#pragma once

/// 1 when the kit's drivers started; 0 when the file does not open, wave or midi names no known
/// device, or the kit's start fails.
int SoundKonfigLesen(const char* konfigPfad, const char* programmPfad);
/// 0..15 for a hexadecimal digit of either case, -1 for anything else.
int HexZiffer(int zeichen);
/// Marks the end of the reader's code for the kit's lock; does nothing.
void KonfigEnde();
