/*
 * Connects the block editor to the rest of the window. Construction gives the editor a value
 * bubble, a header and this object as its shell views; destruction takes the pointers back.
 * Questions from the editor are answered from the host's panels or passed to its callbacks, and an
 * unset panel pointer or callback means "not visible" or no action.
 */
#include "app/panels/EditorShellAdapter.h"

#include "tools/panels/SequencerDialog.h"

#include "app/panels/MainContentPanels.h"
#include "editor/block/EditorHeaderLabels.h"
#include "editor/block/EffectEditorContent.h"
#include "editor/block/ParamValueBubbleForEditor.h"

EditorShellAdapter::EditorShellAdapter (EffectEditorContent& editor, const EditorServices& services, HOST host)
    : m_editor (editor), m_host (std::move (host))
{
    // May be null, in which case the editor is left without a value bubble.
    m_bubble = ParamValueBubbleForEditor::FromSkin (services.skin);
    if (m_bubble != nullptr)
    {
        // Added as a hidden child, so it does not appear until something shows it.
        m_editor.addChildComponent (m_bubble->GetBubbleComponent());
        m_editor.SetValueBubble (m_bubble.get());
    }
    m_header = std::make_unique<EditorHeaderLabels> (m_editor, services);
    m_editor.SetShellViews (this);
}

EditorShellAdapter::~EditorShellAdapter()
{
    // The editor outlives this object, so its raw pointers are cleared here, before the bubble and
    // header members are destroyed.
    m_editor.SetShellViews (nullptr);
    m_editor.SetValueBubble (nullptr);
}

void EditorShellAdapter::Update (bool connected)
{
    m_header->Update (connected);
}

void EditorShellAdapter::ApplyPreferencesResult (int result)
{
    switch (result)
    {
        case 1: m_editor.ApplyKnobStyle(); break;
        case 2: m_editor.ApplyKnobContrast(); break;
        case 3: m_editor.ApplyMouseWheelMode(); break;
        default: break;
    }
}

bool EditorShellAdapter::IsPerformPanelVisible()
{
    return m_host.panels != nullptr && m_host.panels->Shows (m_host.panels->performControls.get());
}

bool EditorShellAdapter::IsSequencerVisible()
{
    return m_host.panels != nullptr && m_host.panels->Shows (m_host.panels->sequencer.get());
}

juce::Component* EditorShellAdapter::GetSequencerFocus()
{
    // This also covers null panels, so the sequencer slot can be used below.
    if (! IsSequencerVisible())
        return nullptr;
    auto* dialog = m_host.panels->sequencer->GetComponent();
    return dialog != nullptr ? GetFocusedChild (*dialog) : nullptr;
}

void EditorShellAdapter::ShowBubbleMessage (const juce::String& text, int milliseconds)
{
    if (m_host.showBubble)
        m_host.showBubble (text, milliseconds);
}

void EditorShellAdapter::QueueWindowActionOnce (int action)
{
    if (m_host.queueWindowAction)
        m_host.queueWindowAction (action);
}

void EditorShellAdapter::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* preferences = m_host.panels != nullptr ? m_host.panels->preferences.get() : nullptr;
    // The null test on the source matters: a dialog without a broadcaster returns null, which
    // would otherwise match a null source. The result is read now, at delivery, not when the
    // change was sent.
    if (preferences != nullptr && source != nullptr && source == preferences->GetChangeBroadcaster())
        ApplyPreferencesResult (preferences->GetResult());
}
