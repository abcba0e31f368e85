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
#include "model/catalogue/EffectValueList.h"
#include "model/layout/ParameterNameTables.h"
#include "support/EditorOnEmulatorRig.h"
#include "support/EmulatorDefinitions.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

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

/** The texts a person reads on the control: its name and its value, wherever drawn. */
void Texts (juce::Component& c, std::vector<juce::Component*>& out)
{
    if (! c.isVisible())
        return;
    if (dynamic_cast<VEXLLabelComponent*> (&c) != nullptr || dynamic_cast<VortaneReadout*> (&c) != nullptr)
        out.push_back (&c);
    for (auto* child : c.getChildren())
        Texts (*child, out);
}

juce::String TextOf (juce::Component& c)
{
    if (auto* label = dynamic_cast<VEXLLabelComponent*> (&c))
        return label->getText();
    if (auto* readout = dynamic_cast<VortaneReadout*> (&c))
        return readout->GetText();
    return {};
}

/** The control's name label when it shows one; a label control is its own name. */
juce::Component* NameLabelOf (VEXLEffectParam& control)
{
    juce::Component* label = control.GetNameLabel();
    if (label == nullptr)
        if (auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (&control)))
            label = readout->GetLabel();
    if (label == nullptr)
        label = dynamic_cast<VEXLLabelComponent*> (GetControlComponent (&control));
    auto* text = dynamic_cast<VEXLLabelComponent*> (label);
    if (text == nullptr || ! text->isVisible() || text->getText().trim().isEmpty() || text->getWidth() <= 0)
        return nullptr;
    return text;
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

/** A parameter whose layout name says it is switched on and off. */
bool NamedAsSwitch (const juce::String& name)
{
    for (const char* end : { "BYP", "BYPASS", "MUTE", "_ENABLE", "_DISABLED", "_INVERT", "ONOFF", "_EXCLUSIVE" })
        if (name.endsWith (end))
            return ! name.endsWith ("BYPASSMODE");
    return false;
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
    if (NamedAsSwitch (name) && (! list || items != 2))
        return "the device gives no on/off for a switch";
    if (kind == KIND::toggle && items != 2)
        return juce::String ("a toggle for ") + (list ? juce::String (items) + " items" : juce::String ("a range"));
    if (kind == KIND::dropDown && ! list)
        return "a drop-down for a range of numbers";
    if ((kind == KIND::knob || kind == KIND::slider || kind == KIND::readout) && list && (p.deviceNames || items <= 12))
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

/** The texts a control shows besides its name. */
juce::StringArray ShownTexts (VEXLEffectParam& control)
{
    std::vector<juce::Component*> texts;
    Texts (*GetControlComponent (&control), texts);
    juce::StringArray out;
    for (auto* text : texts)
        if (text != NameLabelOf (control) && TextOf (*text).trim().isNotEmpty())
            out.add (TextOf (*text).trim());
    return out;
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

/** One walk over every page and every tab, collecting the faults it sees. */
struct PageReader
{
    explicit PageReader (EditorWithDefinitions& rig) : e (rig) {}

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
        e.Until ([&] {
            PARAM_VALUE v;
            for (const auto& [effectId, paramId] : answered)
                if (! e.panels.effects.FindParameter (effectId, paramId, 0, v))
                    return false;
            return e.editor->GetNumPending() == 0;
        });
        // A reply may rebind a control (a custom scale moves its shift boxes): give the
        // boxes a few more polls of the test clock to fill.
        int polls = 0;
        e.Until ([&] { return ++polls > 40 || ! HasEmptyBox (controls, block); });
        e.editor->UpdateFromDevice();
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

    EditorWithDefinitions& e;
    juce::StringArray faults;
};
} // namespace

TEST (EditorPagesRead, EveryPageAndRemoteTabReadsAsItsParametersAre)
{
    EditorWithDefinitions e;
    auto& editor = *e.editor;
    PageReader reader (e);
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
    };
    EditorWithDefinitions e;
    auto& editor = *e.editor;
    for (const auto& c : cases)
    {
        const int paramId = LookupParameterNameId (c.effectType, c.parameter);
        ASSERT_GE (paramId, 0) << c.parameter;
        const auto block = e.Show (c.effectType);
        VEXLEffectParam* control = nullptr;
        for (int step = 0; step < 10 && control == nullptr; ++step)
        {
            if (step > 0)
                editor.ChangePage (true);
            control = editor.FindControl (block, (uint16_t) paramId);
        }
        ASSERT_NE (control, nullptr) << c.parameter << " is on no page";
        auto shown = [&] { return ShownTexts (*control); };
        e.Until ([&] { return shown().contains (c.shown, true); });
        EXPECT_TRUE (shown().contains (c.shown, true)) << c.parameter << " shows " << shown().joinIntoString (" | ")
                                                       << ", not " << c.shown;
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
