/*
 * Checks a preview player that has no previews to offer: each request is answered with the same
 * error, and the first player made is the shared instance until it is destroyed.
 */
#include "t3k/audio/PreviewPlayer.h"

#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

namespace
{
struct Changes final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
} // namespace

TEST (T3kPreviewPlayer, TheFirstPlayerIsTheInstanceUntilItGoes)
{
    // Holds only if no player from another test is still alive.
    EXPECT_EQ (t3k::audio::PreviewPlayer::instance(), nullptr);
    auto first = std::make_unique<t3k::audio::PreviewPlayer>();
    EXPECT_EQ (t3k::audio::PreviewPlayer::instance(), first.get());
    {
        // A second player neither takes over the instance nor clears it when it goes.
        const t3k::audio::PreviewPlayer second;
        EXPECT_EQ (t3k::audio::PreviewPlayer::instance(), first.get());
    }
    EXPECT_EQ (t3k::audio::PreviewPlayer::instance(), first.get());
    first.reset();
    EXPECT_EQ (t3k::audio::PreviewPlayer::instance(), nullptr);
}

TEST (T3kPreviewPlayer, EveryRequestAnswersThatPreviewsAreMissing)
{
    t3k::audio::PreviewPlayer player;
    int calls = 0;
    t3k::Result<t3k::audio::PreviewChain> answer;
    player.previewUrl ({}, [&] (t3k::Result<t3k::audio::PreviewChain> result) {
        ++calls;
        answer = result;
    });
    // No message loop has run yet, so the callback came from within previewUrl.
    EXPECT_EQ (calls, 1);
    EXPECT_FALSE (answer.ok());
    EXPECT_EQ (answer.error.status, 0);
    EXPECT_EQ (answer.error.message, "Previews are not available in this build.");
    EXPECT_TRUE (answer.error.code.isEmpty());

    Changes changes;
    player.addChangeListener (&changes);
    player.play ("preview-7", {});
    EXPECT_FALSE (player.isPlaying());
    EXPECT_EQ (player.getError(), "Previews are not available in this build.");
    EXPECT_EQ (player.getErrorId(), "preview-7");
    // Change messages are delivered asynchronously, so the loop has to run before the listener
    // hears of the error.
    EXPECT_TRUE (DispatchUntil ([&] { return changes.count > 0; }));
    // The listener is declared after the player and destroyed before it, so it must be removed
    // first.
    player.removeChangeListener (&changes);
}
