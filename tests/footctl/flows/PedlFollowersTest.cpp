/*
 * Checks what PedlFollowers asks and writes over the link, and which replies it keeps to itself or
 * passes on, by comparing the calls noted by a recorder that stands in for the device. Rebuild
 * comes first in each test, as it sets which units are followed and whether views take part.
 * Layouts and views travel counted from one, while callers count them from zero.
 */
#include "footctl/flows/PedlFollowers.h"

#include "support/PedlSwitchLinkRecorder.h"

#include <gtest/gtest.h>

namespace
{
// A unit's index is added to both bases: unit 1 has its layout at 2238 and its view at 5701.
constexpr int kFoot = 199, kFollowLayouts = 2237, kViewBase = 5700;
using REPLY = PedlFollowers::REPLY;
} // namespace

TEST (PedlFollowers, OnlyTheLowestFollowedUnitIsAskedForItsLayoutAndView)
{
    PedlSwitchLinkRecorder link;
    PedlFollowers followers (link);
    followers.Rebuild ({ false, true, true, false }, true, kViewBase);
    followers.Poll();
    const std::vector<PedlSwitchLinkRecorder::CALL> asked { { 'v', kFoot, kFollowLayouts + 1, 0 },
                                                            { 'v', kFoot, kViewBase + 1, 0 } };
    EXPECT_EQ (link.calls, asked);
}

TEST (PedlFollowers, TheEchoesOfItsOwnSetAreAbsorbedThenTheUnitLeads)
{
    PedlSwitchLinkRecorder link;
    PedlFollowers followers (link);
    followers.Rebuild ({ true, false, false, false }, true, kViewBase);
    followers.Send (3, 1, false);
    const std::vector<PedlSwitchLinkRecorder::CALL> sent { { 'w', kFoot, kFollowLayouts, 4 }, { 'w', kFoot, kViewBase, 2 } };
    EXPECT_EQ (link.calls, sent);

    // The set's answer and the next poll's answer say what the editor set.
    EXPECT_EQ (followers.TakeReply (kFoot, kFollowLayouts, 4, false).kind, REPLY::ABSORBED);
    EXPECT_EQ (followers.TakeReply (kFoot, kFollowLayouts, 4, false).kind, REPLY::ABSORBED);
    // The two echoes of the layout are used up, so 6 is news and comes out as index 5. The view's
    // echoes are counted apart from these: its next two replies are still absorbed.
    const auto moved = followers.TakeReply (kFoot, kFollowLayouts, 6, false);
    EXPECT_EQ (moved.kind, REPLY::LAYOUT);
    EXPECT_EQ (moved.index, 5);
    EXPECT_EQ (followers.TakeReply (kFoot, kViewBase, 2, false).kind, REPLY::ABSORBED);
    EXPECT_EQ (followers.TakeReply (kFoot, kViewBase, 2, false).kind, REPLY::ABSORBED);
    EXPECT_EQ (followers.TakeReply (kFoot, kViewBase, 1, false).kind, REPLY::VIEW);
    EXPECT_EQ (followers.TakeReply (kFoot, kFollowLayouts + 1, 1, false).kind, REPLY::NOT_FOLLOWED);
}

TEST (PedlFollowers, InEzModeOrWithoutViewParametersTheyOnlyDoWhatIsLeft)
{
    PedlSwitchLinkRecorder link;
    PedlFollowers followers (link);
    followers.Rebuild ({ true, false, false, false }, false, kViewBase);
    followers.Send (2, 1, true);
    EXPECT_TRUE (link.calls.empty()) << "the device leads in EZ mode";
    EXPECT_EQ (followers.TakeReply (kFoot, kFollowLayouts, 3, true).kind, REPLY::NOT_FOLLOWED);

    followers.Send (2, 1, false);
    const std::vector<PedlSwitchLinkRecorder::CALL> sent { { 'w', kFoot, kFollowLayouts, 3 } };
    EXPECT_EQ (link.calls, sent) << "a firmware without view parameters follows layouts only";

    followers.Rebuild ({}, true, kViewBase);
    EXPECT_FALSE (followers.IsFollowing());
    // The recorder still holds the layout write from above, which would hide whether Poll and Send
    // stay silent.
    link.calls.clear();
    followers.Poll();
    followers.Send (1, 0, false);
    EXPECT_TRUE (link.calls.empty());
}
