/*
 * Drives a whole block editor through a test rig to check how long the remote panel lives and
 * which of its parameters are asked for. One helper pages through the Global block until the panel
 * exists, the other collects the parameter ids that the rig has received for effect 1. The polling
 * test pumps until nothing is pending before it looks at those ids, because requests and replies
 * need time to pass.
 */
#include "editor/block/MidiRemotePanel.h"

#include "support/EditorToolsRig.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
/** Shows the Global block's "MIDI/Remote" page; false when its tab is missing. */
bool ShowRemotePage (EditorToolsRig& r)
{
    r.editor->SelectBlock (1, false);
    // Stops as soon as the panel exists. The tab count bounds the loop, so a missing tab gives
    // false and not an endless search.
    for (int i = 0; i < PageTabSet::kTabs && r.editor->GetRemotePanel() == nullptr; ++i)
        r.editor->ChangePage (true);
    return r.editor->GetRemotePanel() != nullptr;
}

// A set counts an id once however often it was polled, so the tests can compare with exactly 0 or
// 1.
std::set<int> RequestedParams (const EditorToolsRig& r)
{
    // Global reads some ranges with the extended value query (27), the rest with 26.
    std::set<int> ids;
    for (const int action : { 26, 27 })
        for (const auto& m : r.panels.Received (action))
            if (m.effectId == 1)
                ids.insert (m.paramId);
    return ids;
}
} // namespace

TEST (EditorRemotePage, ThePanelComesWithTheGlobalRemotePageAndGoesWithIt)
{
    EditorToolsRig r;
    ASSERT_TRUE (ShowRemotePage (r));
    auto* panel = r.editor->GetRemotePanel();
    EXPECT_EQ (panel->getParentComponent(), r.editor.get());
    EXPECT_TRUE (panel->isVisible());
    // The panel pointer must not be used after this, since the editor drops the panel with its
    // page; the later checks ask the editor again.
    r.editor->ChangePage (true);
    EXPECT_EQ (r.editor->GetRemotePanel(), nullptr) << "another page";
    r.editor->ChangePage (false);
    EXPECT_NE (r.editor->GetRemotePanel(), nullptr) << "made afresh";
    r.editor->SelectBlock (kAmp, false);
    EXPECT_EQ (r.editor->GetRemotePanel(), nullptr);
}

TEST (EditorRemotePage, OnlyTheCurrentTabIsPolledAndATabChangeReadsItAgain)
{
    EditorToolsRig r;
    ASSERT_TRUE (ShowRemotePage (r));
    auto* panel = r.editor->GetRemotePanel();
    const auto& external = panel->GetTabControls (MidiRemotePanel::TAB_EXTERNAL);
    std::set<int> externalParams;
    for (const auto& c : external)
        if (c->GetParamId() >= 1302 && c->GetParamId() <= 1333)
            externalParams.insert (c->GetParamId());
    // With an empty set the loops below would pass without checking anything, and begin() could
    // not be dereferenced.
    ASSERT_FALSE (externalParams.empty()) << "the factory makes the initial-value sliders";

    panel->setCurrentTabIndex (MidiRemotePanel::TAB_MAPPING);
    r.editor->UpdateFromDevice();
    ASSERT_TRUE (r.Pump ([&] { return r.editor->GetNumPending() == 0; }));
    for (const int id : externalParams)
        EXPECT_EQ (RequestedParams (r).count (id), 0u) << id << " lives on a hidden tab";

    panel->setCurrentTabIndex (MidiRemotePanel::TAB_EXTERNAL);
    // Moves the clock 1000 ms a round so that paced polling can come due again, for 20 rounds at
    // most. It ends once the first id was asked for, and by then the others must have been asked
    // for too.
    for (int i = 0; i < 20 && RequestedParams (r).count (*externalParams.begin()) == 0; ++i)
    {
        r.panels.rig.clock->Advance (1000);
        r.editor->UpdateFromDevice();
        r.Pump ([&] { return r.editor->GetNumPending() == 0; });
    }
    const auto asked = RequestedParams (r);
    for (const int id : externalParams)
        EXPECT_EQ (asked.count (id), 1u) << id;
    // The replies reach the panel's controls through the editor.
    EXPECT_NE (panel->FindControl (1, (uint16_t) *externalParams.begin()), nullptr);
}
