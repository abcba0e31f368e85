#include "updater/ui/firmletMultiFirmwarePanel.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/ProgramLauncher.h"
#include "core/SaveFileChoice.h"
#include "core/SkinValueParsers.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "skin/TextWidth.h"
#include "t3k/PrivateFolder.h"
#include "updater/device/firmletDevice.h"
#include "updater/flows/FirmwareArchive.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletSheet.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLProgressBar.h"

#include <cstring>

namespace
{
constexpr int kRowTop = 144, kRowHeight = 48;
const juce::String kDash (juce::CharPointer_UTF8 (" \xe2\x80\x94 "));

int RowTop (int index)
{
    return kRowTop + kRowHeight * index;
}
} // namespace

firmletMultiFirmwarePanel::FileComponent::~FileComponent() = default;

firmletMultiFirmwarePanel::firmletMultiFirmwarePanel()
{
    setWantsKeyboardFocus (true);
}

firmletMultiFirmwarePanel::~firmletMultiFirmwarePanel()
{
    m_rows.clear();
    // The notes were written for the desktop to open; they go with the panel.
    if (m_notesFolder != juce::File())
        m_notesFolder.deleteRecursively();
}

juce::Font firmletMultiFirmwarePanel::Font (bool bold, float height) const
{
    return MakeFirmletFont (bold ? m_bold : m_regular, height);
}

void firmletMultiFirmwarePanel::LoadSkin (const SkinManager* skin)
{
    m_skin = skin;
    if (skin == nullptr || ! skin->IsLoaded())
        return;
    m_regular = GetFirmletTypeface (skin, "regular");
    m_bold = GetFirmletTypeface (skin, "bold");
    auto* section = FindFirmletSection (skin, "firmletMultiFirmwarePanel");
    if (section == nullptr)
        return;
    for (auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnClose")
        {
            if (m_close != nullptr)
                removeChildComponent (m_close.get());
            m_close = CreateFirmletButton (skin, e);
            if (m_close != nullptr)
            {
                m_close->setWantsKeyboardFocus (false);
                m_close->addListener (this);
                addAndMakeVisible (*m_close);
            }
        }
        else if (name == "btnBegin")
            m_beginTemplate = std::make_unique<juce::XmlElement> (*e);
        else if (name == "btnCancel")
            m_cancelTemplate = std::make_unique<juce::XmlElement> (*e);
        else if (name == "checkDone" && e->getStringAttribute ("image").isNotEmpty())
            m_doneMark = skin->GetDrawable (e->getStringAttribute ("image"), false);
    }
}

void firmletMultiFirmwarePanel::SetDeviceState (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    m_info = info;
    m_caps = caps;
    UpdateStatusText();
}

void firmletMultiFirmwarePanel::SetFirmwareSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& set)
{
    m_archive = archive;
    m_set = set;
    m_requestedRow = m_sentRow = -1;
    UpdateSubtitle();
    CreateFileRows();
    UpdateStatusText();
    repaint();
}

firmletMultiFirmwarePanel::FileComponent* firmletMultiFirmwarePanel::GetRow (int index) const
{
    return index >= 0 && index < (int) m_rows.size() ? m_rows[(size_t) index].get() : nullptr;
}

void firmletMultiFirmwarePanel::SplitNameAndVersion (const juce::String& name, juce::String& displayName, juce::String& version)
{
    const auto trimmed = name.trim();
    const int space = trimmed.lastIndexOfChar (' ');
    const auto tail = trimmed.substring (space + 1);
    if (space > 0 && tail.containsOnly ("0123456789.") && tail.containsAnyOf ("0123456789"))
    {
        displayName = trimmed.substring (0, space).trimEnd();
        version = tail;
        return;
    }
    displayName = trimmed;
    version = {};
}

void firmletMultiFirmwarePanel::CreateFileRows()
{
    for (auto& row : m_rows)
        removeChildComponent (row.get());
    m_rows.clear();
    for (int i = 0; i < m_set.zipAssets.size(); ++i)
        AddFileRow (std::make_unique<FileComponent>(), i);
}

void firmletMultiFirmwarePanel::AddFileRow (std::unique_ptr<FileComponent> owned, int index)
{
    auto& row = *owned;
    m_rows.push_back (std::move (owned));
    row.setBounds (25, RowTop (index), 560, kRowHeight);
    row.setInterceptsMouseClicks (false, true);
    addAndMakeVisible (row);
    if (index < m_set.zipAssets.size())
        row.asset = m_set.zipAssets[index];
    SplitNameAndVersion (row.asset.name, row.displayName, row.version);

    row.info = std::make_unique<firmletInfoButton> (Font (true, 14.1f));
    row.info->setBounds (246, 15, 18, 18);
    row.info->addListener (this);
    row.info->getProperties().set ("index", index);
    row.addAndMakeVisible (*row.info);

    auto makeButton = [&] (const juce::XmlElement* element, int id) -> std::unique_ptr<RectTextButton>
    {
        if (element == nullptr)
            return nullptr;
        auto button = CreateFirmletButton (m_skin, element);
        if (button == nullptr)
            return nullptr;
        button->setWantsKeyboardFocus (false);
        button->setTopLeftPosition (button->getX() + 276, button->getY() + 11);
        button->addListener (this);
        button->getProperties().set ("index", index);
        button->getProperties().set ("id", id);
        row.addChildComponent (*button);
        button->setVisible (id == 0);
        return button;
    };
    row.begin = makeButton (m_beginTemplate.get(), 0);
    row.cancel = makeButton (m_cancelTemplate.get(), 1);

    row.progress = std::make_unique<VEXLProgressBar>();
    row.progress->m_progress = 0.0;
    row.progress->setBounds (366, 11, 194, 26);
    row.progress->setColour (juce::ProgressBar::backgroundColourId, juce::Colours::transparentBlack);
    row.progress->setColour (juce::ProgressBar::foregroundColourId, juce::Colour (ParseSkinColour ("ff2a8362")));
    row.addAndMakeVisible (*row.progress);
}

void firmletMultiFirmwarePanel::buttonClicked (juce::Button* button)
{
    if (button == m_close.get())
    {
        if (CanClose() && GetListener() != nullptr)
            GetListener()->panelOkay();
        return;
    }
    const int index = button->getProperties().getWithDefault ("index", -1);
    const int id = button->getProperties().getWithDefault ("id", -1);
    auto* row = GetRow (index);
    if (row == nullptr)
        return;
    if (button == row->info.get())
        ShowFileNotes (index);
    else if (id == 0)
        BeginFile (*row, index);
    else if (id == 1 && GetListener() != nullptr)
        GetListener()->panelCancelTransfer();
}

bool firmletMultiFirmwarePanel::keyPressed (const juce::KeyPress& key)
{
    if ((key == juce::KeyPress::returnKey || key == juce::KeyPress::escapeKey) && m_close != nullptr)
    {
        m_close->triggerClick();
        return true;
    }
    return false;
}

juce::MemoryBlock firmletMultiFirmwarePanel::ReadArchiveEntry (const juce::String& path) const
{
    juce::MemoryBlock entry;
    juce::String refusal;
    if (! FirmwareArchive::ReadSetEntry (m_archive, path, entry, refusal))
        entry.reset();
    return entry;
}

void firmletMultiFirmwarePanel::BeginFile (FileComponent& row, int index)
{
    SendFileData (ReadArchiveEntry (row.asset.filename), index);
}

void firmletMultiFirmwarePanel::SendFileData (const juce::MemoryBlock& image, int index)
{
    m_requestedRow = index;
    m_sentRow = -1;
    if (GetListener() != nullptr)
        GetListener()->panelSendData (image);
}

void firmletMultiFirmwarePanel::MarkFileSent()
{
    if (GetRow (m_requestedRow) != nullptr)
        m_sentRow = m_requestedRow;
}

void firmletMultiFirmwarePanel::UpdateTransferState (bool connected, bool sending, bool programming)
{
    m_connected = connected;
    m_sending = sending;
    m_programming = programming;
    if (auto* sent = GetRow (m_sentRow); sent != nullptr && ! sending && ! programming)
    {
        sent->done = true;
        m_sentRow = -1;
        repaint();
    }
    if (! isVisible())
    {
        if (! sending)
            m_requestedRow = -1;
        return;
    }
    int next = -1;
    for (int i = 0; i < (int) m_rows.size() && next < 0; ++i)
        if (! m_rows[(size_t) i]->done)
            next = i;
    const bool possible = connected && ! sending && ! programming;
    const auto mods = juce::ModifierKeys::currentModifiers;
    const bool anyRow = mods.isShiftDown() && mods.isCtrlDown();
    for (int i = 0; i < (int) m_rows.size(); ++i)
    {
        auto& row = *m_rows[(size_t) i];
        const bool beingSent = sending && i == m_requestedRow;
        if (row.begin != nullptr)
        {
            const juce::String text = row.done ? "Done" : "Begin";
            if (row.begin->GetLayerText (0, false) != text)
            {
                row.begin->SetAllTexts (text);
                row.begin->repaint();
            }
            const bool enabled = possible && (i == next || (anyRow && ! row.done));
            if (row.begin->isEnabled() != enabled)
                row.begin->setEnabled (enabled);
            if (row.begin->isVisible() == beingSent)
                row.begin->setVisible (! beingSent);
        }
        if (row.cancel != nullptr)
        {
            row.cancel->setEnabled (beingSent);
            if (row.cancel->isVisible() != beingSent)
                row.cancel->setVisible (beingSent);
        }
        auto& bar = *row.progress;
        if (beingSent && m_transport != nullptr)
        {
            bar.m_progress = m_transport->GetMultiMsgTimer().GetProgress();
            bar.SetText ({});
            bar.setPercentageDisplay (true);
        }
        else if (programming && i == m_sentRow)
        {
            bar.m_progress = 1.0;
            bar.setPercentageDisplay (false);
            bar.SetText ({});
        }
        else if (row.done)
        {
            bar.m_progress = 0.9999;
            bar.setPercentageDisplay (false);
            bar.SetText ("100%");
        }
        else
        {
            bar.m_progress = 0.0;
            bar.SetText ({});
            bar.setPercentageDisplay (true);
        }
    }
    UpdateStatusText();
    if (! sending)
        m_requestedRow = -1;
}

juce::String firmletMultiFirmwarePanel::GetExpectedDeviceName() const
{
    const auto name = firmletDevice::GetShortModelName ((uint8_t) m_set.modelId, m_set.productName.trim());
    return name.isNotEmpty() ? name : juce::String ("device");
}

void firmletMultiFirmwarePanel::UpdateSubtitle()
{
    const int count = m_set.zipAssets.size();
    m_subtitle = GetExpectedDeviceName()
                 + juce::String::formatted (" firmware %d.%02d contains %d ", m_set.version.major, m_set.version.minor, count)
                 + (count == 1 ? "file." : "files. Install them in order.");
}

void firmletMultiFirmwarePanel::UpdateStatusText()
{
    juce::String text;
    if (GetRow (m_sentRow) != nullptr && m_programming)
        text = firmletDevice::MakeProgrammingText (GetExpectedDeviceName());
    else if (m_connected)
    {
        juce::String name, version;
        FormatFirmwareVersion (m_info, name, version);
        text = "Connected" + kDash + GetExpectedDeviceName() + " firmware " + version;
    }
    else if (m_set.productName.trim().isNotEmpty())
        text = "Not connected" + kDash + GetExpectedDeviceName();
    else
        text = "Not connected";
    if (text != m_status)
    {
        m_status = text;
        repaint (25, 418, 560, 22);
    }
}

bool firmletMultiFirmwarePanel::CanClose()
{
    if (! m_sending)
        return true;
    const auto product = m_set.productName.trim();
    ShowSheetMessage (juce::MessageBoxIconType::InfoIcon, "Rigwright III",
                      "A file is currently being sent to the " + (product.isNotEmpty() ? product : juce::String ("device"))
                          + ".\nPlease cancel the transmission before closing the panel.",
                      "OK", this);
    return false;
}

void firmletMultiFirmwarePanel::paint (juce::Graphics& g)
{
    const auto regular = Font (false, 16.4f);
    auto text = [&g] (juce::uint32 colour, const juce::Font& font, const juce::String& s, juce::Rectangle<int> box,
                      juce::Justification j = juce::Justification::centredLeft)
    {
        g.setColour (juce::Colour (colour));
        g.setFont (font);
        g.drawText (s, box, j, false);
    };
    text (0xffd2d2d2, Font (true, 21.1f), "INSTALL FIRMWARE", { 25, 20, 560, 22 });
    text (0xffd2d2d2, regular, m_subtitle, { 25, 58, 560, 22 });
    text (0xffaaaaaa, regular, "The info button for each file shows release notes or instructions.", { 25, 90, 560, 20 });
    text (0xffaaaaaa, regular, "Keep this panel open until every file is installed.", { 25, 110, 560, 20 });
    g.setColour (juce::Colour (0xff2d2d2d));
    for (int i = 0; i <= (int) m_rows.size(); ++i)
        g.fillRect (25, RowTop (i), 560, 1);
    for (int i = 0; i < (int) m_rows.size(); ++i)
    {
        const auto& row = *m_rows[(size_t) i];
        const int y0 = RowTop (i);
        if (row.done && m_doneMark != nullptr)
            m_doneMark->drawWithin (g, { 30.0f, (float) y0 + 18.0f, 11.0f, 12.0f }, juce::RectanglePlacement::stretchToFit, 1.0f);
        else
        {
            g.setColour (juce::Colour (0xffd2d2d2));
            g.fillEllipse (25.0f, (float) y0 + 13.0f, 22.0f, 22.0f);
            text (0xff1d1d1d, Font (true, 15.2f), juce::String (i + 1), { 25, y0 + 13, 22, 22 }, juce::Justification::centred);
        }
        text (0xffd2d2d2, regular, row.displayName, { 57, y0 + 11, 214, 26 });
        if (row.version.isNotEmpty())
        {
            const int x = 57 + juce::roundToInt (GetTextWidth (regular, row.displayName + " "));
            text (0xff8c8c8c, regular, row.version, { x, y0 + 11, juce::jmax (0, 271 - x), 26 });
        }
        g.setColour (juce::Colour (0xff0c0c0c));
        g.fillRoundedRectangle (391.0f, (float) y0 + 11.0f, 194.0f, 26.0f, 3.0f);
    }
    text (0xffaaaaaa, Font (false, 17.6f), m_status, { 25, 418, 560, 22 }, juce::Justification::centred);
}

void firmletMultiFirmwarePanel::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isShiftDown())
        return;
    const auto p = event.getEventRelativeTo (this).getPosition();
    for (int i = 0; i < (int) m_rows.size(); ++i)
        if (p.x >= 57 && p.x <= 270 && p.y >= 155 + kRowHeight * i && p.y < 181 + kRowHeight * i)
            SaveFileAs (i);
}

void firmletMultiFirmwarePanel::SaveFileAs (int index)
{
    auto* row = GetRow (index);
    if (row == nullptr)
        return;
    const auto data = ReadArchiveEntry (row->asset.filename);
    if (data.isEmpty())
        return;
    const auto start = OutsideNameFile (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory),
                                        row->asset.filename.fromLastOccurrenceOf ("/", false, false), {}, "firmware");
    ChooseFileToSave ("Save File", start, "*" + start.getFileExtension(), [data] (juce::File chosen)
    {
        if (chosen == juce::File())
            return;
        if (! chosen.replaceWithData (data.getData(), data.getSize()))
            ShowSheetMessage (juce::MessageBoxIconType::WarningIcon, "Rigwright III",
                              "Unable to save the file:\n" + chosen.getFullPathName(), "OK");
    });
}

void firmletMultiFirmwarePanel::ShowFileNotes (int index)
{
    auto* row = GetRow (index);
    if (row == nullptr)
        return;
    if (row->asset.releaseNotes.isEmpty())
    {
        ShowSheetMessage (juce::MessageBoxIconType::InfoIcon, "Rigwright III", row->asset.description, "OK");
        return;
    }
    if (! ShowSheetOkCancel (juce::MessageBoxIconType::InfoIcon, "Rigwright III", row->asset.description, "Notes", "Close", this))
        return;
    const auto notes = ReadArchiveEntry (row->asset.releaseNotes);
    // Only a PDF goes to the desktop, and only from a folder of this user's own.
    if (notes.getSize() < 5 || std::memcmp (notes.getData(), "%PDF-", 5) != 0)
        return;
    if (m_notesFolder == juce::File())
    {
        // In the user's own cache rather than the shared /tmp, closed to others.
        const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
        const auto folder = home.getChildFile (".cache/Korrin Audio/Firmlet")
                                .getNonexistentChildFile ("notes-" + juce::String::toHexString (juce::Random().nextInt64()), {});
        if (! t3k::makePrivateFolder (home, folder).wasOk())
            return;
        m_notesFolder = folder;
    }
    const auto file = m_notesFolder.getNonexistentChildFile ("notes-" + juce::String (index + 1), ".pdf", false);
    if (file.replaceWithData (notes.getData(), notes.getSize()))
        ProgramLauncher::Get().Open (file);
}
