#pragma once

#include "editor/EditorServices.h"
#include "editor/EditorShellViews.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class EditorHeaderLabels;
class EffectEditorContent;
class ParamValueBubbleForEditor;
struct MainContentPanels;

/** Plugs the block editor into the main window: answers what the editor asks of the
    shell (performance panel, sequencer, bubble message, window actions) from the main
    content's slots, gives it its header labels and value bubble, and carries the
    preferences dialog's results to it. Owned by the editor's slot, made after the
    editor and gone before it; message thread. */
class EditorShellAdapter final : public EditorShellViews,
                                 public juce::ChangeListener
{
public:
    struct HOST
    {
        /** The main content's slots (the performance panel, sequencer and preferences);
            null: none of them. */
        MainContentPanels* panels = nullptr;
        std::function<void (const juce::String&, int)> showBubble;
        std::function<void (int)> queueWindowAction;
    };

    EditorShellAdapter (EffectEditorContent& editor, const EditorServices& services, HOST host);
    ~EditorShellAdapter() override;

    /** After the editor's own tick or connection change: the header's visibility. */
    void Update (bool connected);
    /** A preferences result: 1 knob tracking, 2 knob contrast, 3 mouse wheel; others
        change nothing. */
    void ApplyPreferencesResult (int result);

    EditorHeaderLabels* GetHeader() const { return m_header.get(); }
    ParamValueBubbleForEditor* GetBubble() const { return m_bubble.get(); }

    bool IsPerformPanelVisible() override;
    bool IsSequencerVisible() override;
    juce::Component* GetSequencerFocus() override;
    void ShowBubbleMessage (const juce::String& text, int milliseconds) override;
    void QueueWindowActionOnce (int action) override;

    /** The preferences dialog's broadcasts. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    EffectEditorContent& m_editor;
    HOST m_host;
    std::unique_ptr<ParamValueBubbleForEditor> m_bubble;
    std::unique_ptr<EditorHeaderLabels> m_header;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorShellAdapter)
};
