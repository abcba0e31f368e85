/*
 * Drags a song onto the set list with the X server's pointer and follows the drop through to the
 * emulated device. The window joins both tables, the drop writer and a recording owner, whose
 * callbacks read slots from the emulator's state and send writes to it as parameter messages. Each
 * write is read back, and the slot's text is set from that reply. The steps depend on one another,
 * so the test waits for the window, the drag, the indicator and the writes in turn. Without a
 * display or pointer it is skipped.
 */
#include "tools/setlists/SetListDropWriter.h"
#include "tools/setlists/SetListTable.h"
#include "tools/setlists/SongsModel.h"

#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/family/PedlParamIds.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"
#include "support/OffscreenRendering.h"
#include "support/RecordingSongTablesOwner.h"
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kRow = 26;

// Returns only the parameter id, which also indexes the emulator's song values; the block filled
// in by SetListEntryParam is dropped.
int SlotParam (int slot)
{
    uint16_t block = 0, param = 0;
    SetListEntryParam (0, slot, block, param);
    return param;
}

/** The two tables side by side as the songs dialog holds them, the window being the
    drag container; slot writes go to the emulated device and are read back. */
struct TablesWindow final : juce::Component, juce::DragAndDropContainer
{
    // Keeps a reference to the rig, so the rig must outlive the window; the test declares it first
    // for that reason.
    explicit TablesWindow (EmulatorRig& rig) : m_rig (rig)
    {
        songs.ConfigureTable (songsTable);
        songs.SetOwner (&owner);
        setList.GetModel().SetOwner (&owner);
        setList.SetListener (&drops);
        songsTable.setBounds (0, 0, 232, 12 * kRow);
        setList.setBounds (260, 0, 232, 32 * kRow);
        addAndMakeVisible (songsTable);
        addAndMakeVisible (setList);
        setSize (500, 32 * kRow);

        // Reads the emulator's state directly, without a message, so the slots returned are those
        // the device holds at that moment.
        owner.getSlots = [this] {
            SET_LIST_SLOTS slots {};
            for (int i = 0; i < kSetListSlots; ++i)
                slots[(size_t) i] = GetVort3EmulatorSongValue (m_rig.emulator.GetState(), SlotParam (i));
            return slots;
        };
        // Sends the set request, then asks for the same parameter. The first reply is not looked
        // at; the slot text comes from the second, so it shows what the device stored, not what
        // was asked for.
        owner.onWrite = [this] (int, int slot, int value) {
            juce::MidiMessage request;
            m_codec.BuildParamAction (request, 1, SlotParam (slot), ACTION_SET_PARAM, (float) value);
            m_rig.FirstReply (request);
            m_codec.BuildGetParamValueEx (request, 1, SlotParam (slot));
            const auto reply = m_rig.FirstReply (request);
            int e = 0, p = 0, v = 0;
            // Slot values are song numbers plus one and 0 means empty: 10 names song 9, and 0
            // clears the text. If the reply cannot be read, the old text stays.
            if (m_codec.ReadParamValueExReply (&reply, e, p, v) == RESULT_OK)
                setList.GetModel().SetSlotText (slot, v > 0 ? songs.GetSongName (v - 1) : juce::String());
        };
    }

    EmulatorRig& m_rig;
    ParamMessageCodec m_codec;
    RecordingSongTablesOwner owner;
    SongsModel songs;
    juce::TableListBox songsTable;
    SetListTable setList;
    // Must stay below owner and songs, since members are constructed in declaration order and this
    // one is given both.
    SetListDropWriter drops { owner, songs };
};
} // namespace

TEST (SetListTableRealPointer, ASongDraggedBeforeRowTwoIsInsertedThereOnTheDevice)
{
    XServerPointer pointer;
    if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
        GTEST_SKIP() << "a real drag needs a display";
    EmulatorRig rig (false);
    ASSERT_TRUE (rig.StartTransport());
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        for (int i = 0; i < 5; ++i)
            s.songs.values[SlotParam (i)] = i + 1; // songs 0 to 4, A to E
    });

    TablesWindow window (rig);
    window.songs.SetSongName (9, "Solo"); // X, value 10
    window.songsTable.updateContent();
    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setTopLeftPosition (80, 60);
    window.toFront (false);
    // Rows have a screen position to point at only once the window is showing and has its peer.
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));

    // JUCE returns null for a row out of view. The songs table shows 12 rows, so row 9 is there
    // without scrolling.
    auto* songRow = window.songsTable.getComponentForRowNumber (9);
    auto* targetRow = window.setList.getComponentForRowNumber (2);
    ASSERT_NE (songRow, nullptr);
    ASSERT_NE (targetRow, nullptr);
    pointer.MoveTo (*songRow, { 100, kRow / 2 });
    pointer.Press();
    // JUCE starts a drag only after the pressed pointer has moved some way, hence this step of 30
    // pixels within the row before heading for the target.
    pointer.MoveTo (*songRow, { 130, kRow / 2 });
    ASSERT_TRUE (DispatchUntil ([&] { return window.isDragAndDropActive(); }, 5000));
    EXPECT_EQ (window.getCurrentDragDescription().toString(), "SongTable");
    pointer.MoveTo (*targetRow, { 100, 5 }); // the upper third: before the row
    const auto& model = window.setList.GetModel();
    // The button is released only after the table has tracked the pointer to row 2, so a tracking
    // failure shows up here and not as a wrong insert later.
    EXPECT_TRUE (DispatchUntil ([&] { return model.GetIndicatorPosition() == DROP_BEFORE && model.GetIndicatorTarget() == 2; },
                                5000));
    pointer.Release();
    // One insert rewrites the whole set list, so the end of the drag is not enough: the 32nd write
    // must have arrived too.
    ASSERT_TRUE (DispatchUntil ([&] { return ! window.isDragAndDropActive() && window.owner.writes.size() >= 32u; }, 20000));

    EXPECT_EQ (window.owner.writes.size(), 32u);
    int sets = 0;
    // Counts the set requests the emulator received, independently of the owner's record. The
    // read-back requests carry another action and add 0.
    for (const auto& m : rig.emulator.GetReceived())
    {
        int32_t action = 0;
        sets += ParamMessageCodec::ReadParamMessageAction (m, action) && action == ACTION_SET_PARAM ? 1 : 0;
    }
    EXPECT_EQ (sets, 32) << "on the device's request log";
    for (int i = 0; i < kSetListSlots; ++i)
        EXPECT_EQ (window.owner.writes[(size_t) i].slot, i);
    const auto slots = window.owner.getSlots();
    // The slots began as 1, 2, 3, 4, 5. Value 10 goes in at index 2, and 3, 4 and 5 each move down
    // one, leaving index 6 still empty.
    EXPECT_EQ (std::vector<int> (slots.begin(), slots.begin() + 7), (std::vector<int> { 1, 2, 10, 3, 4, 5, 0 }));
    EXPECT_EQ (window.setList.GetModel().GetSlotText (2), "Solo");
    EXPECT_EQ (window.setList.getSelectedRow(), 2);
    EXPECT_EQ (model.GetIndicatorPosition(), DROP_NONE);
    // The drag image fades out in a window of its own, which must go before the display does.
    EXPECT_TRUE (DispatchUntil ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }, 5000));
    window.removeFromDesktop();
}
