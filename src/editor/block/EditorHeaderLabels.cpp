/*
 * Makes header labels and menu arrows from the skin, lends them to the editor's overview and
 * perform view, and shows or hides them as the edited block and the connection change. The
 * constructor reads the widgets, hands over the pointers and then asks for a first visibility, in
 * that order. From then on Update drives visibility, and changeListenerCallback turns clicks into
 * a block menu or a scene command. The labels stay owned here, so the destructor takes the lent
 * pointers back. A label is null when the skin lacks its widget, which is why its uses are
 * guarded.
 */
#include "editor/block/EditorHeaderLabels.h"

#include "core/SkinValueParsers.h"
#include "device/family/BlockIds.h"
#include "editor/CommandInvoker.h"
#include "editor/controls/Era3ControlManager.h"
#include "skin/SkinManager.h"

const char* const EditorHeaderLabels::kPerformWarningText =
    "Please note: while Perform is shown the controls are disabled to allow dragging. Hold SHIFT to disable "
    "dragging and allow the control to be changed.";

namespace
{
/** The 95 printable ASCII characters, space to tilde: what the device keeps in a name. */
juce::String PrintableAscii()
{
    juce::String chars;
    // The loop ends because 127, the value after the tilde, still fits a signed char.
    for (char c = ' '; c <= '~'; ++c)
        chars += juce::String::charToString ((juce::juce_wchar) c);
    return chars;
}

// Gives the BLOCK_MENU value an arrow widget stands for, or -1, which sends Read on to the plain
// labels.
int ArrowOfName (const juce::String& name)
{
    if (name == "labelChannelArrow")
        return EffectEditorContent::MENU_CHANNEL;
    if (name == "labelBlockArrow")
        return EffectEditorContent::MENU_BLOCK_LIST;
    if (name == "labelBlockLibArrow")
        return EffectEditorContent::MENU_LIBRARY;
    return -1;
}
} // namespace

EditorHeaderLabels::EditorHeaderLabels (EffectEditorContent& editor, const EditorServices& services)
    : m_editor (editor), m_services (services)
{
    // Without a skin, its XML or the section, no widget is read and the labels stay null; the
    // calls after the loop still run and cope with that.
    auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    if (auto* section = root != nullptr ? root->getChildByName ("EffectEditorSkin") : nullptr)
        for (auto* widget : section->getChildWithTagNameIterator ("Widget"))
            Read (*widget);
    // Comes after the whole section is read, because it passes the raw pointers as they are at
    // that moment; a label made later would not reach the overview.
    HandOver();
    Update (false);
}

EditorHeaderLabels::~EditorHeaderLabels()
{
    // The overview and the perform view were given raw pointers, so both are emptied before the
    // members free the labels. These calls need the editor to be alive still.
    m_editor.GetOverview().SetLabels ({});
    m_editor.SetPerformViews (nullptr, m_arrowNormal, m_arrowPerform, nullptr);
    for (auto& arrow : m_arrows)
        if (arrow != nullptr)
            arrow->removeChangeListener (this);
    for (auto& label : m_sceneNumbers)
        if (label != nullptr)
            label->removeChangeListener (this);
}

void EditorHeaderLabels::Read (const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute ("name");
    if (const int arrow = ArrowOfName (name); arrow >= 0)
        MakeArrow ((EffectEditorContent::BLOCK_MENU) arrow, widget);
    else if (name == "labelInstructions")
        m_instructions = MakeLabel (widget);
    else if (name == "labelPresetNumber")
        m_presetNumber = MakeLabel (widget);
    else if (name == "labelPresetName")
    {
        m_presetName = MakeLabel (widget);
        MakeNameEditable (*m_presetName);
    }
    else if (name == "labelSceneNumber")
        for (int i = 0; i < (int) m_sceneNumbers.size(); ++i)
        {
            // One skin widget describes the first scene only; the array's eight labels are all
            // made from it, each a row further down.
            m_sceneNumbers[(size_t) i] = MakeLabel (widget, i);
            m_sceneNumbers[(size_t) i]->EnableChangeNotification (true, false);
            // The numbers report clicks to changeListenerCallback; the scene names below are only
            // made editable and get no listener here.
            m_sceneNumbers[(size_t) i]->addChangeListener (this);
        }
    else if (name == "labelSceneName")
        for (int i = 0; i < (int) m_sceneNames.size(); ++i)
        {
            m_sceneNames[(size_t) i] = MakeLabel (widget, i);
            MakeNameEditable (*m_sceneNames[(size_t) i]);
        }
    else if (name == "labelPerformWarning")
    {
        m_performWarning = MakeLabel (widget);
        m_performWarning->setText (kPerformWarningText, juce::dontSendNotification);
        // The skin's x is replaced to centre the label, its y is kept: an editor 1000 wide and a
        // label 400 wide give x = 300. The editor's width is read once, here, so the editor needs
        // its size before this object is made.
        m_performWarning->setTopLeftPosition (m_editor.getWidth() / 2 - m_performWarning->getWidth() / 2,
                                              m_performWarning->getY());
    }
}

std::unique_ptr<VEXLLabelComponent> EditorHeaderLabels::MakeLabel (const juce::XmlElement& widget, int rowsDown)
{
    VEXLLabelComponent::PROPERTIES p;
    VEXLLabelComponent::ReadSkinProperties (m_services.skin, &widget, &p);
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    // With the skin's y at 40 and a height of 20, row 3 lands at 40 + 3 * 20 = 100; row 0 stays
    // where the skin puts it.
    label->setTopLeftPosition (label->getX(), label->getY() + rowsDown * label->getHeight());
    label->setWantsKeyboardFocus (false);
    // Starts hidden, unlike the arrows, until Update finds that the overview should show; the
    // perform warning is left to the perform view.
    m_editor.addChildComponent (*label);
    return label;
}

void EditorHeaderLabels::MakeNameEditable (VEXLLabelComponent& label)
{
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::white);
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    // A double click starts editing, a single click does not, and losing the focus keeps the typed
    // text instead of discarding it.
    label.setEditable (false, true, false);
    label.SetInputRestrictions (kNameLength, PrintableAscii());
}

void EditorHeaderLabels::MakeArrow (EffectEditorContent::BLOCK_MENU which, const juce::XmlElement& widget)
{
    // Without a control manager, or when it returns no label, the slot stays null and GetArrow
    // reports that to callers.
    if (m_services.controls == nullptr)
        return;
    auto arrow = m_services.controls->CreateMenuArrowLabel (nullptr);
    if (arrow == nullptr)
        return;
    arrow->setTopLeftPosition (widget.getIntAttribute ("positionX"), widget.getIntAttribute ("positionY"));
    const auto accessible = widget.getStringAttribute ("accessibilityLabel");
    arrow->setTitle (accessible);
    if (which == EffectEditorContent::MENU_LIBRARY)
        arrow->setName (accessible);
    if (which == EffectEditorContent::MENU_BLOCK_LIST)
    {
        arrow->setTooltip (widget.getStringAttribute ("tooltip"));
        // A colour the skin leaves out keeps the member's default grey.
        if (widget.hasAttribute ("normalTextColor"))
            m_arrowNormal = juce::Colour (ParseSkinColour (widget.getStringAttribute ("normalTextColor")));
        if (widget.hasAttribute ("performTextColor"))
            m_arrowPerform = juce::Colour (ParseSkinColour (widget.getStringAttribute ("performTextColor")));
        // The perform view recolours the normal state: the arrow needs state colours for that.
        const auto over = arrow->findColour (juce::Label::textColourId);
        // EditorPerformView::Update later swaps only the first of these six colours, so the others
        // set here stay in force in both views.
        arrow->SetStateColours (m_arrowNormal, {}, m_arrowNormal, {}, over, {});
    }
    arrow->addChangeListener (this);
    m_editor.addAndMakeVisible (*arrow);
    // The slot index is the BLOCK_MENU value itself; changeListenerCallback relies on this when it
    // casts the index back.
    m_arrows[(size_t) which] = std::move (arrow);
}

void EditorHeaderLabels::HandOver()
{
    EditorOverview::LABELS labels;
    labels.presetNumber = m_presetNumber.get();
    labels.presetName = m_presetName.get();
    for (size_t i = 0; i < m_sceneNumbers.size(); ++i)
    {
        labels.sceneNumbers[i] = m_sceneNumbers[i].get();
        labels.sceneNames[i] = m_sceneNames[i].get();
    }
    m_editor.GetOverview().SetLabels (labels);
    // The arrow may be null here, as may the warning; the perform view checks both before use.
    m_editor.SetPerformViews (GetArrow (EffectEditorContent::MENU_BLOCK_LIST), m_arrowNormal, m_arrowPerform,
                              m_performWarning.get());
}

void EditorHeaderLabels::Update (bool connected)
{
    // Runs on every tick and on each change of connection: the labels are touched only
    // when what they should show changed. They are this header's own; nobody
    // else shows or hides them.
    const uint16_t blockId = m_editor.GetEditedBlock();
    SHOWN shown;
    // With block 0 and a connection, the overview and the block arrow show and the channel arrow
    // does not. The connection is not tested for the channel and library arrows, so they can stay
    // while it is down.
    shown.overview = blockId == 0 && connected;
    shown.blockArrow = connected;
    shown.channelArrow = blockId != 0 && CanSetChannel (blockId, m_editor.GetCodec().GetModel());
    shown.libraryArrow = m_editor.ShowsBlockLibrary();
    // Visibility is applied only past this point, so a label shown or hidden from elsewhere would
    // stay that way until one of the four flags changes.
    if (! m_shown.Changed (shown))
        return;
    for (auto* label : { m_instructions.get(), m_presetNumber.get(), m_presetName.get() })
        if (label != nullptr)
            label->setVisible (shown.overview);
    for (size_t i = 0; i < m_sceneNumbers.size(); ++i)
        for (auto* label : { m_sceneNumbers[i].get(), m_sceneNames[i].get() })
            if (label != nullptr)
                label->setVisible (shown.overview);
    if (auto* arrow = GetArrow (EffectEditorContent::MENU_BLOCK_LIST))
        arrow->setVisible (shown.blockArrow);
    if (auto* arrow = GetArrow (EffectEditorContent::MENU_CHANNEL))
        arrow->setVisible (shown.channelArrow);
    if (auto* arrow = GetArrow (EffectEditorContent::MENU_LIBRARY))
        arrow->setVisible (shown.libraryArrow);
}

VEXLLabelComponent* EditorHeaderLabels::GetArrow (EffectEditorContent::BLOCK_MENU which) const
{
    // The cast turns a negative value into a huge one, so this single comparison rejects both ends
    // of the range.
    return (size_t) which < m_arrows.size() ? m_arrows[(size_t) which].get() : nullptr;
}

VEXLLabelComponent* EditorHeaderLabels::GetSceneNumber (int index) const
{
    return index >= 0 && index < (int) m_sceneNumbers.size() ? m_sceneNumbers[(size_t) index].get() : nullptr;
}

VEXLLabelComponent* EditorHeaderLabels::GetSceneName (int index) const
{
    return index >= 0 && index < (int) m_sceneNames.size() ? m_sceneNames[(size_t) index].get() : nullptr;
}

void EditorHeaderLabels::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The sender is found by address, and its change code is read only then. A match ends the
    // search even when the code is not a click.
    for (size_t i = 0; i < m_arrows.size(); ++i)
        if (m_arrows[i] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_arrows[i].get()))
        {
            if (m_arrows[i]->GetChangeCode() == PCC_CLICK)
                m_editor.ShowBlockMenu ((EffectEditorContent::BLOCK_MENU) i, m_arrows[i].get());
            return;
        }
    for (size_t i = 0; i < m_sceneNumbers.size(); ++i)
        if (m_sceneNumbers[i] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_sceneNumbers[i].get()))
        {
            if (m_sceneNumbers[i]->GetChangeCode() == PCC_CLICK && m_services.commands != nullptr)
                m_services.commands->InvokeCommand (kFirstSceneCommand + (int) i);
            return;
        }
}
