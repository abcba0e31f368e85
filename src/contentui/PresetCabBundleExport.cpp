/*
 * Builds and runs a dialog that lists the cabs and NAM models a preset uses and saves the preset
 * with the ticked ones as one bundle file. ShowForPreset loads the skin layout when needed, fills
 * the dialog's own map, then sets the rows from it. The check boxes hold the user's choice:
 * MakeExportMap reads them to cut a fresh map down, both for the "To Export" line and for the file
 * WriteBundle saves. The row widgets are stored flat per block, so the code that builds, fills and
 * reads them has to walk channels and slots in the same order.
 */
#include "contentui/PresetCabBundleExport.h"

#include "contentui/BundleDialogDevice.h"
#include "contentui/BundleDialogParts.h"
#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
#include "core/SkinValueParsers.h"
#include "device/family/BlockIds.h"
#include "device/family/CabSlots.h"
#include "model/layout/LayoutNameTables.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/BlockImages.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// AddBlockGroup compares this with a block's effect type to decide whether its rows stand for NAM
// models or cabs.
constexpr int kNamPlayerType = 60;
constexpr const char* kBundleTitle = "Export Preset Bundle";
const juce::String kAppName ("Rigwright III");
// The two section names are looked up as child elements of the skin's XML root; GetSkinSectionName
// picks between them.
const juce::String kPlainSection ("PresetCabBundleExport");
const juce::String kNamSection ("PresetCabBundleExportNAM");

// Channel 0 gives "A", channel 3 gives "D".
juce::String ChannelLetter (int channel) { return juce::String::charToString ((juce::juce_wchar) ('A' + channel)); }

// Makes a label from a skin template whose bounds are relative to a row. The properties are copied
// first, so the template stays unshifted for the next row. The result may be null, which callers
// have to check.
std::unique_ptr<VEXLLabelComponent> LabelFrom (const VEXLLabelComponent::PROPERTIES& properties, juce::Point<int> at,
                                                const juce::String& text)
{
    auto p = properties;
    p.bounds.translate (at.x, at.y);
    p.text = text;
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    if (label != nullptr)
        label->setWantsKeyboardFocus (false);
    return label;
}
} // namespace

// The dialog starts hidden and without widgets; ShowForPreset loads the layout on first use. As a
// keyboard focus container it keeps Tab moving among its own controls.
PresetCabBundleExport::PresetCabBundleExport (const SERVICES& services) : m_services (services)
{
    setBounds (0, 0, kWidth, kHeight);
    SetOriginalBounds (0, 0, kWidth, kHeight);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    setVisible (false);
}

PresetCabBundleExport::~PresetCabBundleExport() { ClearWidgets(); }

// The NAM section needs both a device that supports NAM and a skin that has the section. A missing
// device or skin, or a skin without that section, gives the plain one.
juce::String PresetCabBundleExport::GetSkinSectionName() const
{
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    if (m_services.device != nullptr && root != nullptr && m_services.device->IsNamSupported()
        && root->getChildByName (kNamSection) != nullptr)
        return kNamSection;
    return kPlainSection;
}

// Returns the dialog to its state before a layout was loaded; used before each load and on
// destruction. Listeners come off while the buttons still exist, and the widgets are deleted
// afterwards.
void PresetCabBundleExport::ClearWidgets()
{
    for (auto* button : { m_cancel.get(), m_export.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
    if (m_close != nullptr)
        m_close->removeListener (this);
    m_groups.clear();
    removeAllChildren();
    for (auto* label : { &m_title, &m_heading, &m_description, &m_preset, &m_presetName, &m_cabs, &m_cabsInfo, &m_factory,
                         &m_exportInfo, &m_warning })
        label->reset();
    m_close.reset();
    m_footerLock.reset();
    m_warningIcon.reset();
    m_cancel.reset();
    m_export.reset();
    // Footer and templates are plain values, so they need an explicit reset. Otherwise a footer,
    // or the channelLabels and lockMode flags, would carry over into a section that does not
    // define them.
    m_footer = {};
    m_templates = {};
}

// Rebuilds the widgets from one skin section. Widgets the section does not name stay null, which
// is why the other methods test them before use.
void PresetCabBundleExport::LoadSkinLayout (const juce::String& sectionName)
{
    ClearWidgets();
    m_section = sectionName;
    // Set even when the section turns out to be missing, so ShowForPreset does not try again until
    // the section name changes.
    m_sectionLoaded = true;
    const auto* skin = m_services.skin;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName (sectionName) : nullptr;
    if (section == nullptr)
        return;

    m_titleBarHeight = section->getIntAttribute ("titleBarHeight", 28);
    // Without the attribute the colour keeps the value it had before the load; the same goes for
    // the viewport colour.
    if (section->hasAttribute ("dialogColor"))
        m_dialogColour = ParseSkinColour (section->getStringAttribute ("dialogColor"));
    if (section->hasAttribute ("viewportColor"))
        m_viewportColour = ParseSkinColour (section->getStringAttribute ("viewportColor"));
    const int w = section->getIntAttribute ("width", 0), h = section->getIntAttribute ("height", 0);
    // Centres the dialog in the component. A 600 by 400 section starts 300 left of and 200 above
    // the centre.
    m_dialog = { kWidth / 2 - w / 2, kHeight / 2 - h / 2, w, h };
    // The body leaves a one-pixel border at the left, right and bottom and overlaps the title bar
    // by one pixel. A 600 by 400 dialog at (100, 50) with a 28-pixel title bar gives a body at
    // (101, 77), 598 by 372, ending at y 449 where the dialog ends at 450. Without a title bar the
    // body is the whole dialog.
    m_body = m_titleBarHeight > 0 ? juce::Rectangle<int> (m_dialog.getX() + 1, m_dialog.getY() + m_titleBarHeight - 1, w - 2,
                                                          h - m_titleBarHeight)
                                  : m_dialog;
    // Most widget bounds in the skin are relative to the body. The close button, the title and the
    // block groups are placed from the dialog's corner instead.
    const auto origin = m_body.getPosition();

    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnClose")
        {
            BundleDialogParts::AddCloseButton (*this, *this, m_close, skin, *e, m_dialog.getPosition());
        }
        else if (name == "labelTitle")
            BundleDialogParts::AddTitle (*this, m_title, skin, *e, m_dialog.withHeight (m_titleBarHeight));
        else if (name == "labelDescription") BundleDialogParts::AddLabel (*this, m_description, skin, *e, origin);
        else if (name == "labelPreset") BundleDialogParts::AddLabel (*this, m_preset, skin, *e, origin);
        else if (name == "labelCabs") BundleDialogParts::AddLabel (*this, m_cabs, skin, *e, origin);
        else if (name == "labelPresetName") BundleDialogParts::AddLabel (*this, m_presetName, skin, *e, origin);
        else if (name == "labelCabsInfo") BundleDialogParts::AddLabel (*this, m_cabsInfo, skin, *e, origin);
        else if (name == "labelHeading") BundleDialogParts::AddLabel (*this, m_heading, skin, *e, origin);
        else if (name == "labelFactory") BundleDialogParts::AddLabel (*this, m_factory, skin, *e, origin);
        else if (name == "labelExportInfo") BundleDialogParts::AddLabel (*this, m_exportInfo, skin, *e, origin);
        else if (name == "labelWarning") BundleDialogParts::AddLabel (*this, m_warning, skin, *e, origin);
        else if (name == "btnCancel") BundleDialogParts::AddButton (*this, *this, m_cancel, skin, *e, origin);
        else if (name == "btnExport") BundleDialogParts::AddButton (*this, *this, m_export, skin, *e, origin);
        else if (name == "fieldFooter")
        {
            // The footer is not a component: its properties are kept and paint draws it, so its
            // bounds are moved into dialog coordinates here.
            VEXLControlField::ReadSkinProperties (e, &m_footer);
            m_footer.bounds = ParseSkinRectangle (e->getStringAttribute ("bounds")).toFloat() + origin.toFloat();
        }
        else if (name == "iconFooterLock")
        {
            const auto bounds = ParseSkinRectangle (e->getStringAttribute ("bounds")) + origin;
            m_footerLock = CreateSkinDrawable (e->getStringAttribute ("image"), ParseSkinColour (e->getStringAttribute ("color")),
                                               bounds);
            if (m_footerLock != nullptr)
                addAndMakeVisible (*m_footerLock);
        }
        else if (name == "iconWarning" && skin != nullptr)
        {
            m_warningIcon = std::make_unique<juce::ImageComponent>();
            m_warningIcon->setImage (skin->GetImage (SkinManager::HashName (e->getStringAttribute ("image"))),
                                     juce::RectanglePlacement::centred);
            m_warningIcon->setBounds (ParseSkinRectangle (e->getStringAttribute ("bounds")) + origin);
            m_warningIcon->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*m_warningIcon);
        }
    }

    // The preset name runs on from the heading's text.
    if (m_heading != nullptr && m_presetName != nullptr)
    {
        // With the heading at x 10, a text width of 101.6 and a font height of 20, the name starts
        // at 10 + 102 + 5 = 117. Its right edge stays put, so a long heading narrows the name, at
        // the least to zero width.
        const auto font = m_heading->getFont();
        const int x = m_heading->getX() + juce::roundToInt (font.getStringWidthFloat (m_heading->getText()))
                      + (int) (0.25f * font.getHeight());
        const int right = m_presetName->getRight();
        m_presetName->setBounds (x, m_presetName->getY(), juce::jmax (0, right - x), m_presetName->getHeight());
    }

    if (auto* rows = section->getChildByName ("IR_BLOCK_CTRL"))
    {
        // Templates have to be read before the blocks, because AddBlockGroup builds its rows from
        // them.
        ReadTemplates (*rows);
        for (auto* block : rows->getChildWithTagNameIterator ("Block"))
            AddBlockGroup (*block);
    }
    // The block groups were added later and would lie above the close button.
    if (m_close != nullptr)
        m_close->toFront (false);
}

// Collects the patterns from which each block's rows are made. Two of them also switch modes by
// being present: labelChannel moves channel and slot names out of the check box text into labels
// of their own, and labelLocked turns on the lock display.
void PresetCabBundleExport::ReadTemplates (const juce::XmlElement& element)
{
    auto& t = m_templates;
    const auto* skin = m_services.skin;
    for (auto* e : element.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "groupCtrl") ReadSkinFieldGroup (skin, e, &t.group);
        else if (name == "fieldBlockIcon") VEXLControlField::ReadSkinProperties (e, &t.iconField);
        else if (name == "blockIcon") t.iconBounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
        else if (name == "checkbox") VEXLCheckBox::ReadSkinProperties (skin, e, t.checkBox);
        else if (name == "labelChannel")
        {
            VEXLLabelComponent::ReadSkinProperties (skin, e, &t.channel);
            t.channelLabels = true;
        }
        else if (name == "labelSlot") VEXLLabelComponent::ReadSkinProperties (skin, e, &t.slot);
        else if (name == "labelLocked")
        {
            VEXLLabelComponent::ReadSkinProperties (skin, e, &t.locked);
            t.lockMode = true;
        }
        else if (name == "iconLock")
        {
            t.lockBounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            t.lockImage = e->getStringAttribute ("image");
            t.lockColour = ParseSkinColour (e->getStringAttribute ("color"));
        }
    }
}

// Returns null for a missing skin, an empty name or an unknown drawable. A colour of 0 leaves the
// drawing as it is; another value replaces its white parts only. Clicks pass through to what lies
// beneath.
std::unique_ptr<juce::Drawable> PresetCabBundleExport::CreateSkinDrawable (const juce::String& name, juce::uint32 colour,
                                                                           juce::Rectangle<int> bounds) const
{
    if (m_services.skin == nullptr || name.isEmpty())
        return nullptr;
    std::unique_ptr<juce::Drawable> drawable (m_services.skin->GetDrawable (name, true));
    if (drawable == nullptr)
        return nullptr;
    if (colour != 0)
        drawable->replaceColour (juce::Colours::white, juce::Colour (colour));
    drawable->setTransformToFit (bounds.toFloat(), juce::RectanglePlacement::centred);
    drawable->setInterceptsMouseClicks (false, false);
    return drawable;
}

// Builds the frame, icon and rows of one block. The rows get no preset data here; FillRows sets
// their text, ticks and visibility each time the dialog is shown.
void PresetCabBundleExport::AddBlockGroup (const juce::XmlElement& element)
{
    const auto& t = m_templates;
    auto* group = m_groups.add (new BUNDLE_BLOCK_GROUP());
    group->blockId = LookupNameId (EFFECT_ID_NAMES, element.getStringAttribute ("effectId"));
    group->nam = GetEffectType ((uint16_t) group->blockId) == kNamPlayerType;

    FIELD_GROUP frame = t.group;
    frame.bounds = ParseSkinRectangle (element.getStringAttribute ("bounds")) + m_dialog.getPosition();
    frame.label.text = element.getStringAttribute ("text");
    group->frame = VEXLControlField::CreateFromProperties (frame);
    const auto at = frame.bounds.getPosition();
    if (group->frame != nullptr)
        addAndMakeVisible (*group->frame);

    group->icon = std::make_unique<juce::ImageComponent>();
    group->icon->setBounds (t.iconBounds + at);
    group->icon->setInterceptsMouseClicks (false, false);
    // Added hidden, and shown below once the depot has images for the block.
    addChildComponent (*group->icon);
    if (auto* images = m_services.images != nullptr ? m_services.images->FindBlockImages ((juce::uint16) group->blockId) : nullptr)
    {
        // The background image stands in when there is no valid menu icon.
        group->icon->setImage (images->menuIcon.isValid() ? images->menuIcon : images->background,
                               juce::RectanglePlacement::centred);
        group->icon->setVisible (true);
        if (auto* overlay = dynamic_cast<Vort3BLOCK_IMAGES*> (images); overlay != nullptr && overlay->normalOverlay != nullptr)
        {
            // A component can have only one parent, so the icon gets its own copy of the overlay.
            // As a child of the icon, it is fitted to the icon's local bounds.
            group->overlay = overlay->normalOverlay->createCopy();
            group->overlay->setTransform (BlockOverlayTransform (*group->overlay, group->icon->getLocalBounds().toFloat()));
            group->icon->addAndMakeVisible (*group->overlay);
            group->icon->setName ("withOverlay");
        }
    }

    group->channels = element.getIntAttribute ("channelCount", 0);
    group->slots = element.getIntAttribute ("slotCount", 0);
    // The default leaves two pixels between boxes: a 20-pixel check box gives rows of 22.
    const int rowHeight = element.getIntAttribute ("rowHeight", t.checkBox.bounds.getHeight() + 2);
    const int spacing = element.getIntAttribute ("channelSpacing", 0);
    int row = 0;
    // `row` runs on across channels and is the index into boxes, locks and lockedLabels. FillRows
    // and MakeExportMap repeat this nesting, and a different order there would pair rows with the
    // wrong cabs.
    for (int c = 0; c < group->channels; ++c)
        for (int s = 0; s < group->SlotsPerChannel(); ++s, ++row)
        {
            // With the frame at y 100, rows of 24, a channel spacing of 6 and two slots per
            // channel, the first slot of channel B is row 2 and lands at 100 + 48 + 6 = 154.
            const juce::Point<int> offset (at.x, at.y + row * rowHeight + c * spacing);
            auto p = t.checkBox;
            p.bounds.translate (offset.x, offset.y);
            p.text = t.channelLabels ? juce::String()
                                     : group->nam ? ChannelLetter (c) + ": " : ChannelLetter (c) + juce::String (s + 1) + ": ";
            // The group's array takes ownership of the released box.
            auto* box = group->boxes.add (VEXLCheckBox::CreateFromProperties (p, true).release());
            box->addListener (this);
            addAndMakeVisible (box);
            if (t.channelLabels)
            {
                // The letter appears once per channel, beside its first slot. NAM rows get no slot
                // number. Labels that could not be made are skipped, so these two arrays do not
                // line up with `row`.
                if (s == 0)
                    if (auto label = LabelFrom (t.channel, offset, ChannelLetter (c)))
                        addAndMakeVisible (*group->channelLabels.add (label.release()));
                if (! group->nam)
                    if (auto label = LabelFrom (t.slot, offset, juce::String (s + 1)))
                        addAndMakeVisible (*group->slotLabels.add (label.release()));
            }
            if (t.lockMode)
            {
                auto lock = CreateSkinDrawable (t.lockImage, t.lockColour, t.lockBounds + offset);
                // An empty drawable or label fills in for one that could not be made, so that
                // locks and lockedLabels keep one entry per row and stay in step with boxes.
                auto* added = group->locks.add (lock != nullptr ? lock.release() : new juce::DrawableComposite());
                addChildComponent (added);
                auto locked = LabelFrom (t.locked, offset, {});
                auto* label = group->lockedLabels.add (locked != nullptr ? locked.release() : new VEXLLabelComponent());
                addChildComponent (label);
            }
        }
}

// Returns null when the skin's layout has no group for the block.
const BUNDLE_BLOCK_GROUP* PresetCabBundleExport::FindGroup (int blockId) const
{
    for (auto* g : m_groups)
        if (g->blockId == blockId)
            return g;
    return nullptr;
}

// Opens the dialog for a preset. The order counts: the layout creates the rows, the map supplies
// their content, FillRows sets the ticks, and UpdateExportInfo counts from those ticks. A null map
// leaves the dialog's map empty, so no row has content.
void PresetCabBundleExport::ShowForPreset (const BUNDLE_MAP* map)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int offset = m_services.settings != nullptr ? m_services.settings->m_presetNumberOffset : 0;
    const auto section = GetSkinSectionName();
    // The section can change between two openings, for example with a device that supports NAM.
    // While its name stays the same the existing widgets are reused.
    if (! m_sectionLoaded || section != m_section)
    {
        LoadSkinLayout (section);
        // A reload creates a new close button, which has to be given the current scale.
        if (m_close != nullptr)
            m_close->SetScaleFactor (false, m_scaleFactor);
    }
    m_map.Clear();
    if (map != nullptr)
        m_map.CopyFrom (*map);

    const int cabRows = FillRows();
    UpdateExportInfo();
    // The offset shifts the displayed number only: location 41 with an offset of 1 reads "0042 - "
    // before the name.
    if (m_presetName != nullptr)
        m_presetName->setText (juce::String::formatted ("%04d - ", m_map.presetLocation + offset) + m_map.presetName,
                               juce::dontSendNotification);
    if (m_cabsInfo != nullptr)
        m_cabsInfo->setText (juce::String::formatted ("(This preset uses %d Cabs, detailed below)", cabRows),
                             juce::dontSendNotification);
    setVisible (true);
    setWantsKeyboardFocus (true);
    // Focus can only be taken by a component that is on screen, so a dialog whose parent is hidden
    // skips this.
    if (m_cancel != nullptr && isShowing())
        m_cancel->grabKeyboardFocus();
}

// Sets every row from m_map and returns how many cabs start out ticked; NAM models are not
// counted. Ticks from an earlier opening are overwritten. Without a device the grid is empty, so
// all rows are hidden.
int PresetCabBundleExport::FillRows()
{
    const auto grid = m_services.device != nullptr ? m_services.device->GetGridBlocks() : juce::Array<int>();
    const bool labels = m_templates.channelLabels;
    int counted = 0;
    for (auto* group : m_groups)
    {
        const bool inGrid = grid.contains (group->blockId);
        int row = 0;
        for (int c = 0; c < group->channels; ++c)
            for (int s = 0; s < group->SlotsPerChannel(); ++s, ++row)
            {
                juce::String text = labels ? juce::String()
                                           : group->nam ? ChannelLetter (c) + ": " : ChannelLetter (c) + juce::String (s + 1) + ": ";
                bool ticked = false, enabled = false, locked = false, held = false;
                if (inGrid && group->nam)
                {
                    if (const auto* nam = m_map.FindNam (group->blockId, c))
                    {
                        held = true;
                        // Slots count from 0 in the map and from 1 on screen: slot 4 reads "005:
                        // ".
                        text << juce::String::formatted ("%03d: ", nam->slot + 1) << nam->name;
                        // A model without data stays visible but can't be ticked, since there is
                        // nothing to write.
                        ticked = enabled = nam->data.getSize() > 0;
                    }
                }
                else if (inGrid)
                {
                    if (const auto* cab = m_map.FindCab (group->blockId, c, s))
                    {
                        held = true;
                        // Three cases: a cab without data can't be exported and shows as locked if
                        // the skin has lock labels; one with thirdValue 1 starts unticked but may
                        // be ticked; the rest start ticked and are counted.
                        if (cab->data.getSize() == 0)
                            locked = m_templates.lockMode;
                        else if (cab->thirdValue == 1)
                            enabled = true;
                        else
                        {
                            ticked = enabled = true;
                            ++counted;
                        }
                        // The preset text serves for bank -1, which has no slot name to format;
                        // other banks go through FormatCabSlotName.
                        juce::String slotName ("Spherova");
                        if (cab->bank != -1)
                            FormatCabSlotName (cab->bank, cab->number, slotName);
                        text << slotName << ": " << cab->name;
                    }
                }
                auto* box = group->boxes[row];
                // Sent without notification, because a click handler run here would count the
                // export while later rows still hold old ticks.
                box->setToggleState (ticked, juce::dontSendNotification);
                box->setEnabled (enabled);
                // A row the preset has nothing in shows no box: an empty square would read as
                // something left out of the export.
                box->setVisible (held && ! locked);
                box->setButtonText (locked ? juce::String() : text);
                // Without lock mode these arrays are empty, and an OwnedArray returns null for an
                // index out of range.
                if (auto* lock = group->locks[row])
                    lock->setVisible (locked);
                if (auto* label = group->lockedLabels[row])
                {
                    // A locked row shows its text in this label, as its check box is hidden.
                    label->setText (text, juce::dontSendNotification);
                    label->setVisible (locked);
                }
            }
        // A block the preset does not use keeps its frame and caption, without rows.
        for (auto* labelsOf : { &group->channelLabels, &group->slotLabels })
            for (auto* label : *labelsOf)
                label->setVisible (inGrid);
    }
    return counted;
}

// Runs after FillRows and after each check box click. It counts on a trimmed copy made by
// MakeExportMap, so the line matches what a save would write.
void PresetCabBundleExport::UpdateExportInfo()
{
    if (m_exportInfo == nullptr)
        return;
    // Files, as the bundle holds them: one cab on four channels is one IR in it.
    BUNDLE_MAP out;
    MakeExportMap (out);
    const auto files = [] (const auto& entries) {
        int n = 0;
        // Entries without data and those marked as shared add no file. One IR and two models read
        // "1 IR, 2 NAM models".
        for (auto* e : entries)
            n += e->data.getSize() > 0 && ! e->shared ? 1 : 0;
        return n;
    };
    const int irs = files (out.cabs), nams = files (out.nams);
    m_exportInfo->setText (juce::String::formatted ("To Export: Preset with %d IR%s, %d NAM model%s", irs, irs == 1 ? "" : "s",
                                                    nams, nams == 1 ? "" : "s"),
                           juce::dontSendNotification);
}

// Fills `out` with the dialog's map minus the unticked rows. Locked rows and rows of blocks
// outside the grid are unticked too, so they go as well. Entries of a block that has no group in
// the layout are not touched by the loop.
void PresetCabBundleExport::MakeExportMap (BUNDLE_MAP& out) const
{
    // A copy per export: a cancelled or failed save leaves the dialog's map whole.
    out.Clear();
    out.CopyFrom (m_map);
    for (auto* group : m_groups)
    {
        int row = 0;
        for (int c = 0; c < group->channels; ++c)
            for (int s = 0; s < group->SlotsPerChannel(); ++s, ++row)
            {
                if (group->boxes[row]->getToggleState())
                    continue;
                if (group->nam)
                    out.RemoveNam (group->blockId, c);
                else
                    out.RemoveCab (group->blockId, c, s);
            }
    }
    // Comes after the removals, so that files are matched among the entries that remain. Marked
    // earlier, an entry could count as shared with one that is no longer in the map.
    out.MarkSharedFiles();
}

// Asks for a file and leaves the writing to WriteBundle. Without settings the start folder is
// empty.
void PresetCabBundleExport::SaveBundle()
{
    // The chooser names what it saves: a bundle, not the plain preset of "Export Preset".
    const juce::String title = kBundleTitle;
    juce::String folder;
    if (m_services.settings != nullptr)
        m_services.settings->GetMruDirectory (folder);
    const auto start = OutsideNameFile (juce::File (folder), m_map.presetName, {}, "preset");
    // The chooser answers through a callback, by which time the dialog may have been deleted; the
    // safe pointer then reads as null. An empty file means that nothing was chosen.
    juce::Component::SafePointer<PresetCabBundleExport> self (this);
    ChooseFileToSave (title, start, "*.vexlBundle", [self] (juce::File file) {
        if (self != nullptr && file != juce::File())
            self->WriteBundle (file);
    });
}

// Writes the ticked content and returns whether that worked. After a failure the dialog stays open
// with its ticks, so the user can try another place.
bool PresetCabBundleExport::WriteBundle (juce::File file)
{
    // Appends rather than replaces, so dots in a preset name survive: "Lead 1.5" becomes "Lead
    // 1.5.vexlBundle".
    if (! file.hasFileExtension (".vexlBundle"))
        file = juce::File (file.getFullPathName() + ".vexlBundle");
    BUNDLE_MAP out;
    MakeExportMap (out);
    juce::String error;
    if (! out.Save (file, error))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, error);
        return false;
    }
    // Reached only after a successful save, so a failed one does not change the remembered
    // directory.
    if (m_services.settings != nullptr)
        m_services.settings->m_mruDirectory = file.getParentDirectory().getFullPathName();
    CloseDialog();
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kBundleTitle,
                                "The preset bundle was saved as \"" + file.getFileName() + "\".");
    return true;
}

// Only hides the dialog. Widgets and map stay in place until the next ShowForPreset refills them,
// and closing it twice does nothing.
void PresetCabBundleExport::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    setVisible (false);
    setWantsKeyboardFocus (false);
}

void PresetCabBundleExport::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    BundleDialogParts::PaintFrame (g, getLocalBounds(), m_dialog, m_body, m_titleBarHeight, juce::Colour (m_dialogColour),
                                   juce::Colour (m_viewportColour));
    // A section without a footer leaves these bounds empty after ClearWidgets, and nothing is
    // drawn.
    if (m_footer.bounds.getWidth() > 0 && m_footer.bounds.getHeight() > 0)
        DrawControlField (g, m_footer);
}

// Escape closes without saving. Returning false for other keys lets the parent components handle
// them.
bool PresetCabBundleExport::keyPressed (const juce::KeyPress& key)
{
    if (! BundleDialogParts::IsEscape (key))
        return false;
    CloseDialog();
    return true;
}

void PresetCabBundleExport::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform, m_close.get());
}

// Receives clicks from the close button and the check boxes; Cancel and Export report through
// changeListenerCallback. Whatever is not the close button is therefore a changed tick, and the
// export line is counted again.
void PresetCabBundleExport::buttonClicked (juce::Button* button)
{
    if (button != nullptr && button == m_close.get())
        CloseDialog();
    else
        UpdateExportInfo();
}

// Painted buttons may broadcast other changes as well, so only the toggle code counts as a press.
void PresetCabBundleExport::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_export.get())
        SaveBundle();
    else if (button == m_cancel.get())
        CloseDialog();
}
