#pragma once

#include "app/MainAppWindow.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "app/panels/PickerInSlot.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/family/BlockIds.h"
#include "device/link/MidiProcessing.h"
#include "device/presets/Era3PresetContent.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "librarian/picker/PickerWindow.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <functional>
#include <optional>

/** Counts the key presses a component is given, before it acts on each. */
struct KeysTaken final : juce::KeyListener
{
    bool keyPressed (const juce::KeyPress&, juce::Component*) override
    {
        ++keys;
        return false;
    }
    int keys = 0;
};

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

/** Puts the block in the unit's preset 0 and its edit buffer, fed by the row of the column before. */
inline void PlaceInFirstPreset (VORT3_EMULATOR_STATE& state, int row, int column, int blockId, int fedByRow)
{
    auto& preset = state.edit.stored[0];
    preset.cells[GridCellIndex ((unsigned) row, (unsigned) column)] = (uint32_t) blockId | ((1u << fedByRow) << 16);
    LoadVort3EmulatorEditBuffer (state, preset);
}

/** The base of the walks over the main window's editing panels: the main window shown
    on the emulated device, its block editor, grid and control strip found, and the
    block editor's choices made as a person makes them. */
struct EditingWalkRealPointer : EditorAppRealPointer
{
    explicit EditingWalkRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> setUpUnit = {})
        : EditorAppRealPointer (std::move (setUpUnit))
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        editorSlot = dynamic_cast<EffectEditorInSlot*> (panels.blockEditor.get());
        gridPanel = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        strip = dynamic_cast<ControlStripSlot*> (panels.controlStrip.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_NE (gridPanel, nullptr);
        ASSERT_NE (strip, nullptr);
    }

    EffectEditorContent& Editor() { return editorSlot->GetEditor(); }
    GridUnitContent& Grid() { return gridPanel->GetGrid(); }
    Vort3ControlUnitContent& Strip() { return strip->GetStrip(); }

    /** Whether the grid shows a preset's blocks where it holds them. */
    bool GridShows (const ERA3_PRESET_CONTENT& content)
    {
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
            {
                const auto word = content.cells[(size_t) GridCellIndex ((unsigned) row, (unsigned) column)];
                auto* tile = Grid().GetTile (row, column);
                if (tile == nullptr || tile->GetBlockId() != (int) (word & 0xFFFF))
                    return false;
            }
        return true;
    }

    using EditorAppRealPointer::SentAndAnswered;
    /** What the block editor has sent is in and answered. */
    bool SentAndAnswered() { return SentAndAnswered (Editor()); }

    /** The text the device holds for the parameter on the block's current channel. */
    juce::String StoredText (int blockId, int paramId) const
    {
        const auto state = emulator->GetState();
        const auto block = state.blocks.find (blockId);
        VORT3_EMULATOR_EDITING::STORED value;
        if (block == state.blocks.end() || ! GetVort3EmulatorChannelValue (state, blockId, block->second.channel, paramId, value))
            return "<nothing>";
        return value.text;
    }

    /** A click on the block's tile, then the editor shows it and the device is idle. */
    ::testing::AssertionResult SelectBlock (int row, int column, int blockId)
    {
        ClickOnce (*Grid().GetTile (row, column));
        if (Until ([&] { return Editor().GetEditedBlock() == blockId && services->m_commandTarget->IsDeviceIdle(); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "block " << blockId << " selected, " << Editor().GetEditedBlock() << " edited";
    }

    static juce::StringArray Texts (const VEXLPaintedDropDown& dropDown)
    {
        juce::StringArray texts;
        for (int i = 0; i < dropDown.GetItemCount(); ++i)
            texts.add (dropDown.GetItem (i)->text.trim());
        return texts;
    }

    static juce::String Caption (const VEXLPaintedDropDown& dropDown)
    {
        return dropDown.GetCaptionLabel() != nullptr ? dropDown.GetCaptionLabel()->getText() : dropDown.getName();
    }

    /** The showing drop-down of the page (not the header's) bound to the block's parameter
        whose list holds the text and whose caption contains `caption`. */
    VEXLPaintedDropDown* PageDropDown (int blockId, const juce::String& caption, const juce::String& item)
    {
        for (const auto& c : Editor().GetControls())
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())))
                if (c->GetEffectId() == blockId && d->isShowing() && Texts (*d).contains (item)
                    && d != Editor().GetTypeDropDown() && Caption (*d).containsIgnoreCase (caption))
                    return d;
        return nullptr;
    }

    /** Each drop-down of the block's page: its caption, whether it shows, its items. */
    juce::String Lists (int blockId)
    {
        juce::String out;
        for (const auto& c : Editor().GetControls())
            if (auto* d = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (c.get())))
                if (c->GetEffectId() == blockId)
                    out << "\n" << Caption (*d) << " shows " << (int) d->isShowing() << " items " << d->GetItemCount()
                        << ": " << Texts (*d).joinIntoString ("|").substring (0, 200);
        return out;
    }

    static juce::String Shown (VEXLPaintedDropDown& dropDown)
    {
        juce::String text;
        dropDown.GetSelectedItemText (text);
        return text.trim();
    }

    /** The device holds the text for the parameter and the drop-down shows it. */
    ::testing::AssertionResult Holds (int blockId, VEXLPaintedDropDown* dropDown, int paramId, const juce::String& text)
    {
        const bool held = Until ([&] {
            return StoredText (blockId, paramId) == text && dropDown != nullptr && Shown (*dropDown) == text;
        }, 10000);
        if (held)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "device '" << StoredText (blockId, paramId) << "', control '"
                                             << (dropDown != nullptr ? Shown (*dropDown) : juce::String ("<gone>")) << "'";
    }

    /** The NAM Player holds the model slot (its parameter 0 reads the slot's number) and
        the Model list names the model. */
    ::testing::AssertionResult HoldsModel (int blockId, VEXLPaintedDropDown* modelList, int slot, const juce::String& name)
    {
        const bool held = Until ([&] {
            return StoredText (blockId, 0) == juce::String (slot) && modelList != nullptr && Shown (*modelList) == name;
        }, 10000);
        if (held)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "device '" << StoredText (blockId, 0) << "', control '"
                                             << (modelList != nullptr ? Shown (*modelList) : juce::String ("<gone>")) << "'";
    }

    /** The open menu's item that the keyboard has lit (it holds the accessibility focus);
        empty when none is lit. */
    static juce::String LitItem()
    {
        if (! openmenus::IsMenuOpen())
            return {};
        for (auto* child : juce::Component::getCurrentlyModalComponent()->getChildren())
            if (auto* handler = child->getAccessibilityHandler(); handler != nullptr && handler->hasFocus (false))
                return handler->getTitle().trim();
        return {};
    }

    /** The keyboard only, on a drop-down that holds it: Return opens its menu, Down lights
        its first item and each next one until the text's, and Return takes it. Each key
        waits until the open menu has taken it. True when the menu offered the text. */
    ::testing::AssertionResult ChooseByKeys (VEXLPaintedDropDown& dropDown, const juce::String& text)
    {
        const int at = Texts (dropDown).indexOf (text);
        if (at < 0)
            return ::testing::AssertionFailure() << "the list holds no '" << text << "'";
        if (! Until ([&] { return dropDown.hasKeyboardFocus (true); }))
            return ::testing::AssertionFailure() << "the drop-down does not hold the keyboard";
        // The hand leaves the mouse: a menu lights the item under the pointer as well.
        pointer.MoveTo (Editor(), { 8, 8 });
        KeysTaken taken;
        juce::String why;
        bool opened = false;
        PopupMenuSeam::ScopedPresenter keys ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            opened = true;
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            juce::Component::SafePointer<juce::Component> open;
            if (Until ([&] { return openmenus::IsMenuOpen(); }, 10000))
            {
                open = juce::Component::getCurrentlyModalComponent();
                open->addKeyListener (&taken);
            }
            else
                why << "the menu did not open";
            for (int press = 0; why.isEmpty() && press <= at + 1; ++press)
            {
                pointer.TapKey (press <= at ? XK_Down : XK_Return);
                if (! Until ([&] { return taken.keys > press || open == nullptr; }, 10000))
                    why << "the menu never took key " << press << " (lit '" << LitItem() << "')";
            }
            if (open != nullptr)
                open->removeKeyListener (&taken);
            if (why.isNotEmpty())
            {
                if (open != nullptr)
                    lfrender::KeepForALook (open->createComponentSnapshot (open->getLocalBounds()), "menu_by_keys_failed.png");
                juce::PopupMenu::dismissAllActiveMenus();
            }
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        });
        pointer.TapKey (XK_Return);
        if (! Until ([&] { return opened; }, 10000))
            return ::testing::AssertionFailure() << "Return opened no menu";
        if (why.isNotEmpty())
            return ::testing::AssertionFailure() << why;
        return ::testing::AssertionSuccess();
    }

    /** Opens the menu that a click on `opener` shows through the popup-menu seam (the block
        editor's arrows) and takes its item. With `click`, the pointer clicks the item first,
        as a person does. Under Xvfb the menu lights no item for the pointer, so an item
        the click left unchosen is then taken as a screen reader takes it. */
    ::testing::AssertionResult TakeFromSeamMenu (juce::Component& opener, const juce::String& text, bool click)
    {
        bool offered = false;
        PopupMenuSeam::ScopedPresenter take ([&] (const juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
            std::optional<int> result;
            auto shown = menu;
            shown.showMenuAsync (options, [&result] (int id) { result = id; });
            if (Until ([&] { return openmenus::FindItem (text) != nullptr; }, 10000))
            {
                offered = true;
                if (click)
                    pointer.Click (*openmenus::FindItem (text));
                if (auto* item = openmenus::FindItem (text))
                    item->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
            }
            else
            {
                lastMenu = openmenus::ItemTitles();
                juce::PopupMenu::dismissAllActiveMenus();
            }
            Until ([&] { return result.has_value(); });
            return result.value_or (0);
        });
        Until ([&] { return services->m_commandTarget->IsDeviceIdle(); });
        ClickOnce (opener);
        if (! Until ([&] { return offered; }, 10000))
            return ::testing::AssertionFailure() << "the menu offers no '" << text << "': " << lastMenu.joinIntoString ("|");
        return ::testing::AssertionSuccess();
    }

    /** The block editor header's LIBRARY arrow, which opens the library commands. */
    juce::Component* LibraryArrow()
    {
        return openmenus::Find (Editor(), [] (juce::Component& c) { return c.getName() == "Block Library context menu" && c.isShowing(); });
    }

    EffectEditorInSlot* editorSlot = nullptr;
    GridUnitPanel* gridPanel = nullptr;
    ControlStripSlot* strip = nullptr;
};
