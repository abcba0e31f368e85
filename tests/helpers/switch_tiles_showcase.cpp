// Shows the grid's editing looks and the editor's small switch controls on a real display:
// the routing grid with the connect options of the mixer's input jack (the two cables it
// has in break mode), the global-block control linked to G3, two foot-switch tiles (LCD and
// function view, the second toggled on with a coloured ring) and two per-preset tiles.
// Grabs the screen into the output path; without one it stays up.
#include "../support/GridRig.h"
#include "../support/ShowcaseLoop.h"
#include "editor/grid/FootswitchCtrl.h"
#include "editor/grid/GlobalBlockCtrl.h"
#include "editor/grid/PPFootSwitchCtrl.h"
#include "../support/SkinWidgetLookup.h"

namespace
{
// Finds a direct child of the skin's root by tag name; gives null both when no skin XML is loaded
// and when there is no such child.
const juce::XmlElement* Section (const SkinManager& store, const char* name)
{
    auto* root = store.GetSkinXml();
    return root != nullptr ? root->getChildByName (name) : nullptr;
}

struct Host final : juce::Component
{
    // The skin must outlive this component's setup and display. Run ensures that by declaring the
    // rig before the window.
    explicit Host (const SkinManager& skin)
    {
        setSize (1280, 560);
        // The grid keeps a pointer to `gridHost`, which is declared ahead of it and so is
        // destroyed after it.
        grid = std::make_unique<GridUnitContent> (&gridHost);
        grid->setTopLeftPosition (0, 0);
        addAndMakeVisible (*grid);

        GlobalBlockCtrl::PROPERTIES global;
        // Properties are read from the skin first, then the control is created from them. Only its
        // position is set here, unlike the tiles below, which get their full bounds.
        GlobalBlockCtrl::ReadSkinProperties (&skin, FindSkinWidget (skin, "EffectEditorSkin", "dropdownGlobalBlock"), global);
        link = GlobalBlockCtrl::CreateFromProperties (global);
        link->setTopLeftPosition (10, 400);
        link->SetBlockId (58);
        link->SetLinkedNumber (3);
        addAndMakeVisible (*link);

        FootswitchCtrl::PROPERTIES pedal;
        FootswitchCtrl::ReadSkinProperties (&skin, Section (skin, "PedlFootSwitch"), pedal);
        // Fetched once and given to all four tiles; the tiles differ in toggle state, not in ring
        // image.
        const juce::Drawable* red = skin.GetDrawable ("svg/ledring/ring_red.svg", false);
        for (int i = 0; i < 2; ++i)
        {
            auto& tile = switches[i];
            tile = std::make_unique<FootswitchCtrl> ("footswitch");
            tile->SetProperties (pedal);
            // Size comes from the skin and position from here: the tiles stand at x 200 and 350.
            tile->setBounds (pedal.bounds.withPosition (200 + 150 * i, 410));
            tile->SetSwitchIndex ((juce::uint16) i);
            // The flag selects one of two sets of texts, so each tile is filled twice. Indexes
            // count from 0 but the texts from 1: tile 0 says "SCENE 1".
            tile->SetLcdText ("SCENE " + juce::String (i + 1), true);
            tile->SetLcdText ("TUNER", false);
            tile->SetCategoryLabel ("Scenes", true);
            tile->SetFunctionLabel ("Scene " + juce::String (i + 1), true);
            tile->SetCategoryLabel ("Utility", false);
            tile->SetFunctionLabel ("Tuner", false);
            // Only the second tile shows an override; the first gets an empty text.
            tile->SetOverrideText (i == 1 ? "Override: PP# 4" : "");
            // The first tile shows its LCD view and the second its function view, so one picture
            // covers both.
            tile->SetLcdView (i == 0);
            tile->SetRingImage ("red", red);
            addAndMakeVisible (*tile);
        }
        // Sets the look of a switched-on tile without telling listeners, as no user pressed it.
        switches[1]->setToggleState (true, juce::dontSendNotification);

        PPFootSwitchCtrl::PROPERTIES perPreset;
        PPFootSwitchCtrl::ReadSkinProperties (&skin, Section (skin, "PerPresetFootSwitch"), perPreset);
        for (int i = 0; i < 2; ++i)
        {
            auto& tile = presetSwitches[i];
            tile = std::make_unique<PPFootSwitchCtrl> ("footswitch");
            tile->SetProperties (perPreset);
            tile->SetSwitchNumber ((juce::uint16) i);
            // A step of 209 puts the tiles at x 520 and 729, to the right of the foot-switch
            // tiles.
            tile->setBounds (perPreset.bounds.withPosition (520 + 209 * i, 420));
            tile->SetTapHoldText ("Amp 1 Channel", true);
            tile->SetTapHoldValue ("B", true);
            tile->SetTapHoldText ("Delay Bypass", false);
            // The second tile leaves this value empty, so the picture also has a tile with a text
            // but no value beside it.
            tile->SetTapHoldValue (i == 0 ? "On" : "", false);
            tile->SetRingImage ("red", red);
            addAndMakeVisible (*tile);
        }
        // Here the first tile is the one switched on, the reverse of the foot-switch pair above.
        presetSwitches[0]->setToggleState (true, juce::dontSendNotification);
    }
    // Detaches the children while all of them still exist, before the member pointers delete them
    // one by one.
    ~Host() override { removeAllChildren(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff101010)); }

    FakeGridHost gridHost;
    std::unique_ptr<GridUnitContent> grid;
    std::unique_ptr<GlobalBlockCtrl> link;
    std::unique_ptr<FootswitchCtrl> switches[2];
    std::unique_ptr<PPFootSwitchCtrl> presetSwitches[2];
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay ("switch_tiles_showcase"))
        return 1;
    // Declared outside the window's scope because the window's content uses its skin store and the
    // default look belongs to it.
    GridServicesRig rig;
    if (! rig.skin.Loaded())
        return 1;
    juce::LookAndFeel::setDefaultLookAndFeel (&rig.skin.look);
    Vort3Emulator emulator;
    auto device = emulator.GetState();
    // The presets go into the state before it is polled, so the grid has blocks and cables to
    // show.
    PlaceVort3EmulatorDemoPresets (device);
    rig.Poll (device);

    int status = 0;
    {
        showcase::Window<Host> window ("Grid editing and switch tiles", juce::Colours::black, rig.skin.store);
        auto& grid = *window.content.grid;
        // The grid has to take over the polled state before the click, which acts on a jack looked
        // up in that grid.
        grid.UpdateFromDevice();
        // The mixer's input jack: its row and the previous column offered, two cables to break.
        grid.buttonClicked (grid.GetJack (1, 6, true));
        // Without a path the window stays up until the message loop is told to quit, and the
        // status remains 0.
        if (output.isEmpty())
        {
            juce::MessageManager::getInstance()->runDispatchLoop();
        }
        else
        {
            const bool up = showcase::PumpUntil ([&] { return window.isShowing(); }, 400);
            // The grab is attempted only when the window was seen showing; either failure gives 1.
            status = up && showcase::GrabScreen (output, "switch_tiles_showcase") ? 0 : 1;
        }
    }
    // The window is already destroyed here and the rig is not, so the default never points to a
    // look that is gone.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return status;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
