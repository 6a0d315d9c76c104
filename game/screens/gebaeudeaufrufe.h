// Puts the building screens where the town view, the cabin and the rules look for them.
#pragma once

/// Fills the town view's building entries and the rules' goods selection and ship return; called
/// once by the start-up. Also empties the ships held for the crown.
void BindeGebaeudeschirme();
