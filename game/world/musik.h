// Where the rules change the music: the battle tune before a fight, the theme after it.
#pragma once

/// Plays the battle tune ("schlacht.mid").
void SpieleSchlachtmusik();
/// Resumes the game's theme.
void SpieleThemaWeiter();
