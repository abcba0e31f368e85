#pragma once

#include <cstdint>

class EffectPage;
class PageLayout;

/** What takes over the page the block editor does not build itself: the Controllers
    block's "Sequencer" page, shown in the sequencer dialog. (The Global block's
    "MIDI/Remote" page is the editor's own MidiRemotePanel.) Given to the editor by its
    owner; message thread. */
class EditorPageHosts
{
public:
    virtual ~EditorPageHosts() = default;
    virtual void ShowSequencer (uint16_t blockId, const EffectPage& page, const PageLayout& layout) = 0;
};
