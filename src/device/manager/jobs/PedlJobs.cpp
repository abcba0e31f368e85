// Foot-controller layout and switch jobs: each field of a switch function is a
// parameter of the Foot Controller (199) or Preset Pedl (200) block, read and written
// one request at a time.
#include "device/manager/jobs/PedlJobs.h"

#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"

#include "device/family/PedlParamIds.h"
#include "device/link/DeviceProtocol.h"

#include <functional>

namespace
{
constexpr int kLayouts = 9, kLayoutSwitches = 12, kPresetSwitches = 24;
constexpr int kLinks = 4, kLabelLength = 11, kNameLength = 32, kValues = 6;

// Both indexes count from zero: layouts 0 to 8, switches 0 to 11. The layout helpers check this
// before any address lookup, so the jobs can pass their arguments on unchecked.
bool IsLayoutSwitch (int layout, int sw) { return layout >= 0 && layout < kLayouts && sw >= 0 && sw < kLayoutSwitches; }

// Gives 0 past the end of the text, so a fixed-length field is padded and a longer old text is
// fully overwritten: "AB" in an 11-character label goes out as 65, 66 and nine zeros. Codes are
// cut to 7 bits, so a character with code 233 is sent as 105.
int CharCode (const juce::String& text, int i)
{
    return i < text.length() ? (int) (text[i] & 0x7F) : 0;
}

/** The addresses of one switch function's fields on one of the two blocks. */
struct FUNCTION_ADDRESSES
{
    // True only when every address except the ring's was found; the other fields may be used only
    // then.
    bool ok = false;
    // Comes from the category lookup and serves every field, so one function's parameters must all
    // lie on one block.
    uint16_t block = 0;
    // For writes, label is the first of 11 consecutive parameters, one per character: character 3
    // goes to label + 3. A read fetches the whole text through label itself.
    uint16_t category = 0, function = 0, display = 0, label = 0, ring = 0;
    uint16_t values[kValues] = {};
    // Set only for a tap function whose ring address was found; ring has no meaning otherwise.
    bool hasRing = false;
};

// The chain stops at the first failed lookup, and the values and ring are then not looked up. b
// only receives the block of the later lookups and is dropped, because a.block is already set.
FUNCTION_ADDRESSES LayoutAddresses (int layout, int sw, bool tap)
{
    FUNCTION_ADDRESSES a;
    uint16_t b = 0;
    a.ok = PedlSwitchCategoryParam (tap, layout, sw, a.block, a.category)
        && PedlSwitchFunctionParam (tap, layout, sw, b, a.function)
        && PedlSwitchDisplayParam (tap, layout, sw, b, a.display)
        && PedlSwitchLabelParam (tap, layout, sw, b, a.label);
    for (int i = 0; i < kValues && a.ok; ++i)
        a.ok = PedlSwitchValueParam (tap, layout, sw, i, b, a.values[i]);
    // A missing ring address leaves ok true: writes and resets go on without the ring, but
    // ReadFunction does not accept a tap function that lacks it.
    a.hasRing = tap && a.ok && PedlSwitchRingColorParam (layout, sw, b, a.ring);
    return a;
}

// Works like LayoutAddresses, but for the 24 preset switches, which belong to no layout.
FUNCTION_ADDRESSES PresetAddresses (int sw, bool tap)
{
    FUNCTION_ADDRESSES a;
    uint16_t b = 0;
    a.ok = PresetPedlCategoryParam (tap, sw, a.block, a.category)
        && PresetPedlFunctionParam (tap, sw, b, a.function)
        && PresetPedlDisplayParam (tap, sw, b, a.display)
        && PresetPedlLabelParam (tap, sw, b, a.label);
    for (int i = 0; i < kValues && a.ok; ++i)
        a.ok = PresetPedlValueParam (tap, sw, i, b, a.values[i]);
    a.hasRing = tap && a.ok && PresetPedlSettingParam (sw, b, a.ring);
    return a;
}
} // namespace

/** Reads one function; F stays invalid unless every read that counts succeeded. */
static void ReadFunction (DeviceJobRequests& requests, const FUNCTION_ADDRESSES& a, bool tap, PEDL_SWITCH_FUNCTION& out,
                          const std::function<void()>& readLinks)
{
    // Cleared before anything else, so an early return cannot leave a previous function's data in
    // out.
    out = {};
    if (! a.ok)
        return;
    auto readNumber = [&requests, &a] (int param, int32_t& v) {
        int32_t raw = 0;
        const bool ok = requests.GetParamAndWait (a.block, param, raw);
        // Keeps the low 16 bits and takes them as signed: a raw 65535 becomes -1, a raw 5 stays 5.
        v = (int16_t) raw;
        return ok;
    };
    auto readText = [&requests, &a] (int param, juce::String& t) {
        float v = 0.0f;
        return requests.GetParamTextAndWait (a.block, param, v, t);
    };
    if (! readNumber (a.category, out.category) || ! readNumber (a.function, out.function)
        || ! readNumber (a.display, out.displayFunction) || ! readText (a.label, out.label))
        return;
    bool last = false;
    // Each pass overwrites last, so the result for values[5] decides whether the read goes on.
    for (int i = 0; i < kValues; ++i)
        last = readNumber (a.values[i], out.values[i]);
    if (tap)
    {
        // A tap function also needs its ring colour; a hold function skips this step and is judged
        // by its last value.
        if (! last || ! a.hasRing)
            return;
        last = readNumber (a.ring, out.ringColor);
    }
    if (! last)
        return;
    // Links come after all the fields. A link that cannot be read does not make the function
    // invalid; it shows up as -1 in links.
    readLinks();
    out.valid = 1;
}

// With no device manager the answer is no, and the link view requests are then left out.
bool PedlJobs::LinkViewsSupported()
{
    return m_services.deviceManager != nullptr && m_services.deviceManager->LinkViewsSupported();
}

// link counts from 1, unlike the value index, so callers pass k + 1. Link and view are read
// independently; whichever read fails or is skipped keeps its default, -1 for the link and 0 for
// the view.
void PedlJobs::ReadLayoutLink (bool tap, int layout, int sw, int link, int32_t& value, int32_t& view)
{
    value = -1;
    view = 0;
    if (! IsLayoutSwitch (layout, sw))
        return;
    uint16_t block = 0, param = 0;
    int32_t v = 0;
    if (PedlLayoutLinkParam (tap, layout, sw, link, block, param) && m_requests.GetParamAndWait (block, param, v))
        value = (int16_t) v;
    if (LinkViewsSupported() && PedlLayoutViewParam (tap, layout, sw, link, block, param) && m_requests.GetParamAndWait (block, param, v))
        view = (int16_t) v;
}

// Results are not reported: a refused link write stops neither its view write nor the links that
// follow.
void PedlJobs::WriteLayoutLink (bool tap, int layout, int sw, int link, int32_t value, int32_t view)
{
    if (! IsLayoutSwitch (layout, sw))
        return;
    uint16_t block = 0, param = 0;
    if (PedlLayoutLinkParam (tap, layout, sw, link, block, param))
        m_requests.SetParamAndWait (block, param, ACTION_SET_PARAM, (float) value);
    if (LinkViewsSupported() && PedlLayoutViewParam (tap, layout, sw, link, block, param))
        m_requests.SetParamAndWait (block, param, ACTION_SET_PARAM, (float) view);
}

// A tap function takes up to 19 reads: three numbers, the label, six values, the ring colour, four
// links and four views. A hold function has no ring and takes up to 18.
void PedlJobs::ReadSwitchFunction (int layout, int sw, bool tap, PEDL_SWITCH_FUNCTION& out)
{
    out = {};
    if (! IsLayoutSwitch (layout, sw))
        return;
    const auto a = LayoutAddresses (layout, sw, tap);
    ReadFunction (m_requests, a, tap, out, [&] {
        for (int k = 0; k < kLinks; ++k)
            ReadLayoutLink (tap, layout, sw, k + 1, out.links[k], out.linkViews[k]);
    });
    // A stop request cuts the reads short: what was read is not the whole function.
    if (m_requests.ShouldExit())
        out.valid = 0;
}

// Passes an empty link step, so no link is read for a preset switch.
void PedlJobs::ReadPresetSwitchFunction (int sw, bool tap, PEDL_SWITCH_FUNCTION& out)
{
    out = {};
    if (sw < 0 || sw >= kPresetSwitches)
        return;
    const auto a = PresetAddresses (sw, tap);
    ReadFunction (m_requests, a, tap, out, [] {});
    if (m_requests.ShouldExit())
        out.valid = 0;
}

namespace
{
/** Writes the fields in order; false at the first write that counts and failed. */
bool WriteFields (const FUNCTION_ADDRESSES& a, bool tap, const PEDL_SWITCH_FUNCTION& f,
                  const std::function<bool (int, float)>& set)
{
    // These three must be accepted before anything else is sent; a refusal here leaves the label,
    // values and ring as they were.
    if (! set (a.category, (float) f.category) || ! set (a.function, (float) f.function)
        || ! set (a.display, (float) f.displayFunction))
        return false;
    bool last = false;
    // All 11 characters are sent whatever the label's length, and the result of the last one
    // decides whether the values follow.
    for (int i = 0; i < kLabelLength; ++i)
        last = set (a.label + i, (float) CharCode (f.label, i));
    if (! last)
        return false;
    for (int i = 0; i < kValues; ++i)
        last = set (a.values[i], (float) f.values[i]);
    // The ring is written only after the sixth value was accepted. For a hold function the sixth
    // value's result is the result of the whole write.
    if (tap && last && a.hasRing)
        last = set (a.ring, (float) f.ringColor);
    return last;
}

/** Resets the fields in order, stopping at the first reset that counts and failed. */
bool ResetFields (const FUNCTION_ADDRESSES& a, bool tap, const std::function<bool (int)>& reset)
{
    // Same order as WriteFields, with the same 21 requests for a tap function that has a ring (3 +
    // 11 + 6 + 1) and 20 for a hold function.
    if (! reset (a.category) || ! reset (a.function) || ! reset (a.display))
        return false;
    bool last = false;
    for (int i = 0; i < kLabelLength; ++i)
        last = reset (a.label + i);
    if (! last)
        return false;
    for (int i = 0; i < kValues; ++i)
        last = reset (a.values[i]);
    if (tap && last && a.hasRing)
        last = reset (a.ring);
    return last;
}
} // namespace

void PedlJobs::WriteSwitchFunction (int layout, int sw, bool tap, const PEDL_SWITCH_FUNCTION& f)
{
    // Refusing an invalid function before the first request keeps an incomplete copy from
    // overwriting part of a switch.
    if (! IsLayoutSwitch (layout, sw) || f.valid == 0 || m_requests.ShouldExit())
        return;
    const auto a = LayoutAddresses (layout, sw, tap);
    if (! a.ok)
        return;
    const bool ok = WriteFields (a, tap, f, [this, &a] (int param, float v) {
        return m_requests.SetParamAndWait (a.block, param, ACTION_SET_PARAM, v);
    });
    // Links are written only after WriteFields succeeded, so they are not attached to a function
    // that was refused.
    if (ok)
        for (int k = 0; k < kLinks; ++k)
            WriteLayoutLink (tap, layout, sw, k + 1, f.links[k], f.linkViews[k]);
}

// Links in f are not written here, matching the read side, which does not fetch them for preset
// switches.
void PedlJobs::WritePresetSwitchFunction (int sw, bool tap, const PEDL_SWITCH_FUNCTION& f)
{
    if (sw < 0 || sw >= kPresetSwitches || f.valid == 0 || m_requests.ShouldExit())
        return;
    const auto a = PresetAddresses (sw, tap);
    if (a.ok)
        WriteFields (a, tap, f, [this, &a] (int param, float v) { return m_requests.SetParamAndWait (a.block, param, ACTION_SET_PARAM, v); });
}

// A result of -1 has two meanings the caller cannot tell apart: the parameter holds -1, or it
// could not be read.
int32_t PedlJobs::ReadOverride (int layout, int sw)
{
    uint16_t block = 0, param = 0;
    int32_t v = 0;
    if (IsLayoutSwitch (layout, sw) && PresetPedlSwitchParam (layout, sw, block, param) && m_requests.GetParamAndWait (block, param, v))
        return (int16_t) v;
    return -1;
}

void PedlJobs::WriteOverride (int layout, int sw, int32_t value)
{
    uint16_t block = 0, param = 0;
    if (IsLayoutSwitch (layout, sw) && PresetPedlSwitchParam (layout, sw, block, param))
        m_requests.SetParamAndWait (block, param, ACTION_SET_PARAM, (float) value);
}

void PedlJobs::ClearSwitch (int layout, int sw)
{
    if (! IsLayoutSwitch (layout, sw))
        return;
    // Both address sets are resolved before the first reset, so a failed lookup on the hold side
    // does not leave the tap side already reset.
    const auto tap = LayoutAddresses (layout, sw, true);
    const auto hold = LayoutAddresses (layout, sw, false);
    // The inner lambda keeps a reference to the addresses it was given, so tap and hold must
    // outlive the calls, as these locals do.
    auto reset = [this] (const FUNCTION_ADDRESSES& a) {
        return [this, &a] (int param) { return m_requests.SetParamAndWait (a.block, param, ACTION_RESET_PARAM, 0.0f); };
    };
    const bool cleared = tap.ok && hold.ok && ResetFields (tap, true, reset (tap)) && ResetFields (hold, false, reset (hold));
    // The override goes to -1 even when a reset failed, whereas the links go to 0 only after both
    // functions were reset.
    WriteOverride (layout, sw, -1);
    if (cleared)
        for (int k = 0; k < kLinks; ++k)
            for (const bool t : { true, false })
                WriteLayoutLink (t, layout, sw, k + 1, 0, 0);
}

void PedlJobs::ClearPresetSwitch (int sw)
{
    // Shown counting from 1: switch 0 reads "Clearing switch 1...".
    m_requests.SetStatusText (juce::String::formatted ("Clearing switch %d...", sw + 1));
    if (sw < 0 || sw >= kPresetSwitches)
        return;
    const auto tap = PresetAddresses (sw, true);
    const auto hold = PresetAddresses (sw, false);
    auto reset = [this] (const FUNCTION_ADDRESSES& a) {
        return [this, &a] (int param) { return m_requests.SetParamAndWait (a.block, param, ACTION_RESET_PARAM, 0.0f); };
    };
    if (! tap.ok || ! hold.ok || ! ResetFields (tap, true, reset (tap)) || ! ResetFields (hold, false, reset (hold)))
        return;
    uint16_t block = 0, param = 0;
    // The link number runs from 1 to 4. Links are reset here with ACTION_RESET_PARAM, where
    // ClearSwitch writes a plain 0 for a layout.
    for (int k = 1; k <= kLinks; ++k)
    {
        for (const bool t : { true, false })
            if (PresetPedlLinkParam (t, sw, k, block, param))
                m_requests.SetParamAndWait (block, param, ACTION_RESET_PARAM, 0.0f);
        if (LinkViewsSupported())
            for (const bool t : { true, false })
                if (PresetPedlViewParam (t, sw, k, block, param))
                    m_requests.SetParamAndWait (block, param, ACTION_RESET_PARAM, 0.0f);
    }
}

void PedlJobs::ReadLayout (int layout)
{
    m_requests.SetStatusText ("Copying layout...");
    uint16_t block = 0, param = 0;
    if (layout < 0 || layout >= kLayouts || ! PedlLayoutNameParam (layout, block, param))
        return;
    // Collected in a local record, so m_data.layouts does not receive a layout until all its reads
    // are over.
    PEDL_LAYOUT read;
    float v = 0.0f;
    const bool named = m_requests.GetParamTextAndWait (block, param, v, read.name);
    for (int s = 0; s < kLayoutSwitches; ++s)
    {
        ReadSwitchFunction (layout, s, true, read.switches[s].tap);
        ReadSwitchFunction (layout, s, false, read.switches[s].hold);
        read.switches[s].override = ReadOverride (layout, s);
    }
    // Without its name the layout is not added. A switch function that failed does not hold it
    // back: it stays marked invalid and is skipped when pasting.
    if (! named)
        return;
    read.valid = 1;
    m_data.layouts.add (read);
}

void PedlJobs::ResetLayout (int layout)
{
    m_requests.SetStatusText ("Clearing layout...");
    uint16_t block = 0, param = 0;
    if (layout < 0 || layout >= kLayouts || ! PedlLayoutNameParam (layout, block, param))
        return;
    // The name takes 32 consecutive parameters, one per character, starting at param.
    for (int i = 0; i < kNameLength; ++i)
        m_requests.SetParamAndWait (block, param + i, ACTION_RESET_PARAM, 0.0f);
    for (int s = 0; s < kLayoutSwitches; ++s)
    {
        ClearSwitch (layout, s);
        WriteOverride (layout, s, -1);
        // ClearSwitch leaves the links alone when a reset failed; this loop writes them as 0 in
        // that case too.
        for (int k = 0; k < kLinks; ++k)
            for (const bool t : { true, false })
                WriteLayoutLink (t, layout, s, k + 1, 0, 0);
    }
}

// ---- The jobs ----------------------------------------------------------------------------

void PedlJobs::Run_CopySwitch()
{
    const auto args = m_requests.JobArgument<SWITCH_REF_ARGS>();
    const int layout = args.layout, sw = args.switchIndex;
    PEDL_SWITCH work;
    ReadSwitchFunction (layout, sw, true, work.tap);
    ReadSwitchFunction (layout, sw, false, work.hold);
    work.override = ReadOverride (layout, sw);
    // The old copy is dropped only after the new reads are over. Run_CopyPresetSwitches fills the
    // same list, so each kind of copy replaces the other.
    m_data.switches.clearQuick();
    m_data.switches.add (work);
}

void PedlJobs::Run_PasteSwitch()
{
    if (m_data.switches.isEmpty())
        return;
    const auto args = m_requests.JobArgument<SWITCH_REF_ARGS>();
    const int layout = args.layout, sw = args.switchIndex;
    // Uses the first entry only, even when the list holds all 24 preset switches.
    const auto& first = m_data.switches.getReference (0);
    WriteSwitchFunction (layout, sw, true, first.tap);
    WriteSwitchFunction (layout, sw, false, first.hold);
    WriteOverride (layout, sw, first.override);
}

void PedlJobs::Run_ClearSwitch()
{
    const auto args = m_requests.JobArgument<SWITCH_REF_ARGS>();
    ClearSwitch (args.layout, args.switchIndex);
}

// Mode 1 moves switch a to b, mode 2 copies it and mode 3 swaps the two; any other mode writes
// nothing. A negative layout or a bad switch index is stopped by the range checks in the helpers.
void PedlJobs::Run_MoveSwitch()
{
    const auto args = m_requests.JobArgument<SWITCH_MOVE_ARGS>();
    const int layout = args.layout, a = args.from, b = args.to;
    const int mode = args.mode;
    if (layout >= kLayouts)
        return;

    PEDL_SWITCH first, second;
    ReadSwitchFunction (layout, a, true, first.tap);
    ReadSwitchFunction (layout, a, false, first.hold);
    first.override = ReadOverride (layout, a);
    const auto write = [this, layout] (int sw, const PEDL_SWITCH& s) {
        WriteSwitchFunction (layout, sw, true, s.tap);
        WriteSwitchFunction (layout, sw, false, s.hold);
        WriteOverride (layout, sw, s.override);
    };

    switch (mode)
    {
        case 1:
            write (b, first);
            ClearSwitch (layout, a);
            WriteOverride (layout, a, -1);
            break;
        case 2:
            write (b, first);
            break;
        case 3:
            // b has to be read before it is overwritten, or the last write would put a's own
            // contents back into a.
            ReadSwitchFunction (layout, b, true, second.tap);
            ReadSwitchFunction (layout, b, false, second.hold);
            second.override = ReadOverride (layout, b);
            write (b, first);
            write (a, second);
            break;
        default:
            break;
    }
}

// A job argument of -1 means every item; otherwise only that one.
void PedlJobs::ForJobArgOrAll (int count, const std::function<void (int)>& step)
{
    // A single item is not range-checked here, so each step must check its own index, as the four
    // passed in this code do.
    if (const int32_t item = m_requests.JobNumber(); item != -1)
    {
        step (item);
        return;
    }
    for (int n = 0; n < count && ! m_requests.ShouldExit(); ++n)
        step (n);
}

void PedlJobs::Run_CopyLayouts()
{
    m_data.layouts.clearQuick();
    ForJobArgOrAll (kLayouts, [this] (int n) { ReadLayout (n); });
}

void PedlJobs::Run_ClearLayouts()
{
    ForJobArgOrAll (kLayouts, [this] (int n) { ResetLayout (n); });
}

void PedlJobs::Run_PasteLayouts()
{
    m_requests.SetStatusText ("Pasting layout...");
    const int first = m_requests.JobNumber();
    // A job number outside 0 to 8, such as -1, starts at layout 0. Starting at 3 with nine copied
    // layouts fills 3 to 8 and then stops, leaving three unused.
    int target = first >= 0 && first < kLayouts ? first : 0;
    bool namesOk = true;
    for (const auto& layout : m_data.layouts)
    {
        if (target >= kLayouts || m_requests.ShouldExit())
            break;
        if (layout.valid != 0)
        {
            uint16_t block = 0, param = 0;
            // Once the last character of a name is refused, no further names are written, but the
            // switches still are.
            if (namesOk && PedlLayoutNameParam (target, block, param))
                for (int i = 0; i < kNameLength; ++i)
                    namesOk = m_requests.SetParamAndWait (block, param + i, ACTION_SET_PARAM, (float) CharCode (layout.name, i));
            for (int s = 0; s < kLayoutSwitches; ++s)
            {
                WriteSwitchFunction (target, s, true, layout.switches[s].tap);
                WriteSwitchFunction (target, s, false, layout.switches[s].hold);
                // The preset's own override goes with one named layout only: pasting all
                // nine would write every switch's override into the current preset.
                if (first >= 0 && first < kLayouts)
                    WriteOverride (target, s, layout.switches[s].override);
            }
        }
        ++target;
    }
}

void PedlJobs::Run_CopyPresetSwitches()
{
    // Functions that could not be read are added too, so after copying all switches entry n still
    // stands for switch n.
    m_data.switches.clearQuick();
    const auto copy = [this] (int w) {
        PEDL_SWITCH work;
        ReadPresetSwitchFunction (w, true, work.tap);
        ReadPresetSwitchFunction (w, false, work.hold);
        m_data.switches.add (work);
    };
    ForJobArgOrAll (kPresetSwitches, copy);
}

void PedlJobs::Run_PastePresetSwitches()
{
    m_requests.SetStatusText ("Pasting switch...");
    const int32_t first = m_requests.JobNumber();
    int target = first >= 0 && first < kPresetSwitches ? first : 0;
    // target advances even past an entry with invalid functions, so the entries after it keep
    // their places.
    for (const auto& s : m_data.switches)
    {
        if (target >= kPresetSwitches || m_requests.ShouldExit())
            break;
        WritePresetSwitchFunction (target, true, s.tap);
        WritePresetSwitchFunction (target, false, s.hold);
        ++target;
    }
}

void PedlJobs::Run_ClearPresetSwitches()
{
    ForJobArgOrAll (kPresetSwitches, [this] (int w) { ClearPresetSwitch (w); });
}
