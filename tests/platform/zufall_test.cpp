#include <gtest/gtest.h>

#include "platform/maschine.h"

// The generator must give the classic 15-bit sequence: stored games and tests rely on it.
TEST(Zufall, FolgtDerKlassischenFolge) {
    pc::SetzeZufallsSaat(1);
    EXPECT_EQ(pc::Zufallszahl(), 16838);
    EXPECT_EQ(pc::Zufallszahl(), 5758);
    EXPECT_EQ(pc::Zufallszahl(), 10113);
    pc::SetzeZufallsSaat(1);
    EXPECT_EQ(pc::Zufallszahl(), 16838);
}
