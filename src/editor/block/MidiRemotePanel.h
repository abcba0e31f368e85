#pragma once

#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class EditorPicker;
class VEXLEffectParam;
class Vort3EditorControl;

/** The tabbed panel of the Global block's "MIDI/Remote" page: the device's remote
    assignments as scrolling columns of Global parameter controls (bypass and channel
    per block, external controllers, looper, other functions, the program-change map).
    It sends nothing itself: every control reports to the change listener given, and
    the block editor polls the current tab's controls and routes replies to them. The
    block editor owns it; message thread. */
class MidiRemotePanel : public juce::TabbedComponent
{
public:
    enum TAB
    {
        TAB_BYPASS,
        TAB_CHANNEL,
        TAB_EXTERNAL,
        TAB_LOOPER,
        TAB_OTHER,
        TAB_MAPPING,
        kTabs
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void TabChanged() = 0;
    };

    /** Builds every tab and row; the rows follow the device's blocks and capabilities
        as the device manager reports them now. */
    MidiRemotePanel (const EditorServices& services, EditorPicker* picker, juce::ChangeListener* changeListener);
    ~MidiRemotePanel() override;

    /** The first control of the current tab bound to (effect, parameter); null when none. */
    VEXLEffectParam* FindControl (uint16_t effectId, uint16_t paramId) const;
    /** Appends the current tab's controls in their order. */
    void GetCurrentTabControls (std::vector<VEXLEffectParam*>& out) const;
    void AddListener (Listener* listener);
    void RemoveListener (Listener* listener);

    void currentTabChanged (int newIndex, const juce::String& newName) override;

    // For tests.
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetTabControls (int tab) const { return m_pages[tab].controls; }
    juce::Component* GetTabContent (int tab) const { return m_pages[tab].content; }

    /** One row while the panel is built. */
    struct REMOTE_ENTRY
    {
        juce::String name;
        int id = -1;          // block id, Global parameter id, or -1 for a header
        bool bypassable = false;
        int channels = 0;
    };
    /** Inserts by name in natural order ignoring case (numbers by value), after equals. */
    static void InsertSorted (std::vector<REMOTE_ENTRY>& list, const REMOTE_ENTRY& entry);

private:
    struct PAGE
    {
        juce::Viewport* viewport = nullptr; // owned by the tabs
        juce::Component* content = nullptr; // owned by the viewport
        std::vector<std::unique_ptr<VEXLEffectParam>> controls;
    };

    void MakePage (int tab, const juce::String& name);
    /** The control made for the record, or null when the factory makes none. */
    VEXLEffectParam* AddControl (int tab, Vort3EditorControl& record);
    VEXLEffectParam* AddRow (int tab, Vort3EditorControl& record, const char* type, const juce::String& name,
                             int paramId, int x, int y);
    void BuildControls();
    void BuildBlockTabs (uint8_t model);
    void BuildMappingTab (Vort3EditorControl& record);
    void BuildExternalTab (Vort3EditorControl& record);
    void BuildLooperTab (Vort3EditorControl& record);
    void BuildOtherTab (Vort3EditorControl& record);

    EditorServices m_services;
    EditorPicker* m_picker;
    juce::ChangeListener* m_changeListener;
    juce::ListenerList<Listener> m_listeners;
    PAGE m_pages[kTabs];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiRemotePanel)
};
