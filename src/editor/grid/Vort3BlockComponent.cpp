/*
 * Shows one block state as a grid tile and turns drops and menu choices on it into grid operations
 * and commands. SetBlockState stores the record, and the painting code later reads the block id,
 * channel, instance and names back from it through BlockStateWords. The info mode picks what is
 * added: 0 the global badge, 1 the instance number, 2 the text view. Drags share their target
 * block through the listener, which decides between swapping and moving. Insert commands carry no
 * cell, so the handlers select one through the listener before they invoke them.
 */
#include "editor/grid/Vort3BlockComponent.h"

#include "core/Dialogs.h"
#include "core/PackShorts.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "device/manager/roles/GridOps.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"
#include "editor/grid/flows/BlockDropWords.h"
#include "model/library/BlockLibraryManager.h"
#include "skin/ImageDepot.h"
#include "skin/MenuItemDef.h"
#include "widgets/PopupMenuSeam.h"

#include <cstring>

namespace
{
// The first two are compared with the command half of an unpacked menu result; the third is an
// effect type, used when a block file is dropped.
constexpr int kInsertBlockCommand = 2000;
constexpr int kLibraryInsertCommand = 2002;
constexpr int kControllersType = 2;

#define RW_BLOCK_ROW(id, text) { id, text, "", "Block", 1, 0 }
// Each submenu begin needs its end row, and the MENU_TABLE_END row must stay last because
// IsTableCommand walks until it meets it.
const MENU_ITEM_DEF kBlockMenu[] = {
    RW_BLOCK_ROW (MENU_SUBMENU_BEGIN, "Edit"),
    RW_BLOCK_ROW (1200, "Cut Block"),
    RW_BLOCK_ROW (1201, "Copy Block"),
    RW_BLOCK_ROW (1202, "Paste Block"),
    RW_BLOCK_ROW (MENU_SEPARATOR, ""),
    RW_BLOCK_ROW (1203, "Delete Block"),
    RW_BLOCK_ROW (1208, "Reset Current Channel"),
    RW_BLOCK_ROW (MENU_SEPARATOR, ""),
    RW_BLOCK_ROW (1205, "Disconnect All"),
    RW_BLOCK_ROW (MENU_SUBMENU_END, ""),
    RW_BLOCK_ROW (MENU_SUBMENU_BEGIN, "Move"),
    RW_BLOCK_ROW (1210, "Move Entire Row Up"),
    RW_BLOCK_ROW (1211, "Move Entire Row Down"),
    RW_BLOCK_ROW (MENU_SEPARATOR, ""),
    RW_BLOCK_ROW (1212, "Move Entire Column Left"),
    RW_BLOCK_ROW (1213, "Move Entire Column Right"),
    RW_BLOCK_ROW (MENU_SUBMENU_END, ""),
    RW_BLOCK_ROW (MENU_SEPARATOR, ""),
    RW_BLOCK_ROW (1206, "Bypass/Engage"),
    RW_BLOCK_ROW (MENU_SUBMENU_BEGIN, "Channel"),
    RW_BLOCK_ROW (2408, "Channel A"),
    RW_BLOCK_ROW (2409, "Channel B"),
    RW_BLOCK_ROW (2410, "Channel C"),
    RW_BLOCK_ROW (2411, "Channel D"),
    RW_BLOCK_ROW (2412, "Channel E"),
    RW_BLOCK_ROW (2413, "Channel F"),
    RW_BLOCK_ROW (MENU_SEPARATOR, ""),
    RW_BLOCK_ROW (1207, "Next Channel"),
    RW_BLOCK_ROW (MENU_SUBMENU_END, ""),
    RW_BLOCK_ROW (MENU_TABLE_END, ""),
};
#undef RW_BLOCK_ROW

// Input and output blocks exist once: they show no instance number.
bool IsInputOrOutput (int blockId) { return blockId >= 37 && blockId <= 45; }

// Accepts an id that has a row in the table and lies below MENU_SUBMENU_END, so marker rows with
// higher ids do not pass as commands.
bool IsTableCommand (int id)
{
    for (const auto* row = kBlockMenu; row->id != MENU_TABLE_END; ++row)
        if (row->id == id && id < MENU_SUBMENU_END)
            return true;
    return false;
}

// A drawing from the skin fills the tile by its view box (the composite's content
// area), not by the bounds of what it happens to draw.
void DrawOverTile (const juce::Drawable& d, juce::Graphics& g, juce::Rectangle<float> area, float opacity)
{
    // A drawing without content has no extent to fit to the tile, so it is skipped.
    if (! d.getDrawableBounds().isEmpty())
        d.draw (g, opacity, BlockOverlayTransform (d, area));
}

// Channels count from zero: 0 gives "A" and 2 gives "C".
juce::String ChannelLetter (int channel) { return juce::String::charToString ((juce::juce_wchar) ('A' + channel)); }
} // namespace

// The start is counted in words but the length in bytes: Name asks for 32 bytes from word 8. A
// negative length is read as zero.
juce::String BlockStateWords::Text (const BLOCK_STATE& s, int firstWord, int bytes)
{
    return Latin1OfField (reinterpret_cast<const char*> (&s.words[firstWord]), (size_t) juce::jmax (0, bytes));
}

const MENU_ITEM_DEF* Vort3BlockComponent::GetBlockMenuTable() { return kBlockMenu; }

Vort3BlockComponent::Vort3BlockComponent (int row, int column, juce::Rectangle<int> cell, int inset, ImageDepot* images)
    : BlockComponent (row, column, cell, inset, images)
{
    // The services are looked up once, here, and any of them may be null; each use below checks
    // its pointer first.
    const auto& services = EditorServices::Current();
    m_grid = services.Grid();
    m_commands = services.commands;
    m_library = services.library;
    // A tile's look changes only when it repaints; the tick's repaints of the grid must not
    // draw its icon and texts again each time.
    setBufferedToImage (true);
}

Vort3BlockComponent::~Vort3BlockComponent()
{
    if (m_badge != nullptr)
        removeChildComponent (m_badge.get());
}

// Changes the icon and bypass overlay along with the id. Both are dropped first, so a block
// without images, or with a set of another type, does not keep the previous block's drawings. The
// tile owns copies and does not depend on the depot's drawables when it paints.
void Vort3BlockComponent::SetBlockId (juce::uint16 blockId)
{
    if (blockId == m_blockId)
        return;
    m_icon.reset();
    m_bypassOverlay.reset();
    if (m_images != nullptr)
    {
        if (auto* set = dynamic_cast<Vort3BLOCK_IMAGES*> (m_images->FindBlockImages (blockId)))
        {
            if (set->normalOverlay != nullptr)
                m_icon = set->normalOverlay->createCopy();
            if (set->bypassedOverlay != nullptr)
                m_bypassOverlay = set->bypassedOverlay->createCopy();
        }
    }
    BlockComponent::SetBlockId (blockId);
}

void Vort3BlockComponent::SetBlockState (const BLOCK_STATE& state)
{
    // The whole record is compared byte by byte, so a change of name or global number counts as
    // much as one of the block id, and an identical state costs no repaint.
    if (std::memcmp (&state, &m_state, sizeof (state)) == 0)
        return;
    // Stored before the calls below, because UpdateGlobalLabel reads the global number from
    // m_state.
    m_state = state;
    const auto blockId = (juce::uint16) BlockStateWords::BlockId (state);
    SetBlockId (blockId);
    // A shunt is shown engaged on channel 0 whatever its record holds in the bypass and channel
    // words.
    if (IsShunt (blockId))
    {
        SetEngaged (true, true);
        SetChannelInfo (0);
    }
    else
    {
        SetEngaged (! BlockStateWords::Bypassed (state), true);
        SetChannelInfo (BlockStateWords::Channel (state));
    }
    UpdateGlobalLabel();
    UpdateAccessibilityText();
    repaint();
}

// Empties the tile without an image lookup. Resetting m_state matters too: otherwise SetBlockState
// would find the block's old record unchanged when it came back and leave the tile empty.
void Vort3BlockComponent::ClearBlockState()
{
    m_state = BLOCK_STATE();
    m_icon.reset();
    m_bypassOverlay.reset();
    BlockComponent::SetBlockId (0);
    SetEngaged (true, true);
    SetChannelInfo (0);
    UpdateGlobalLabel();
    UpdateAccessibilityText();
    repaint();
}

void Vort3BlockComponent::SetInfoMode (int mode)
{
    if (mode == m_infoMode)
        return;
    m_infoMode = mode;
    UpdateGlobalLabel();
    repaint();
}

void Vort3BlockComponent::CreateGlobalLabel (const GlobalBlockLabel::PROPERTIES& properties)
{
    if (m_badge != nullptr)
        removeChildComponent (m_badge.get());
    m_badge = std::make_unique<GlobalBlockLabel> (properties);
    addAndMakeVisible (*m_badge);
    m_badge->toFront (false);
    // The new badge has no number yet, so it is filled from the current state at once.
    UpdateGlobalLabel();
}

// The badge and the tooltip appear in info mode 0 for a global number above 0. Call it after any
// change to the mode, the state or the badge itself; the tooltip is set even when no badge has
// been created.
void Vort3BlockComponent::UpdateGlobalLabel()
{
    const int global = BlockStateWords::GlobalNumber (m_state);
    const bool shown = m_infoMode == 0 && global > 0;
    if (m_badge != nullptr)
    {
        m_badge->setText (juce::String (global), juce::dontSendNotification);
        m_badge->setVisible (shown);
    }
    setTooltip (shown ? "Linked to Global Block" : "");
}

// Without a listener both arguments keep the values the caller gave them, so initialise them
// before the call.
void Vort3BlockComponent::GetJackStates (bool& input, bool& output)
{
    if (m_listener == nullptr)
        return;
    input = m_listener->IsJackActive (m_row, m_column, true);
    output = m_listener->IsJackActive (m_row, m_column, false);
}

void Vort3BlockComponent::ShowBlockMenu()
{
    if (! isEnabled() || m_commands == nullptr)
        return;
    auto* commandManager = m_commands->GetCommandManager();
    juce::PopupMenu menu;
    FillPopupMenu (menu, kBlockMenu, commandManager, m_commands->GetMenuFilter());
    if (auto library = m_commands->CreateBlockLibraryMenu())
    {
        menu.addSeparator();
        menu.addSubMenu ("Library", *library, true);
    }
    menu.addSeparator();
    // The insert menu's entries are copied one by one into the block menu itself, unlike the
    // library, which stays a submenu.
    if (auto insert = m_commands->CreateInsertBlockMenu())
        for (juce::PopupMenu::MenuItemIterator it (*insert); it.next();)
            menu.addItem (it.getItem());

    // The tile can be deleted while the menu is open, so no member may be touched after Show until
    // this pointer has been checked. A result of 0 means nothing was chosen.
    juce::Component::SafePointer<Vort3BlockComponent> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (this));
    if (self == nullptr || result == 0)
        return;
    int16_t command = 0, argument = 0;
    UnpackShorts (result, command, argument);
    // The halves arrive as signed shorts; the casts keep values above 32767 from turning negative.
    if ((juce::uint16) command == kInsertBlockCommand)
        m_commands->InvokeInsertBlock ((juce::uint16) argument);
    else if ((juce::uint16) command == kLibraryInsertCommand)
        m_commands->InvokeLibraryInsert ((juce::uint16) argument);
    else if (commandManager == nullptr && IsTableCommand (result))
        m_commands->InvokeCommand (result); // plain items: nobody else carries them out
}

// Kind 3 is the swap cursor, shown while the drag is over a cell with a block, and 1 the move
// cursor, which holding the command key forces. The last kind is remembered so that the cursor is
// set on a change alone; OnDragFinished resets it to 0, so the next drag sets it again.
void Vort3BlockComponent::UpdateDragCursor()
{
    int kind = m_listener != nullptr && m_listener->GetDragTargetBlock() != 0 ? 3 : 1;
    if (juce::ModifierKeys::currentModifiers.isCommandDown())
        kind = 1;
    if (kind == m_cursorKind)
        return;
    if (m_images != nullptr)
        if (const auto* cursor = m_images->GetCursor (kind == 3 ? ImageDepot::CURSOR_SWAP : ImageDepot::CURSOR_MOVE))
            setMouseCursor (*cursor);
    m_cursorKind = kind;
}

// An empty cell reports block 0, which is the same as no target, so dropping there counts as a
// move and not a swap.
void Vort3BlockComponent::NotifyDragEnter()
{
    if (m_listener != nullptr)
        m_listener->SetDragTargetBlock (m_blockId);
}

void Vort3BlockComponent::NotifyDragExit()
{
    if (m_listener != nullptr)
        m_listener->SetDragTargetBlock (0);
}

// Clears a target left from an earlier drag, so that the new one starts in move mode.
void Vort3BlockComponent::NotifyDragStarted() { NotifyDragExit(); }

bool Vort3BlockComponent::isInterestedInDragSource (const SourceDetails& details)
{
    return ! IsFromSelf (details) && m_accepted.contains (details.description.toString());
}

void Vort3BlockComponent::itemDropped (const SourceDetails& details)
{
    auto* source = dynamic_cast<Vort3BlockComponent*> (details.sourceComponent.get());
    if (source == nullptr || source == this)
        return;
    // The same test as in UpdateDragCursor, so the drop does what the cursor showed.
    const bool swapMode = m_listener != nullptr && m_listener->GetDragTargetBlock() != 0
                          && ! juce::ModifierKeys::currentModifiers.isCommandDown();
    const auto sourceId = source->GetBlockId();
    const auto description = details.description.toString();
    if (description == "Grid Block")
    {
        const int sourceCell = GridCellIndex ((unsigned) source->GetRow(), (unsigned) source->GetColumn());
        const int targetCell = GridCellIndex ((unsigned) m_row, (unsigned) m_column);
        if (m_grid != nullptr)
        {
            // The last argument of SwapBlocks is 0 for a swap and 1 otherwise. A move to an empty
            // cell in the same row or column goes through MoveBlock with a direction and a
            // distance: from column 5 to column 3 of one row gives direction 0 and distance 2. An
            // empty cell off both lines falls through to SwapBlocks with 1.
            if (swapMode)
                m_grid->SwapBlocks (sourceId, sourceCell, targetCell, 0);
            else if (m_blockId != 0)
                m_grid->SwapBlocks (sourceId, sourceCell, targetCell, 1);
            else if (source->GetRow() == m_row)
                m_grid->MoveBlock (sourceCell, m_column < source->GetColumn() ? 0 : 1,
                                            std::abs (m_column - source->GetColumn()));
            else if (source->GetColumn() == m_column)
                m_grid->MoveBlock (sourceCell, m_row < source->GetRow() ? 2 : 3, std::abs (m_row - source->GetRow()));
            else
                m_grid->SwapBlocks (sourceId, sourceCell, targetCell, 1);
            // Deferred, since the moved block is expected in this cell with the next grid status.
            // After a swap the selection is left alone.
            if (! swapMode && m_listener != nullptr)
                m_listener->SelectCell (m_row, m_column, true);
        }
    }
    else if (description == "Quick Block")
    {
        // InvokeInsertBlock is given the block id but no cell, so this cell is selected first and
        // at once.
        if (m_listener != nullptr)
            m_listener->SelectCell (m_row, m_column, false);
        if (m_commands != nullptr)
            m_commands->InvokeInsertBlock (sourceId);
    }
    m_dragHover = false;
    repaint();
}

// Takes a single file of any type while a preset is loaded. The type is judged at the drop, where
// filesDropped can tell the user why a file does not fit.
bool Vort3BlockComponent::isInterestedInFileDrag (const juce::StringArray& files)
{
    return files.size() == 1 && m_presetLoaded;
}

void Vort3BlockComponent::fileDragEnter (const juce::StringArray&, int, int) { SetDragHover (true); }
void Vort3BlockComponent::fileDragMove (const juce::StringArray&, int, int) { SetDragHover (true); }
void Vort3BlockComponent::fileDragExit (const juce::StringArray&) { SetDragHover (false); }

void Vort3BlockComponent::filesDropped (const juce::StringArray& files, int, int)
{
    // A NAM model is no block file: on a NAM Player block its page installs it.
    if (files.size() == 1 && juce::File (files[0]).hasFileExtension (".nam"))
    {
        SetDragHover (false);
        if (m_listener != nullptr)
            m_listener->SelectCell (m_row, m_column, false);
        if (m_commands == nullptr || ! m_commands->DropNamModelOnBlock (m_blockId, juce::File (files[0])))
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "NAM Model",
                                        "A NAM model is installed from a NAM Player block: drop it on a NAM Player.");
        return;
    }
    // A preset bundle holds presets, not a block: it opens as Import Preset opens it.
    if (files.size() == 1 && juce::File (files[0]).hasFileExtension (".vexlbundle") && m_commands != nullptr)
    {
        SetDragHover (false);
        m_commands->OpenFile (juce::File (files[0]), true);
        return;
    }
    if (files.size() == 1 && m_library != nullptr && m_commands != nullptr)
    {
        // Starts as a failure, so an import that never sets the result is not taken for a success.
        int32_t result = -1;
        juce::String error;
        const auto entryId = m_library->ImportBlockFile (files[0], result, error);
        if (result == 0)
        {
            const auto* entry = m_library->FindEntryById (entryId);
            // A controllers entry belongs to the controllers block, not to the cell it was dropped
            // on, so that block is selected instead. When no such block is found, the selection
            // stays as it was.
            if (entry != nullptr && entry->GetEffectType() == kControllersType)
            {
                const int controllers = GetEffectIdOfType (kControllersType);
                if (controllers >= 0 && m_listener != nullptr)
                    m_listener->SelectBlock ((juce::uint16) controllers, false);
            }
            else if (m_listener != nullptr)
            {
                m_listener->SelectCell (m_row, m_column, false);
            }
            m_commands->InvokeLibraryInsert (entryId);
        }
        else
        {
            // A file of another kind is told where it goes, not that its sum is bad.
            const juce::File file (files[0]);
            juce::MemoryBlock bytes;
            // Larger files are not loaded; the lookup then gets the file name with no bytes. If it
            // has no advice, the import's own error is shown.
            if (file.getSize() <= (juce::int64) kDroppedFileLookBytes)
                file.loadFileAsData (bytes);
            const auto elsewhere = WhereADroppedFileGoes (file.getFileName(), bytes);
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Block Library Insert", elsewhere.isNotEmpty() ? elsewhere : error, {});
        }
    }
    SetDragHover (false);
}

// When this is false, paintButton draws the icon, so a block with an empty name still shows
// something in mode 2.
bool Vort3BlockComponent::HasTextView() const
{
    return m_infoMode == 2 && ! IsShunt (m_blockId) && BlockStateWords::Name (m_state).isNotEmpty();
}

// Instances are stored from zero and shown from one: short name "AMP" with instance 0 reads "AMP
// 1". Empty cells, inputs and outputs get no number.
juce::String Vort3BlockComponent::ShortNameText() const
{
    auto text = BlockStateWords::ShortName (m_state);
    if (m_blockId != 0 && ! IsInputOrOutput (m_blockId))
        text << " " << (BlockStateWords::Instance (m_state) + 1);
    return text;
}

// The letter appears for blocks with more than one channel: channel 1 of 4 with global number 12
// gives "B (G12)". With neither part the text is empty and PaintTexts skips the line.
juce::String Vort3BlockComponent::LowerLineText() const
{
    juce::String text;
    if (BlockStateWords::ChannelCount (m_state) > 1)
        text << ChannelLetter (BlockStateWords::Channel (m_state));
    if (BlockStateWords::GlobalNumber (m_state) > 0)
        text << " (G" << BlockStateWords::GlobalNumber (m_state) << ")";
    return text;
}

// The widest of the four borders, so the room for text, and with it the font size, does not jump
// when the tile is hovered or pressed.
int Vort3BlockComponent::BorderAllowance() const
{
    const auto& style = GetCurrentProperties();
    return juce::jmax (juce::jmax (style.borderWidth, style.borderWidthOver),
                       juce::jmax (style.borderWidthDown, style.borderWidthBypassed));
}

// A tile 60 wide with an allowance of 3 leaves 60 - 6 - 2 = 52.
int Vort3BlockComponent::TextViewWidth() const { return juce::jmax (0, getWidth() - 2 * BorderAllowance() - 2); }

juce::Font Vort3BlockComponent::TextViewFont (const juce::String& line) const
{
    // Six-letter names with an instance number ("AMPLIF 1") are wider than a tile at the
    // skin's size; a smaller font keeps every letter, where an ellipsis would cut the name.
    const auto& style = GetCurrentProperties();
    auto font = style.fontSet ? style.font : juce::Font (juce::Font::getDefaultSansSerifFontName(), 15.0f, juce::Font::plain);
    const float room = (float) TextViewWidth();
    constexpr float kSmallest = 7.0f;
    for (int i = 0; i < 8 && room > 0.0f && font.getHeight() > kSmallest; ++i)
    {
        const float needed = font.getStringWidthFloat (line);
        if (needed <= room)
            break;
        font.setHeight (juce::jmax (kSmallest, font.getHeight() * room / needed - 0.25f));
    }
    return font;
}

// Here b is the width of the border being drawn, not the allowance. The name keeps the upper half
// even when there is no lower line.
void Vort3BlockComponent::PaintTexts (juce::Graphics& g, const PROPERTIES& style, int b)
{
    const int w = getWidth(), h = getHeight();
    g.setColour (juce::Colour (style.fontColor));
    const auto name = ShortNameText();
    g.setFont (TextViewFont (name));
    g.drawFittedText (name, 0, 2 * b, w, h / 2 - b, juce::Justification::centred, 1, 0.9f);
    const auto lower = LowerLineText();
    if (lower.isNotEmpty())
    {
        g.setFont (TextViewFont (lower));
        g.drawFittedText (lower, 0, h / 2, w, h / 2 - b, juce::Justification::centred, 1, 0.9f);
    }
}

void Vort3BlockComponent::PaintIcon (juce::Graphics& g, const PROPERTIES& style)
{
    const auto area = getLocalBounds().toFloat();
    if (m_icon != nullptr)
        DrawOverTile (*m_icon, g, area, m_engaged ? 1.0f : 0.48f);
    // The overlay is drawn at full opacity over the faded icon, so it must come second.
    if (! m_engaged && m_showBypassOverlay && m_bypassOverlay != nullptr)
        DrawOverTile (*m_bypassOverlay, g, area, 1.0f);

    const int stateId = BlockStateWords::BlockId (m_state);
    if (m_infoMode != 1 || IsShunt (m_blockId) || stateId == 0 || IsInputOrOutput (stateId))
        return;
    const int m = juce::jmax (juce::jmax (style.borderWidth, style.borderWidthOver),
                              juce::jmax (style.borderWidthDown, style.borderWidthBypassed));
    // In the top right corner, inside the border: the icon's letters fill the middle of
    // the tile and its colour bar the middle of the top, so a number centred above them
    // was drawn over both.
    const int side = juce::jmax (7, juce::roundToInt ((float) getHeight() * 0.25f));
    // On a 60 by 60 tile with m = 3 the side is 15 and the square starts at x = 41, y = 4. It ends
    // at 56, one pixel short of the border's inner edge.
    const juce::Rectangle<int> corner (getWidth() - m - side - 1, m + 1, side, side);
    auto font = style.fontSet ? style.font : juce::Font (juce::Font::getDefaultSansSerifFontName(), 12.0f, juce::Font::plain);
    g.setFont (font.withHeight ((float) side));
    g.setColour (juce::Colour (style.fontColor).withMultipliedAlpha (m_engaged ? 1.0f : 0.48f));
    g.drawFittedText (juce::String (BlockStateWords::Instance (m_state) + 1), corner, juce::Justification::centred, 1, 1.0f);
}

void Vort3BlockComponent::paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown)
{
    const auto& style = GetCurrentProperties();
    int width = style.borderWidth;
    juce::uint32 colour = style.borderColor;
    // The first match wins: pressed or selected, then hovered or dragged over, then bypassed or
    // shunt, then normal. A bypassed block under the mouse therefore shows the "over" border, and
    // an empty cell never shows the bypassed one.
    if (isButtonDown || getToggleState() || m_groupSelected)
    {
        width = style.borderWidthDown;
        colour = style.borderColorDown;
    }
    else if (isMouseOver || m_dragHover || m_highlighted)
    {
        width = style.borderWidthOver;
        colour = style.borderColorOver;
    }
    else if (IsShunt (m_blockId) || (m_blockId != 0 && ! m_engaged))
    {
        width = style.borderWidthBypassed;
        colour = style.borderColorBypassed;
    }

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (style.fillColor));
    g.fillRoundedRectangle (bounds, style.borderRadius);

    if (m_images != nullptr)
    {
        if (const auto* set = m_images->FindBlockImages (m_blockId))
        {
            const auto& image = m_engaged ? set->background : set->bypassedBackground;
            if (image.isValid())
            {
                // Dimming fades the background image alone; the opacity is put back before
                // anything else is drawn.
                g.setOpacity (m_dimmed ? 0.4f : 1.0f);
                g.drawImage (image, bounds, juce::RectanglePlacement::stretchToFit);
                g.setOpacity (1.0f);
            }
        }
    }

    // Drawn after the background so that the image cannot cover it. The path is inset by half the
    // line: width 3 on a tile 60 wide gives a path from 1.5 to 58.5, and the stroke stays inside
    // the tile.
    const float half = (float) width / 2.0f;
    g.setColour (juce::Colour (colour));
    g.drawRoundedRectangle (half, half, juce::jmax (0.0f, bounds.getWidth() - 2.0f * half),
                            juce::jmax (0.0f, bounds.getHeight() - 2.0f * half), style.borderRadius, (float) width);

    if (HasTextView())
        PaintTexts (g, style, width);
    else
        PaintIcon (g, style);
}
