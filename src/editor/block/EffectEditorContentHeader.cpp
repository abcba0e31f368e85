/*
 * Fills the header for the edited block and the labels that follow the device's state.
 * ShowBlockHeader sets up what depends on the block id, while the Update methods read the status
 * again and may be repeated on each tick. The id comes to ShowBlockHeader as an argument, but the
 * library control and the later updates read m_blockId and m_page, so these must be current before
 * the header is shown. A status that can't be read goes on as nullptr, so an unfilled struct is
 * not used as data.
 */
#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "device/family/BlockIds.h"
#include "device/manager/roles/DeviceStatus.h"
#include "model/layout/EffectPage.h"
#include "skin/ImageDepot.h"

using namespace effect_editor;

// Block 0 gives the empty header: no icon, caption or name, and no type parameter.
void EffectEditorContent::ShowBlockHeader (uint16_t blockId)
{
    // The refresh shows the global-block control once the block's state says it can link.
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->SetBlockId (blockId);
        m_globalBlock->setVisible (false);
    }
    ShowBlockIcon (blockId);
    if (m_channelCaption != nullptr)
        m_channelCaption->setVisible (blockId != 0 && CanSetChannel (blockId, GetCodec().GetModel()));
    m_headerDropDowns.ShowType (m_services.controls, m_picker, blockId, blockId != 0 ? m_typeParamId : kNone, m_effectType);
    UpdateLibraryControls();
    // The name is the last step, so a header without a name label still gets its other parts.
    if (m_blockName == nullptr)
        return;
    juce::String name;
    if (IsShunt (blockId))
        name = "Shunt";
    else if (blockId != 0)
        GetBlockName (blockId, name);
    m_blockName->setText (name, juce::dontSendNotification);
    m_blockName->setVisible (blockId != 0);
}

void EffectEditorContent::ShowBlockIcon (uint16_t blockId)
{
    if (m_blockIcon == nullptr)
        return;
    auto* images = m_services.images != nullptr && blockId != 0 ? m_services.images->FindBlockImages (blockId) : nullptr;
    // The old overlay leaves the icon before it is destroyed, and before the return below.
    // Otherwise a block without images would keep the previous block's drawing.
    m_blockIcon->removeAllChildren();
    m_blockDrawing.reset();
    if (images == nullptr)
    {
        m_blockIcon->setVisible (false);
        return;
    }
    m_blockIcon->setImage (images->background);
    if (auto* withOverlay = dynamic_cast<Vort3BLOCK_IMAGES*> (images); withOverlay != nullptr && withOverlay->normalOverlay != nullptr)
    {
        // The overlay is copied because a component has one parent and one transform. Adding the
        // shared drawable itself would take it from another user and change its transform.
        m_blockDrawing = withOverlay->normalOverlay->createCopy();
        // Worked out from the icon's size at this moment, so the icon must have its bounds before
        // the block is shown.
        m_blockDrawing->setTransform (BlockOverlayTransform (*m_blockDrawing, m_blockIcon->getLocalBounds().toFloat()));
        m_blockIcon->addAndMakeVisible (*m_blockDrawing);
    }
    m_blockIcon->setVisible (true);
}

bool EffectEditorContent::HasSelectableChannels()
{
    return m_blockId != 0 && CanSetChannel (m_blockId, GetCodec().GetModel());
}

void EffectEditorContent::UpdateChannelButtons()
{
    BLOCK_STATE state;
    // The tests run from left to right: block 0 and an absent status end the check before
    // GetBlockState is called.
    const bool known = m_blockId != 0 && m_services.Status() != nullptr && m_services.Status()->GetBlockState (m_blockId, state);
    m_channelButtons.Update (known ? &state : nullptr, m_frames.Get (EffectEditorFrames::CHANNELS).bounds.toNearestInt());
}

void EffectEditorContent::SetGlobalBlockControl (std::unique_ptr<EditorGlobalBlockControl> control)
{
    // The old control is unhooked while it still exists; the assignment below destroys it. Passing
    // null therefore just removes the control.
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->removeChangeListener (this);
        removeChildComponent (m_globalBlock.get());
    }
    m_globalBlock = std::move (control);
    if (m_globalBlock == nullptr)
        return;
    // Empty bounds mean that no place has been set, so the control keeps the bounds it came with.
    if (! m_globalBlockBounds.isEmpty())
        m_globalBlock->setBounds (m_globalBlockBounds);
    m_globalBlock->addChangeListener (this);
    // Added without being made visible, since UpdateGlobalBlockControl decides that from the
    // block's state at the end.
    addChildComponent (*m_globalBlock);
    m_globalBlock->SetBlockId (m_blockId);
    UpdateGlobalBlockControl();
}

void EffectEditorContent::UpdateGlobalBlockControl()
{
    if (m_globalBlock == nullptr)
        return;
    BLOCK_STATE state;
    const bool known = m_services.Status() != nullptr && m_services.Status()->GetBlockState (m_blockId, state);
    int number = 0;
    const bool shown = GlobalBlockNumberOf (m_blockId, known ? &state : nullptr, number);
    if (shown)
        m_globalBlock->SetLinkedNumber (number);
    m_globalBlock->setVisible (shown);
}

bool EffectEditorContent::ShowsBlockLibrary() const
{
    // The Global and Controllers blocks, the preset pedal and shunts keep no entries.
    const int id = m_blockId;
    // The page has a say as well as the block, which is why SelectTab updates the library controls
    // after it sets m_page.
    return m_page != nullptr && m_page->showBlockLibrary && id != 0 && id != kGlobalBlock && id != kNoLibraryBlock
           && id != kPresetPedlBlock && ! IsShunt ((uint16_t) id);
}

void EffectEditorContent::UpdateLibraryControls() { m_headerDropDowns.ShowLibrary (ShowsBlockLibrary()); }

void EffectEditorContent::RefillLibrary()
{
    // The block is set first, so that the refill works for the block now edited.
    m_commands.Library().SetEditedBlock (m_blockId);
    m_commands.Library().RefillLibraryDropDown();
}

void EffectEditorContent::ShowPageTabs (bool show)
{
    // Labels with and without a page are treated alike here; RebuildPages is what decides slot by
    // slot.
    for (auto& label : m_tabLabels)
        if (label != nullptr)
        {
            label->setEnabled (show);
            label->setVisible (show);
        }
}

void EffectEditorContent::SetNameCharMask (bool on)
{
    const auto& labels = m_overview.GetLabels();
    // The cast gives null for a missing label as well as for one of another type, so both are
    // skipped.
    if (auto* preset = dynamic_cast<VEXLLabelComponent*> (labels.presetName))
        preset->SetUseCharMask (on);
    for (auto* label : labels.sceneNames)
        if (auto* scene = dynamic_cast<VEXLLabelComponent*> (label))
            scene->SetUseCharMask (on);
}

void EffectEditorContent::UpdatePresetLabels()
{
    PRESET_STATUS status;
    const bool valid = m_services.Status() != nullptr && m_services.Status()->GetPresetStatus (status);
    m_overview.SetDeviceManager (m_services.deviceManager);
    m_overview.Update (valid ? &status : nullptr);
}

void EffectEditorContent::UpdatePerformState()
{
    m_performView.Update (m_shell != nullptr && m_shell->IsPerformPanelVisible(), m_controls, m_blockId != 0);
}
