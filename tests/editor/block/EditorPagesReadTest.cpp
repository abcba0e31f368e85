// Every page of every block, and each tab of the Global block's MIDI/Remote panel, as the
// block editor builds it against the emulator: each name stands clear of the other
// controls, no text is cut, each parameter has the control its values call for, and no
// box stays empty where the device answers.
#include "editor/block/Vort3EffectEditorContent.h"

#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/BlockIds.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/controls/DropDownCtrl.h"
#include "editor/controls/NamModelDropdown.h"
#include "editor/controls/Vort3ControlManager.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "footctl/PedlConfigDlg.h"
#include "model/catalogue/EffectValueList.h"
#include "model/layout/ParameterNameTables.h"
#include "model/layout/SwitchNameRule.h"
#include "support/ControlShownTexts.h"
#include "support/EditorOnEmulatorRig.h"
#include "support/EmulatorDefinitions.h"
#include "support/OffscreenRendering.h"
#include "support/PedlDialogRig.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
constexpr uint16_t kGlobalBlock = 1;
constexpr uint16_t kNoParam = 0xFFFF;

/** True when the text, set in that font and area as the framework draws fitted text,
    loses characters (an ellipsis in place of its end). */
bool IsCut (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area, juce::Justification justification,
            int lines, float minimumScale)
{
    if (text.trim().isEmpty() || area.isEmpty())
        return false;
    juce::GlyphArrangement arrangement;
    arrangement.addFittedText (font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                               (float) area.getHeight(), justification, juce::jmax (1, lines), minimumScale);
    juce::String drawn;
    for (int i = 0; i < arrangement.getNumGlyphs(); ++i)
        drawn << juce::String::charToString (arrangement.getGlyph (i).getCharacter());
    return drawn.removeCharacters (" \n") != text.removeCharacters (" \n");
}

bool IsCut (VEXLLabelComponent& label)
{
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    const auto font = label.getFont();
    int lines = juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight()));
    // A knob's name takes at most two lines.
    if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (label.getParentComponent()); knob != nullptr && knob->GetNameLabel() == &label)
        lines = juce::jmin (lines, 2);
    return IsCut (label.getText(), font, area, label.getJustificationType(), lines, label.getMinimumHorizontalScale());
}

/** True when the number box's text, fitted into its text area on one line as it is
    painted, loses characters or is drawn past the box's edge or an enclosing one's up to
    the page. */
bool IsCut (VortaneReadout& box, juce::Component& page)
{
    const auto text = box.GetText();
    const auto area = box.GetTextRect();
    if (text.trim().isEmpty() || area.isEmpty() || box.IsPlaceholderShowing())
        return false;
    if (IsCut (text, box.GetFont(), area, box.GetJustification(), 1, box.GetMinimumHorizontalScale()))
        return true;
    juce::GlyphArrangement arrangement;
    arrangement.addFittedText (box.GetFont(), text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                               (float) area.getHeight(), box.GetJustification(), 1, box.GetMinimumHorizontalScale());
    const auto inked = arrangement.getBoundingBox (0, -1, false);
    auto visible = box.getLocalBounds().toFloat();
    for (juce::Component* at = &box; at != &page && at->getParentComponent() != nullptr; at = at->getParentComponent())
    {
        auto* parent = at->getParentComponent();
        visible = visible.getIntersection (box.getLocalArea (parent, parent->getLocalBounds()).toFloat());
    }
    // Half a pixel either way is the glyphs' own rounding.
    return ! visible.expanded (0.5f).contains (inked);
}

bool IsRange (const VORT3_EMULATOR_PARAM& p)
{
    const int valueKind = (int) ((p.bits >> 4) & 0x0F);
    return ! p.deviceNames && (valueKind == B_LIN || valueKind == B_LOG || valueKind == B_LOGLOG || valueKind == B_MIX
                                 || valueKind == B_LEVEL || valueKind == B_PAN || valueKind == B_GMIX);
}

/** The texts the control's number boxes cut when the parameter stands at either end of
    its range, as the device writes them: what a turn to the end shows. */
juce::StringArray CutAtTheEnds (juce::Component& control, juce::Component& page, int effectType, int paramId,
                                const VORT3_EMULATOR_PARAM& p)
{
    juce::StringArray cut;
    if (! IsRange (p))
        return cut;
    std::vector<juce::Component*> texts;
    Texts (control, texts);
    for (auto* text : texts)
        if (auto* box = dynamic_cast<VortaneReadout*> (text); box != nullptr && ! box->IsBeingEdited())
        {
            const auto shown = box->GetText();
            for (const float end : { p.lowLimit, p.highLimit })
            {
                box->SetText (Vort3EmulatorValueText (effectType, paramId, p, end));
                if (IsCut (*box, page))
                    cut.addIfNotAlreadyThere (box->GetText());
            }
            box->SetText (shown);
        }
    return cut;
}

enum class KIND
{
    knob,
    slider,
    readout,
    toggle,
    dropDown,
    other
};

KIND KindOf (VEXLEffectParam& control)
{
    auto* c = GetControlComponent (&control);
    if (dynamic_cast<VEXLRotaryKnob*> (c) != nullptr)
        return KIND::knob;
    if (dynamic_cast<VEXLSliderBar*> (c) != nullptr || dynamic_cast<VEXLSliderComponent*> (c) != nullptr)
        return KIND::slider;
    if (dynamic_cast<Vort3ReadoutCtrl*> (c) != nullptr)
        return KIND::readout;
    if (dynamic_cast<Vort3ToggleCtrl*> (c) != nullptr)
        return KIND::toggle;
    if (dynamic_cast<DropDownCtrl*> (c) != nullptr)
        return KIND::dropDown;
    return KIND::other;
}

const char* NameOf (KIND kind)
{
    switch (kind)
    {
        case KIND::knob: return "a knob";
        case KIND::slider: return "a slider";
        case KIND::readout: return "a number box";
        case KIND::toggle: return "a toggle";
        case KIND::dropDown: return "a drop-down";
        case KIND::other: break;
    }
    return "another control";
}

/** Whether the device names the values by their numbers ("1" ... "10"): a count, which a
    knob turns through as well as a list does. */
bool NamesACount (int effectType, int paramId, const VORT3_EMULATOR_PARAM& p)
{
    if (! p.deviceNames)
        return false;
    for (int index = (int) p.lowLimit; index <= (int) p.highLimit; ++index)
        if (juce::String name; ! GetVort3EmulatorValueName (effectType, paramId, index, name) || ! name.containsOnly ("0123456789"))
            return false;
    return true;
}

/** What is wrong with the control's kind for the parameter's values; empty when nothing. */
juce::String WrongKind (KIND kind, int effectType, int paramId, const VORT3_EMULATOR_PARAM& p)
{
    const int valueKind = (int) ((p.bits >> 4) & 0x0F);
    const bool list = valueKind == B_INT || valueKind == B_INTXL || valueKind == B_BYP1 || valueKind == B_BYP2
                      || valueKind == B_BYP3 || p.deviceNames;
    const int items = list ? (int) p.highLimit - (int) p.lowLimit + 1 : 0;
    const auto* table = GetParameterNameTable (effectType);
    const auto name = table != nullptr ? LookupIdName (table, paramId) : juce::String();
    if (IsSwitchParameterName (name) && (! list || items != 2))
        return "the device gives no on/off for a switch";
    if (kind == KIND::toggle && items != 2)
        return juce::String ("a toggle for ") + (list ? juce::String (items) + " items" : juce::String ("a range"));
    if (kind == KIND::dropDown && ! list)
        return "a drop-down for a range of numbers";
    if ((kind == KIND::knob || kind == KIND::slider || kind == KIND::readout) && list && (p.deviceNames || items <= 12)
        && ! (kind == KIND::knob && NamesACount (effectType, paramId, p)))
        return juce::String (NameOf (kind)) + " for a list of " + juce::String (items);
    return {};
}

/** A name made of the parameter's internal spelling: the start of a run ("Begin"), a word
    said twice running, or letters no word covers ("S EQ", "Itor"). */
bool ReadsAsInternal (const juce::String& name)
{
    auto words = juce::StringArray::fromTokens (name, " ", "");
    for (int i = 0; i < words.size(); ++i)
    {
        if (words[i] == "Begin" || words[i] == "Itor" || (i > 0 && words[i] == words[i - 1]))
            return true;
        if (i > 0 && words[i - 1] == "S" && words[i] == "EQ")
            return true;
    }
    return false;
}

juce::Rectangle<int> Within (juce::Component& container, juce::Component& c)
{
    return container.getLocalArea (&c, c.getLocalBounds());
}

/** Visible itself and in each parent up to the container (the editor is on no screen). */
bool VisibleWithin (juce::Component& c, juce::Component& container)
{
    for (auto* at = &c; at != nullptr && at != &container; at = at->getParentComponent())
        if (! at->isVisible())
            return false;
    return container.isParentOf (&c);
}

/** The editor on the emulator with every definition and value name in the catalogue, as
    the application reads them from the device when it connects. */
struct EditorWithDefinitions : EditorOnEmulatorRig
{
    EditorWithDefinitions()
    {
        // The drop-downs' lists follow the device manager's answers, as in the application.
        DEVICE_MANAGER_SERVICES deviceServices;
        deviceServices.effectManager = &panels.effects;
        deviceServices.config = &panels.config;
        device = std::make_unique<Vort3DeviceManager> (deviceServices);
        editor.reset();
        controls = parts.MakeControls (panels.effects, panels.config, device.get());
        parts.services.controls = controls.get();
        for (int type = 1; type <= 60; ++type)
        {
            const int block = GetEffectIdOfType (type);
            if (block <= 0)
                continue;
            for (int paramId = 0; paramId < GetVort3EmulatorParamCount (type); ++paramId)
                AddEmulatorDefinition (panels.effects, (uint16_t) block, (uint16_t) paramId);
        }
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, panels.Services());
    }
    ~EditorWithDefinitions() override { editor.reset(); }

    std::unique_ptr<Vort3DeviceManager> device;
    std::unique_ptr<Vort3ControlManager> controls;
};

/** The parameter's control on the first of its type's pages that shows it; null on none. */
VEXLEffectParam* FindOnItsPage (EditorWithDefinitions& e, int effectType, const char* parameter)
{
    const int paramId = LookupParameterNameId (effectType, parameter);
    if (paramId < 0)
        return ADD_FAILURE() << parameter << " names no parameter", nullptr;
    const auto block = e.Show (effectType);
    VEXLEffectParam* control = nullptr;
    for (int step = 0; step < 10 && control == nullptr; ++step)
    {
        if (step > 0)
            e.editor->ChangePage (true);
        control = e.editor->FindControl (block, (uint16_t) paramId);
    }
    return control;
}

/** What a page reader needs of the window that polls the emulator: the rig, a wait that
    lets the window poll until the condition holds, whether its requests are all answered,
    whether it has taken the device's reply for a parameter, and a last refresh of its
    controls. */
struct POLLED_WINDOW
{
    PanelRig& panels;
    std::function<bool (const std::function<bool()>&)> until;
    std::function<bool()> answered;
    std::function<bool (uint16_t, uint16_t)> took;
    std::function<void()> refresh = [] {};
};

POLLED_WINDOW Polled (EditorWithDefinitions& e)
{
    return { e.panels, [&e] (const std::function<bool()>& condition) { return e.Until (condition); },
             [&e] { return e.editor->GetNumPending() == 0; },
             [&e] (uint16_t effectId, uint16_t paramId) {
                 PARAM_VALUE v;
                 return e.panels.effects.FindParameter (effectId, paramId, 0, v);
             },
             [&e] { e.editor->UpdateFromDevice(); } };
}

/** One walk over every page and every tab, collecting the faults it sees. */
struct PageReader
{
    explicit PageReader (POLLED_WINDOW window) : e (std::move (window)) {}

    /** The controls of one page or tab, all placed on the container. */
    void Read (const juce::String& where, juce::Component& container, const std::vector<VEXLEffectParam*>& all,
               uint16_t block)
    {
        std::vector<VEXLEffectParam*> controls;
        for (auto* c : all)
            if (auto* component = GetControlComponent (c); component != nullptr && VisibleWithin (*component, container))
                controls.push_back (c);
        WaitForAnswers (controls, block);
        const auto state = e.panels.rig.emulator.GetState();
        for (auto* control : controls)
        {
            auto& component = *GetControlComponent (control);
            const auto bounds = Within (container, component);
            const juce::String what = where + ": " + component.getName() + " (" + juce::String (control->GetParamId()) + ")";
            for (auto* other : controls)
                if (auto* label = other != control ? NameLabelOf (*other) : nullptr;
                    label != nullptr && bounds.intersects (Within (container, *label)))
                    Fault (what + " covers the name \"" + TextOf (*label) + "\"");

            if (auto* name = NameLabelOf (*control); name != nullptr && ReadsAsInternal (TextOf (*name)))
                Fault (what + " is named \"" + TextOf (*name) + "\"");

            std::vector<juce::Component*> texts;
            Texts (component, texts);
            for (auto* text : texts)
            {
                if (auto* label = dynamic_cast<VEXLLabelComponent*> (text); label != nullptr && IsCut (*label))
                    Fault (what + " cuts \"" + TextOf (*text) + "\"");
                if (auto* box = dynamic_cast<VortaneReadout*> (text); box != nullptr && IsCut (*box, container))
                    Fault (what + " cuts the number \"" + TextOf (*text) + "\"");
            }

            const auto effectId = control->GetEffectId() != 0 ? control->GetEffectId() : block;
            const int type = GetEffectType (effectId);
            VORT3_EMULATOR_PARAM p;
            VORT3_EMULATOR_EDITING::STORED held;
            const auto kind = KindOf (*control);
            if (kind == KIND::other || control->GetParamId() == kNoParam || ! GetVort3EmulatorParam (type, control->GetParamId(), p)
                || ! GetVort3EmulatorChannelValue (state, effectId, 0, control->GetParamId(), held))
                continue;
            if (const auto wrong = WrongKind (kind, type, control->GetParamId(), p); wrong.isNotEmpty())
                Fault (what + ": " + wrong);
            if (kind == KIND::knob || kind == KIND::slider || kind == KIND::readout)
                for (const auto& cut : CutAtTheEnds (component, container, type, control->GetParamId(), p))
                    Fault (what + " cuts the number \"" + cut + "\" at an end of its range");
            // The NAM model box lists the device's model slots, which the device manager
            // reads over its own connection; this rig runs none.
            const bool namModels = dynamic_cast<NamModelDropdown*> (&component) != nullptr;
            if ((kind == KIND::dropDown && ! namModels) || kind == KIND::readout)
            {
                bool shown = false;
                for (auto* text : texts)
                    if (text != NameLabelOf (*control) && TextOf (*text).trim().isNotEmpty())
                        shown = true;
                if (! shown)
                {
                    juce::String why;
                    if (auto* d = dynamic_cast<DropDownCtrl*> (&component))
                        why << " items " << d->GetItemCount() << " index " << d->GetSelectedIndex() << " id "
                            << d->GetCurrentItemId() << " enabled " << (int) d->isEnabled();
                    why << " held \"" << held.text << "\" own " << juce::String (held.own);
                    Fault (what + " is an empty box" + why);
                }
            }
        }
    }

    /** Until every shown control bound to a parameter the emulator answers holds the answer. */
    void WaitForAnswers (const std::vector<VEXLEffectParam*>& controls, uint16_t block)
    {
        const auto state = e.panels.rig.emulator.GetState();
        std::vector<std::pair<uint16_t, uint16_t>> answered;
        for (auto* c : controls)
        {
            const auto effectId = c->GetEffectId() != 0 ? c->GetEffectId() : block;
            VORT3_EMULATOR_PARAM p;
            VORT3_EMULATOR_EDITING::STORED held;
            if (c->GetParamId() != kNoParam && GetVort3EmulatorParam (GetEffectType (effectId), c->GetParamId(), p)
                && GetVort3EmulatorChannelValue (state, effectId, 0, c->GetParamId(), held))
                answered.emplace_back (effectId, c->GetParamId());
        }
        e.until ([&] {
            for (const auto& [effectId, paramId] : answered)
                if (! e.took (effectId, paramId))
                    return false;
            return e.answered();
        });
        // A reply may rebind a control (a custom scale moves its shift boxes): give the
        // boxes a few more polls of the test clock to fill.
        int polls = 0;
        e.until ([&] { return ++polls > 40 || ! HasEmptyBox (controls, block); });
        e.refresh();
    }

    bool HasEmptyBox (const std::vector<VEXLEffectParam*>& controls, uint16_t block)
    {
        const auto state = e.panels.rig.emulator.GetState();
        for (auto* c : controls)
        {
            const auto effectId = c->GetEffectId() != 0 ? c->GetEffectId() : block;
            VORT3_EMULATOR_PARAM p;
            VORT3_EMULATOR_EDITING::STORED held;
            const auto kind = KindOf (*c);
            if ((kind != KIND::dropDown && kind != KIND::readout) || c->GetParamId() == kNoParam
                || ! GetVort3EmulatorParam (GetEffectType (effectId), c->GetParamId(), p)
                || ! GetVort3EmulatorChannelValue (state, effectId, 0, c->GetParamId(), held))
                continue;
            std::vector<juce::Component*> texts;
            Texts (*GetControlComponent (c), texts);
            bool shown = false;
            for (auto* text : texts)
                shown = shown || (text != NameLabelOf (*c) && TextOf (*text).trim().isNotEmpty());
            if (! shown)
                return true;
        }
        return false;
    }

    void Fault (const juce::String& text) { faults.add (text); }

    POLLED_WINDOW e;
    juce::StringArray faults;
};
} // namespace

TEST (EditorPagesRead, EveryPageAndRemoteTabReadsAsItsParametersAre)
{
    EditorWithDefinitions e;
    auto& editor = *e.editor;
    PageReader reader (Polled (e));
    int tabs = 0;
    const int pages = e.ForEachPage ([&] (const juce::String& where, uint16_t block) {
        std::vector<VEXLEffectParam*> controls;
        for (const auto& c : editor.GetControls())
            controls.push_back (c.get());
        reader.Read (where, editor, controls, block);
        if (auto* panel = editor.GetRemotePanel(); panel != nullptr && block == kGlobalBlock)
        {
            for (int tab = 0; tab < MidiRemotePanel::kTabs; ++tab)
            {
                panel->setCurrentTabIndex (tab);
                ++tabs;
                std::vector<VEXLEffectParam*> rows;
                for (const auto& c : panel->GetTabControls (tab))
                    rows.push_back (c.get());
                reader.Read (where + " tab " + panel->getTabNames()[tab], *panel->GetTabContent (tab), rows,
                             kGlobalBlock);
                lfrender::KeepForALook (editor.createComponentSnapshot (editor.getLocalBounds()),
                                        "midi_remote_" + panel->getTabNames()[tab] + ".png");
            }
        }
    });
    EXPECT_GT (pages, 100);
    EXPECT_EQ (tabs, MidiRemotePanel::kTabs);
    EXPECT_TRUE (reader.faults.isEmpty()) << reader.faults.size() << " faults:\n"
                                          << reader.faults.joinIntoString ("\n");
}

// The number-box check itself: a text too wide for its box, or drawn past the box's edge or
// past the page, reads as cut; one that fits does not.
TEST (EditorPagesRead, ANumberBoxReadsAsCutWhenItsTextDoesNotFit)
{
    struct CASE
    {
        juce::Rectangle<int> box, textRect;
        const char* text;
        bool cut;
    };
    const CASE cases[] = {
        { { 0, 0, 80, 18 }, { 0, 0, 80, 18 }, "-80.0 dB", false },
        { { 0, 0, 30, 18 }, { 0, 0, 30, 18 }, "-80.0 dB", true },  // an ellipsis
        { { 0, 0, 80, 18 }, { 50, 0, 80, 18 }, "-80.0 dB", true }, // past the box's edge
        { { 60, 0, 80, 18 }, { 0, 0, 80, 18 }, "-80.0 dB", true }, // past the page
    };
    for (const auto& c : cases)
    {
        juce::Component page;
        page.setSize (100, 40);
        VortaneReadout box (c.box.getX(), c.box.getY(), c.box.getWidth(), c.box.getHeight(), {}, 12.0f, {}, nullptr,
                            juce::Colours::white, juce::Justification::centred, c.textRect);
        page.addAndMakeVisible (box);
        box.SetText (c.text);
        EXPECT_EQ (IsCut (box, page), c.cut) << c.box.toString() << " text at " << c.textRect.toString();
    }
}

// Issue 113: the settings read as the unit's own screens show them, not as a bare 0.00.
TEST (EditorPagesRead, SettingsShowTheirValuesInTheirUnitsAndNames)
{
    struct CASE
    {
        int effectType;
        const char* parameter;
        const char* shown;
    };
    const CASE cases[] = {
        { 1, "GLOBAL_TUNINGREF", "440.0 Hz" },     { 1, "GLOBAL_LINEFREQ", "50 Hz" },
        { 1, "GLOBAL_PWRAMPBYP", "Off" },          { 1, "GLOBAL_TUNERMUTE", "Off" },
        { 1, "GLOBAL_DEFAULT_SCENE", "As Saved" }, { 1, "GLOBAL_MIDI_CHAN", "Omni" },
        { 1, "GLOBAL_MIDI_PROG_CHANGE", "Off" },   { 1, "GLOBAL_CC_BYPASS_TYPE", "0 Bypasses" },
        { 1, "GLOBAL_PEDL_TYPE_PPEDL1", "Expression" }, { 2, "CONTROLLERS_LFO1TYPE", "Sine" },
        { 1, "GLOBAL_OFFSET1", "0.0 ct" },         { 1, "GLOBAL_OFFSET6", "0.0 ct" },
    };
    EditorWithDefinitions e;
    for (const auto& c : cases)
    {
        auto* control = FindOnItsPage (e, c.effectType, c.parameter);
        ASSERT_NE (control, nullptr) << c.parameter << " is on no page";
        auto shown = [&] { return ShownTexts (*control); };
        e.Until ([&] { return shown().contains (c.shown, true); });
        EXPECT_TRUE (shown().contains (c.shown, true)) << c.parameter << " shows " << shown().joinIntoString (" | ")
                                                       << ", not " << c.shown;
    }
}

// Switches read as switches, with the device's two names, in the control a page of their
// style gives two items; a control switch's MIDI numbers read as whole numbers.
TEST (EditorPagesRead, SwitchesReadAsSwitchesAndMidiNumbersAsNumbers)
{
    struct CASE
    {
        int effectType;
        const char* parameter;
        KIND kind;
        juce::StringArray shown; // one of these; a toggle shows its state by its light
    };
    const juce::StringArray offOn { "Off", "On" }, phase { "Normal", "Inverted" }, number { "0", "127" };
    const CASE cases[] = {
        { 2, "CONTROLLERS_LFO1RUN", KIND::dropDown, offOn },   { 2, "CONTROLLERS_LFO2RUN", KIND::dropDown, offOn },
        { 25, "FUZZ_EQON", KIND::toggle, {} },                 { 20, "WAH_EQON", KIND::toggle, {} },
        { 13, "DELAY_RUN", KIND::toggle, {} },                 { 23, "PITCH_ARPRUN", KIND::toggle, {} },
        { 1, "GLOBAL_OUT1_PHASE", KIND::dropDown, phase },     { 1, "GLOBAL_OUT4_PHASE", KIND::dropDown, phase },
        { 1, "GLOBAL_COPY_OUTPUT", KIND::dropDown, offOn },    { 1, "GLOBAL_LOGO", KIND::dropDown, offOn },
        { 1, "GLOBAL_CS_CC_NUM_BEGIN", KIND::readout, number }, { 1, "GLOBAL_CS_ON_VAL_BEGIN", KIND::readout, number },
        { 1, "GLOBAL_CS_OFF_VAL_BEGIN", KIND::readout, number },
    };
    EditorWithDefinitions e;
    for (const auto& c : cases)
    {
        auto* control = FindOnItsPage (e, c.effectType, c.parameter);
        ASSERT_NE (control, nullptr) << c.parameter << " is on no page";
        EXPECT_STREQ (NameOf (KindOf (*control)), NameOf (c.kind)) << c.parameter;
        if (c.shown.isEmpty())
            continue;
        const auto showsOne = [&] {
            const auto shown = ShownTexts (*control);
            for (const auto& s : c.shown)
                if (shown.contains (s))
                    return true;
            return false;
        };
        e.Until (showsOne);
        EXPECT_TRUE (showsOne()) << c.parameter << " shows " << ShownTexts (*control).joinIntoString (" | ");
    }
}

// A reply may carry no text (action 25's never does): the bank drop-down keeps the bank its
// value selects, and the export asks about that bank by the item's name.
TEST (EditorPagesRead, TheTimbrexBankKeepsItsNameWhenAReplyHasNoText)
{
    EditorWithDefinitions e;
    auto& editor = *e.editor;
    const auto block = e.Show (51);
    constexpr int kBank = 18;
    auto* control = editor.FindControl (block, kBank);
    ASSERT_NE (control, nullptr);
    auto* dropDown = dynamic_cast<DropDownCtrl*> (GetControlComponent (control));
    ASSERT_NE (dropDown, nullptr);
    auto shown = [&] { return ShownTexts (*control).joinIntoString (" | "); };
    e.Until ([&] { return dropDown->GetItemCount() > 2; });
    juce::String userBank;
    ASSERT_TRUE (GetVort3EmulatorValueName (51, kBank, 2, userBank));
    PARAM_VALUE value;
    value.effectId = block;
    value.paramId = kBank;
    value.intValue = 2;
    value.floatValue = 2.0f / (float) (dropDown->GetItemCount() - 1);
    editor.OnParamValue (value);
    EXPECT_EQ (shown(), userBank);
    EXPECT_EQ (editor.GetTimbrexExportState().bankText, userBank);
}

// Issue 113: the foot controller's settings dialog reads as the block pages do: every box shows the
// device's choice, and the ring lights read as a brightness.
TEST (EditorPagesRead, ThePedlConfigPageReadsAsItsParametersAre)
{
    PedlDialogRig<PedlConfigDlg> r (19, 2, true, { { kGlobalBlock, 66 } });
    const int globalType = GetEffectType (kGlobalBlock);
    for (int paramId = 0; paramId < GetVort3EmulatorParamCount (globalType); ++paramId)
        AddEmulatorDefinition (r.rig.effects, kGlobalBlock, (uint16_t) paramId);
    r.dialog->ShowDialog();
    const auto until = [&r] (const std::function<bool()>& condition) {
        return r.Pump ([&] {
            r.rig.rig.Advance (100); // the refresh interval
            r.dialog->PeriodicUpdate();
            return condition();
        });
    };
    PageReader reader ({ r.rig, until, [&r] { return r.dialog->GetNumPending() == 0; }, [&r] (uint16_t, uint16_t paramId) {
                            auto* control = r.dialog->FindControl (paramId);
                            return control != nullptr && control->GetValueText().isNotEmpty();
                        } });
    std::vector<VEXLEffectParam*> controls;
    for (const auto& c : r.dialog->GetControls())
        controls.push_back (c.get());
    reader.Read ("Pedl Config", *r.dialog, controls, kGlobalBlock);
    lfrender::KeepForALook (r.dialog->createComponentSnapshot (r.dialog->GetPanel()), "pedl_config.png");
    EXPECT_TRUE (reader.faults.isEmpty()) << reader.faults.size() << " faults:\n" << reader.faults.joinIntoString ("\n");

    const std::pair<int, const char*> shown[] = { { 66, "0.5 Sec" }, { 7115, "2 Sec" }, { 110, "80 %" }, { 111, "20 %" } };
    for (const auto& [paramId, text] : shown)
    {
        auto* control = r.dialog->FindControl (paramId);
        ASSERT_NE (control, nullptr) << paramId;
        EXPECT_TRUE (until ([&, text = text] { return ShownTexts (*control).contains (text); }))
            << paramId << " shows " << ShownTexts (*control).joinIntoString (" | ") << ", not " << text;
    }
}
