/*
 * Routes a block editor's control changes and device notifications to parameter, library and
 * global-scale commands. Each entry point first calls Sync, which asks the editor for its current
 * block and passes it to the parameter and library commands, so they act on the block being edited
 * at that moment. Library work goes through a device adapter that is made once, at construction.
 */
#include "editor/block/EffectEditorCommands.h"

#include "core/OpenOrTell.h"
#include "device/family/BlockIds.h"
#include "editor/block/Era3LibraryCommandDevice.h"
#include "model/catalogue/VEXLEffectParam.h"

namespace
{
constexpr int kGlobalType = 1, kControllersType = 2, kNoParam = 0xFFFF;

// `device` may be null, and is passed on as it is; the returned struct does not own it.
BlockLibraryCommands::SERVICES LibraryServices (const EditorServices& s, LibraryCommandDevice* device)
{
    BlockLibraryCommands::SERVICES out;
    out.library = s.library;
    out.device = device;
    out.language = s.language;
    out.reveal = [] (const juce::File& f) { RevealOrTell (f, "The Library folder", "Rigwright III"); };
    return out;
}

// Null when the status or content service is absent. The choice is made during construction and is
// not repeated, so services that appear later do not give this object a device.
std::unique_ptr<LibraryCommandDevice> MakeDevice (const EditorServices& s)
{
    auto* status = s.Status();
    auto* content = s.Content();
    if (status == nullptr || content == nullptr)
        return nullptr;
    return std::make_unique<Era3LibraryCommandDevice> (*status, *content);
}
} // namespace

// m_library receives a raw pointer to the adapter, so m_libraryDevice must stay declared before
// it: members are built in declaration order and destroyed in reverse.
EffectEditorCommands::EffectEditorCommands (const EditorServices& services, BlockSource editedBlock,
                                            GlobalScaleCommands::Sender send)
    : m_editedBlock (std::move (editedBlock)),
      m_libraryDevice (MakeDevice (services)),
      m_params (services),
      m_globalScale (services, std::move (send)),
      m_library (LibraryServices (services, m_libraryDevice.get()))
{
}

EffectEditorCommands::~EffectEditorCommands() = default;

void EffectEditorCommands::Sync()
{
    // An empty source counts as block 0, no block.
    const auto block = m_editedBlock ? m_editedBlock() : (uint16_t) 0;
    m_params.SetEditedBlock (block);
    m_library.SetEditedBlock (block);
}

bool EffectEditorCommands::OnControlChange (VEXLEffectParam& control, int code, const std::vector<VEXLEffectParam*>& page,
                                            const juce::String& shownPageTitle)
{
    Sync();
    const auto block = m_editedBlock ? m_editedBlock() : (uint16_t) 0;
    // Clicks pass this test without a parameter id, because the Controllers branch below takes
    // them whatever the id.
    if (code != PCC_CLICK && control.GetParamId() == kNoParam)
        return false;
    switch (code)
    {
        case PCC_CONTEXT_MENU: m_params.ShowParamMenu (control); return true;
        case PCC_MODIFIER: m_params.OnModifierRequest (control); return true;
        case PCC_CLICK:
        {
            // Other clicks stay the editor's.
            const int type = GetEffectType (block);
            if (type == kControllersType)
                m_params.OnModifierLabelClicked (control, shownPageTitle == "Modifiers");
            else if (type == kGlobalType && control.GetParamId() >= GlobalScaleCommands::kFirstPseudo
                     && control.GetParamId() != kNoParam)
                m_globalScale.OnControl (control, page);
            else
                return false;
            return true;
        }
        default: return false;
    }
}

void EffectEditorCommands::OnDeviceNotification (int code)
{
    Sync();
    m_library.OnDeviceNotification (code);
}
