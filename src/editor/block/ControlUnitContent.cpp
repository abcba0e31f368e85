#include "editor/block/ControlUnitContent.h"

#include "core/Dialogs.h"
#include "core/PackShorts.h"
#include "core/SkinValueParsers.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "editor/CommandInvoker.h"
#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "editor/block/StripPresetFiles.h"
#include "core/Clock.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/SnapshotList.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLedComponent.h"
#include "widgets/VEXLMeter.h"
#include "widgets/VEXLMeterComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

#include <cstring>

namespace
{
constexpr int kDesignWidth = 1280, kDesignHeight = 147;
const char* const kAmpLauncherName = "AmpInfoPopopLauncher";

struct NAMED_BUTTON
{
    const char* name;
    int index;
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

// Commands of the painted buttons' clicks (code 2).
const std::pair<int, int> kButtonCommands[] = {
    { ControlUnitContent::kSave, 1118 },         { ControlUnitContent::kControllers, 2404 },
    { ControlUnitContent::kQuickBuild, 2405 },   { ControlUnitContent::kBlockInfo, 2512 },
    { ControlUnitContent::kSetup, 2403 },        { ControlUnitContent::kPerform, 2514 },
    { ControlUnitContent::kFootControl, 2406 },  { ControlUnitContent::kSceneManager, 2407 },
    { ControlUnitContent::kPerPresetPedl, 2513 }, { ControlUnitContent::kSetlists, 2547 },
    { ControlUnitContent::kSnapshot, 1000 },
};

juce::String Latin1 (const char* text, size_t size)
{
    return juce::String (juce::CharPointer_ASCII (text), strnlen (text, size));
}

int32_t ChangeCodeOf (juce::ChangeBroadcaster* source)
{
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    return param != nullptr ? param->GetChangeCode() : -1;
}

void SetShown (juce::Component* c, bool shown)
{
    if (c != nullptr)
        c->setVisible (shown);
}

void SetLabelText (VEXLLabelComponent* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText (text, juce::dontSendNotification);
}
} // namespace

ControlUnitContent::ControlUnitContent (const SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services), m_device (services.device), m_host (services.host)
{
    m_polls[kPollAmp1] = { 58, 0, false, {}, 0, 0.0f };
    m_polls[kPollAmp2] = { 59, 0, false, {}, 0, 0.0f };
    m_polls[kPollTempo] = { 2, 32, false, {}, 0, 0.0f };
    m_polls[kPollOffset] = { 1, 72, true, {}, 0, 0.0f };
    m_polls[kPollPresetsPerBank] = { 1, 67, true, {}, 0, 0.0f };

    m_bubble = std::make_unique<juce::BubbleMessageComponent> (150);
    BuildFromSkin();

    SetOriginalBounds (0, 0, kDesignWidth, kDesignHeight);
    setBounds (0, 0, kDesignWidth, kDesignHeight);
    addChildComponent (*m_bubble);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    UpdateCpu (0.0f);
    SetDeviceText (true, {});
    UpdatePanelButtons();
    SetControlsEnabled (false);

    if (m_device != nullptr && m_device->GetBroadcaster() != nullptr)
        m_device->GetBroadcaster()->addChangeListener (this);
}

ControlUnitContent::~ControlUnitContent()
{
    if (m_device != nullptr && m_device->GetBroadcaster() != nullptr)
        m_device->GetBroadcaster()->removeChangeListener (this);
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
    CancelPendingRequests();
}

// Skin -------------------------------------------------------------------------------

void ControlUnitContent::BuildFromSkin (const juce::StringArray* only, bool secondSet)
{
    m_cpuShown = false; // widgets made anew show nothing yet
    auto* skin = m_services.editor.skin;
    auto* xml = skin != nullptr ? skin->GetSkinXml() : nullptr;
    auto* section = xml != nullptr ? xml->getChildByName ("ControlUnitSkin") : nullptr;
    if (section == nullptr)
        return;
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (only != nullptr && ! only->contains (name))
            continue;
        BuildWidget (*e, name, secondSet);
    }

    if (only == nullptr)
    {
        if (m_labelSnapshotArrow != nullptr && m_buttons[kSnapshot] != nullptr)
            m_labelSnapshotArrow->toBehind (m_buttons[kSnapshot].get());
        if (m_ledSave != nullptr && m_buttons[kSave] != nullptr)
            m_buttons[kSave]->addAndMakeVisible (*m_ledSave);
    }
}

std::unique_ptr<VortaneReadout> ControlUnitContent::MakeReadout (const juce::XmlElement& e, const juce::String& name)
{
    auto readout = CreateReadoutFromSkin (m_services.editor.skin, &e, name, this);
    if (readout == nullptr)
        return nullptr;
    VortaneReadout::ApplySkinEditorColours (readout.get(), &e);
    const auto printable = VortaneReadout::PROPERTIES::PrintableAscii();
    struct RULE { const char* suffix; int length; juce::String chars; int tooltip; bool wheel; };
    const RULE rules[] = {
        { "editPresetNumber", 4, "0123456789", 1122, true },
        { "editPresetName", 31, printable, 1108, false },
        { "editSceneNumber", 3, "sS012345678", 2402, true },
        { "editSceneName", 31, printable, 2401, false },
        { "editTempo", 3, "0123456789", 0, false },
    };
    for (const auto& r : rules)
    {
        if (! name.endsWith (r.suffix))
            continue;
        readout->SetInputRestrictions (r.length, r.chars);
        readout->SetMouseWheelEnabled (r.wheel);
        if (juce::String (r.suffix) == "editTempo")
            readout->SetNumericOnly (true);
        if (r.tooltip != 0 && m_services.editor.commands != nullptr)
        {
            const auto tip = m_services.editor.commands->GetCommandTooltip (r.tooltip);
            if (tip.isNotEmpty())
                readout->setTooltip (tip);
        }
    }
    addAndMakeVisible (*readout);
    return readout;
}

void ControlUnitContent::BuildWidget (const juce::XmlElement& e, const juce::String& name, bool secondSet)
{
    auto* skin = m_services.editor.skin;
    const auto commandTip = [this] (juce::SettableTooltipClient& c, int command) {
        if (command == 0 || m_services.editor.commands == nullptr)
            return;
        const auto tip = m_services.editor.commands->GetCommandTooltip (command);
        if (tip.isNotEmpty())
            c.setTooltip (tip);
    };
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
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& out, bool shown, int tipCommand) {
        out = CreatePaintedButtonFromSkin (skin, &e, false);
        if (out == nullptr)
            return;
        out->setName (name);
        out->addChangeListener (this);
        commandTip (*out, tipCommand);
        addChildComponent (*out);
        out->setVisible (shown);
    };
    const auto drawable = [&] (std::unique_ptr<VEXLDrawableButton>& out, int tipCommand) {
        out = CreateDrawableButtonFromSkin (skin, &e, name, this, false);
        if (out == nullptr)
            return;
        out->setWantsKeyboardFocus (false);
        commandTip (*out, tipCommand);
        addAndMakeVisible (*out);
    };
    const auto field = [&] (VEXLControlField::PROPERTIES& out) { VEXLControlField::ReadSkinProperties (&e, &out); };
    const auto readout = [&] (std::unique_ptr<VortaneReadout>& out) {
        if (out != nullptr)
            removeChildComponent (out.get());
        out = MakeReadout (e, name);
    };

    // The second-revision set stands under the prefix "markII_" and is read only when asked.
    if (name.startsWith ("markII_") != secondSet)
        return;
    const auto base = secondSet ? name.fromFirstOccurrenceOf ("markII_", false, false) : name;

    if (base == "svgBackground") drawing (m_svgBackground, false, false);
    else if (base == "svgConnected") drawing (m_svgConnected, true, false);
    else if (base == "svgDisonnected") drawing (m_svgDisconnected, true, true);
    else if (base == "svgInfo") drawing (m_svgInfo, true, true);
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
        if (skin != nullptr && e.getStringAttribute ("font").isNotEmpty())
            if (auto* face = skin->GetTypeface (e.getStringAttribute ("font")))
                m_bubbleFont = juce::Font { juce::Typeface::Ptr { face } };
        m_bubbleFont.setHeight ((float) e.getDoubleAttribute ("fontSize", 12.0));
        m_bubbleFont.setBold (e.getBoolAttribute ("fontBold", true));
        m_bubbleText = juce::Colour (ParseSkinColour (e.getStringAttribute ("fontColor", "ff222222")));
        m_bubbleBackground = juce::Colour (ParseSkinColour (e.getStringAttribute ("backgroundColor", "ffbbbbbb")));
        m_bubbleMs = e.getIntAttribute ("bubblePopTime", 2000);
    }
    else if (base == "btnLogo") drawable (m_btnLogo, 0);
    else if (base == "btnTuner") painted (m_btnTuner, true, 1301);
    else if (base == "btnTap") painted (m_btnTap, true, 0);
    else if (base == "btnCpuInfo") painted (m_btnCpuInfo, false, 0);
    else if (base == "btnScene") BuildSceneButtons (e);
    else if (base == "btnPresetUp") drawable (m_btnPresetUp, 1123);
    else if (base == "btnPresetDown") drawable (m_btnPresetDown, 1124);
    else if (base == "btnSceneUp") drawable (m_btnSceneUp, 0);
    else if (base == "btnSceneDown") drawable (m_btnSceneDown, 0);
    else if (base == "btnPresetPicker") drawable (m_btnPresetPicker, 0);
    else if (base == "btnScenePicker") drawable (m_btnScenePicker, 0);
    else if (base == "ledSave" || base == "ledTempo")
    {
        auto& led = base == "ledSave" ? m_ledSave : m_ledTempo;
        led = CreateLedFromSkin (skin, &e, name);
        if (led != nullptr)
        {
            led->setEnabled (false);
            led->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*led);
        }
    }
    else if (base == "labelLogo") label (m_labelLogo, true, true);
    else if (base == "labelCpu") label (m_labelCpu, true, false);
    else if (base == "labelCpuWarning") label (m_labelCpuWarning, false, false);
    else if (base == "labelCpuOverload") label (m_labelCpuOverload, false, false);
    else if (base == "labelConnectedStatus") label (m_labelConnectedStatus, true, false);
    else if (base == "labelConnectedDevice") label (m_labelConnectedDevice, true, false);
    else if (base == "labelSceneSelect") label (m_labelSceneSelect, true, false);
    else if (base == "labelSnapshotArrow")
    {
        label (m_labelSnapshotArrow, true, true);
        if (m_labelSnapshotArrow != nullptr)
        {
            m_labelSnapshotArrow->setText (juce::String::charToString ((juce::juce_wchar) 0xC9), juce::dontSendNotification);
            m_labelSnapshotArrow->setAlwaysOnTop (true);
        }
    }
    else if (base == "labelEdited") label (m_labelEdited, false, false);
    else if (base == "labelInfoAmp1" || base == "labelInfoAmp2")
    {
        auto& l = base == "labelInfoAmp1" ? m_labelInfoAmp1 : m_labelInfoAmp2;
        label (l, true, true);
        if (l != nullptr)
            l->setName (kAmpLauncherName);
    }
    else if (base == "editPresetNumber") readout (m_editPresetNumber);
    else if (base == "editPresetName") readout (m_editPresetName);
    else if (base == "editSceneNumber") readout (m_editSceneNumber);
    else if (base == "editSceneName") readout (m_editSceneName);
    else if (base == "editTempo") readout (m_editTempo);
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
            if (base != b.name)
                continue;
            painted (m_buttons[(size_t) b.index], true, b.tooltipCommand);
            if (b.index == kPedlMasking && m_buttons[(size_t) b.index] != nullptr)
                m_buttons[(size_t) b.index]->setClickingTogglesState (true);
            break;
        }
    }
}

void ControlUnitContent::BuildSceneButtons (const juce::XmlElement& e)
{
    VEXLPaintedButton::PROPERTIES style;
    VEXLPaintedButton::ReadSkinProperties (m_services.editor.skin, &e, style);
    const int x0 = style.x;
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            const int i = row * 4 + column;
            auto button = VEXLPaintedButton::CreateFromProperties (style);
            if (button != nullptr)
            {
                button->SetName (juce::String (i + 1));
                button->setTitle ("Scene " + juce::String (i + 1));
                button->addChangeListener (this);
                addAndMakeVisible (*button);
            }
            m_buttons[(size_t) i] = std::move (button);
            style.x += m_slotSceneButton.deltaX;
        }
        style.x = x0;
        style.y += m_slotSceneButton.deltaY;
    }
    UpdateSceneButtons();
}

void ControlUnitContent::BuildMenuBar()
{
    auto* model = m_host != nullptr ? m_host->GetMenuBarModel() : nullptr;
    if (model == nullptr)
        return;
    ReleaseMenus();
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
    m_menuBar = std::make_unique<juce::MenuBarComponent> (model);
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
    if (m_svgBackground != nullptr)
        m_svgBackground->draw (g, getAlpha(), juce::AffineTransform());
    DrawControlField (g, m_fieldPreset);
    DrawControlField (g, m_fieldScene);
    DrawControlField (g, m_fieldInfo);

    const auto& slot = m_slotSceneButton;
    g.setColour (juce::Colour (slot.fillColour));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            g.fillRoundedRectangle (slot.rect.translated ((float) (column * slot.deltaX), (float) (row * slot.deltaY)),
                                    slot.radius);
    DrawCircleShape (g, m_slotSnapshot);
    DrawCircleShape (g, m_slotSave);
    DrawCircleShape (g, m_slotDivider);

    if (m_dragOver)
    {
        const auto r = m_dropRect;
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
        juce::PathStrokeType (0.5f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (m_dropColour);
        g.fillPath (dashed);
    }
}

// State shown -------------------------------------------------------------------------

void ControlUnitContent::UpdatePresetNumberText()
{
    if (m_editPresetNumber == nullptr)
        return;
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    m_editPresetNumber->SetText (FormatStripPresetNumber (m_statusValid, m_status.preset, offset, false));
}

void ControlUnitContent::UpdateTextsIfChanged()
{
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    if (m_textsCurrent && m_textsStatusValid == m_statusValid && m_textsOffset == offset
        && std::memcmp (&m_textsStatus, &m_status, sizeof (m_status)) == 0)
        return;
    UpdateTexts();
}

void ControlUnitContent::UpdateTexts()
{
    m_textsCurrent = true;
    m_textsStatusValid = m_statusValid;
    m_textsStatus = m_status;
    m_textsOffset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    const int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    const bool edited = m_statusValid && m_status.edited != 0;
    UpdatePresetNumberText();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetText (m_statusValid ? Latin1 (m_status.name, sizeof (m_status.name)) : juce::String());
    if (m_editSceneName != nullptr)
        m_editSceneName->SetText (scene >= 0 && scene < 8
                                      ? Latin1 (m_status.sceneNames[scene], sizeof (m_status.sceneNames[scene]))
                                      : juce::String());
    if (m_editSceneNumber != nullptr)
        m_editSceneNumber->SetText (FormatStripSceneNumber (scene));
    SetShown (m_labelEdited.get(), edited);
    if (m_ledSave != nullptr)
        m_ledSave->setEnabled (edited);
}

void ControlUnitContent::UpdateSceneButtons()
{
    const int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    for (int i = 0; i < 8; ++i)
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == scene, juce::dontSendNotification);
}

void ControlUnitContent::UpdatePanelButtons()
{
    const auto state = m_host != nullptr ? m_host->GetPanelState() : STRIP_PANEL_STATE {};
    const int lit = ChooseStripPanelButton (state);
    for (int i : { (int) kControllers, (int) kQuickBuild, (int) kSetup, (int) kFootControl, (int) kPerPresetPedl,
                   (int) kSetlists, (int) kPerform, (int) kSceneManager })
        if (m_buttons[(size_t) i] != nullptr)
            m_buttons[(size_t) i]->setToggleState (i == lit, juce::dontSendNotification);
    if (m_buttons[kBlockInfo] != nullptr)
        m_buttons[kBlockInfo]->setToggleState (m_host != nullptr && m_host->IsShowingBlockInfo(),
                                                juce::dontSendNotification);
}

void ControlUnitContent::UpdateCpu (float loadPercent)
{
    // Called on every tick; the reading moves only with the device's own.
    if (m_cpuShown && std::memcmp (&loadPercent, &m_cpuShownLoad, sizeof (float)) == 0)
        return;
    m_cpuShown = true;
    m_cpuShownLoad = loadPercent;
    const auto shown = MakeStripCpuDisplay (loadPercent);
    const float fraction = loadPercent / 100.0f;
    const bool overload = IsCpuOverload (fraction);
    const bool warning = ! overload && IsCpuWarning (std::round (loadPercent * 10.0f) / 1000.0f);
    SetLabelText (m_labelCpu.get(), shown.text);
    SetShown (m_meterCpu.get(), ! warning && ! overload);
    SetShown (m_labelCpuWarning.get(), warning);
    SetShown (m_btnCpuInfo.get(), warning);
    SetShown (m_labelCpuOverload.get(), overload);
    if (m_meterCpu != nullptr)
        m_meterCpu->SetLevel (shown.meterLevel);
}

void ControlUnitContent::BlinkTempoLed (uint32_t now)
{
    if (m_ledTempo == nullptr)
        return;
    const uint32_t d = now - m_lastFlash;
    if (d >= m_beatPeriod)
    {
        m_ledTempo->setEnabled (true);
        m_lastFlash = now;
    }
    else if (d >= 100)
        m_ledTempo->setEnabled (false);
}

void ControlUnitContent::UpdateAmpLabels()
{
    SetLabelText (m_labelInfoAmp1.get(), FormatStripAmpLabel (1, m_amps[0].cell, m_amps[0].channel, m_amps[0].name));
    SetLabelText (m_labelInfoAmp2.get(), m_amp2Available
                                             ? FormatStripAmpLabel (2, m_amps[1].cell, m_amps[1].channel, m_amps[1].name)
                                             : juce::String());
}

juce::Array<VortaneReadout*> ControlUnitContent::Readouts() const
{
    return { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get(),
             m_editTempo.get() };
}

juce::Array<juce::Component*> ControlUnitContent::GetLockedButtons() const
{
    juce::Array<juce::Component*> out { m_btnTuner.get(), m_btnTap.get() };
    for (int i = 0; i < 8; ++i)
        out.add (m_buttons[(size_t) i].get());
    out.addArray ({ m_btnPresetPicker.get(), m_btnScenePicker.get(), m_btnPresetUp.get(), m_btnPresetDown.get(),
                    m_btnSceneUp.get(), m_btnSceneDown.get() });
    for (int i = kSnapshot; i < kNumButtons; ++i)
        out.add (m_buttons[(size_t) i].get());
    out.add (m_btnCpuInfo.get());
    return out;
}

bool ControlUnitContent::IsAnyReadoutBeingEdited() const
{
    for (auto* r : Readouts())
        if (r != nullptr && r->IsBeingEdited())
            return true;
    return false;
}

void ControlUnitContent::UpdateEditLock()
{
    if (! m_controlsEnabled)
        return;
    const bool locked = IsAnyReadoutBeingEdited() || (m_ampPopup != nullptr && m_ampPopup->isVisible());
    for (auto* c : GetLockedButtons())
        if (c != nullptr)
            c->setEnabled (! locked);
}

void ControlUnitContent::SetControlsEnabled (bool enabled)
{
    for (auto* c : GetLockedButtons())
        if (c != nullptr)
            c->setEnabled (enabled);
    SetReadoutsEnabled (enabled);
    if (m_labelInfoAmp1 != nullptr)
        m_labelInfoAmp1->setEnabled (enabled);
    if (m_labelInfoAmp2 != nullptr)
        m_labelInfoAmp2->setEnabled (enabled);
    ReleaseMenus();
    m_controlsEnabled = enabled;
}

void ControlUnitContent::SetReadoutsEnabled (bool enabled)
{
    for (auto* r : Readouts())
        if (r != nullptr)
            r->setEnabled (enabled);
}

void ControlUnitContent::SetDeviceText (bool useGiven, const juce::String& text)
{
    if (m_labelConnectedDevice == nullptr)
        return;
    if (useGiven)
    {
        SetLabelText (m_labelConnectedDevice.get(), text);
        return;
    }
    juce::String shown;
    if (m_deviceValid)
    {
        const auto name = m_device != nullptr ? m_device->GetDeviceName() : juce::String();
        juce::String model, firmware;
        if (FormatFirmwareVersion (m_deviceInfo, model, firmware, &m_deviceCaps))
            shown = (name.isNotEmpty() ? name + ": " : juce::String()) + model + " FW: " + firmware;
    }
    SetLabelText (m_labelConnectedDevice.get(), shown);
}

void ControlUnitContent::ResetAmps()
{
    for (auto& amp : m_amps)
        amp = AMP {};
}

void ControlUnitContent::SetConnected (bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (! connected)
    {
        CancelPendingRequests();
        m_deviceValid = false;
        m_statusValid = false;
        m_status = PRESET_STATUS {};
        ResetAmps();
        UpdateCpu (0.0f);
        SetDeviceText (true, {});
        UpdateTexts();
        UpdateSceneButtons();
        UpdatePanelButtons();
        UpdateAmpLabels();
        SetControlsEnabled (false);
    }
    if (m_svgConnected != nullptr && m_svgDisconnected != nullptr)
    {
        m_svgConnected->setVisible (connected);
        m_svgDisconnected->setVisible (! connected);
        SetLabelText (m_labelConnectedStatus.get(), connected ? "Connected!" : "Disconnected!");
    }
}

void ControlUnitContent::RefreshDeviceInfo()
{
    m_deviceValid = m_device != nullptr && m_device->GetDeviceVersion (m_deviceInfo);
    if (m_device != nullptr)
        m_device->GetDeviceLimits (m_deviceCaps);
    if (m_deviceValid)
        GetCodec().SetModel (m_deviceInfo.model);
    SetDeviceText (false, {});
    OnDeviceInfoRefreshed();
    m_textsCurrent = false; // the preset number's digits follow the hardware

    if (m_editPresetNumber != nullptr)
    {
        const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
        const int count = m_deviceValid ? GetNumPresets (m_deviceInfo, &m_deviceCaps) : -1;
        const int last = (count > 0 ? count - 1 : -1) + offset;
        m_editPresetNumber->SetNumericInput (true, false, false, true, (float) offset, (float) last);
    }
}

// Replies -----------------------------------------------------------------------------

void ControlUnitContent::OnParamValue (const PARAM_VALUE& v)
{
    for (int i : { (int) kPollAmp1, (int) kPollAmp2, (int) kPollTempo })
    {
        auto& poll = m_polls[i];
        if (v.effectId != poll.blockId || v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        poll.lastValue = v.floatValue;
        if (i == kPollTempo)
        {
            if (m_editTempo != nullptr)
                m_editTempo->SetText (v.text.toUpperCase());
            const int bpm = (int) v.floatValue;
            if (bpm != m_bpm)
            {
                m_bpm = bpm;
                if (bpm != 0)
                    m_beatPeriod = (uint32_t) (60000 / bpm);
            }
        }
        else
            m_amps[i == kPollAmp1 ? 0 : 1].name = v.text;
        return;
    }
    if (m_effects != nullptr)
    {
        uint32_t channel = 0;
        if (m_device != nullptr)
            m_device->GetBlockChannel (v.effectId, channel);
        m_effects->StoreParamValue ((int) channel, v);
    }
}

void ControlUnitContent::OnParamValueEx (const PARAM_VALUE& v)
{
    if (v.effectId != 1)
        return;
    for (int i : { (int) kPollOffset, (int) kPollPresetsPerBank })
    {
        auto& poll = m_polls[i];
        if (v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        poll.lastValue = (float) v.intValue;
        const auto word = (uint16_t) (v.intValue & 0xFFFF);
        if (auto* settings = m_services.editor.settings)
        {
            if (i == kPollOffset)
                settings->m_presetNumberOffset = word;
            else if (auto* era3 = dynamic_cast<Era3GlobalConfiguration*> (settings))
                era3->m_deviceValue2 = word;
        }
    }
}

// Broadcasts --------------------------------------------------------------------------

void ControlUnitContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_device != nullptr && source == m_device->GetBroadcaster())
        OnDeviceNotification (m_device->GetNotification());
    else
        OnWidgetChange (source);
}

void ControlUnitContent::OnDeviceNotification (int code)
{
    const bool begin = (code & 1) != 0;
    switch (code)
    {
        case 3: case 7: case 9: case 15: case 19: case 21: case 33: case 35: case 37: case 39: case 41: case 43:
        case 45: case 47: case 49: case 55: case 65: case 115:
            juce::ignoreUnused (begin);
            SetControlsEnabled (false);
            return;
        case 4:
            RefreshDeviceInfo();
            SetControlsEnabled (true);
            return;
        case 6:
            SetDeviceText (false, {});
            return;
        case 8:
            if (m_ampPopup != nullptr)
                m_ampPopup->RefreshDeviceInfo();
            m_amp2Available = m_device != nullptr && m_device->IsBlockAvailable (59);
            ReleaseMenus();
            SetControlsEnabled (true);
            return;
        case 16:
            if (m_ampPopup != nullptr)
                m_ampPopup->RefreshDeviceInfo();
            SetControlsEnabled (true);
            return;
        case 34:
            SetControlsEnabled (true);
            ShowBubble (LanguageText (42, {}), m_buttons[kSave].get());
            return;
        case 36:
            SetControlsEnabled (true);
            SaveSnapshotFile();
            return;
        case 38:
        case 42:
            SetControlsEnabled (true);
            SavePresetFileAs (code == 42);
            return;
        case 44:
        case 56:
            m_statusValid = false;
            ResetAmps();
            SetControlsEnabled (true);
            return;
        case 48:
            SetControlsEnabled (true);
            if (m_host != nullptr)
                m_host->ShowBundleExport();
            return;
        case 10: case 20: case 22: case 40: case 46: case 50: case 66: case 116:
            SetControlsEnabled (true);
            return;
        default:
            return;
    }
}

// User actions ------------------------------------------------------------------------

void ControlUnitContent::Invoke (int commandId)
{
    if (m_services.editor.commands != nullptr)
        m_services.editor.commands->InvokeCommand (commandId);
}

juce::String ControlUnitContent::LanguageText (int id, const juce::String& fallback) const
{
    juce::String text;
    if (m_services.editor.language != nullptr && m_services.editor.language->LookupText (id, text))
        return text;
    return fallback;
}

void ControlUnitContent::buttonClicked (juce::Button* button)
{
    const bool valid = m_statusValid;
    const int scene = (int) (m_status.scene & 0xFFFF);
    if (button == m_btnPresetUp.get())
        Invoke (1123);
    else if (button == m_btnPresetDown.get())
        Invoke (1124);
    else if (button == m_btnSceneUp.get() && valid && m_device != nullptr)
        m_device->ChangeScene (scene >= 7 ? 0 : scene + 1);
    else if (button == m_btnSceneDown.get() && valid && m_device != nullptr)
        m_device->ChangeScene (scene <= 0 ? 7 : scene - 1);
    else if (button == m_btnScenePicker.get())
        ShowSceneMenu();
    else if (button == m_btnPresetPicker.get())
        ShowRecentPresets();
    else if (button == m_btnLogo.get())
        Invoke (2301);
}

void ControlUnitContent::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    const int code = ChangeCodeOf (source);
    auto is = [source] (const auto& widget) {
        return widget != nullptr && static_cast<juce::ChangeBroadcaster*> (widget.get()) == source;
    };

    if (code == PCC_TOGGLE)
    {
        if (is (m_btnTuner)) return Invoke (1301);
        if (is (m_btnTap)) return TapTempo();
        if (is (m_buttons[kPedlMasking])) return ApplyCharMask();
        if (is (m_btnCpuInfo)) return ShowCpuInfo();
        for (const auto& [index, command] : kButtonCommands)
            if (is (m_buttons[(size_t) index]))
                return Invoke (command);
        for (int i = 0; i < 8; ++i)
            if (is (m_buttons[(size_t) i]))
                return Invoke (1109 + i);
    }
    else if (code == PCC_CONTEXT_MENU && is (m_buttons[kSave]))
        ShowSaveMenu();
    else if (code == PCC_TEXT_ENTRY)
    {
        m_textsCurrent = false; // the next tick shows the device's texts over what was typed
        if (is (m_editPresetNumber)) return ChangePresetFromText (m_editPresetNumber->GetText());
        if (is (m_editPresetName) && m_device != nullptr) return m_device->SetPresetName (m_editPresetName->GetText());
        if (is (m_editSceneNumber)) return ChangeSceneFromText (m_editSceneNumber->GetText());
        if (is (m_editSceneName) && m_device != nullptr)
            return m_device->SetSceneName ((int) (m_status.scene & 0xFFFF), m_editSceneName->GetText());
        if (is (m_editTempo)) return SetTempoFromText (m_editTempo->GetText());
    }
    else if (code == PCC_CLICK)
    {
        if (is (m_labelSnapshotArrow)) return ShowSnapshotMenu();
        if (is (m_labelInfoAmp1) || is (m_labelInfoAmp2)) return ToggleAmpInfoPopup();
        if (is (m_labelLogo)) return Invoke (2301);
    }
}

void ControlUnitContent::ChangePresetFromText (const juce::String& text)
{
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    const int preset = juce::jmax (0, text.getIntValue() - offset);
    if (m_device != nullptr)
        m_device->ChangePreset (preset, true);
}

void ControlUnitContent::ChangeSceneFromText (const juce::String& text)
{
    int scene = 0;
    if (ParseSceneNumber (text, scene) && m_device != nullptr)
        m_device->ChangeScene (scene);
    else
        UpdateTexts();
}

void ControlUnitContent::SetTempoFromText (const juce::String& text)
{
    PARAM_SET set;
    set.effectId = 2;
    set.paramId = 32;
    set.action = 9;
    set.value = (float) text.getIntValue();
    SetParamValue (set, false, nullptr);
}

void ControlUnitContent::TapTempo()
{
    const int bpm = m_tapTempo.Tap ((double) Clock::Get().Now());
    if (bpm > 0 && m_device != nullptr)
        m_device->SetTempo (bpm);
}

void ControlUnitContent::ShowRecentPresets()
{
    if (! juce::ModifierKeys::getCurrentModifiers().isCtrlDown())
        return Invoke (1117);
    if (m_device == nullptr)
        return;
    juce::PopupMenu menu;
    for (const auto& entry : m_device->GetRecentPresetEntries())
    {
        if (entry.separator)
            menu.addSeparator();
        else
            menu.addItem (entry.id, entry.text, entry.enabled);
    }
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_btnPresetPicker.get()));
    if (self == nullptr || result == 0)
        return;
    int16_t command = 0, argument = 0;
    UnpackShorts (result, command, argument);
    if (command == 2545)
        m_device->ChangePreset ((uint16_t) argument, true);
    else if (command == 2546)
        m_device->ClearRecentPresets();
}

void ControlUnitContent::ShowSceneMenu()
{
    const int scene = m_statusValid ? (int) (m_status.scene & 0xFFFF) : -1;
    juce::PopupMenu menu, copy, swap;
    for (int i = 0; i < 8; ++i)
        menu.addItem (1109 + i, "Select Scene " + juce::String (i + 1), true, i == scene);
    menu.addSeparator();
    menu.addItem (1611, "Bypass All Blocks");
    menu.addSeparator();
    for (int i = 0; i < 8; ++i)
        copy.addItem (2480 + i, "Copy current scene to Scene " + juce::String (i + 1));
    copy.addSeparator();
    copy.addItem (2488, "Copy current scene to ALL");
    copy.addItem (2489, "Copy current scene to END");
    for (int i = 0; i < 8; ++i)
        swap.addItem (1603 + i, "Swap current scene with Scene " + juce::String (i + 1));
    menu.addSubMenu ("Copy", copy);
    menu.addSubMenu ("Swap", swap);
    menu.addSeparator();
    menu.addItem (2407, "Manage");

    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_btnScenePicker.get()));
    if (self == nullptr)
        return;
    if (result != 0)
        Invoke (result);
    if (m_btnScenePicker != nullptr)
    {
        // Redraws its normal state: the press the menu took is never released.
        const bool enabled = m_btnScenePicker->isEnabled();
        m_btnScenePicker->setEnabled (false);
        m_btnScenePicker->setEnabled (enabled);
    }
}

void ControlUnitContent::ShowSaveMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1119, "Save to New Preset Number...");
    menu.addItem (1102, "Save All Blocks to Library");
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_buttons[kSave].get()));
    if (self != nullptr && result != 0)
        Invoke (result);
}

void ControlUnitContent::ShowSnapshotMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1900, "Show Folder");
    menu.addSeparator();
    menu.addItem (1901, "Clear Snapshot List");
    if (m_services.snapshots != nullptr)
        for (const auto& entry : m_services.snapshots->GetMenuEntries (2003, true))
        {
            if (entry.separator)
                menu.addSeparator();
            else
                menu.addItem (entry.id, entry.text, entry.enabled);
        }
    juce::Component::SafePointer<ControlUnitContent> self (this);
    const int result =
        PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_labelSnapshotArrow.get()));
    if (self == nullptr || result == 0)
        return;
    int16_t command = 0, index = 0;
    UnpackShorts (result, command, index);
    if (command == 2003)
    {
        if (m_services.editor.commands != nullptr)
            m_services.editor.commands->InvokeLoadSnapshot (index);
    }
    else
        Invoke (result);
}

void ControlUnitContent::ApplyCharMask()
{
    auto* button = m_buttons[kPedlMasking].get();
    const bool on = button != nullptr && button->getToggleState();
    if (m_editPresetName != nullptr)
        m_editPresetName->SetUseCharMask (on);
    if (m_editSceneName != nullptr)
        m_editSceneName->SetUseCharMask (on);
    if (m_host != nullptr)
        m_host->SetNameCharMask (on);
}

void ControlUnitContent::ToggleAmpInfoPopup()
{
    if (m_ampPopup != nullptr)
        m_ampPopup->setVisible (! m_ampPopup->isVisible());
}

// In-place editing --------------------------------------------------------------------

void ControlUnitContent::EditPresetName() { if (m_editPresetName != nullptr) m_editPresetName->ShowEditor(); }
void ControlUnitContent::EditPresetNumber() { if (m_editPresetNumber != nullptr) m_editPresetNumber->ShowEditor(); }
void ControlUnitContent::EditSceneName() { if (m_editSceneName != nullptr) m_editSceneName->ShowEditor(); }
void ControlUnitContent::EditSceneNumber() { if (m_editSceneNumber != nullptr) m_editSceneNumber->ShowEditor(); }

bool ControlUnitContent::IsPresetNameBeingEdited() const
{
    return m_editPresetName != nullptr && m_editPresetName->IsBeingEdited();
}

void ControlUnitContent::CancelEditing()
{
    for (auto* r : { m_editPresetName.get(), m_editPresetNumber.get(), m_editSceneName.get(), m_editSceneNumber.get(),
                     m_editTempo.get() })
        if (r != nullptr && r->IsBeingEdited())
            r->HideEditor();
}

// File drops --------------------------------------------------------------------------

bool ControlUnitContent::isInterestedInFileDrag (const juce::StringArray& files)
{
    return m_connected && files.size() == 1;
}

void ControlUnitContent::fileDragEnter (const juce::StringArray&, int, int)
{
    if (! m_connected)
        return;
    juce::Rectangle<int> area;
    for (const auto* f : { &m_fieldPreset, &m_fieldScene })
    {
        if (f->bounds.getWidth() < 1.0f || f->bounds.getHeight() < 1.0f)
            continue;
        const auto r = f->bounds.toNearestInt();
        area = area.isEmpty() ? r : area.getUnion (r);
    }
    m_dropRect = area;
    m_dragOver = true;
    SetReadoutsEnabled (false);
    repaint();
}

void ControlUnitContent::fileDragExit (const juce::StringArray&)
{
    m_dragOver = false;
    SetReadoutsEnabled (true);
    repaint();
}

void ControlUnitContent::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1 && m_connected && m_services.editor.commands != nullptr)
        m_services.editor.commands->OpenFile (juce::File (files[0]), true);
    m_dragOver = false;
    SetReadoutsEnabled (true);
    repaint();
}

// Lookups for tests -------------------------------------------------------------------

VEXLDrawableButton* ControlUnitContent::GetDrawableButton (const juce::String& name) const
{
    for (auto* b : { m_btnLogo.get(), m_btnPresetUp.get(), m_btnPresetDown.get(), m_btnSceneUp.get(),
                     m_btnSceneDown.get(), m_btnPresetPicker.get(), m_btnScenePicker.get() })
        if (b != nullptr && b->getName() == name)
            return b;
    return nullptr;
}

VEXLLabelComponent* ControlUnitContent::GetLabel (const juce::String& name) const
{
    const std::pair<const char*, VEXLLabelComponent*> labels[] = {
        { "labelLogo", m_labelLogo.get() },       { "labelCpu", m_labelCpu.get() },
        { "labelCpuWarning", m_labelCpuWarning.get() }, { "labelCpuOverload", m_labelCpuOverload.get() },
        { "labelConnectedStatus", m_labelConnectedStatus.get() },
        { "labelConnectedDevice", m_labelConnectedDevice.get() }, { "labelSceneSelect", m_labelSceneSelect.get() },
        { "labelSnapshotArrow", m_labelSnapshotArrow.get() },     { "labelEdited", m_labelEdited.get() },
        { "labelInfoAmp1", m_labelInfoAmp1.get() },               { "labelInfoAmp2", m_labelInfoAmp2.get() },
    };
    for (const auto& [n, l] : labels)
        if (name == n)
            return l;
    return nullptr;
}

VortaneReadout* ControlUnitContent::GetReadout (const juce::String& name) const
{
    const std::pair<const char*, VortaneReadout*> readouts[] = {
        { "editPresetNumber", m_editPresetNumber.get() }, { "editPresetName", m_editPresetName.get() },
        { "editSceneNumber", m_editSceneNumber.get() },   { "editSceneName", m_editSceneName.get() },
        { "editTempo", m_editTempo.get() },
    };
    for (const auto& [n, r] : readouts)
        if (name == n)
            return r;
    return nullptr;
}

juce::Component* ControlUnitContent::GetDrawing (const juce::String& name) const
{
    if (name == "svgConnected") return m_svgConnected.get();
    if (name == "svgDisonnected") return m_svgDisconnected.get();
    if (name == "svgInfo") return m_svgInfo.get();
    if (name == "svgBackground") return m_svgBackground.get();
    return nullptr;
}

// Preset files ------------------------------------------------------------------------

void ControlUnitContent::ShowBubble (const juce::String& text, juce::Component* target)
{
    if (target == nullptr || m_bubble == nullptr)
        return;
    juce::AttributedString shown;
    shown.append (text, m_bubbleFont, m_bubbleText);
    shown.setJustification (juce::Justification::centred);
    m_bubble->setColour (juce::BubbleComponent::backgroundColourId, m_bubbleBackground);
    m_bubble->showAt (target, shown, m_bubbleMs, true, false);
}

void ControlUnitContent::SaveSnapshotFile()
{
    const auto text = LanguageText (41, {});
    juce::MemoryBlock dump;
    if (m_device != nullptr)
        m_device->GetPresetDump (dump);
    const auto folder = m_services.editor.settings != nullptr ? m_services.editor.settings->m_snapshotsDir : juce::String();
    const auto path = StripPresetFiles::WriteSnapshot (dump, folder, Latin1 (m_status.name, sizeof (m_status.name)));
    if (path.isEmpty())
        return;
    ShowBubble (text, m_buttons[kSnapshot].get());
    if (m_services.snapshots != nullptr)
        m_services.snapshots->Add (juce::File (path).getFileNameWithoutExtension(), path);
}

void ControlUnitContent::SavePresetFileAs (bool asTemplate)
{
    const auto title = asTemplate ? LanguageText (38, {}) : LanguageText (37, {});
    juce::MemoryBlock dump;
    if (m_device != nullptr)
        m_device->GetPresetDump (dump);
    juce::String folder;
    auto* settings = m_services.editor.settings;
    if (settings != nullptr)
    {
        if (asTemplate)
            settings->GetTemplatesDirectory (folder);
        else
            settings->GetMruDirectory (folder);
    }
    StripPresetFiles::ExportDump (dump, title, folder, Latin1 (m_status.name, sizeof (m_status.name)),
                                  [settings] (const juce::File& written) {
                                      if (settings != nullptr)
                                          settings->m_mruDirectory = written.getParentDirectory().getFullPathName();
                                  });
}
