/*
 * Carries a bundle import through steps that never block the message thread. OpenBundle gives the
 * map to m_model and registers for device events, the buttons change the choices held in the
 * model, and StartImport asks up to two questions before ImportCarried hands the map to the
 * device. The dialog then waits for the device's end event, which closes it and reports the
 * result. The table, the count and the Import button all follow m_model, and m_listening keeps the
 * event registrations paired.
 */
#include "contentui/PresetCabBundleImport.h"

#include "contentui/BundleDialogDevice.h"
#include "contentui/BundleDialogParts.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/presets/PresetCarryCheck.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// Compared with DeviceEvent::code in OnDeviceEvent, so they must equal the codes the device sends;
// other codes are ignored there.
constexpr int kRefreshNamModelsEnded = 24, kImportBundleEnded = 46;
constexpr int kTitleBarHeight = 28;
constexpr int kRefreshInterval = 2; // the third polling interval: GLOBAL_REFRESH_RATE x 100 ms, 0 while stopped
const juce::String kAppName ("Rigwright III");

struct COLUMN
{
    // JUCE reserves 0 for "no column", so each id must be non-zero and unique in the table.
    int id;
    const char* title;
    int width;
};
// The order here is the order on screen from left to right. The widths add up to 1080 before the
// user resizes a column.
constexpr COLUMN kColumns[] = { { BundleModel::kItem, "ITEM", 100 },
                                { BundleModel::kName, "NAME", 400 },
                                { BundleModel::kPick, "PICK", 80 },
                                { BundleModel::kSaveTo, "SAVE TO", 100 },
                                { BundleModel::kCurrent, "CURRENT CONTENTS (Will be Overwritten)", 400 } };
} // namespace

PresetCabBundleImport::PresetCabBundleImport (const SERVICES& services) : m_services (services)
{
    m_model.SetServices (services.device, services.settings, services.controls);
    // Capturing this is sound because m_model is a member and cannot outlive the dialog.
    m_model.onChosenChanged = [this] { ShowChosenCount(); };
    setBounds (0, 0, kWidth, kHeight);
    SetOriginalBounds (0, 0, kWidth, kHeight);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    LoadSkinLayout();
    setVisible (false);
}

PresetCabBundleImport::~PresetCabBundleImport()
{
    StopListening();
    // A button is null when the skin has no widget for it, hence the test.
    for (auto* button : { m_autoPick.get(), m_useCurrent.get(), m_cancel.get(), m_import.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
    if (m_table != nullptr)
        m_table->setModel (nullptr);
}

// Runs once, from the constructor. If the skin lacks the section or one of its widgets, the
// matching members stay null, which is why the other methods test each widget before using it.
void PresetCabBundleImport::LoadSkinLayout()
{
    const auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("PresetCabBundleImport") : nullptr;
    if (section == nullptr)
        return;
    const int w = section->getIntAttribute ("width", 0), h = section->getIntAttribute ("height", 0);
    // Centres the dialog in the overlay and leaves a one-pixel frame around the body. With width
    // 1000 and height 700 the dialog is at (140, 116), and the body is at (141, 143) with size 998
    // x 672, ending one pixel short of the dialog's right and bottom edges.
    m_dialog = { kWidth / 2 - w / 2, kHeight / 2 - h / 2, w, h };
    m_body = { m_dialog.getX() + 1, m_dialog.getY() + kTitleBarHeight - 1, w - 2, h - kTitleBarHeight };
    const auto origin = m_body.getPosition();
    const auto* skin = m_services.skin;

    // Widgets are found by name, so tableModel may come before or after itemTable: the table takes
    // its colour from the model only after the loop.
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnClose")
        {
            // Placed from the dialog's corner, not the body's, because it belongs to the title
            // bar.
            BundleDialogParts::AddCloseButton (*this, *this, m_close, skin, *e, m_dialog.getPosition());
        }
        else if (name == "labelTitle")
            BundleDialogParts::AddTitle (*this, m_title, skin, *e, m_dialog.withHeight (kTitleBarHeight));
        else if (name == "labelDescription")
        {
            BundleDialogParts::AddLabel (*this, m_description, skin, *e, origin);
            m_text = e->getStringAttribute ("text");
            // Without a textNAM attribute both texts are the same, so OpenBundle can choose
            // between them without a further test.
            m_textNam = e->getStringAttribute ("textNAM", m_text);
        }
        else if (name == "labelPresetNote")
        {
            BundleDialogParts::AddLabel (*this, m_presetNote, skin, *e, origin);
            // A template that may hold %MODEL%. OpenBundle fills it in, so the label stays hidden
            // until then.
            m_noteText = e->getStringAttribute ("text");
            if (m_presetNote != nullptr)
                m_presetNote->setVisible (false);
        }
        else if (name == "labelItemCount")
            BundleDialogParts::AddLabel (*this, m_itemCount, skin, *e, origin);
        else if (name == "labelItemsSelected")
            BundleDialogParts::AddLabel (*this, m_itemsSelected, skin, *e, origin);
        else if (name == "labelImportHelp")
            BundleDialogParts::AddLabel (*this, m_importHelp, skin, *e, origin);
        else if (name == "btnAutoPick")
            BundleDialogParts::AddButton (*this, *this, m_autoPick, skin, *e, origin);
        else if (name == "btnUnlock")
            BundleDialogParts::AddButton (*this, *this, m_useCurrent, skin, *e, origin);
        else if (name == "btnCancel")
            BundleDialogParts::AddButton (*this, *this, m_cancel, skin, *e, origin);
        else if (name == "btnImport")
            BundleDialogParts::AddButton (*this, *this, m_import, skin, *e, origin);
        else if (name == "tableModel")
            m_model.ReadSkin (skin, e);
        else if (name == "itemTable")
        {
            m_table = std::make_unique<juce::TableListBox> (juce::String(), &m_model);
            // The skin gives only the table's bounds. Columns are at least 30 wide with no
            // maximum, and without the sortable and draggable flags they keep the order of
            // kColumns.
            auto& header = m_table->getHeader();
            for (const auto& column : kColumns)
                header.addColumn (column.title, column.id, column.width, 30, -1,
                                  juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable);
            m_table->setBounds (juce::Rectangle<int> (ParseSkinRectangle (e->getStringAttribute ("bounds"))) + origin);
            addAndMakeVisible (*m_table);
        }
    }
    // Below the last row the table shows the rows' colour, not the look-and-feel's.
    if (m_table != nullptr)
        m_table->setColour (juce::ListBox::backgroundColourId, juce::Colour (m_model.GetColours().rowEven));
}

// May be called again while the dialog is open: the new bundle replaces the old one in the model,
// and m_listening prevents a second registration.
void PresetCabBundleImport::OpenBundle (const BUNDLE_MAP* bundle)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    if (device != nullptr && ! m_listening)
    {
        // The table first: it reopens a picker before the dialog repaints.
        device->GetEvents().AddListener (&m_model);
        device->GetEvents().AddListener (this);
        m_listening = true;
    }
    const auto opened = m_model.Open (bundle);
    if (m_description != nullptr)
        m_description->setText (opened.namSupported ? m_textNam : m_text, juce::dontSendNotification);

    // Stays empty when the preset can be imported; the label and the message box below both depend
    // on that.
    juce::String note;
    if (! opened.presetImportable)
    {
        note = m_noteText.isNotEmpty() ? m_noteText
                                       : juce::String ("This bundle was exported from %MODEL%: its preset can't be imported "
                                                       "to this device, but its IRs and NAM models can.");
        note = note.replace ("%MODEL%", opened.exportingModel);
    }
    if (m_presetNote != nullptr)
    {
        m_presetNote->setText (note, juce::dontSendNotification);
        m_presetNote->setVisible (note.isNotEmpty());
    }

    if (m_table != nullptr)
    {
        // updateContent makes the table ask for its row count again; the repaint also redraws rows
        // when the new bundle has as many as the last.
        m_table->updateContent();
        m_table->repaint();
    }
    if (m_itemCount != nullptr)
        m_itemCount->setText (juce::String::formatted ("ITEMS: %d", m_model.getNumRows()), juce::dontSendNotification);
    // Nothing is chosen yet: Import waits for a choice from the first moment, not the first tick.
    ShowChosenCount();
    // Lets the next PeriodicUpdate count without waiting for the interval to pass.
    m_updateDue = true;
    setVisible (true);
    setWantsKeyboardFocus (true);
    // JUCE gives focus only to a component that is on screen, so this must follow setVisible, and
    // isShowing also covers a hidden parent.
    if (m_cancel != nullptr && isShowing())
        m_cancel->grabKeyboardFocus();
    // A skin without the note label must not hide the restriction from the user, so it appears in
    // a message box instead.
    if (note.isNotEmpty() && m_presetNote == nullptr)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppName, note);
}

void PresetCabBundleImport::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! isVisible())
        return;
    auto* config = dynamic_cast<Era3GlobalConfiguration*> (m_services.settings);
    // A negative setting, or a configuration of another type, counts as 0 and so as stopped.
    const uint32_t interval = config != nullptr ? (uint32_t) juce::jmax (0, config->m_pollIntervals[kRefreshInterval]) : 0u;
    const uint32_t now = Clock::Get().Now();
    // An interval of 0 wins even over m_updateDue, which then stays set. The unsigned difference
    // survives the clock's wrap: from 4294967200 to 300 it is 396.
    if (interval == 0 || (! m_updateDue && now - m_lastUpdate <= interval))
        return;
    m_updateDue = false;
    m_lastUpdate = now;
    ShowChosenCount();
}

void PresetCabBundleImport::ShowChosenCount()
{
    const int chosen = m_model.CountChosen();
    if (m_itemsSelected != nullptr)
        m_itemsSelected->setText (juce::String::formatted ("LOCATIONS SELECTED: %d", chosen), juce::dontSendNotification);
    // Import needs at least one chosen row; StartImport deals with a partial choice.
    if (m_import != nullptr)
        m_import->setEnabled (chosen > 0);
}

// Can be called repeatedly, as both CloseDialog and the destructor do: the flag makes later calls
// do nothing.
void PresetCabBundleImport::StopListening()
{
    if (! m_listening || m_services.device == nullptr)
        return;
    m_services.device->GetEvents().RemoveListener (this);
    m_services.device->GetEvents().RemoveListener (&m_model);
    m_listening = false;
}

void PresetCabBundleImport::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (isVisible())
    {
        setWantsKeyboardFocus (false);
        setVisible (false);
    }
    // Outside the visibility test, so the registrations go even if the dialog was already hidden.
    // An import the device has accepted is not cancelled, but its end no longer reaches this
    // dialog.
    StopListening();
}

// The count is not refreshed here; it follows through onChosenChanged or the next PeriodicUpdate.
void PresetCabBundleImport::AutoPick()
{
    m_model.AutoPick();
    if (m_table != nullptr)
        m_table->repaint();
}

void PresetCabBundleImport::ConfirmUseCurrent()
{
    // The answer arrives after this method has returned, when the dialog may be gone; the
    // SafePointer is then null and the answer is dropped.
    juce::Component::SafePointer<PresetCabBundleImport> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kAppName, "Are you sure you want to overwrite the selected locations?",
                             "OK", "Cancel", [self] (bool ok) {
                                 if (self == nullptr || ! ok)
                                     return;
                                 self->m_model.SetAllChosen (true);
                                 if (self->m_table != nullptr)
                                     self->m_table->repaint();
                             });
}

void PresetCabBundleImport::StartImport()
{
    // With 5 rows, 5 chosen go straight to Import, while 3 chosen raise the question first.
    if (m_model.CountChosen() >= m_model.getNumRows())
    {
        Import();
        return;
    }
    juce::Component::SafePointer<PresetCabBundleImport> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kAppName,
                             "WARNING: You have not selected all required items to import this bundle. Press CANCEL to go "
                             "back and check your selections, or press OK to proceed with incomplete selections.",
                             "OK", "Cancel", [self] (bool ok) {
                                 if (self != nullptr && ok)
                                     self->Import();
                             });
}

void PresetCabBundleImport::Import()
{
    // Tested again because the dialog can be closed while the question is still open.
    if (m_services.device == nullptr || ! isVisible())
        return;
    // The bundle's preset of another model may hold blocks whose settings cannot be carried.
    const auto& map = m_model.GetMap();
    // The check fills carry before its blocks are read, so the order of the conditions matters. If
    // there is no preset to import, the check returns false or no block is listed, the import goes
    // ahead without a question.
    if (PRESET_CARRY carry; map.importPreset
                            && FindPresetBlocksNotCarried (map.presetData, (uint8_t) m_services.device->GetModel(), carry)
                            && ! carry.blocks.empty())
    {
        juce::Component::SafePointer<PresetCabBundleImport> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kAppName,
                                 FormatPresetCarryQuestion ({ carry }, (uint8_t) m_services.device->GetModel()), "Import",
                                 "Cancel", [self] (bool ok) {
                                     // Continues with ImportCarried, not Import, which would ask
                                     // the same question again.
                                     if (self != nullptr && ok)
                                         self->ImportCarried();
                                 });
        return;
    }
    ImportCarried();
}

// Success here means only that the device has taken the map. The dialog stays open, and
// ImportEnded finishes the work when the end event arrives.
void PresetCabBundleImport::ImportCarried()
{
    if (m_services.device == nullptr || ! isVisible())
        return;
    // A refused import would leave the dialog waiting for an end that never comes.
    if (! m_services.device->ImportPresetBundle (m_model.GetMap()))
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName,
                                    "The bundle can't be imported now: another bundle import is still waiting to run. "
                                    "Try again once it has finished.");
}

void PresetCabBundleImport::ImportEnded()
{
    if (m_table != nullptr)
        m_table->repaint();
    // Removes both listeners from inside an event callback, so the device's event list has to
    // allow removal during delivery. The model keeps its map, which the lines below still read.
    CloseDialog();
    auto* device = m_services.device;
    device->RefreshPresetNames();
    const auto& map = m_model.GetMap();
    // The argument selects the kind of file: false counts IRs, true counts NAM models.
    const int cabs = m_model.CountImportedFiles (false), nams = m_model.CountImportedFiles (true);
    if (cabs > 0)
        device->RefreshCabinetNames();
    if (nams > 0 && device->IsNamSupported())
        device->RefreshNamModels();
    // The import that ended says what it wrote.
    auto text = "The preset \"" + map.presetName.trim() + "\" was imported";
    // One IR and two NAM models give "with 1 IR and 2 NAM models". If only one kind is present the
    // other is shown as 0, and with neither the phrase is left out.
    if (cabs > 0 || nams > 0)
        text << " with " << cabs << (cabs == 1 ? " IR" : " IRs") << " and " << nams << (nams == 1 ? " NAM model" : " NAM models");
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Import Preset Bundle", text + ".");
}

void PresetCabBundleImport::paint (juce::Graphics& g)
{
    if (isVisible())
        BundleDialogParts::PaintFrame (g, getLocalBounds(), m_dialog, m_body, kTitleBarHeight, juce::Colour (0xff444444),
                                       juce::Colour (0xff2d2d2d));
}

bool PresetCabBundleImport::keyPressed (const juce::KeyPress& key)
{
    // Returning false leaves the key to the parent components.
    if (! BundleDialogParts::IsEscape (key))
        return false;
    CloseDialog();
    return true;
}

void PresetCabBundleImport::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform, m_close.get());
}

void PresetCabBundleImport::buttonClicked (juce::Button* button)
{
    // Only the close button reports here; the painted buttons use changeListenerCallback. Without
    // the null test a null button would match a close button the skin did not supply.
    if (button != nullptr && button == m_close.get())
        CloseDialog();
}

// The end of a NAM refresh only redraws the rows, while the end of a bundle import closes the
// dialog.
void PresetCabBundleImport::OnDeviceEvent (const DeviceEvent& event)
{
    if (event.code == kRefreshNamModelsEnded && m_table != nullptr)
        m_table->repaint();
    else if (event.code == kImportBundleEnded)
        ImportEnded();
}

void PresetCabBundleImport::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    // Drops other change codes and other sources. As button is not null from here on, it cannot
    // match a button missing from the skin.
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_import.get())
        StartImport();
    else if (button == m_cancel.get())
        CloseDialog();
    else if (button == m_autoPick.get())
        AutoPick();
    else if (button == m_useCurrent.get())
        ConfirmUseCurrent();
}
