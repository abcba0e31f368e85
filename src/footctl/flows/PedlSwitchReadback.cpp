/*
 * Asks the device for what the switch editor shows and files the answers. Each Poll pass sends the
 * questions that are due; TakeText and TakeValue offer a reply to the followers first, then sort
 * it by block and parameter id into the shared request slots and tell the view what to redraw.
 * Values already held decide what is asked next: an override, a category of 9 or an EZ mode of 1
 * opens further questions. Replies for a layout no longer shown are mostly dropped, since the
 * switch slots hold one layout only. Waits for a paste and for the mini-display layout keep early
 * answers from being taken as final.
 */
#include "footctl/flows/PedlSwitchReadback.h"

#include "core/Clock.h"
#include "device/family/PedlParamIds.h"
#include "footctl/PedlFunctionLists.h"
#include "footctl/flows/PedlSwitchLink.h"

namespace
{
constexpr int kGlobal = PedlParamMap::kGlobal;
constexpr int kFoot = PedlParamMap::kFootController;
constexpr int kPreset = PedlParamMap::kPresetPedl;

// Block 199: the EZ-mode state, the mini-display layout and its texts.
constexpr int kEzMode = 2232, kEzUnit = 2233, kEzSwitch = 2234, kEzUnits = 2236, kEzLayout = 4617,
              kEzSwitchCount = 4726, kEzView = 5652;
constexpr int kLcdLayout = 5602, kLcdTexts = 5603;
constexpr int kRingColours = 4618;
constexpr int kPresetRingColours = 1069;
// The custom labels of every layout switch, tap below 3429.
constexpr int kFirstLabel = 2241, kLastLabel = 4616, kFirstHoldLabel = 3429;
// Values no reply gives, so that entering EZ mode applies every value again.
constexpr int kEzNoUnit = 4, kEzNoSwitch = 12, kEzNoLayout = 9, kEzNoView = 2, kEzNoCount = 13;

// In this category a switch's value 0 is a preset number counted from 1, which also leads to a
// ring colour.
constexpr int kPresetCategory = 9;
constexpr int kLooperCategory = 8;

// Reads the low 16 bits as a signed number: 65535 becomes -1, the mark for no override, and 32767
// stays as it is.
int Signed16 (int value) { return (int) (int16_t) (value & 0xFFFF); }
} // namespace

PedlSwitchReadback::PedlSwitchReadback (PedlSwitchLink& link, PedlSwitchReadbackView& view) : m_link (link), m_view (view)
{
    ForgetEzValues();
}

void PedlSwitchReadback::ForgetEzValues()
{
    m_ez.unit.value = kEzNoUnit;
    m_ez.switchIndex.value = kEzNoSwitch;
    m_ez.layout.value = kEzNoLayout;
    m_ez.view.value = kEzNoView;
    m_ez.switchCount.value = kEzNoCount;
}

// The raised flag makes the next Poll repeat its forced questions even if the blocks report no
// change. Both sides are emptied first, so the values of the switch selected before do not stay
// behind.
void PedlSwitchReadback::ResetSelectedSwitch()
{
    m_refreshRequested = true;
    m_tap.Reset();
    m_hold.Reset();
    m_link.Watched().SetState (kFoot, 0);
    m_link.Watched().SetState (kPreset, 0);
}

// A parameter of 0xFFFF means the device has none: Poll then leaves out the mode question, and
// PollEz falls back to parameter 2234 for the EZ switch.
void PedlSwitchReadback::SetPedl6Params (bool offered, uint16_t modeBlock, uint16_t modeParam, uint16_t ezBlock,
                                         uint16_t ezParam)
{
    m_pedl6Offered = offered;
    m_pedl6Block = modeBlock;
    m_pedl6Param = modeParam;
    m_ezSwitchBlock = ezBlock;
    m_ezSwitchParam = ezParam;
}

void PedlSwitchReadback::TakePresetStatus (const PRESET_STATUS& status)
{
    // The first status only sets the base for comparison. After that a change, say from preset 3
    // to 4, asks for a full refresh, because the overrides and per-preset colours belong to the
    // preset.
    if (m_presetStatusHeld && status.preset != m_presetStatus.preset)
        m_refreshRequested = true;
    m_presetStatus = status;
    m_presetStatusHeld = true;
}

// Polling -----------------------------------------------------------------------------------

bool PedlSwitchReadback::BlockAsksAgain (int blockId, REQUEST_TRACKER& request)
{
    return m_link.Watched().ShouldRequest ((int16_t) blockId, &request);
}

// Sends a question when its block asks again, or on a refresh if force is set. Questions without
// force, such as the global ones, wait for their block even during a refresh. The text flag picks
// the kind of question, and so whether the answer arrives in TakeText or in TakeValue.
void PedlSwitchReadback::Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text)
{
    if (! BlockAsksAgain (blockId, request) && ! (force && m_refreshRequested))
        return;
    if (text)
        m_link.AskText (blockId, paramId);
    else
        m_link.AskValue (blockId, paramId);
    request.MarkSent();
}

// One pass over the questions. The order matters at the end: the refresh flag and the watched
// changes are read by the steps before, so they are cleared only after the last of these has run.
void PedlSwitchReadback::Poll()
{
    m_global.Poll ([this] (REQUEST_TRACKER& r, int block, int param) { Ask (r, block, param, false, false); });
    if (m_pedl6Offered && m_pedl6Param != 0xFFFF)
        Ask (m_pedl6Mode, m_pedl6Block, m_pedl6Param, false, false);

    PollSelectedSide (true);
    PollSelectedSide (false);

    for (int L = 0; L < kLayouts; ++L)
    {
        uint16_t block = 0, param = 0;
        if (PedlLayoutNameParam (L, block, param))
            Ask (m_layoutNames[(size_t) L], block, param, true, true);
    }

    // The mini-display texts go out as one group for the whole layout, so this tests the blocks
    // themselves instead of going through Ask for each switch.
    auto& watched = m_link.Watched();
    if (watched.HasStateChanged (kFoot) || watched.HasStateChanged (kPreset) || m_refreshRequested)
    {
        // Each set of 5602 changes block 199 on the device, so it goes out only when the
        // layout changed; otherwise every pass would see block 199 changed and ask again.
        if (m_lcdLayoutWritten != m_layout)
        {
            // The layout set must precede the text questions below, since the device answers with
            // the texts of the layout last set. The count and the time let TakeFootText reject
            // texts that arrive before the set is answered.
            m_link.Write (kFoot, kLcdLayout, m_layout);
            m_lcdLayoutWritten = m_layout;
            ++m_lcdWritesUnanswered;
            m_lcdWriteTime = Clock::Get().Now();
        }
        for (int s = 0; s < kSwitches; ++s)
        {
            m_link.AskText (kFoot, kLcdTexts + s);
            m_switches[(size_t) s].lcdTexts.MarkSent();
        }
    }

    PollSwitches();
    PollEz();
    m_view.AskFollowers();

    // Cleared here and not earlier, because Ask reads the flag throughout the pass; clearing it
    // sooner would cut the refresh short.
    m_refreshRequested = false;
    watched.AcknowledgeAll();
    m_link.PollWatched();
}

void PedlSwitchReadback::PollSelectedSide (bool tap)
{
    // Without a selected switch or a layout there are no parameter ids to work out.
    if (m_selectedSwitch < 0 || m_layout < 0)
        return;
    auto& side = Side (tap);
    const int L = m_layout, s = m_selectedSwitch;
    uint16_t block = 0, param = 0;
    if (PedlSwitchCategoryParam (tap, L, s, block, param))
        Ask (side.category, block, param, true, false);
    if (PedlSwitchFunctionParam (tap, L, s, block, param))
        Ask (side.function, block, param, true, false);
    if (PedlSwitchDisplayParam (tap, L, s, block, param))
        Ask (side.display, block, param, true, false);
    if (PedlSwitchLabelParam (tap, L, s, block, param))
        Ask (side.custom, block, param, true, true);
    for (int v = 0; v < (int) side.values.size(); ++v)
    {
        if (! PedlSwitchValueParam (tap, L, s, v, block, param))
            continue;
        // Which values a function uses is known to the view, so hidden ones do not cost a tap
        // question.
        const bool shown = m_view.IsValueShown (tap, v);
        if (tap)
        {
            if (shown)
                Ask (side.values[(size_t) v], block, param, true, false);
        }
        else if ((shown || m_refreshRequested) && BlockAsksAgain (block, side.values[(size_t) v]))
        {
            m_link.AskValue (block, param);
            side.values[(size_t) v].MarkSent();
        }
    }
}

void PedlSwitchReadback::PollSwitches()
{
    if (m_layout < 0)
        return;
    const int L = m_layout;
    uint16_t block = 0, param = 0;
    for (int s = 0; s < kSwitches; ++s)
    {
        auto& st = m_switches[(size_t) s];
        if (PedlSwitchRingColorParam (L, s, block, param))
            Ask (st.ringColour, block, param, true, false);
        if (PresetPedlSwitchParam (L, s, block, param))
            Ask (st.override, block, param, true, false);
        // Uses the override from an earlier reply, as the question just sent has not been answered
        // yet. When a new override arrives, its category, function and colour are therefore asked
        // for on a later pass.
        const int o = st.override.value;
        if (o >= 0 && o < kPresetSwitches)
        {
            // The fallback colour is that of the per-preset switch the override names.
            if (PresetPedlCategoryParam (true, o, block, param))
                Ask (st.presetTapCategory, block, param, true, true);
            if (PresetPedlFunctionParam (true, o, block, param))
                Ask (st.presetTapFunction, block, param, true, true);
            Ask (m_presetColours[(size_t) o], kPreset, kPresetRingColours + o, true, false);
        }
        if (PedlSwitchCategoryParam (true, L, s, block, param))
            Ask (st.tapCategory, block, param, true, true);
        // Only a preset category makes value 0 a preset number, so other categories skip the
        // question.
        if (st.tapCategory.value == kPresetCategory && PedlSwitchValueParam (true, L, s, 0, block, param))
        {
            Ask (st.tapPresetNumber, block, param, true, false);
            // Preset numbers count from 1 and the colours from 0: number 3 reads colour 2, and an
            // unknown or zero number falls below the range and asks nothing.
            const int m = st.tapPresetNumber.value - 1;
            if (m >= 0 && m < kPresetSwitches)
                Ask (m_presetColours[(size_t) m], kPreset, kPresetRingColours + m, true, false);
        }
        if (PedlSwitchFunctionParam (true, L, s, block, param))
        {
            Ask (st.tapFunction, block, param, true, true);
            // Set by TakeNamedText when a tap turns into a looper. Clearing it before asking keeps
            // this to one info question for each change.
            if (st.definitionWanted)
            {
                st.definitionWanted = false;
                m_link.AskInfo (block, param);
            }
        }
        if (PedlSwitchCategoryParam (false, L, s, block, param))
            Ask (st.holdCategory, block, param, true, true);
        if (st.holdCategory.value == kPresetCategory && PedlSwitchValueParam (false, L, s, 0, block, param))
            Ask (st.holdPresetNumber, block, param, true, false);
        if (PedlSwitchFunctionParam (false, L, s, block, param))
            Ask (st.holdFunction, block, param, true, true);
    }
}

void PedlSwitchReadback::PollEz()
{
    Ask (m_ez.mode, kFoot, kEzMode, true, false);
    // Outside EZ mode only the mode itself is asked for, which is enough to notice when it is
    // switched on.
    if (m_ez.mode.value != 1)
        return;
    Ask (m_ez.units, kFoot, kEzUnits, true, false);
    Ask (m_ez.unit, kFoot, kEzUnit, true, false);
    // Each of the four units has its own count parameter, so unit 2 asks for 4728. The starting
    // value 4 names no unit, and the count waits until the unit is known.
    if (m_ez.unit.value >= 0 && m_ez.unit.value < 4)
        Ask (m_ez.switchCount, kFoot, kEzSwitchCount + m_ez.unit.value, true, false);
    Ask (m_ez.view, kFoot, kEzView, true, false);
    Ask (m_ez.layout, kFoot, kEzLayout, true, false);
    // One source only for the EZ switch: where the device has its own parameter, 2234 is neither
    // asked for here nor taken in TakeEzReply.
    if (m_pedl6Offered && m_ezSwitchParam != 0xFFFF)
        Ask (m_ez.switchIndex, m_ezSwitchBlock, m_ezSwitchParam, true, false);
    else
        Ask (m_ez.switchIndex, kFoot, kEzSwitch, true, false);
}

// Text replies ------------------------------------------------------------------------------

void PedlSwitchReadback::TakeText (const PARAM_VALUE& value)
{
    const int b = value.effectId, p = value.paramId;
    // The answer to a paste's last set ends it: the next pass reads the whole switch.
    if (m_pasteWait.waiting && b == m_pasteWait.blockId && p == m_pasteWait.paramId)
    {
        m_pasteWait.waiting = false;
        m_refreshRequested = true;
    }
    // Followers come first because their parameters lie in the foot block too and would otherwise
    // be sorted as the editor's own.
    if (m_view.TakeFollowReply (b, p, juce::roundToInt (value.floatValue)))
        return;
    // A text reply carries its number as the float; the integer is only filled in for
    // parameters with a value list.
    const int number = juce::roundToInt (value.floatValue);
    if (b == kFoot)
        TakeFootText (p, number, value);
    else if (b == kPreset)
    {
        int w = -1;
        // The category is tried first; if it matches, the function lookup is not run and w keeps
        // the category's per-preset switch.
        const bool category = PresetPedlFromCategoryParam (true, (uint16_t) p, w);
        if (category || PresetPedlFromFunctionParam (true, (uint16_t) p, w))
            for (int s = 0; s < kSwitches; ++s)
            {
                // The loop goes on after a match, as several switches may carry the same override
                // and each keeps its own copy of the text.
                auto& st = m_switches[(size_t) s];
                if (st.override.value != w)
                    continue;
                auto& request = category ? st.presetTapCategory : st.presetTapFunction;
                request.Take (number);
                request.text = value.text.trimEnd();
                m_view.UpdateRingColour (s);
            }
    }
}

void PedlSwitchReadback::TakeFootText (int p, int number, const PARAM_VALUE& value)
{
    const auto text = value.text.trimEnd();
    int layout = -1;
    if (p == kLcdLayout)
    {
        // Held at zero because an answer may still come after the time-out below has cleared the
        // count. With two sets on the way, texts are accepted only after both answers.
        m_lcdWritesUnanswered = juce::jmax (0, m_lcdWritesUnanswered - 1);
    }
    else if (PedlLayoutFromNameParam ((uint16_t) p, layout))
    {
        // Names are kept for all layouts, so a reply for a hidden one is stored too and only the
        // display is limited to the shown layout.
        auto& request = m_layoutNames[(size_t) layout];
        request.Take (number);
        request.text = text;
        if (layout == m_layout)
            m_view.ShowLayoutName (text);
    }
    else if (p >= kLcdTexts && p < kLcdTexts + kSwitches)
    {
        // Texts asked before the answer to the latest 5602 set belong to the layout before.
        // A refused set never answers; past the time-out the wait ends.
        if (m_lcdWritesUnanswered > 0 && (int64_t) Clock::ElapsedSince (m_lcdWriteTime) > Vort3ComponentComm::kTimeoutMs)
            m_lcdWritesUnanswered = 0;
        if (m_lcdWritesUnanswered > 0)
            return;
        const int s = p - kLcdTexts;
        auto& st = m_switches[(size_t) s];
        // One reply carries two pieces of text, and the split fills both from the untrimmed reply.
        SplitPedlLcdText (value.text, st.lcdTexts.text, st.lcdTexts.secondText);
        st.lcdTexts.Take (number);
        m_view.UpdateTileTexts (s);
    }
    else if (p >= kFirstLabel && p <= kLastLabel)
    {
        const bool tap = p < kFirstHoldLabel;
        uint16_t block = 0, first = 0;
        // Labels are held for the selected switch alone. Comparing the parameter with that
        // switch's own drops a late label of a switch selected before.
        if (m_selectedSwitch >= 0 && PedlSwitchLabelParam (tap, m_layout, m_selectedSwitch, block, first) && first == p)
        {
            auto& custom = Side (tap).custom;
            custom.Take (number);
            custom.text = text;
            m_view.ShowCustomLabel (tap, text);
        }
    }
    else
        TakeNamedText (p, number, text);
}

void PedlSwitchReadback::TakeNamedText (int p, int number, const juce::String& text)
{
    struct NAMED { bool tap; bool category; };
    // The id alone tells side and field, so the four readings are tried in turn and the first
    // match ends the search.
    for (const NAMED n : { NAMED { true, true }, NAMED { true, false }, NAMED { false, true }, NAMED { false, false } })
    {
        int layout = -1, s = -1;
        const bool found = n.category ? PedlSwitchFromCategoryParam (n.tap, (uint16_t) p, layout, s)
                                      : PedlSwitchFromFunctionParam (n.tap, (uint16_t) p, layout, s);
        if (! found)
            continue;
        // The slots have no layout of their own; storing a late answer here would put another
        // layout's name on the same switch.
        if (layout != m_layout)
            return;
        auto& st = m_switches[(size_t) s];
        auto& request = n.tap ? (n.category ? st.tapCategory : st.tapFunction)
                              : (n.category ? st.holdCategory : st.holdFunction);
        request.Take (number);
        request.text = text;
        // Must follow Take, which sets the value being tested. Only a new looper category asks for
        // the function's definition, so repeated replies do not ask again.
        if (n.tap && n.category && request.IsNew() && request.value == kLooperCategory)
            st.definitionWanted = true;
        m_view.UpdateTileTexts (s);
        if (n.tap)
            m_view.UpdateRingColour (s);
        return;
    }
}

// Value replies -----------------------------------------------------------------------------

void PedlSwitchReadback::TakeSideValue (PEDL_SIDE_REQUESTS& side, bool tap, int field, int layout, int switchIndex,
                                        int value)
{
    // A late answer for another layout or switch would show that one's value here.
    if (layout != m_layout || switchIndex != m_selectedSwitch)
        return;
    // Field 0 is the category, 1 the function and 2 the display, as passed by TakeSwitchReply.
    auto& request = field == 0 ? side.category : field == 1 ? side.function : side.display;
    request.Take (value);
    m_view.ShowSideField (tap, field);
}

void PedlSwitchReadback::TakeSwitchValue (int p, int value, bool tap)
{
    int layout = -1, s = -1, v = -1;
    if (! PedlSwitchFromValueParam (tap, (uint16_t) p, layout, s, v) || layout != m_layout)
        return;
    // The reply may carry a negative number as an unsigned word: 65534 is shown as -2.
    const int word = Signed16 (value);
    if (s == m_selectedSwitch)
        m_view.ShowSideValue (tap, v, word);
    // Tiles and rings depend on value 0 alone, the preset number; the other values matter only to
    // the selected switch handled above.
    if (v != 0)
        return;
    auto& st = m_switches[(size_t) s];
    auto& number = tap ? st.tapPresetNumber : st.holdPresetNumber;
    // Takes the number only while it is asked for. The selected switch's own question uses the
    // same parameter, and its answer need not change the tile.
    if (! number.pending)
        return;
    // An answer past the time-out closes the request but leaves the number held so far.
    if (number.HasTimedOut())
    {
        number.pending = false;
        return;
    }
    number.Take (word);
    m_view.UpdateTileTexts (s);
    if (tap)
        m_view.UpdateRingColour (s);
}

// Tries the tap reading before the hold reading of the parameter. True means the id belongs to a
// switch, even if the value was dropped for another layout, so TakeValue does not pass it on to
// TakeEzReply.
bool PedlSwitchReadback::TakeSwitchReply (int p, int value)
{
    int layout = -1, s = -1, v = -1;
    for (const bool tap : { true, false })
    {
        if (PedlSwitchFromCategoryParam (tap, (uint16_t) p, layout, s))
            TakeSideValue (Side (tap), tap, 0, layout, s, value);
        else if (PedlSwitchFromFunctionParam (tap, (uint16_t) p, layout, s))
            TakeSideValue (Side (tap), tap, 1, layout, s, value);
        else if (PedlSwitchFromDisplayParam (tap, (uint16_t) p, layout, s))
            TakeSideValue (Side (tap), tap, 2, layout, s, value);
        else if (PedlSwitchFromValueParam (tap, (uint16_t) p, layout, s, v))
            TakeSwitchValue (p, value, tap);
        else
            continue;
        return true;
    }
    return false;
}

// Takes the foot block values that are not a switch's own fields. Unit, switch, count and view are
// only stored; the mode and the layout also make the view apply the EZ state.
void PedlSwitchReadback::TakeEzReply (int p, int value)
{
    if (p == kEzMode)
    {
        m_ez.mode.Take (value);
        m_view.ApplyEzState();
    }
    else if (p == kEzUnit)
        m_ez.unit.Take (value);
    else if (p == kEzSwitch && ! (m_pedl6Offered && m_ezSwitchParam != 0xFFFF))
        m_ez.switchIndex.Take (value);
    else if (p == kEzUnits)
        m_ez.units.Take (value);
    else if (p >= kEzSwitchCount && p < kEzSwitchCount + 4)
    {
        // A count for another unit may be a late answer. With unit 1 current, only parameter 4727
        // is taken.
        if (p - kEzSwitchCount == m_ez.unit.value)
            m_ez.switchCount.Take (value);
    }
    else if (p == kEzView)
        m_ez.view.Take (value);
    else if (p == kEzLayout)
    {
        m_ez.layout.Take (value);
        m_view.ApplyEzState();
    }
    else if (p >= kRingColours && p < kRingColours + kLayouts * kSwitches)
    {
        // Colours lie layout by layout: the offset divided by kSwitches is the layout and the
        // remainder the switch. An offset of kSwitches + 2 is switch 2 of layout 1.
        if ((p - kRingColours) / kSwitches == m_layout)
        {
            const int s = (p - kRingColours) % kSwitches;
            m_switches[(size_t) s].ringColour.Take (value);
            m_view.UpdateRingColour (s);
        }
    }
}

void PedlSwitchReadback::TakePresetValue (int p, int value)
{
    int layout = -1, s = -1;
    if (PresetPedlFromSwitchParam ((uint16_t) p, layout, s))
    {
        if (layout == m_layout)
        {
            // Signed so that 65535 arrives as -1, no override. Both the tile and the ring depend
            // on it, hence the two updates.
            m_switches[(size_t) s].override.Take (Signed16 (value));
            m_view.UpdateTileTexts (s);
            m_view.UpdateRingColour (s);
            if (s == m_selectedSwitch)
                m_view.UpdateOverrideSection();
        }
    }
    else if (p >= kPresetRingColours && p < kPresetRingColours + kPresetSwitches)
    {
        m_presetColours[(size_t) (p - kPresetRingColours)].Take (value);
        // Any switch may show this per-preset switch's colour.
        ShowAllRings();
    }
}

void PedlSwitchReadback::ShowAllRings()
{
    for (int n = 0; n < kSwitches; ++n)
        m_view.UpdateRingColour (n);
}

void PedlSwitchReadback::TakeValue (const PARAM_VALUE& reply)
{
    const int b = reply.effectId, p = reply.paramId, value = reply.intValue;
    if (m_view.TakeFollowReply (b, p, value))
        return;
    if (b == kFoot)
    {
        // Switch fields go first; what they do not claim is tried as an EZ value or a ring colour.
        if (! TakeSwitchReply (p, value))
            TakeEzReply (p, value);
    }
    else if (b == kPreset)
        TakePresetValue (p, value);
    else if (b == kGlobal && m_global.Take (p, value))
        ShowAllRings();

    // Tested apart from the chain above, because these block numbers are set at run time and may
    // equal one of the fixed blocks.
    if (m_pedl6Offered)
    {
        if (b == m_pedl6Block && p == m_pedl6Param)
        {
            m_pedl6Mode.Take (value);
            // The view hears of the mode only when it is new, so repeated answers cause no redraw.
            if (m_pedl6Mode.IsNew())
                m_view.ShowPedl6Mode();
        }
        else if (b == m_ezSwitchBlock && p == m_ezSwitchParam)
            m_ez.switchIndex.Take (value);
    }
}

// Ring colours ------------------------------------------------------------------------------

int PedlSwitchReadback::DefaultRingColour (int category, int function) const
{
    return PedlDefaultRingColour (category, function, m_global.DefaultColourOfCategory (category));
}

// Works out the colour a ring shows, from the override down to the switch's own. With override 5
// the colour is per-preset colour 5, and if that is 0, the default for the per-preset switch's
// category and function. Without an override, a preset tap with number 3 shows per-preset colour
// 2, and other taps show their own colour, or their default if it is 0.
int PedlSwitchReadback::EffectiveRingColour (int switchIndex) const
{
    const auto& st = Switch (switchIndex);
    const int c = st.ringColour.value;
    const int o = st.override.value;
    if (o < 0)
    {
        if (st.tapCategory.value == kPresetCategory)
        {
            const int m = st.tapPresetNumber.value - 1;
            // An unknown or out-of-range preset number leaves the switch's own colour in place.
            return m >= 0 && m < kPresetSwitches ? m_presetColours[(size_t) m].value : c;
        }
        return c == 0 ? DefaultRingColour (st.tapCategory.value, st.tapFunction.value) : c;
    }
    // An override past the per-preset switches has no colour of its own, so the switch's colour
    // stands in.
    int e = o < kPresetSwitches ? m_presetColours[(size_t) o].value : c;
    if (e == 0)
        e = DefaultRingColour (st.presetTapCategory.value, st.presetTapFunction.value);
    return e;
}
