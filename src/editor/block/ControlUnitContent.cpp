/*
 * Builds and draws the 1280 x 147 control strip from the skin section "ControlUnitSkin". The
 * constructor hands this object to its helper members, builds the widgets, sets a starting state
 * and only then listens for device events. BuildFromSkin passes the wanted skin entries to
 * BuildWidget, which finds the name in the tables here or in its own chain of tests and stores the
 * result in the matching member. A widget the skin does not describe can leave its member null,
 * which is why uses test the pointer first. paint draws what lies beneath the child widgets.
 */
#include "editor/block/ControlUnitContent.h"

#include "core/Dialogs.h"
#include "core/SkinValueParsers.h"
#include "device/link/MidiProcessing.h"
#include "editor/CommandInvoker.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLMeterComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kDesignWidth = 1280, kDesignHeight = 147;
// svgInfo and both amp labels get this one component name in BuildWidget, so the name alone cannot
// tell the three apart.
const char* const kAmpLauncherName = "AmpInfoPopopLauncher";

// Ties a painted button's skin name to its place in m_buttons. BuildWidget searches these rows
// last, after all its other names.
struct NAMED_BUTTON
{
    const char* name;
    // Index into m_buttons, whose entries 0 to 7 are filled by BuildSceneButtons.
    int index;
    // Command whose tooltip the button borrows; 0 means it gets none.
    int tooltipCommand;
};

const NAMED_BUTTON kPaintedButtons[] = {
    { "btnSnapshot", ControlUnitContent::kSnapshot, 1000 },
    { "btnSave", ControlUnitContent::kSave, 1118 },
    { "btnControllers", ControlUnitContent::kControllers, 0 },
    { "btnQuickBuild", ControlUnitContent::kQuickBuild, 2405 },
    { "btnBlockInfo", ControlUnitContent::kBlockInfo, 2512 },
    { "btnSetup", ControlUnitContent::kSetup, 0 },
    { "btnPedlMasking", ControlUnitContent::kPedlMasking, 0 },
    { "btnFootControl", ControlUnitContent::kFootControl, 0 },
    { "btnPerPresetPedl", ControlUnitContent::kPerPresetPedl, 0 },
    { "btnSetlists", ControlUnitContent::kSetlists, 0 },
    { "btnPerform", ControlUnitContent::kPerform, 0 },
    { "btnSceneManager", ControlUnitContent::kSceneManager, 0 },
};

// Finds a row by exact, case-sensitive name, or returns null. The array size is deduced, so a
// table can grow without a change here, and the pointer stays valid because the tables are static.
template <typename Row, size_t N>
const Row* FindNamed (const Row (&rows)[N], const juce::String& name)
{
    for (const auto& row : rows)
        if (name == row.name)
            return &row;
    return nullptr;
}
} // namespace

// Each row points to the member that owns the label, so BuildWidget and GetLabel reach it without
// a branch per name. The CPU warning, the overload and the edited labels start hidden.
const ControlUnitContent::NAMED_LABEL ControlUnitContent::kLabels[11] = {
    { "labelLogo", &ControlUnitContent::m_labelLogo, true, true },
    { "labelCpu", &ControlUnitContent::m_labelCpu, true, false },
    { "labelCpuWarning", &ControlUnitContent::m_labelCpuWarning, false, false },
    { "labelCpuOverload", &ControlUnitContent::m_labelCpuOverload, false, false },
    { "labelConnectedStatus", &ControlUnitContent::m_labelConnectedStatus, true, false },
    { "labelConnectedDevice", &ControlUnitContent::m_labelConnectedDevice, true, false },
    { "labelSceneSelect", &ControlUnitContent::m_labelSceneSelect, true, false },
    { "labelSnapshotArrow", &ControlUnitContent::m_labelSnapshotArrow, true, true },
    { "labelEdited", &ControlUnitContent::m_labelEdited, false, false },
    { "labelInfoAmp1", &ControlUnitContent::m_labelInfoAmp1, true, true },
    { "labelInfoAmp2", &ControlUnitContent::m_labelInfoAmp2, true, true },
};

const ControlUnitContent::NAMED_DRAWABLE ControlUnitContent::kDrawables[7] = {
    { "btnLogo", &ControlUnitContent::m_btnLogo, 0 },
    { "btnPresetUp", &ControlUnitContent::m_btnPresetUp, 1123 },
    { "btnPresetDown", &ControlUnitContent::m_btnPresetDown, 1124 },
    { "btnSceneUp", &ControlUnitContent::m_btnSceneUp, 0 },
    { "btnSceneDown", &ControlUnitContent::m_btnSceneDown, 0 },
    { "btnPresetPicker", &ControlUnitContent::m_btnPresetPicker, 0 },
    { "btnScenePicker", &ControlUnitContent::m_btnScenePicker, 0 },
};

// A null character set stands for printable ASCII. The scene number takes "s", "S" and the digits
// 0 to 8, so both "3" and "S3" can be typed but a 9 cannot.
const ControlUnitContent::NAMED_READOUT ControlUnitContent::kReadouts[5] = {
    { "editPresetNumber", &ControlUnitContent::m_editPresetNumber, 4, "0123456789", 1122, true, false },
    { "editPresetName", &ControlUnitContent::m_editPresetName, 31, nullptr, 1108, false, false },
    { "editSceneNumber", &ControlUnitContent::m_editSceneNumber, 3, "sS012345678", 2402, true, false },
    { "editSceneName", &ControlUnitContent::m_editSceneName, 31, nullptr, 2401, false, false },
    { "editTempo", &ControlUnitContent::m_editTempo, 3, "0123456789", 0, false, true },
};

// The helpers receive references to this object while it is still being constructed and before
// BuildFromSkin has made a widget, so their constructors must not count on any widget being there.
ControlUnitContent::ControlUnitContent (const SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services), m_device (services.device), m_host (services.host),
      m_status (services.device, *this),
      m_polling (*this, services.device, m_status, services.editor.settings, services.comm.effects),
      m_events (*this, m_status), m_clicks (*this, services.device, m_status, *this, services.editor.settings),
      m_saving (*this, services.editor.settings, services.snapshots, services.editor.language, m_status)
{
    m_bubble = std::make_unique<juce::BubbleMessageComponent> (150);
    // Below the button it answers for: to its left it covered the snapshot button.
    m_bubble->setAllowedPlacement (juce::BubbleComponent::below);
    BuildFromSkin();

    SetOriginalBounds (0, 0, kDesignWidth, kDesignHeight);
    setBounds (0, 0, kDesignWidth, kDesignHeight);
    // Added after the skin's widgets so that it stands in front of the ordinary ones, and hidden
    // until it has something to say.
    addChildComponent (*m_bubble);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    // This starting state is set before the listener is registered below; the other way round, it
    // could overwrite what an early device event had shown.
    UpdateCpu (0.0f);
    SetDeviceText ({});
    UpdatePanelButtons();
    SetControlsEnabled (false);

    if (m_device != nullptr && m_device->GetEvents() != nullptr)
        m_device->GetEvents()->AddListener (this);
}

ControlUnitContent::~ControlUnitContent()
{
    // Undoes the registration made in the constructor, under the same null tests, so that the
    // device's events no longer hold a pointer to this object.
    if (m_device != nullptr && m_device->GetEvents() != nullptr)
        m_device->GetEvents()->RemoveListener (this);
    // The model belongs to the host side, not to the bar. Setting it to null unregisters the bar
    // as the model's listener.
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
    CancelPendingRequests();
}

// Skin -------------------------------------------------------------------------------

void ControlUnitContent::BuildFromSkin (const juce::StringArray* only, bool secondSet)
{
    // Widgets made anew show nothing yet.
    m_cpuShown = false;
    // These records are cleared before the skin is looked up, so they are gone even when the
    // method returns early for want of a skin section.
    m_sceneLit.Forget();
    m_panelLit.Forget();
    m_status.ForgetAmpsShown();
    m_lockShown.Forget();
    m_tempoLedLit.Forget();
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = xml != nullptr ? xml->getChildByName ("ControlUnitSkin") : nullptr;
    // Without a skin, its XML or this section no widget is made and those already there stay as
    // they are.
    if (section == nullptr)
        return;
    // Entries are handled in skin order. That order decides which child lies in front of which,
    // and it matters to btnScene, which reads values left by slotSceneButton.
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        // The filter holds full skin names: an entry of the second set must be listed as
        // "markII_btnTap", not as "btnTap". A null filter lets every name through.
        if (only != nullptr && ! only->contains (name))
            continue;
        BuildWidget (*e, name, secondSet);
    }

    // These two steps need both partners to exist, whichever the skin lists first, so they wait
    // for the end of the loop. They run only for an unfiltered build.
    if (only == nullptr)
    {
        // The arrow was made always-on-top in BuildWidget, so it has to be moved behind the
        // snapshot button explicitly.
        if (m_labelSnapshotArrow != nullptr && m_buttons[kSnapshot] != nullptr)
            m_labelSnapshotArrow->toBehind (m_buttons[kSnapshot].get());
        // This moves the LED from the strip into the save button. Its position then counts from
        // the button's top left corner, and it moves and hides with the button.
        if (m_ledSave != nullptr && m_buttons[kSave] != nullptr)
            m_buttons[kSave]->addAndMakeVisible (*m_ledSave);
    }
}

// Creates one text box and applies the limits of its table row. It returns null when the skin
// yields no box; otherwise the box is already a visible child, and the caller must keep the
// pointer, since a parent component does not own its children.
std::unique_ptr<VortaneReadout> ControlUnitContent::MakeReadout (const juce::XmlElement& e, const juce::String& name,
                                                                 const NAMED_READOUT& rule)
{
    auto readout = CreateReadoutFromSkin (m_services.editor.skin, &e, name, this);
    if (readout == nullptr)
        return nullptr;
    VortaneReadout::ApplySkinEditorColours (readout.get(), &e);
    readout->SetInputRestrictions (rule.length, rule.chars != nullptr ? juce::String (rule.chars)
                                                                      : VortaneReadout::PROPERTIES::PrintableAscii());
    readout->SetMouseWheelEnabled (rule.wheel);
    if (rule.numericOnly)
        readout->SetNumericOnly (true);
    SetCommandTip (*readout, rule.tooltipCommand);
    addAndMakeVisible (*readout);
    return readout;
}

// Copies a command's tooltip to a widget. With command 0, no command object or an empty text, the
// widget keeps whatever tooltip it had.
void ControlUnitContent::SetCommandTip (juce::SettableTooltipClient& client, int command)
{
    if (command == 0 || m_services.editor.commands == nullptr)
        return;
    if (const auto tip = m_services.editor.commands->GetCommandTooltip (command); tip.isNotEmpty())
        client.setTooltip (tip);
}

// Turns one skin entry into a widget. The lambdas hold the steps shared by a kind of widget, and
// each writes straight into the owning member, so building a name again destroys the earlier
// widget. Names that match nothing are ignored without notice.
void ControlUnitContent::BuildWidget (const juce::XmlElement& e, const juce::String& name, bool secondSet)
{
    auto* skin = m_services.editor.skin;
    // Takes ownership of the drawing. Only the top left corner of "bounds" is used; the size stays
    // that of the drawing itself. With `child` false it is not added to the strip, as for the
    // background, which paint draws.
    const auto drawing = [&] (std::unique_ptr<juce::Drawable>& out, bool child, bool shown) {
        out.reset (skin->GetDrawable (e.getStringAttribute ("image"), true));
        if (out == nullptr)
            return;
        const auto at = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        out->setTopLeftPosition (at.getX(), at.getY());
        if (child)
        {
            addChildComponent (*out);
            out->setVisible (shown);
        }
    };
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& out, bool shown, bool notify) {
        out = CreateLabelFromSkin (skin, &e, name);
        if (out == nullptr)
            return;
        if (notify)
        {
            out->EnableChangeNotification (true, true);
            out->addChangeListener (this);
        }
        addChildComponent (*out);
        out->setVisible (shown);
    };
    // The button reports to this object as a change listener. It is added hidden and then given
    // its visibility, so one that starts hidden never appears for a moment.
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& out, bool shown, int tipCommand) {
        out = CreatePaintedButtonFromSkin (skin, &e, false);
        if (out == nullptr)
            return;
        out->setName (name);
        out->addChangeListener (this);
        SetCommandTip (*out, tipCommand);
        addChildComponent (*out);
        out->setVisible (shown);
    };
    const auto drawable = [&] (std::unique_ptr<VEXLDrawableButton>& out, int tipCommand) {
        out = CreateDrawableButtonFromSkin (skin, &e, name, this, false);
        if (out == nullptr)
            return;
        out->setWantsKeyboardFocus (false);
        SetCommandTip (*out, tipCommand);
        addAndMakeVisible (*out);
    };
    const auto field = [&] (VEXLControlField::PROPERTIES& out) { VEXLControlField::ReadSkinProperties (&e, &out); };
    // MakeReadout adds the new box while `out` still owns the old one, so the old one leaves the
    // strip first and the two are never children together. If the skin yields no box, the member
    // becomes null.
    const auto readout = [&] (const NAMED_READOUT& rule) {
        auto& out = this->*rule.member;
        if (out != nullptr)
            removeChildComponent (out.get());
        out = MakeReadout (e, name, rule);
    };

    // The second-revision set stands under the prefix "markII_" and is read only when asked.
    if (name.startsWith ("markII_") != secondSet)
        return;
    // Both sets fill the same members: "markII_btnTap" becomes "btnTap" here, so reading the
    // second set replaces the matching widgets of the first. From here on `base` picks the member,
    // while `name` stays the full skin name.
    const auto base = secondSet ? name.fromFirstOccurrenceOf ("markII_", false, false) : name;

    if (base == "svgBackground")
    {
        drawing (m_svgBackground, false, false);
        // The drawing has just been replaced, so m_background must drop what it holds of the
        // former one before the next paint.
        m_background.Forget();
    }
    else if (base == "svgConnected") drawing (m_svgConnected, true, false);
    else if (base == "svgDisonnected") drawing (m_svgDisconnected, true, true);
    else if (base == "svgInfo")
    {
        // The (i) in front of the amp names opens their popup as the names do.
        drawing (m_svgInfo, true, true);
        if (m_svgInfo != nullptr)
        {
            m_svgInfo->setName (kAmpLauncherName);
            // A JUCE Drawable lets mouse clicks through by default. With these flags the drawing
            // takes them itself while its inner shapes do not, so the listener below needs no
            // nested events.
            m_svgInfo->setInterceptsMouseClicks (true, false);
            m_svgInfo->setMouseCursor (juce::MouseCursor::PointingHandCursor);
            m_svgInfo->addMouseListener (this, false);
        }
    }
    else if (base == "slotSceneButton") VEXLCircle::ReadSkinProperties (&e, &m_slotSceneButton);
    else if (base == "slotSnapshot") VEXLCircle::ReadSkinProperties (&e, &m_slotSnapshot);
    else if (base == "slotSave") VEXLCircle::ReadSkinProperties (&e, &m_slotSave);
    else if (base == "slotDivider") VEXLCircle::ReadSkinProperties (&e, &m_slotDivider);
    else if (base == "fieldPreset") field (m_fieldPreset);
    else if (base == "fieldScene") field (m_fieldScene);
    else if (base == "fieldInfo") field (m_fieldInfo);
    else if (base == "fileDropTarget") m_dropColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("color", "ffffcc00")));
    else if (base == "snapshotBubble")
    {
        // The typeface comes first because assigning a new Font would discard the height and
        // weight set below. If no font is named or the skin lacks the face, m_bubbleFont keeps its
        // present one.
        if (skin != nullptr && e.getStringAttribute ("font").isNotEmpty())
            if (auto* face = skin->GetTypeface (e.getStringAttribute ("font")))
                m_bubbleFont = juce::Font { juce::Typeface::Ptr { face } };
        m_bubbleFont.setHeight ((float) e.getDoubleAttribute ("fontSize", 12.0));
        m_bubbleFont.setBold (e.getBoolAttribute ("fontBold", true));
        m_bubbleText = juce::Colour (ParseSkinColour (e.getStringAttribute ("fontColor", "ff222222")));
        m_bubbleBackground = juce::Colour (ParseSkinColour (e.getStringAttribute ("backgroundColor", "ffbbbbbb")));
        m_bubbleMs = e.getIntAttribute ("bubblePopTime", 2000);
    }
    else if (base == "btnTuner") painted (m_btnTuner, true, 1301);
    else if (base == "btnTap") painted (m_btnTap, true, 0);
    else if (base == "btnCpuInfo") painted (m_btnCpuInfo, false, 0);
    else if (base == "btnScene") BuildSceneButtons (e);
    else if (const auto* named = FindNamed (kDrawables, base)) drawable (this->*named->member, named->tooltipCommand);
    else if (base == "ledSave" || base == "ledTempo")
    {
        auto& led = base == "ledSave" ? m_ledSave : m_ledTempo;
        led = CreateLedFromSkin (skin, &e, name);
        if (led != nullptr)
        {
            // The LEDs only display. Letting the mouse through matters most for ledSave, which
            // ends up inside the save button and would otherwise swallow clicks meant for it.
            led->setEnabled (false);
            led->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*led);
        }
    }
    else if (const auto* named = FindNamed (kLabels, base))
    {
        // A reference to the owning member, so the address comparisons below tell which label this
        // is.
        auto& l = this->*named->member;
        label (l, named->shown, named->notify);
        if (l == nullptr)
            return;
        if (&l == &m_labelSnapshotArrow)
        {
            l->setText (juce::String::charToString ((juce::juce_wchar) 0xC9), juce::dontSendNotification);
            l->setAlwaysOnTop (true);
        }
        else if (&l == &m_labelInfoAmp1 || &l == &m_labelInfoAmp2)
            l->setName (kAmpLauncherName);
    }
    else if (const auto* named = FindNamed (kReadouts, base)) readout (*named);
    else if (base == "meterCpu")
    {
        VEXLMeter::PROPERTIES p;
        VEXLMeterComponent::ReadSkinProperties (&e, p);
        m_meterCpu = VEXLMeter::CreateFromProperties (p);
        if (m_meterCpu != nullptr)
            addAndMakeVisible (*m_meterCpu);
    }
    else
    {
        for (const auto& b : kPaintedButtons)
        {
            // The comparison uses the name without its prefix, so one row serves both skin sets.
            if (base != b.name)
                continue;
            painted (m_buttons[(size_t) b.index], true, b.tooltipCommand);
            // This button flips its own toggle state on a click; the others from this table are
            // not given that behaviour here.
            if (b.index == kPedlMasking && m_buttons[(size_t) b.index] != nullptr)
                m_buttons[(size_t) b.index]->setClickingTogglesState (true);
            break;
        }
    }
}

// Makes the eight scene buttons, two rows of four, from one skin entry. The spacing comes from
// m_slotSceneButton, so slotSceneButton must come before btnScene in the skin; otherwise the
// spacing read earlier, or the default, is used.
void ControlUnitContent::BuildSceneButtons (const juce::XmlElement& e)
{
    VEXLPaintedButton::PROPERTIES style;
    VEXLPaintedButton::ReadSkinProperties (m_services.editor.skin, &e, style);
    const int x0 = style.x;
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Row 1, column 2 gives i = 6: the button shows "7", is titled "Scene 7" and stands
            // two deltaX to the right of the first button and one deltaY below it.
            const int i = row * 4 + column;
            auto button = VEXLPaintedButton::CreateFromProperties (style);
            // A button that could not be made leaves a null entry, but the position below still
            // advances, so the others keep their places.
            if (button != nullptr)
            {
                button->SetName (juce::String (i + 1));
                button->setTitle ("Scene " + juce::String (i + 1));
                button->addChangeListener (this);
                // The click lights its button at once, and the click's message reaches us
                // later: the old scene goes out with the click, not with that message.
                button->onClick = [this, i] {
                    // The other seven are switched off without notification, so this does not set
                    // off clicks or changes of their own. The null test covers buttons that were
                    // not made.
                    for (int k = 0; k < 8; ++k)
                        if (k != i && m_buttons[(size_t) k] != nullptr)
                            m_buttons[(size_t) k]->setToggleState (false, juce::dontSendNotification);
                };
                addAndMakeVisible (*button);
            }
            // On a rebuild this assignment deletes the previous button, which removes itself from
            // the strip.
            m_buttons[(size_t) i] = std::move (button);
            style.x += m_slotSceneButton.deltaX;
        }
        // Back to the first column for the next row; `y` is the only coordinate that carries over.
        style.x = x0;
        style.y += m_slotSceneButton.deltaY;
    }
    // The new buttons carry no scene state yet, so they are brought up to date once all eight are
    // in place.
    UpdateSceneButtons();
}

// Makes the menu bar anew from the host's model. Without a host or a model it returns before
// touching anything, so an existing bar stays.
void ControlUnitContent::BuildMenuBar()
{
    auto* model = m_host != nullptr ? m_host->GetMenuBarModel() : nullptr;
    if (model == nullptr)
        return;
    // Menus are released and the old bar is detached from its model before that bar is destroyed
    // by the assignment below.
    ReleaseMenus();
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
    m_menuBar = std::make_unique<juce::MenuBarComponent> (model);
    // The bar is a child of the strip, so the host's bounds are taken in the strip's coordinates.
    m_menuBar->setBounds (m_host->GetMenuBarBounds());
    addAndMakeVisible (*m_menuBar);
}

void ControlUnitContent::ReleaseMenus()
{
    if (m_host != nullptr)
        m_host->ReleaseMenus();
}

// Painting ----------------------------------------------------------------------------

void ControlUnitContent::paint (juce::Graphics& g)
{
    // Drawn first, since everything after it lies on top. The child widgets are painted after this
    // method and so cover all of it, the drop outline included.
    if (m_svgBackground != nullptr)
        m_background.Draw (g, *m_svgBackground, getAlpha(), getLocalBounds());
    DrawControlField (g, m_fieldPreset);
    DrawControlField (g, m_fieldScene);
    DrawControlField (g, m_fieldInfo);

    // The slots step by the same deltas as the buttons in BuildSceneButtons, which keeps each slot
    // in line with its button. A slot outside the area being repainted is skipped; the test widens
    // it by one pixel so that its smoothed edge is not lost.
    const auto& slot = m_slotSceneButton;
    g.setColour (juce::Colour (slot.fillColour));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            if (const auto r = slot.rect.translated ((float) (column * slot.deltaX), (float) (row * slot.deltaY));
                g.clipRegionIntersects (r.expanded (1.0f).getSmallestIntegerContainer()))
                g.fillRoundedRectangle (r, slot.radius);
    DrawCircleShape (g, m_slotSnapshot);
    DrawCircleShape (g, m_slotSave);
    DrawCircleShape (g, m_slotDivider);

    if (m_dragOver)
    {
        const auto r = m_dropRect;
        // The outline runs two pixels outside the drop target: x 100, y 20, width 200, height 30
        // gives left 98, top 18, right 302 and bottom 52. A width or height below -4 collapses
        // that side onto the left or top edge instead of crossing over it.
        const int left = r.getX() - 2, top = r.getY() - 2;
        const int right = r.getWidth() + 4 < 0 ? left : r.getRight() + 2;
        const int bottom = r.getHeight() + 4 < 0 ? top : r.getBottom() + 2;
        juce::Path outline;
        outline.startNewSubPath ((float) left, (float) top);
        outline.lineTo ((float) right, (float) top);
        outline.lineTo ((float) right, (float) bottom);
        outline.lineTo ((float) left, (float) bottom);
        outline.closeSubPath();
        const float dashes[] = { 3.0f, 3.0f };
        juce::Path dashed;
        // Dashes and gaps are three pixels long, and the final 2 is the number of entries in
        // `dashes`. The result is the outline of the dashes as a shape, so it is filled rather
        // than stroked.
        juce::PathStrokeType (0.5f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (m_dropColour);
        g.fillPath (dashed);
    }
}

// Lookups for tests -------------------------------------------------------------------

VEXLDrawableButton* ControlUnitContent::GetDrawableButton (const juce::String& name) const
{
    // Matches the button's own component name, unlike GetLabel and GetReadout, which go by the
    // table's name. Buttons that were not built are passed over.
    for (const auto& named : kDrawables)
        if (auto* b = (this->*named.member).get(); b != nullptr && b->getName() == name)
            return b;
    return nullptr;
}

// Goes by the table because the amp labels carry a different component name: "labelInfoAmp1" is
// found here although the label itself was renamed. The result is null for an unknown name or an
// unbuilt label, and the strip keeps ownership.
VEXLLabelComponent* ControlUnitContent::GetLabel (const juce::String& name) const
{
    const auto* named = FindNamed (kLabels, name);
    return named != nullptr ? (this->*named->member).get() : nullptr;
}

// Takes the name without "markII_" for either set. The pointer is good only until the box is
// rebuilt, which destroys it.
VortaneReadout* ControlUnitContent::GetReadout (const juce::String& name) const
{
    const auto* named = FindNamed (kReadouts, name);
    return named != nullptr ? (this->*named->member).get() : nullptr;
}

// These strings must stay the same as those BuildWidget matches. The background is returned too,
// although it is not a child of the strip.
juce::Component* ControlUnitContent::GetDrawing (const juce::String& name) const
{
    if (name == "svgConnected") return m_svgConnected.get();
    if (name == "svgDisonnected") return m_svgDisconnected.get();
    if (name == "svgInfo") return m_svgInfo.get();
    if (name == "svgBackground") return m_svgBackground.get();
    return nullptr;
}
