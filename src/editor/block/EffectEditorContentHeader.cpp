#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "editor/CommandInvoker.h"
#include "editor/block/BlockEditorMenus.h"
#include "model/layout/EffectPage.h"
#include "skin/ImageDepot.h"
#include "widgets/PopupMenuSeam.h"

using namespace effect_editor;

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
        m_blockDrawing = withOverlay->normalOverlay->createCopy();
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
    const bool known = m_blockId != 0 && m_services.Status() != nullptr && m_services.Status()->GetBlockState (m_blockId, state);
    m_channelButtons.Update (known ? &state : nullptr, m_frames.Get (EffectEditorFrames::CHANNELS).bounds.toNearestInt());
}

void EffectEditorContent::SetGlobalBlockControl (std::unique_ptr<EditorGlobalBlockControl> control)
{
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->removeChangeListener (this);
        removeChildComponent (m_globalBlock.get());
    }
    m_globalBlock = std::move (control);
    if (m_globalBlock == nullptr)
        return;
    if (! m_globalBlockBounds.isEmpty())
        m_globalBlock->setBounds (m_globalBlockBounds);
    m_globalBlock->addChangeListener (this);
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
    return m_page != nullptr && m_page->showBlockLibrary && id != 0 && id != kGlobalBlock && id != kNoLibraryBlock
           && id != kPresetPedlBlock && ! IsShunt ((uint16_t) id);
}

void EffectEditorContent::UpdateLibraryControls() { m_headerDropDowns.ShowLibrary (ShowsBlockLibrary()); }

void EffectEditorContent::RefillLibrary()
{
    m_commands.Library().SetEditedBlock (m_blockId);
    m_commands.Library().RefillLibraryDropDown();
}

void EffectEditorContent::ShowPageTabs (bool show)
{
    for (auto& label : m_tabLabels)
        if (label != nullptr)
        {
            label->setEnabled (show);
            label->setVisible (show);
        }
}

void EffectEditorContent::ShowBlockMenu (BLOCK_MENU which, juce::Component* arrow)
{
    auto* commands = m_services.commands;
    auto* manager = commands != nullptr ? commands->GetCommandManager() : nullptr;
    const auto filter = commands != nullptr ? commands->GetMenuFilter() : MenuFilter();
    auto* status = m_services.Status();
    juce::PopupMenu menu;
    auto options = juce::PopupMenu::Options();
    if (arrow != nullptr && which != MENU_BLOCK_LIST)
        options = options.withTargetComponent (arrow);
    switch (which)
    {
        case MENU_CHANNEL:
        {
            CHANNEL_MENU_STATE state;
            BLOCK_STATE block;
            if (status != nullptr && status->GetBlockState (m_blockId, block))
                state.channelCount = (int) block.words[6];
            state.ampSoftReset = m_services.Model() != nullptr && m_services.Model()->SupportsAmpSoftReset() && m_effectType == 10;
            if (auto* content = m_services.Content())
                content->GetChannelClipboardName (state.clipboardName);
            FillChannelMenu (menu, state, manager, filter);
            break;
        }
        case MENU_BLOCK_LIST:
        {
            juce::Array<int32_t> grid;
            if (auto* gridOps = m_services.Grid())
                gridOps->GetGridBlocks (grid);
            FillBlockListMenu (menu, grid, m_blockId);
            break;
        }
        case MENU_LIBRARY: FillBlockLibraryMenu (menu, manager, filter); break;
    }
    juce::Component::SafePointer<EffectEditorContent> self (this);
    const int result = PopupMenuSeam::Show (menu, options);
    if (self == nullptr || result == 0 || commands == nullptr)
        return;
    int16_t low = 0, high = 0;
    UnpackShorts (result, low, high);
    if (which == MENU_BLOCK_LIST && low == kSelectEffectCommand)
        commands->InvokeSelectEffect (high);
    else if (manager == nullptr && IsBlockEditorMenuCommand (result))
        commands->InvokeCommand (result); // plain items: nobody else carries them out
}

void EffectEditorContent::SetNameCharMask (bool on)
{
    const auto& labels = m_overview.GetLabels();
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

void EffectEditorContent::SetPerformViews (VEXLLabelComponent* blockArrow, juce::Colour normalText,
                                           juce::Colour performText, juce::Component* warning)
{
    m_blockArrow = blockArrow;
    m_arrowNormalText = normalText;
    m_arrowPerformText = performText;
    m_performWarning = warning;
}

void EffectEditorContent::UpdatePerformState()
{
    const bool panelShown = m_shell != nullptr && m_shell->IsPerformPanelVisible();
    const bool shift = m_isShiftDown ? m_isShiftDown() : juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    const bool clickToEdit = ! panelShown || shift;
    if (m_blockArrow != nullptr)
    {
        juce::Colour c[6];
        if (m_blockArrow->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]))
            m_blockArrow->SetStateColours (panelShown ? m_arrowPerformText : m_arrowNormalText, c[1], c[2], c[3], c[4], c[5]);
    }
    for (auto& control : m_controls)
        if (control->IsClickToEdit() != clickToEdit)
            control->SetClickToEdit (clickToEdit);
    if (m_performWarning != nullptr)
        m_performWarning->setVisible (panelShown && m_blockId != 0);
}
