#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class EffectPage;
class PageLayout;
class VEXLEffectParam;

/** A panel the block editor shows on a page beside (or instead of) the page's own
    controls, such as the Global block's MIDI/Remote panel. Its controls of the shown tab
    are polled and served like the page's. Owned by the editor; message thread. */
class EditorHostedPanel : public juce::Component
{
public:
    virtual void GetCurrentTabControls (std::vector<VEXLEffectParam*>& out) = 0;
    virtual VEXLEffectParam* FindControl (int effectId, int paramId) = 0;
};

/** What takes over the pages the block editor does not build itself: the Controllers
    block's "Sequencer" page (shown in the sequencer dialog) and the Global block's
    "MIDI/Remote" page (a hosted panel). Given to the editor by its owner; message thread. */
class EditorPageHosts
{
public:
    virtual ~EditorPageHosts() = default;
    virtual void ShowSequencer (uint16_t blockId, const EffectPage& page, const PageLayout& layout) = 0;
    /** A new panel whose controls report to `listener`; null when there is none. */
    virtual std::unique_ptr<EditorHostedPanel> CreateMidiRemotePanel (juce::ChangeListener& listener) = 0;
};
