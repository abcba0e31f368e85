/*
 * Puts the IR capture on screen: fixed widgets come from a skin section, parameter controls from
 * an effect layout page, and clicks and edits become calls on the capture session. ShowDialog
 * starts the session, then builds widgets and controls; CloseDialog takes them down and stops the
 * session last. While the dialog shows, PeriodicUpdate drives the session, and the values, line
 * sources and curves it reports come back through the OnCapture methods to update controls,
 * diagrams and graphs. Pending marks on controls and graph lines keep a poll from repeating a
 * question that is still open.
 */
#include "contentui/IrCaptureDialog.h"

#include "contentui/BundleDialogParts.h"
#include "contentui/IrCaptureFiles.h"
#include "contentui/IrCaptureHelp.h"
#include "core/Dialogs.h"
#include "core/SaveFileChoice.h"
#include "core/SkinValueParsers.h"
#include "device/family/ParamIds.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/LevelingPanel.h"
#include "editor/controls/CabNameLabel.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "librarian/picker/PickerWindow.h"
#include "model/catalogue/EffectManager.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/NameInputFilter.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kIrCaptureType = 5;
constexpr uint16_t kUnnamedEffectBlock = 3;
// These ids are parameters of kGlobalBlock; the three on the next line belong to kCaptureBlock.
constexpr int kGlobalBlock = 1, kTypeParam = 37, kMethodParam = 38, kProcessParam = 127;
constexpr int kBankParam = 0, kSlotParam = 1, kCabNameParam = 4;
constexpr int kTitleHeight = 28, kControlsDown = 28;
constexpr int kNameLength = 31;
constexpr float kFocusThickness = 0.25f;
const juce::String kSection ("IrCaptureDialog");
const juce::String kVariant ("IR Capture");
const juce::String kAppName ("Rigwright III");
const juce::String kExportTitle ("IR Capture");
const juce::String kProgressText ("IR Capture in progress...");

/** Info buttons that lie over the diagram and the graphs. */
bool IsOnTop (const juce::String& name)
{
    return name == "btnHelpDiagram" || name == "btnHelpPlotFreq" || name == "btnHelpPlotTime";
}

template <typename T>
bool Is (juce::ChangeBroadcaster* source, const std::unique_ptr<T>& widget)
{
    // The upcast makes both sides the same pointer type, so the addresses compare correctly when
    // the widget has several bases. A widget the skin did not supply matches nothing, not even a
    // null source.
    return widget != nullptr && source == static_cast<juce::ChangeBroadcaster*> (widget.get());
}
} // namespace

IrCaptureDialog::IrCaptureDialog (const SERVICES& services)
    : m_services (services), m_session (services.device, services.comm)
{
    setBounds (m_outer);
    SetOriginalBounds (0, 0, kWidth, kHeight);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    setVisible (false);
    m_session.SetClient (this);
}

IrCaptureDialog::~IrCaptureDialog()
{
    // Detached first, so the session cannot call back into a dialog whose controls and widgets are
    // being destroyed.
    m_session.SetClient (nullptr);
    DeleteParameterControls();
    ClearWidgets();
}

// Showing and closing ---------------------------------------------------------------------

void IrCaptureDialog::ShowDialog (int model, PickerWindow* picker)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // The command's model comes from the command target's device record, which may not
    // know it yet; the device manager's identity wins when it has one.
    DEVICE_INFO info;
    // Model 0 counts as not known and leaves the caller's model in place; PeriodicUpdate tries
    // again for as long as the session's model is 0.
    if (m_services.device != nullptr && m_services.device->GetDeviceInfo (info) && info.model != 0)
        model = info.model;
    // Set before the controls are built, since each one is given this picker.
    m_picker = picker;
    // The steps below read the session: ShowKnownSettings asks whether Plenix is selected and
    // UpdateButtonStates asks what is allowed.
    m_session.Start (model, picker);
    // Must come before BuildParameterControls: it clears the dialog with removeAllChildren, which
    // would take freshly added parameter controls off the screen too.
    InitializeSkinComponents();
    setVisible (true);
    setWantsKeyboardFocus (true);
    // Being visible is not enough for JUCE to give the keyboard; the parents must be on screen as
    // well.
    if (isShowing())
        grabKeyboardFocus();
    BuildParameterControls();
    ShowKnownSettings();
    FocusFirstControl();
    UpdateButtonStates();
    repaint();
}

void IrCaptureDialog::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    // Done while the drop-downs still exist, as the controls that own them are deleted a few lines
    // down.
    ClosePickers();
    setWantsKeyboardFocus (false);
    setVisible (false);
    DeleteParameterControls();
    ClearWidgets();
    m_session.Stop();
}

void IrCaptureDialog::CloseIfNotEditing()
{
    // An open text edit blocks closing, so a click on the exit label or outside the dialog does
    // not throw away half-typed text.
    if (GetEditingControl() == nullptr)
        CloseDialog();
}

void IrCaptureDialog::ClosePickers()
{
    for (auto& control : m_controls)
        if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (control.get())))
            dropDown->ClosePicker();
}

// The skin section -------------------------------------------------------------------------

void IrCaptureDialog::ClearWidgets()
{
    // The listeners go while the buttons are alive; resetting m_widgets below destroys them.
    for (auto& [name, button] : m_widgets.help)
        button->removeListener (this);
    // This detaches the parameter controls' components as well, though m_controls still owns them.
    removeAllChildren();
    m_widgets = WIDGETS();
    m_frames = {};
    m_circles = {};
}

void IrCaptureDialog::InitializeSkinComponents()
{
    ClearWidgets();
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName (kSection) : nullptr;
    // Without the section the dialog has no widgets and every pointer in m_widgets stays null,
    // which is why later code tests each one before use.
    if (section == nullptr)
        return;
    // The offset turns content coordinates into ones relative to the outer frame's corner. With
    // the content at (8, 36) and the frame at (0, 0), a widget the skin puts at (10, 10) lands at
    // (18, 46).
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        AddSkinWidget (*e, m_content.getPosition() - m_outer.getPosition());
}

void IrCaptureDialog::AddDiagramWords (int method, const SkinManager* skin, const juce::XmlElement& e)
{
    // Indexes two-element storage, so method must be 0 or 1; the caller matches the two exact
    // widget names. The label has to exist already with its final size, because the words are
    // fitted to it.
    auto& image = m_widgets.methods[(size_t) method];
    if (image == nullptr)
        return;
    // The same element is read a second time to learn the drawing's own bounds and where the label
    // places it, the two rectangles the words are mapped between.
    VEXLLabelComponent::PROPERTIES look;
    VEXLLabelComponent::ReadSkinProperties (skin, &e, &look);
    if (look.backgroundDrawable == nullptr)
        return;
    auto& words = m_widgets.diagramWords[(size_t) method];
    words = std::make_unique<IrCaptureDiagramWords> (IrCaptureDiagramWords::WordsOf (method),
                                                     look.backgroundDrawable->getDrawableBounds(),
                                                     look.backgroundPlacement.toFloat());
    // The words cover the whole label from its origin, so a placement in label coordinates is
    // valid inside them unchanged.
    words->setBounds (image->getLocalBounds());
    image->addAndMakeVisible (*words);
}

void IrCaptureDialog::AddSkinWidget (const juce::XmlElement& e, juce::Point<int> offset)
{
    const auto* skin = m_services.skin;
    const auto name = e.getStringAttribute ("name");
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot, bool visible) {
        slot = BundleDialogParts::MakeLabel (skin, e, offset);
        if (slot == nullptr)
            return;
        // A width of 0 in the skin asks for a label as wide as its text.
        if (slot->getWidth() == 0)
            slot->FitWidthToText();
        // Added without being shown, so a label that starts hidden is not visible even for a
        // moment.
        addChildComponent (*slot);
        slot->setVisible (visible);
    };
    const auto button = [&] (std::unique_ptr<VEXLPaintedButton>& slot) {
        slot = BundleDialogParts::MakeButton (skin, e, offset);
        if (slot == nullptr)
            return;
        slot->setWantsKeyboardFocus (true);
        slot->addChangeListener (this);
        addAndMakeVisible (*slot);
    };
    const auto frame = [&] (int i) {
        VEXLControlField::ReadSkinProperties (&e, &m_frames[(size_t) i]);
        // Set after the reader has run, so the bounds with the offset replace whatever it stored.
        // Frames and circles are not components; paint draws them from these records.
        m_frames[(size_t) i].bounds = ParseSkinRectangle (e.getStringAttribute ("bounds")).toFloat() + offset.toFloat();
    };
    const auto circle = [&] (int i) {
        m_circles[(size_t) i] = { juce::Colour (ParseSkinColour (e.getStringAttribute ("color"))),
                                  ParseSkinFloatRectangle (e.getStringAttribute ("bounds")) + offset.toFloat() };
    };

    if (name == "labelTitle")
    {
        m_widgets.title = BundleDialogParts::MakeLabel (skin, e, {});
        if (m_widgets.title != nullptr)
        {
            // The title ignores the skin's bounds and spans the full width of the title bar, which
            // lies outside the content area, hence no offset.
            m_widgets.title->setBounds (0, 0, kWidth, kTitleHeight);
            addAndMakeVisible (*m_widgets.title);
        }
    }
    else if (name == "labelExit")
    {
        auto& exit = m_widgets.exit;
        exit = BundleDialogParts::MakeLabel (skin, e, {});
        if (exit == nullptr)
            return;
        // The height is set first, the width then comes from the text, and the last step pins the
        // label to the right edge: a label 60 wide starts at kWidth - 60.
        exit->setSize (0, kTitleHeight);
        exit->FitWidthToText();
        exit->setBounds (kWidth - exit->getWidth(), 0, exit->getWidth(), kTitleHeight);
        // The label has to send change messages, or changeListenerCallback would not hear the
        // click that closes the dialog.
        exit->EnableChangeNotification (true, false);
        exit->addChangeListener (this);
        addAndMakeVisible (*exit);
    }
    else if (name == "labelMainDescription") label (m_widgets.mainDescription, true);
    else if (name == "labelName") label (m_widgets.nameLabel, true);
    else if (name == "labelStatus") label (m_widgets.status, false);
    else if (name == "imageMethod0" || name == "imageMethod1")
    {
        // Both diagrams start hidden; ShowMethod later shows one of them.
        const int method = name.getTrailingIntValue();
        label (m_widgets.methods[(size_t) method], false);
        AddDiagramWords (method, skin, e);
    }
    else if (name.startsWith ("labelStep") && name.getTrailingIntValue() >= 1 && name.getTrailingIntValue() <= 3)
        label (m_widgets.steps[(size_t) name.getTrailingIntValue() - 1], true);
    else if (name.startsWith ("labelDescription") && name.getTrailingIntValue() >= 1 && name.getTrailingIntValue() <= 3)
        label (m_widgets.descriptions[(size_t) name.getTrailingIntValue() - 1], true);
    else if (name == "fieldSetup") frame (0);
    else if (name == "fieldCapture") frame (1);
    else if (name == "fieldSave") frame (2);
    else if (name.startsWith ("circle") && name.getTrailingIntValue() >= 1 && name.getTrailingIntValue() <= 3)
        circle (name.getTrailingIntValue() - 1);
    else if (name == "btnTest") button (m_widgets.test);
    else if (name == "btnCapture") button (m_widgets.capture);
    else if (name == "btnSave") button (m_widgets.save);
    else if (name == "btnExport") button (m_widgets.exportFiles);
    else if (name == "editName")
    {
        VortaneReadout::PROPERTIES p;
        VortaneReadout::ReadSkinProperties (skin, &e, &p);
        p.bounds += offset;
        m_widgets.name = VortaneReadout::CreateFromProperties (p);
        // Limits typing to 31 printable Latin characters, so the text needs no further check here
        // when it is sent.
        m_widgets.name->SetInputRestrictions (kNameLength, PrintableLatinCharacters());
        m_widgets.name->addChangeListener (this);
        addAndMakeVisible (*m_widgets.name);
    }
    else if (name == "progressBar")
    {
        auto bar = std::make_unique<VEXLProgressBar>();
        bar->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")) + offset);
        bar->setColour (juce::ProgressBar::foregroundColourId, juce::Colour (ParseSkinColour (e.getStringAttribute ("foregroundColor"))));
        bar->setColour (juce::ProgressBar::backgroundColourId, juce::Colour (ParseSkinColour (e.getStringAttribute ("backgroundColor"))));
        bar->SetText (kProgressText);
        // The bar tells that a capture runs, not how far it is: this value is not changed again
        // here, and UpdateButtonStates only shows or hides the bar.
        bar->m_progress = 1.0;
        m_widgets.progress = std::move (bar);
        addChildComponent (*m_widgets.progress);
    }
    else if (name.startsWith ("btnHelp"))
    {
        VEXLDrawableButton::PROPERTIES p;
        VEXLDrawableButton::ReadSkinProperties (skin, &e, p);
        p.bounds.translate (offset.x, offset.y);
        auto help = VEXLDrawableButton::CreateFromProperties (p);
        // Help buttons stay out of the keyboard focus, so a click on one does not move it from the
        // control in use.
        help->setWantsKeyboardFocus (false);
        // The skin may list a diagram or graph after its button; without this the later widget
        // would cover the button and take its clicks.
        help->setAlwaysOnTop (IsOnTop (name));
        help->addListener (this);
        addAndMakeVisible (*help);
        // If the skin repeats a name, the assignment below destroys the earlier button, so its
        // listener is removed first. The name is also the key that ShowHelp uses to find the text.
        if (auto old = m_widgets.help.find (name); old != m_widgets.help.end())
            old->second->removeListener (this);
        m_widgets.help[name] = std::move (help);
    }
    else if (name == "graphFreq") AddGraph (m_widgets.freq, e, 0, offset);
    else if (name == "graphTime") AddGraph (m_widgets.time, e, 1, offset);
    else if (name == "graphTimePlenix") AddGraph (m_widgets.timePlenix, e, 1, offset);
}

void IrCaptureDialog::AddGraph (std::unique_ptr<Vort3GraphCtrl>& slot, const juce::XmlElement& e, int line,
                                juce::Point<int> offset)
{
    Vort3GraphCtrl::PROPERTIES p;
    Vort3GraphCtrl::ReadSkinProperties (m_services.skin, &e, &p);
    p.bounds += offset;
    slot = Vort3GraphCtrl::CreateFromProperties (p);
    // PollControls sends its requests with this id and skips lines that are not enabled, so a
    // graph without these two calls would not be filled.
    slot->SetEffectId (kCaptureBlock);
    slot->EnableLine (line);
    addAndMakeVisible (*slot);
}

std::vector<Vort3GraphCtrl*> IrCaptureDialog::Graphs() const
{
    std::vector<Vort3GraphCtrl*> graphs;
    for (auto* g : { m_widgets.freq.get(), m_widgets.time.get(), m_widgets.timePlenix.get() })
        if (g != nullptr)
            graphs.push_back (g);
    return graphs;
}

// Parameter controls -----------------------------------------------------------------------

void IrCaptureDialog::BuildParameterControls()
{
    // Starting from an empty list lets a repeated ShowDialog rebuild the controls without doubling
    // them.
    DeleteParameterControls();
    if (m_services.layouts == nullptr || m_services.controls == nullptr)
        return;
    DEVICE_INFO info;
    if (m_services.device != nullptr)
        m_services.device->GetDeviceInfo (info);
    const EffectPage* page = nullptr;
    const PageLayout* pageLayout = nullptr;
    if (! FindVariantPage (m_services.skin, *m_services.layouts, kIrCaptureType, kVariant, info.major, info.minor, page,
                           pageLayout))
        return;
    // The order of these two lists becomes the keyboard order in FocusFirstControl.
    for (const auto* list : { &page->pageControls, &page->parameterControls })
        for (const auto& element : *list)
        {
            if (element == nullptr)
                continue;
            auto control = m_services.controls->CreateParameterCtrl (kUnnamedEffectBlock, element.get(), pageLayout, false,
                                                                     m_picker);
            // A control without a component is dropped here. This keeps the rule that each entry
            // of m_controls has one, on which FocusFirstControl and UpdateButtonStates rely when
            // they use the component unchecked.
            auto* component = GetControlComponent (control.get());
            if (component == nullptr)
                continue;
            control->addChangeListener (this);
            if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (component))
                resizable->SetScaleFactor (false, m_scaleFactor);
            // The page's positions leave no room for the title bar, so a control at y = 10 moves
            // to y = 38.
            component->setTopLeftPosition (component->getPosition() + juce::Point<int> (0, kControlsDown));
            addAndMakeVisible (*component);
            m_controls.push_back (std::move (control));
        }
}

void IrCaptureDialog::DeleteParameterControls()
{
    for (auto& control : m_controls)
    {
        // The edit is cancelled and the listener removed before the control is destroyed, so
        // neither can report a change into a list that is being emptied.
        control->CancelTextEdit();
        control->removeChangeListener (this);
        auto* component = GetControlComponent (control.get());
        // m_focused is a plain pointer that paint uses for the outline; it must not outlive its
        // component.
        if (component == m_focused)
            m_focused = nullptr;
        removeChildComponent (component);
    }
    m_controls.clear();
}

void IrCaptureDialog::FocusFirstControl()
{
    // Starts at 1 because JUCE reads an explicit order of 0 as none set.
    int order = 1;
    juce::Component* first = nullptr;
    for (auto& control : m_controls)
    {
        auto* component = GetControlComponent (control.get());
        component->setExplicitFocusOrder (order++);
        if (first == nullptr && dynamic_cast<VEXLLabelComponent*> (component) == nullptr
            && dynamic_cast<Vort3GraphCtrl*> (component) == nullptr)
            first = component;
    }
    // Labels and graphs are numbered like the rest but passed over as the starting point. If the
    // page has nothing else, the focus stays where it was.
    if (first != nullptr)
        SetFocusedControl (first);
}

void IrCaptureDialog::SetFocusedControl (juce::Component* component)
{
    if (auto* editing = GetEditingControl())
    {
        // The open text editor keeps the keyboard.
        m_focused = GetControlComponent (editing);
        repaint();
        return;
    }
    m_focused = component;
    // A visible picker that holds the keyboard keeps it; only the outline moves to the new
    // control.
    const bool pickerHasFocus = m_picker != nullptr && m_picker->isVisible() && m_picker->hasKeyboardFocus (true);
    if (component != nullptr && component->isShowing() && ! pickerHasFocus)
        component->grabKeyboardFocus();
    repaint();
}

VEXLEffectParam* IrCaptureDialog::FindParameterControl (int effectId, int paramId) const
{
    // The ids are narrowed to the 16 bits the controls store. The first match wins, and null means
    // the page has no such control, which callers have to expect.
    for (const auto& control : m_controls)
        if (control->GetEffectId() == (uint16_t) effectId && control->GetParamId() == (uint16_t) paramId)
            return control.get();
    return nullptr;
}

VEXLEffectParam* IrCaptureDialog::GetEditingControl() const
{
    for (const auto& control : m_controls)
        if (control->IsTextEditing())
            return control.get();
    return nullptr;
}

// The tick and the session's client --------------------------------------------------------

void IrCaptureDialog::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // Hidden, it only takes its replies: the tick runs it whether or not it shows, and
    // showing sets the model and the buttons again.
    if (! isVisible())
    {
        m_session.ProcessReplies();
        return;
    }
    // Shown before the device was identified: its model byte arrives later.
    DEVICE_INFO info;
    if (m_session.GetCodec().GetModel() == 0 && m_services.device != nullptr && m_services.device->GetDeviceInfo (info)
        && info.model != 0)
        m_session.GetCodec().SetModel (info.model);
    m_session.PeriodicUpdate();
    // Follows the session's step, so buttons and status show the state that step left behind.
    UpdateButtonStates();
}

void IrCaptureDialog::ProcessReplies()
{
    m_session.ProcessReplies();
    UpdateButtonStates();
}

void IrCaptureDialog::PollControls()
{
    for (auto& control : m_controls)
    {
        auto& request = control->GetValueRequest();
        // An answer that took too long counts as lost: clearing the mark lets the same pass ask
        // again, where otherwise the control would wait for ever.
        if (request.HasTimedOut())
            request.pending = false;
        if (request.pending)
            continue;
        const int paramId = control->GetParamId();
        // Id 0xFFFF and ids past the end of the block are not asked for: in a block of 10
        // parameters, 9 is requested and 10 is skipped.
        if (paramId == 0xFFFF || paramId >= GetParamCount (control->GetEffectId()))
            continue;
        m_session.RequestParamValue (control->GetEffectId(), paramId);
        request.MarkSent();
    }
    // For graphs the poll asks only which source a line has. The much larger curve follows from
    // OnCaptureLineSource, when that source differs from the one on display.
    for (auto* graph : Graphs())
        for (int line = 0; line < Vort3GraphCtrl::kLineCount; ++line)
            if (graph->IsLineEnabled (line) && ! graph->IsRequestPending (line, kSourceRequest))
            {
                m_session.RequestParamAction34 (graph->GetEffectId(), line);
                graph->SetRequestPending (line, kSourceRequest, true);
            }
}

void IrCaptureDialog::OnCaptureParamValue (const PARAM_VALUE& value)
{
    // A value may have no control on the page. The tests further down still run then, so the
    // diagram and the time graph follow the device regardless.
    if (auto* control = FindParameterControl (value.effectId, value.paramId))
    {
        // The answer is in, so the next poll may ask for this value again.
        control->GetValueRequest().pending = false;
        control->SetUnits (GetUnitFromText (value.text));
        control->UpdateFromDevice (value);
        control->SetValueText (value.text);
    }
    if (value.effectId == kGlobalBlock && value.paramId == kMethodParam)
        ShowMethod (value.intValue);
    else if (value.effectId == kGlobalBlock && value.paramId == kTypeParam)
    {
        // The full-resolution type has no minimum-phase processing.
        auto* processing = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (FindParameterControl (kGlobalBlock, kProcessParam)));
        // Every type reply fetches the processing choices anew, and they replace the old ones only
        // if the controls can supply a list.
        juce::StringArray captions, texts;
        juce::Array<int> ids, extras;
        if (processing != nullptr && m_services.controls != nullptr
            && m_services.controls->GetDropDownItems (kGlobalBlock, kProcessParam, captions, texts, ids, extras))
            processing->SetItems (m_picker, captions, texts, ids, extras, -1);
        // Type 2 is the one drawn on the Plenix time graph; the others share the ordinary one.
        ShowTimeGraph (value.intValue == 2);
    }
    else if (value.effectId == kCaptureBlock && (value.paramId == kBankParam || value.paramId == kSlotParam))
    {
        // The name shown depends on bank and slot together, but they arrive as separate replies,
        // so each passes on just its own half.
        if (auto* cabName = dynamic_cast<CabNameLabel*> (GetControlComponent (FindParameterControl (kCaptureBlock, kCabNameParam))))
        {
            if (value.paramId == kBankParam)
                cabName->SetBank (value.intValue);
            else
                cabName->SetSlot (value.intValue);
        }
    }
}

void IrCaptureDialog::ShowMethod (int method)
{
    // The two conditions are opposites, so one diagram is visible at a time and any value other
    // than 0 means the second.
    if (m_widgets.methods[0] != nullptr)
        m_widgets.methods[0]->setVisible (method == 0);
    if (m_widgets.methods[1] != nullptr)
        m_widgets.methods[1]->setVisible (method != 0);
}

void IrCaptureDialog::ShowTimeGraph (bool plenix)
{
    if (m_widgets.time != nullptr)
        m_widgets.time->setVisible (! plenix);
    if (m_widgets.timePlenix != nullptr)
        m_widgets.timePlenix->setVisible (plenix);
}

void IrCaptureDialog::ShowKnownSettings()
{
    // Until the first replies the catalogue's last values (Standard, Mic Only when none)
    // pick the diagram and the time scale: both time graphs at once overprint each other.
    PARAM_VALUE method;
    if (auto* effects = m_services.comm.effects)
        effects->FindParameter (kGlobalBlock, kMethodParam, 0, method);
    ShowMethod (method.intValue);
    ShowTimeGraph (m_session.IsPlenixSelected());
}

static_assert (Vort3GraphCtrl::kLineCount == 4, "a fetched source per graph line");

void IrCaptureDialog::OnCaptureLineSource (int line, int source)
{
    for (auto* graph : Graphs())
        if (graph->IsLineEnabled (line))
        {
            graph->SetRequestPending (line, kSourceRequest, false);
            // A curve is fetched only when the device made a new one. The line takes the
            // new source once its curve came: a curve whose answer was lost is asked for
            // again at the next poll, once the fetch has timed out.
            if (source != graph->GetLineSource (line) && ! graph->IsRequestPending (line, kCurveRequest))
            {
                // Kept apart from the graph's own source until the curve arrives. If the line
                // shows source 7 and the device reports 8, 8 waits here and the line still says 7,
                // so a lost curve leaves the two unequal and is fetched again.
                m_fetchedSources[(size_t) line] = source;
                graph->SetRequestPending (line, kCurveRequest, true);
                m_session.RequestGraphData (graph->GetEffectId(), line);
            }
            return;
        }
}

void IrCaptureDialog::OnCaptureLineData (int line, const float* points, int count)
{
    // Unlike the source answer, a curve goes to every graph on its line. Both time graphs
    // therefore hold it, and switching between them needs no new request.
    for (auto* graph : Graphs())
        if (graph->IsLineEnabled (line))
        {
            graph->SetRequestPending (line, kCurveRequest, false);
            // Only now does the line count as showing the fetched source, which ends the fetching
            // until the device reports another.
            graph->SetLineSource (line, m_fetchedSources[(size_t) line]);
            graph->SetLineData (line, points, count);
        }
}

void IrCaptureDialog::SetCabBadge (SLC_ITEM& item, int kind)
{
    if (m_services.controls != nullptr)
        m_services.controls->SetCabBadge (&item, kind);
}

// Actions ----------------------------------------------------------------------------------

juce::String IrCaptureDialog::GetName() const
{
    // Blanks at the ends are cut, so a name made only of spaces counts as empty, as does a missing
    // name field.
    return m_widgets.name != nullptr ? m_widgets.name->GetText().trim() : juce::String();
}

void IrCaptureDialog::RunSweep (bool capture)
{
    // When the session refuses to start, the user is shown the help on naming.
    if (! m_session.RunSweep (capture, GetName()))
        ShowHelp ("btnHelpName");
}

void IrCaptureDialog::ShowSlotPicker() { m_session.ShowSlotPicker (GetName()); }

void IrCaptureDialog::ExportCapture()
{
    juce::String folder;
    if (m_services.settings != nullptr)
        m_services.settings->GetMruDirectory (folder);
    else
        folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName();
    const auto name = GetName();
    // The choice comes back through a callback, possibly after the dialog has been deleted; the
    // safe pointer is null then, and the callback leaves. An empty file is handled the same way
    // and writes nothing.
    juce::Component::SafePointer<IrCaptureDialog> self (this);
    ChooseFileToSave ("Save", SuggestCaptureFile (juce::File (folder), name), "*.syx",
                      [self, name] (juce::File file) {
                          if (self == nullptr || file == juce::File())
                              return;
                          // The folder is remembered before the write, so it is kept even if the
                          // write fails.
                          if (auto* settings = self->m_services.settings)
                              settings->m_mruDirectory = file.getParentDirectory().getFullPathName();
                          // The name is the one from when the chooser opened, while the data is
                          // read from the session at this moment.
                          const auto written = WriteCaptureFiles (file, name, self->m_session.GetRawData(),
                                                                  self->m_session.GetSamples());
                          if (written.failed())
                              Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kExportTitle,
                                                          written.getErrorMessage());
                      });
}

void IrCaptureDialog::ShowHelp (const juce::String& buttonName)
{
    auto* method = FindParameterControl (kGlobalBlock, kMethodParam);
    // The text may depend on the method; without a method control it is taken as method 0. A
    // button with no text opens no message.
    const auto text = GetIrCaptureHelpText (buttonName, method != nullptr && method->GetParamValue() != 0);
    if (text.isNotEmpty())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppName, text);
}

void IrCaptureDialog::UpdateButtonStates()
{
    // Test, capture and the parameter controls are locked during a sweep, so the settings cannot
    // change under it. Save and export follow the session's own conditions instead.
    const bool busy = m_session.IsBusy();
    for (auto* b : { m_widgets.test.get(), m_widgets.capture.get() })
        if (b != nullptr)
            b->setEnabled (! busy);
    if (m_widgets.save != nullptr)
        m_widgets.save->setEnabled (m_session.CanSave());
    if (m_widgets.exportFiles != nullptr)
        m_widgets.exportFiles->setEnabled (m_session.CanExport());
    for (auto& control : m_controls)
        GetControlComponent (control.get())->setEnabled (! busy);
    if (m_widgets.progress != nullptr)
        m_widgets.progress->setVisible (busy);
    if (auto* status = m_widgets.status.get())
    {
        const auto& text = m_session.GetStatusText();
        // This runs on every tick, so the text is set only when it differs, which spares needless
        // updates of the label.
        if (status->getText() != text)
            status->setText (text, juce::dontSendNotification);
        // Status text and progress bar exclude each other: the bar shows while busy, the text
        // afterwards, if there is any.
        status->setVisible (! busy && text.isNotEmpty());
    }
}

// Events -----------------------------------------------------------------------------------

void IrCaptureDialog::buttonClicked (juce::Button* button)
{
    for (const auto& [name, help] : m_widgets.help)
        if (help.get() == button)
            return ShowHelp (name);
}

void IrCaptureDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A source that is not an effect parameter yields 0, which the comparisons below treat as no
    // match.
    const auto code = [source] { return dynamic_cast<VEXLEffectParam*> (source) != nullptr ? dynamic_cast<VEXLEffectParam*> (source)->GetChangeCode() : 0; };
    if (Is (source, m_widgets.exit))
    {
        if (code() == PCC_CLICK)
            CloseIfNotEditing();
        return;
    }
    if (Is (source, m_widgets.test) || Is (source, m_widgets.capture) || Is (source, m_widgets.save)
        || Is (source, m_widgets.exportFiles))
    {
        // Other change codes from these buttons are swallowed here, so one press starts one
        // action.
        if (code() != PCC_TOGGLE)
            return;
        if (Is (source, m_widgets.test)) RunSweep (false);
        else if (Is (source, m_widgets.capture)) RunSweep (true);
        else if (Is (source, m_widgets.save)) ShowSlotPicker();
        else ExportCapture();
        return;
    }
    if (Is (source, m_widgets.name))
    {
        if (code() == PCC_TEXT_ENTRY)
        {
            // Sent as the field holds it, without the trimming that GetName does for a sweep, a
            // save or an export.
            const auto text = m_widgets.name->GetText();
            m_widgets.name->SetText (text);
            m_session.SendNameAndDestination (text);
        }
        return;
    }
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
        {
            auto* component = GetControlComponent (control.get());
            // A control that reports a change also takes the focus, so the outline follows the
            // mouse as well as the keyboard.
            if (component != m_focused)
                SetFocusedControl (component);
            // Codes above PCC_TEXT_ENTRY move the focus but send nothing. For the rest, PlanChange
            // decides whether a value goes to the device and which one; an empty plan sends none.
            if (control->GetChangeCode() <= PCC_TEXT_ENTRY)
                if (const auto planned = LevelingPanel::PlanChange (LevelingPanel::DescribeChange (*control, m_services.comm.effects)))
                    m_session.SetParamValue (planned->set, planned->coalesce, nullptr);
            return;
        }
}

bool IrCaptureDialog::keyPressed (const juce::KeyPress& key)
{
    if (! BundleDialogParts::IsEscape (key))
        return false;
    // Escape is reported as handled even when an open edit keeps the dialog up, so it does not
    // travel on to a parent.
    if (GetEditingControl() == nullptr)
        CloseDialog();
    return true;
}

void IrCaptureDialog::mouseDown (const juce::MouseEvent& event)
{
    if (! m_outer.contains (event.getPosition()))
        CloseIfNotEditing();
}

void IrCaptureDialog::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    BundleDialogParts::PaintFrame (g, getLocalBounds(), m_outer, m_content, kTitleHeight, juce::Colour (0xff444444),
                                   juce::Colour (0xff2d2d2d));
    // Entries the skin did not fill keep the empty bounds from ClearWidgets and are skipped.
    // Frames come before circles, so a circle lies on top of a frame it overlaps, and the focus
    // outline is drawn last, over both.
    for (const auto& frame : m_frames)
        if (! frame.bounds.isEmpty())
            DrawControlField (g, frame);
    for (const auto& circle : m_circles)
        if (! circle.bounds.isEmpty())
        {
            g.setColour (circle.colour);
            g.fillEllipse (circle.bounds);
        }
    DrawComponentFocusOutline (g, m_focused, kFocusThickness);
}

void IrCaptureDialog::Rescale (bool applyTransform) { ApplyStandardRescale (*this, applyTransform); }
