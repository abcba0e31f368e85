#pragma once

#include "footctl/PedlGlobalRequests.h"
#include "footctl/PedlSwitchState.h"
#include "device/family/DeviceRecords.h"
#include "model/catalogue/EffectValueSet.h"

#include <array>
#include <cstdint>

class PedlSwitchLink;

/** What the readback tells the editor to show again, and the two things it asks of it. */
class PedlSwitchReadbackView
{
public:
    virtual ~PedlSwitchReadbackView() = default;

    /** Value v's drop-down of the selected switch's side shows: only those are polled. */
    virtual bool IsValueShown (bool tap, int valueIndex) const = 0;
    /** The followed units' questions of a pass. */
    virtual void AskFollowers() = 0;
    /** A followed unit's layout or view reply; true when it was one (nothing else reads it). */
    virtual bool TakeFollowReply (int blockId, int paramId, int value) = 0;

    virtual void UpdateTileTexts (int switchIndex) = 0;
    virtual void UpdateRingColour (int switchIndex) = 0;
    /** The selected switch's per-preset override. */
    virtual void UpdateOverrideSection() = 0;
    virtual void ShowLayoutName (const juce::String& text) = 0;
    virtual void ShowCustomLabel (bool tap, const juce::String& text) = 0;
    /** The selected switch's category (field 0), function (1) or display (2) took a value. */
    virtual void ShowSideField (bool tap, int field) = 0;
    /** The selected switch's value v answered this signed word; the view takes it into the side. */
    virtual void ShowSideValue (bool tap, int valueIndex, int word) = 0;
    virtual void ApplyEzState() = 0;
    /** The Pedl-6 numbering changed. */
    virtual void ShowPedl6Mode() = 0;
};

/** The layout switch editor's reading of the device: the requests of one poll pass (block 1's
    values, the layout names, the mini-display texts, the twelve switches of the shown layout,
    the selected switch's tap and hold, EZ mode) and what each reply means. It owns what the
    replies filled and which layout and switch they are for; the view shows it when told.
    Owned by PedlSwitchEditor; message thread. */
class PedlSwitchReadback
{
public:
    static constexpr int kLayouts = 9;
    static constexpr int kSwitches = 12;
    static constexpr int kPresetSwitches = 24;

    PedlSwitchReadback (PedlSwitchLink& link, PedlSwitchReadbackView& view);

    // What the replies are for
    int Layout() const { return m_layout; }
    int SelectedSwitch() const { return m_selectedSwitch; }
    void SetLayout (int layout) { m_layout = layout; }
    void SetSelectedSwitch (int switchIndex) { m_selectedSwitch = switchIndex; }
    /** The next pass asks every forced request again. */
    void RequestRefresh() { m_refreshRequested = true; }
    bool IsRefreshRequested() const { return m_refreshRequested; }
    /** The selected switch's sides read afresh: their requests dropped, blocks 199 and 200 seen changed. */
    void ResetSelectedSwitch();

    /** The firmware's Pedl-6 mode parameter and its EZ switch parameter (offered false without). */
    void SetPedl6Params (bool offered, uint16_t modeBlock, uint16_t modeParam, uint16_t ezBlock, uint16_t ezParam);
    void ResetPedl6Mode() { m_pedl6Mode.Reset(); }
    /** 0: the Pedl-6 numbers its switches as two rows of three. */
    int Pedl6Numbering() const { return m_pedl6Mode.value; }
    /** Another preset than the last seen asks everything again. */
    void TakePresetStatus (const PRESET_STATUS& status);

    /** One poll pass. */
    void Poll();
    /** A text reply (the number in its float). */
    void TakeText (const PARAM_VALUE& value);
    /** A value reply. */
    void TakeValue (const PARAM_VALUE& value);

    /** The paste's last set: its answer ends the wait and the next pass reads the switch. */
    void WaitForPaste (int blockId, int paramId, int value) { m_pasteWait = { true, blockId, paramId, value }; }
    bool IsPasteWaiting() const { return m_pasteWait.waiting; }

    /** The colour the switch's ring shows: its own, its per-preset switch's or its
        category's default. */
    int EffectiveRingColour (int switchIndex) const;
    int DefaultRingColour (int category, int function) const;

    const PEDL_SWITCH_STATE& Switch (int s) const { return m_switches[(size_t) juce::jlimit (0, kSwitches - 1, s)]; }
    PEDL_SIDE_REQUESTS& Side (bool tap) { return tap ? m_tap : m_hold; }
    const PEDL_SIDE_REQUESTS& Side (bool tap) const { return tap ? m_tap : m_hold; }
    PEDL_EZ_STATE& Ez() { return m_ez; }
    const PEDL_EZ_STATE& Ez() const { return m_ez; }
    /** Forgets EZ mode's values, so that entering it again applies each of them. */
    void ForgetEzValues();
    PEDL_GLOBAL_REQUESTS& Global() { return m_global; }
    const PEDL_GLOBAL_REQUESTS& Global() const { return m_global; }
    const juce::String& LayoutName (int layout) const { return m_layoutNames[(size_t) juce::jlimit (0, kLayouts - 1, layout)].text; }

private:
    void Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text);
    bool BlockAsksAgain (int blockId, REQUEST_TRACKER& request);
    void PollSelectedSide (bool tap);
    void PollSwitches();
    void PollEz();
    void TakeFootText (int p, int number, const PARAM_VALUE& value);
    void TakeNamedText (int p, int number, const juce::String& text);
    void TakeSideValue (PEDL_SIDE_REQUESTS& side, bool tap, int field, int layout, int switchIndex, int value);
    void TakeSwitchValue (int p, int value, bool tap);
    bool TakeSwitchReply (int p, int value);
    void TakeEzReply (int p, int value);
    void TakePresetValue (int p, int value);
    void ShowAllRings();

    PedlSwitchLink& m_link;
    PedlSwitchReadbackView& m_view;

    int m_layout = -1;
    int m_selectedSwitch = -1;
    bool m_refreshRequested = false;

    bool m_pedl6Offered = false;
    uint16_t m_pedl6Block = 0, m_pedl6Param = 0xFFFF, m_ezSwitchBlock = 0, m_ezSwitchParam = 0xFFFF;
    PEDL_GLOBAL_REQUESTS m_global;
    REQUEST_TRACKER m_pedl6Mode;
    std::array<REQUEST_TRACKER, kLayouts> m_layoutNames;
    std::array<PEDL_SWITCH_STATE, kSwitches> m_switches;
    PEDL_SIDE_REQUESTS m_tap, m_hold;
    std::array<REQUEST_TRACKER, kPresetSwitches> m_presetColours;
    PEDL_EZ_STATE m_ez;
    bool m_presetStatusHeld = false;
    PRESET_STATUS m_presetStatus;

    // The layout 199/5602 was last set to, and the sets of it not yet answered: replies
    // come in order, so mini-display texts before the answer belong to the layout before.
    int m_lcdLayoutWritten = -1;
    int m_lcdWritesUnanswered = 0;
    uint32_t m_lcdWriteTime = 0;

    struct PASTE_WAIT
    {
        bool waiting = false;
        int blockId = 0, paramId = 0, value = 0;
    } m_pasteWait;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchReadback)
};
