/*
 * Shows a grid of block tiles that can be dragged into the preset. The constructor reads the
 * layout from the skin and makes all tiles once, hidden with the panel. ShowDialog assigns the
 * device's available blocks to them in list order, and PeriodicUpdate, to be called regularly,
 * runs Refresh while the panel is visible. Refresh compares each tile with the current grid and
 * enables only those that can still be placed. The services may lack a skin, device or
 * configuration, and each use checks for that.
 */
#include "tools/panels/QuickBuildPanel.h"

#include "core/Clock.h"
#include "device/family/BlockIds.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "tools/panels/SceneManagerDevice.h"
#include "tools/panels/ToolPanelParts.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"

#include <algorithm>

namespace
{
const juce::Rectangle<int> kDesignBounds { 0, 522, 1280, 410 };
constexpr juce::uint32 kFill = 0xff2a2a2a;
// The seventh polling interval of the settings: r x 100 ms.
constexpr size_t kRefreshInterval = 6;

/** Why a tile is struck through, as its tooltip says it; empty for a usable tile. */
juce::String WhyNotPlaceable (bool inGrid, bool placeable)
{
    // Tested first, so a block that is both in the grid and without room gets this reason.
    if (inGrid)
        return "Already in the preset: a preset holds each block once.";
    if (! placeable)
        return "No room beside the preset's amps: a preset holds two Amp blocks, "
               "or one Amp and up to two NAM Players.";
    return {};
}
} // namespace

QuickBuildPanel::QuickBuildPanel (const SCENE_MANAGER_SERVICES& services) : m_services (services)
{
    setName ("QuickBuildPanel");
    setBounds (kDesignBounds);
    SetOriginalBounds (kDesignBounds.getX(), kDesignBounds.getY(), kDesignBounds.getWidth(), kDesignBounds.getHeight());
    // Defaults for the field, set before the skin is read because a "fieldGrid" widget may replace
    // them.
    m_field.bounds = { 8.0f, 5.0f, 1264.0f, 380.0f };
    m_field.radius = 6.0f;
    m_field.fillColour = 0xff191919;
    setWantsKeyboardFocus (false);
    InitializeSkinComponents();
    setVisible (false);
}

QuickBuildPanel::~QuickBuildPanel() = default;

void QuickBuildPanel::InitializeSkinComponents()
{
    auto* skin = m_services.skin;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("QuickBuildPanel") : nullptr;
    // Collected while the widgets are read and applied at the end, since the tiles do not exist
    // until the loop is done.
    BlockComponent::PROPERTIES tileStyle;
    if (section != nullptr)
    {
        if (const auto* grid = section->getChildByName ("Grid"))
        {
            m_spacingX = grid->getIntAttribute ("blockSpacingX", m_spacingX);
            m_spacingY = grid->getIntAttribute ("blockSpacingY", m_spacingY);
        }
        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = e->getStringAttribute ("name");
            if (name == "fieldGrid")
                VEXLControlField::ReadSkinProperties (e, &m_field);
            else if (name == "gridBlock" && e->hasAttribute ("bounds"))
                m_firstTile = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            else if (name == "blockProperty")
                BlockComponent::ReadSkinProperties (skin, e, tileStyle);
            else if (name == "labelTitle" || name == "labelDescription")
            {
                auto& slot = name == "labelTitle" ? m_title : m_description;
                slot = CreateLabelFromSkin (skin, e, name);
                // A label the skin cannot supply is left out; the panel works without it.
                if (slot == nullptr)
                    continue;
                slot->setText (name == "labelTitle" ? "Quick Build"
                                                    : "Drag and drop blocks from below to the grid above to design presets.",
                               juce::dontSendNotification);
                slot->FitWidthToText();
                // Lets mouse clicks pass through the label to what lies beneath.
                slot->setInterceptsMouseClicks (false, false);
                addAndMakeVisible (*slot);
            }
        }
    }
    // Has to follow the skin reading: the tile bounds are computed from m_firstTile and the
    // spacings. Without a skin section their initial values are used.
    CreateTiles();
    for (auto& tile : m_tiles)
        tile->SetProperties (tileStyle, tileStyle);
}

void QuickBuildPanel::CreateTiles()
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            juce::Rectangle<int> bounds;
            GetTileBounds (row, column, bounds);
            auto tile = std::make_unique<Vort3BlockComponent> (row, column, bounds, 0, m_services.images);
            tile->setClickingTogglesState (true);
            // One group for all tiles, so switching one on switches the others off.
            tile->setRadioGroupId (kRadioGroup);
            tile->SetPresetLoaded (false);
            tile->SetMenuEnabled (false);
            tile->SetDragDescription ("Quick Block");
            // Nothing is ever dropped here: the tiles only start drags.
            tile->setEnabled (false);
            addAndMakeVisible (*tile);
            // Row by row: the tile at row 1, column 0 has index kColumns. ShowDialog fills the
            // tiles in this order.
            m_tiles[(size_t) (row * kColumns + column)] = std::move (tile);
        }
}

bool QuickBuildPanel::GetTileBounds (int row, int column, juce::Rectangle<int>& out) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return false;
    // The spacing runs from one left edge to the next, not between edges. With a first tile at x
    // 20 and a spacing of 100, column 2 starts at x 220.
    out = { m_firstTile.getX() + column * m_spacingX, m_firstTile.getY() + row * m_spacingY, m_firstTile.getWidth(),
            m_firstTile.getHeight() };
    return true;
}

Vort3BlockComponent* QuickBuildPanel::GetTile (int index) const
{
    return index >= 0 && index < kTiles ? m_tiles[(size_t) index].get() : nullptr;
}

void QuickBuildPanel::ShowDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    // Without a device the list is empty, and the loop below clears and hides every tile.
    m_list = BuildAvailableBlockList ([device] (uint16_t id) { return device != nullptr && device->IsBlockAvailable (id); });
    for (int k = 0; k < kTiles; ++k)
    {
        auto& tile = *m_tiles[(size_t) k];
        if (k >= (int) m_list.size())
        {
            // A block the device no longer offers must not stay draggable (issue 76).
            tile.ClearBlockState();
            tile.setEnabled (false);
            tile.setVisible (false); // an empty tile past the list is no block to drag
            continue;
        }
        const auto id = m_list[(size_t) k].blockId;
        const int type = GetEffectType (id);
        // -1 stands for an unknown type, which makes the instance offset below 0.
        const int first = type > 0 ? GetEffectIdOfType (type) : -1;
        BLOCK_STATE state;
        state.words[0] = id;
        // The offset of this block from the first of its type: if that type starts at id 58, block
        // 58 gives 0 and block 59 gives 1.
        state.words[2] = first > 0 ? (uint32_t) (id - first) : 0u;
        state.words[18] = (uint32_t) -1;
        tile.SetBlockState (state);
        // Only the starting look; whether the tile can be dragged is settled by the next Refresh.
        tile.SetEngaged (true, true);
        tile.SetInfoMode (1);
        tile.setVisible (true);
    }
    // Makes the time since the last refresh count from 0, so the next periodic update normally
    // refreshes at once instead of waiting out the interval.
    m_lastUpdate = 0;
    ShowToolPanel (*this);
}

void QuickBuildPanel::CloseDialog() { HideToolPanel (*this); }

void QuickBuildPanel::PeriodicUpdate()
{
    if (! isVisible())
        return;
    const auto* config = m_services.comm.config;
    const auto interval = config != nullptr ? (uint32_t) config->m_pollIntervals[kRefreshInterval] : 0u;
    const auto now = Clock::Get().Now();
    // An interval of 0, which also stands for a missing configuration, means no refreshing at all.
    // The very first refresh does not wait; later ones need more than the interval: at 500 ms
    // after a refresh at 1000, 1500 is too early and 1501 is not.
    if (interval == 0 || (m_refreshes > 0 && now - m_lastUpdate <= interval))
        return;
    m_lastUpdate = now;
    Refresh();
}

void QuickBuildPanel::Refresh()
{
    ++m_refreshes;
    // Zeroed, so that without a device the grid reads as empty.
    uint32_t cells[SceneManagerDevice::kGridCells] = {};
    if (m_services.device != nullptr)
        m_services.device->GetGridBlocks (cells);
    for (auto& tile : m_tiles)
    {
        const auto id = tile->GetBlockId();
        // The low 16 bits of a cell are its block id. An unassigned tile has id 0 and matches any
        // empty cell, which is why the id is tested separately for usable and for the tooltip.
        const bool inGrid = std::any_of (std::begin (cells), std::end (cells), [id] (uint32_t c) { return (c & 0xFFFF) == id; });
        const bool placeable = m_services.device != nullptr && m_services.device->CanPlaceBlock (id, cells);
        const bool usable = id != 0 && ! inGrid && placeable;
        tile->setTooltip (id != 0 && m_services.device != nullptr ? WhyNotPlaceable (inGrid, placeable) : juce::String());
        // The engaged look and the enabled state are compared separately, because ShowDialog sets
        // the look without touching the enabled state of a listed tile.
        if (tile->IsEngaged() != usable)
            tile->SetEngaged (usable, true);
        if (tile->isEnabled() != usable)
            tile->setEnabled (usable);
    }
}

bool QuickBuildPanel::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    CloseDialog();
    // True marks Escape as handled; other keys are left for the parent components.
    return true;
}

void QuickBuildPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kFill));
    DrawControlField (g, m_field);
}
