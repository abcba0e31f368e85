#pragma once

#include "editor/block/BlockLibraryCommands.h"
#include "editor/block/EditorParamCommands.h"
#include "editor/block/GlobalScaleCommands.h"

#include <functional>
#include <memory>

/** The block editor's commands that stand beside its pages: the parameter menu and the
    modifier dialog, Set In Multiple Presets, the block library, the Global scale files.
    The editor owns one, tells it the edited block and hands on its control changes and
    device notifications; the main content gives it the two dialogs. Message thread. */
class EffectEditorCommands
{
public:
    using BlockSource = std::function<uint16_t()>;

    EffectEditorCommands (const EditorServices& services, BlockSource editedBlock, GlobalScaleCommands::Sender send);
    ~EffectEditorCommands();

    EditorParamCommands& Params() { return m_params; }
    BlockLibraryCommands& Library() { return m_library; }
    GlobalScaleCommands& GlobalScale() { return m_globalScale; }

    /** Change codes 3 (modifier request) and 13 (context menu) of a bound control, and 1
        (name click) on the Controllers block and the Global block's scale controls; true
        when it took the change. `shownPageTitle` is the title of the page shown. */
    bool OnControlChange (VEXLEffectParam& control, int code, const std::vector<VEXLEffectParam*>& page,
                          const juce::String& shownPageTitle);
    void OnDeviceNotification (int code);

private:
    void Sync();

    BlockSource m_editedBlock;
    std::unique_ptr<LibraryCommandDevice> m_libraryDevice;
    EditorParamCommands m_params;
    GlobalScaleCommands m_globalScale;
    BlockLibraryCommands m_library;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectEditorCommands)
};
