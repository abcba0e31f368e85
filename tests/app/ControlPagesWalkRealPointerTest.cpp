// The Controllers and Setup blocks' pages of the running application on the emulator, each
// tab clicked with the real pointer: every setting reads as a value of its own kind, not a
// number where a choice belongs, a word of another list, or an empty box.
#include "device/family/BlockIds.h"
#include "editor/block/Vort3ControlUnitContent.h"
#include "support/ControlShownTexts.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/ParameterNameTables.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

// Last: X11's macros would rename what the headers above declare.
#include "support/EditingWalkRealPointer.h"

namespace
{
constexpr int kGlobalBlock = 1, kControllersBlock = 2;

struct ControlPagesWalkRealPointer : EditingWalkRealPointer
{
    void SetUp() override
    {
        EditingWalkRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE (Until ([&] { return ConnectedAndIdle(); }));
    }

    bool Until (const std::function<bool()>& condition, int ms = 30000) { return pointer.Until (condition, ms); }

    static juce::String Shown (VEXLEffectParam& control) { return ShownTexts (control).joinIntoString (" | "); }

    /** Clicks each page tab of the block in turn and keeps what each listed control shows
        on the page it is on, once the page stands still. */
    std::map<juce::String, juce::String> ReadPages (int button, int blockId, const juce::StringArray& names, const juce::String& keepAs)
    {
        std::map<juce::String, juce::String> shown;
        auto* open = StripButton (button);
        EXPECT_NE (open, nullptr);
        if (open == nullptr)
            return shown;
        ClickOnce (*open);
        EXPECT_TRUE (Until ([&] { return Editor().GetEditedBlock() == blockId && ConnectedAndIdle(); }));
        const int type = GetEffectType ((uint16_t) blockId);
        for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        {
            const auto title = Editor().GetPageTabs().GetTab (slot).title;
            auto* tab = Editor().GetPageTab (slot);
            if (title.isEmpty() || tab == nullptr || ! tab->isShowing() || title == "Sequencer" || title == "MIDI/Remote")
                continue;
            ClickOnce (*tab);
            EXPECT_TRUE (Until ([&] { return ConnectedAndIdle() && Editor().GetPageTabs().GetTab (slot).title == title; })) << title;
            for (const auto& name : names)
            {
                auto* control = Editor().FindControl (blockId, LookupParameterNameId (type, name));
                auto* component = control != nullptr ? GetControlComponent (control) : nullptr;
                if (component == nullptr || ! component->isShowing())
                    continue;
                Until ([&] { return Shown (*control).isNotEmpty(); }, 5000);
                shown[name] = Shown (*control);
            }
            juce::StringArray& onPage = pages[title];
            for (const auto& c : Editor().GetControls())
                if (auto* component = GetControlComponent (c.get()); component != nullptr && component->isShowing())
                    onPage.addIfNotAlreadyThere (LookupIdName (GetParameterNameTable (type), c->GetParamId()));
            onPage.removeEmptyStrings();
            Keep (keepAs + "_" + title.replaceCharacters (" /", "__") + ".png");
        }
        return shown;
    }

    std::map<juce::String, juce::StringArray> pages; // the parameters each page tab shows
};
} // namespace

// Issue 138: the Controllers and Setup pages showed a tone word of another list for the
// envelopes' type and "0.00" for choices; the Pedal tab opened on output EQs and levels.
TEST_F (ControlPagesWalkRealPointer, EachSettingReadsAsAValueOfItsOwnKind)
{
    struct CASE
    {
        int blockId;
        const char* name;
        const char* wrong; // a text the control must not show
    };
    const CASE cases[] = {
        { kControllersBlock, "CONTROLLERS_ADSR1_TYPE", "Warm" }, { kControllersBlock, "CONTROLLERS_ADSR2_TYPE", "Warm" },
        { kGlobalBlock, "GLOBAL_CS_COMMAND_BEGIN", "0.00" },
        { kGlobalBlock, "GLOBAL_PEDL_LAYOUT_SWITCHCFG_BEGIN", "0.00" },
        // The logo's colour read "0.00" and Remote Mute drew an empty box.
        { kGlobalBlock, "GLOBAL_LOGO_COLOR", "0.00" }, { kGlobalBlock, "GLOBAL_REMOTE_MUTE", "" },
        // Switches read "0.00", and a control switch's MIDI numbers read as knob positions.
        { kControllersBlock, "CONTROLLERS_LFO1RUN", "0.00" }, { kGlobalBlock, "GLOBAL_LOGO", "0.00" },
        { kGlobalBlock, "GLOBAL_OUT1_PHASE", "0.00" },       { kGlobalBlock, "GLOBAL_COPY_OUTPUT", "0.00" },
        { kGlobalBlock, "GLOBAL_CS_CC_NUM_BEGIN", "0.00" },
    };
    std::map<juce::String, juce::String> shown;
    for (const auto& [button, blockId, keepAs] : { std::tuple { (int) Vort3ControlUnitContent::kControllers, kControllersBlock, "ctl" },
                                                   std::tuple { (int) Vort3ControlUnitContent::kSetup, kGlobalBlock, "glb" } })
    {
        juce::StringArray names;
        for (const auto& c : cases)
            if (c.blockId == blockId)
                names.add (c.name);
        shown.merge (ReadPages (button, blockId, names, keepAs));
    }
    for (const auto& c : cases)
    {
        const auto it = shown.find (c.name);
        ASSERT_NE (it, shown.end()) << c.name << " is on no page";
        EXPECT_TRUE (it->second.isNotEmpty()) << c.name << " shows an empty box";
        const juce::String wrong (c.wrong);
        EXPECT_FALSE (wrong.isNotEmpty() && (" | " + it->second + " | ").contains (" | " + wrong + " | "))
            << c.name << " shows " << it->second;
    }

    // The IR capture's settings have a tab of their own, and no tab is named after a mixed bag.
    EXPECT_EQ (pages.count ("Out"), 0u);
    ASSERT_FALSE (pages["IR Capture"].isEmpty()) << "no IR Capture tab";
    for (const auto& name : pages["IR Capture"])
        EXPECT_TRUE (name.startsWith ("GLOBAL_IRCAPTURE_") || name == "GLOBAL_GAP_FILL") << name << " is on the IR Capture tab";

    // The Pedal tab holds the foot controller's settings only.
    ASSERT_FALSE (pages["Pedal"].isEmpty()) << "no Pedal tab";
    for (const auto& name : pages["Pedal"])
        EXPECT_TRUE (name.startsWith ("GLOBAL_PEDL_")) << name << " is on the Pedal tab";
}
