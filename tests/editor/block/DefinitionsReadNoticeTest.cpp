#include "editor/block/DefinitionsReadNotice.h"

#include "support/EditorToolsRig.h"
#include "support/FakeDeviceRoles.h"

#include <gtest/gtest.h>

// Issue 138: the bubble said only "Reading Block Definitions." for ten seconds, whether
// the read had just begun, was nearly through or had ended.
TEST (DefinitionsReadNotice, CountsTheReadAsItGoesAndSaysWhenItEnds)
{
    FakeShellViews shell;
    FakeDeviceStatus status;
    DefinitionsReadNotice notice;
    notice.Tick (&shell, &status);
    EXPECT_TRUE (shell.bubbles.empty()) << "nothing before a read begins";

    notice.ExpectReadForStaleDefinitions();
    notice.Begin (&shell, &status);
    status.definitionsTotal = 120;
    notice.Tick (&shell, &status);
    notice.Tick (&shell, &status); // the count has not moved: shown once
    status.definitionsRead = 40;
    notice.Tick (&shell, &status);
    notice.End (&shell);
    notice.Tick (&shell, &status);

    const std::vector<std::pair<juce::String, int>> expected {
        { DefinitionsReadNotice::ReadingText (0, 0, true), 10000 },
        { DefinitionsReadNotice::ReadingText (0, 120, true), 10000 },
        { DefinitionsReadNotice::ReadingText (40, 120, true), 10000 },
        { "Block Definitions read.", 3000 },
    };
    EXPECT_EQ (shell.bubbles, expected);
    EXPECT_TRUE (DefinitionsReadNotice::ReadingText (40, 120, true).startsWith ("Reading Block Definitions... 40 of 120\n\n"));
    EXPECT_TRUE (DefinitionsReadNotice::ReadingText (0, 0, true).startsWith ("Reading Block Definitions...\n\n"));
    EXPECT_EQ (DefinitionsReadNotice::ReadingText (40, 120, false), "Reading Block Definitions... 40 of 120");
}
