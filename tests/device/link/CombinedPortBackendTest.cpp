/*
 * Checks that a back end made of several others lists their ports in the order they were added and
 * opens a port through the one that lists it. The fakes record the ids they opened, so a request
 * sent to the wrong one shows.
 */
#include "device/link/CombinedPortBackend.h"
#include "support/FakePortBackend.h"

#include <gtest/gtest.h>

namespace
{
struct NullCallback final : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
};
} // namespace

TEST (CombinedPortBackend, ListsEveryBackEndInTurnAndOpensThroughTheOneThatListsThePort)
{
    auto first = std::make_unique<FakePortBackend>();
    auto second = std::make_unique<FakePortBackend>();
    // Add takes ownership, so these raw pointers are the only way left to reach the fakes; they
    // stay valid while combined lives.
    auto* a = first.get();
    auto* b = second.get();
    a->SetInputs ({ { "A", "A", "a", 0 } });
    b->SetInputs ({ { "B", "B", "b", 0 } });
    b->SetOutputs ({ { "B", "B", "b", 0 } });

    CombinedPortBackend combined;
    combined.Add (std::move (first));
    combined.Add (std::move (second));
    // A null back end adds nothing: the list below still has two entries.
    combined.Add (nullptr);

    const auto inputs = combined.ListInputs();
    ASSERT_EQ (inputs.size(), 2);
    EXPECT_EQ (inputs[0].name, "A");
    EXPECT_EQ (inputs[1].name, "B");

    NullCallback cb;
    EXPECT_NE (combined.OpenInput ("b", cb), nullptr);
    EXPECT_EQ (b->OpenedInputs(), (std::vector<juce::String> { "b" }));
    EXPECT_TRUE (a->OpenedInputs().empty());
    EXPECT_EQ (combined.OpenOutput ("a"), nullptr) << "a is listed only as an input";
    EXPECT_EQ (combined.OpenInput ("zz", cb), nullptr);
}
