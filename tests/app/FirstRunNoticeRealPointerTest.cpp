// The first start on a fresh home reads every block definition from the emulated unit:
// the bubble over the running main window counts the read and says when it is done.
#include "app/MainContentComponent.h"
#include "app/panels/BubbleMessageSlot.h"
#include "editor/controls/Vort3BubbleMessage.h"

#include <set>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

// Issue 138: the bubble read "Reading Block Definitions." from 1.9 s to 11.6 s, with no
// word of how far the read had come or that it had ended.
TEST_F (EditorAppRealPointer, FirstRunBubbleCountsTheDefinitionReadAndSaysWhenItIsDone)
{
    auto* slot = window->GetContent()->GetPanels().bubble.get();
    auto* bubble = slot != nullptr ? dynamic_cast<Vort3BubbleMessage*> (slot->GetComponent()) : nullptr;
    ASSERT_NE (bubble, nullptr);
    const juce::String reading ("Reading Block Definitions... ");
    std::set<int> counts;
    int total = 0;
    bool kept = false, done = false;
    ASSERT_TRUE (Until ([&] {
        if (! bubble->isShowing())
            return false;
        const auto line = bubble->GetText().upToFirstOccurrenceOf ("\n", false, false);
        if (line.startsWith (reading) && line.contains (" of "))
        {
            counts.insert (line.fromFirstOccurrenceOf (reading, false, false).getIntValue());
            total = line.fromLastOccurrenceOf (" of ", false, false).getIntValue();
            if (! kept && counts.size() > 1)
            {
                Keep ("first_run_definitions_counting.png");
                kept = true;
            }
        }
        done = line == "Block Definitions read.";
        return done;
    }, 90000)) << "last words: '" << bubble->GetText() << "'";
    Keep ("first_run_definitions_read.png");
    EXPECT_GE (counts.size(), 2u) << "the count moves as the read goes";
    EXPECT_GT (total, 100) << "every block type, twice, and the cab lists";
    EXPECT_LE (*counts.rbegin(), total);
}
