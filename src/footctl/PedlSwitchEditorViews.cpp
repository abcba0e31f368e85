// The switch editor's tile view, help, the two layout menus with the layout files, and the
// dispatch of its widgets' events.
#include "footctl/PedlSwitchEditor.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "device/link/DeviceModelTables.h"
#include "device/manager/roles/PedlOps.h"
#include "footctl/PedlLayoutFile.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kFoot = 199;
constexpr int kEzMode = 2232;
constexpr int kCodeClick = 2, kCodeValue = 4, kCodeReset = 9, kCodeTextDone = 10;
constexpr int kTextSwitchesHelp = 124, kTextShowAsHelp = 125;
constexpr int kAllLayouts = -1;
const char* const kTitle = "Rigwright III";
const char* const kShowAsHelp = "Any layout can be used on any connected Pedl-6 or Pedl-12 controller(s). Change \"Show "
                                "As\" to show how a layout will work on the selected device. This is for reference only.";
const char* const kShowEditsHelp = "These options can be turned on to cause more foot controllers to follow along as you "
                                   "change layouts or views in the editor.";

void Warn (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text);
}

void Confirm (const juce::String& text, std::function<void()> onOk)
{
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, text, "OK", "Cancel", [onOk = std::move (onOk)] (bool ok) {
        if (ok)
            onOk();
    });
}

int ChangeCodeOf (juce::ChangeBroadcaster* source)
{
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    return param != nullptr ? param->GetChangeCode() : -1;
}

/** The folder of a chosen file, ending in the separator. */
juce::String FolderOf (const juce::File& file)
{
    return file.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}

/** A newer firmware: majors without the beta bit compared as 16-bit numbers, then minors. */
bool IsNewerFirmware (const DEVICE_INFO& file, const DEVICE_INFO& device)
{
    const auto major = [] (const DEVICE_INFO& i) { return (uint16_t) (i.major & ~0x40u); };
    return major (file) > major (device) || (major (file) == major (device) && file.minor > device.minor);
}
} // namespace

// Tile view and help ------------------------------------------------------------------------

void PedlSwitchEditor::SetTileView (int view)
{
    m_tileView = view;
    if (m_widgets.btnFunctionLcd != nullptr)
        m_widgets.btnFunctionLcd->setToggleState (view == 0, juce::dontSendNotification);
    if (m_widgets.btnFunctionFuncs != nullptr)
        m_widgets.btnFunctionFuncs->setToggleState (view == 1, juce::dontSendNotification);
    for (auto& t : m_widgets.tiles)
        if (t != nullptr)
            t->SetLcdView (view == 0);
}

void PedlSwitchEditor::ShowHelp (int which)
{
    const auto text = which == 0 ? Text (kTextShowAsHelp, kShowEditsHelp) : Text (kTextSwitchesHelp, kShowAsHelp);
    if (text.isNotEmpty())
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle, text);
}

void PedlSwitchEditor::ShowLayoutQuickMenu()
{
    auto* at = m_widgets.btnLayoutMenu.get();
    if (at == nullptr)
        return;
    juce::PopupMenu menu;
    for (int n = 1; n <= kLayouts; ++n)
        menu.addItem (n, juce::String::formatted ("Layout %d: ", n) + GetLayoutName (n - 1), true, n - 1 == m_currentLayout);
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (at));
    if (safe != nullptr && choice >= 1 && choice <= kLayouts)
        ChooseLayout (choice - 1);
}

// Layout menu, import and export ------------------------------------------------------------

void PedlSwitchEditor::ShowLayoutMenu()
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::PopupMenu menu;
    menu.addItem (1, "Copy Layout");
    menu.addItem (2, "Paste Layout");
    menu.addSeparator();
    menu.addItem (3, "Clear Layout");
    menu.addItem (4, "Clear All Layouts");
    menu.addSeparator();
    menu.addItem (5, "Import Layout...");
    menu.addItem (6, "Export Layout...");
    menu.addSeparator();
    menu.addItem (7, "Import All Layouts...");
    menu.addItem (8, "Export All Layouts...");
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    auto options = juce::PopupMenu::Options();
    if (auto* at = m_widgets.layoutEditMenu.get())
        options = options.withTargetComponent (at);
    const int choice = PopupMenuSeam::Show (menu, options);
    if (safe == nullptr)
        return;
    auto* ops = Ops();
    const int L = m_currentLayout;
    switch (choice)
    {
        case 1:
            m_layoutClipboard = PEDL_LAYOUT();
            if (ops != nullptr)
                ops->CopyLayout (L);
            break;
        case 2:
            if (m_layoutClipboard.valid == 0)
                Warn ("Layout clipboard has no data.");
            else if (ops != nullptr)
                ops->PasteLayouts (L, juce::Array<PEDL_LAYOUT> { m_layoutClipboard });
            break;
        case 3:
            Confirm ("Are you sure you want to reset ALL tap and hold switches in the current layout?", [safe, L] {
                if (safe != nullptr && safe->Ops() != nullptr)
                    safe->Ops()->ClearLayout (L);
            });
            break;
        case 4:
            Confirm ("Are you sure you want to reset ALL tap and hold switches in ALL layouts?", [safe] {
                if (safe != nullptr && safe->Ops() != nullptr)
                    safe->Ops()->ClearLayout (kAllLayouts);
            });
            break;
        case 5:
            Confirm ("Importing a layout will completely overwrite the current layout. Continue?", [safe] {
                if (safe != nullptr)
                    safe->ImportLayouts (false);
            });
            break;
        case 7:
            Confirm ("Importing 'All Layouts' will completely overwrite all 9 layouts. Continue?", [safe] {
                if (safe != nullptr)
                    safe->ImportLayouts (true);
            });
            break;
        case 6:
        case 8:
            m_exportPending = true;
            if (ops != nullptr)
                ops->CopyLayout (choice == 6 ? L : kAllLayouts);
            break;
        default: break;
    }
    RefreshEnabledState (m_widgets.layoutEditMenu.get());
}

void PedlSwitchEditor::ExportLayouts()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* ops = Ops();
    juce::Array<PEDL_LAYOUT> layouts;
    if (ops != nullptr)
        ops->GetLayoutClipboard (layouts);
    if (! m_exportPending)
    {
        if (! layouts.isEmpty())
            m_layoutClipboard = layouts.getFirst();
        return;
    }
    m_exportPending = false;

    juce::String folder;
    if (m_config != nullptr)
        m_config->GetMruDirectory (folder);
    else
        folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName();
    if (! folder.endsWith (juce::File::getSeparatorString()))
        folder += juce::File::getSeparatorString();
    juce::String proposal;
    if (layouts.size() == 1)
        proposal = OutsideNameFile (juce::File (folder), layouts.getFirst().name, {}, "layout").getFullPathName();
    else
        MakeUniqueFile (folder, "all-layouts", kPedlLayoutExtension, true, proposal);

    const DEVICE_INFO device = m_info;
    auto write = [device, layouts] (juce::File file) {
        const auto result = WritePedlLayoutFile (device, file, layouts);
        if (result.failed())
            Warn (result.getErrorMessage());
    };
    Dialogs::Get().ChooseFile (true, "Export Layout", juce::File (proposal), juce::String ("*") + kPedlLayoutExtension,
                               [safe = juce::Component::SafePointer<PedlSwitchEditor> (this), write] (juce::File chosen) {
                                   if (chosen == juce::File() || safe == nullptr)
                                       return;
                                   if (safe->m_config != nullptr)
                                       safe->m_config->m_mruDirectory = FolderOf (chosen);
                                   if (chosen.hasFileExtension (kPedlLayoutExtension))
                                   {
                                       write (chosen);
                                       return;
                                   }
                                   // The chooser asked about the name chosen, not the one the
                                   // extension makes: ask before replacing that one.
                                   const auto target = juce::File (chosen.getFullPathName() + kPedlLayoutExtension);
                                   if (! target.exists())
                                   {
                                       write (target);
                                       return;
                                   }
                                   Confirm (target.getFileName() + " already exists. Do you want to replace it?",
                                            [write, target] { write (target); });
                               });
}

void PedlSwitchEditor::ImportLayouts (bool all)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::String folder;
    if (m_config != nullptr)
        m_config->GetMruImportDirectory (folder);
    else
        folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName();
    Dialogs::Get().ChooseFile (false, "Import Layout", juce::File (folder), juce::String ("*") + kPedlLayoutExtension,
                               [safe = juce::Component::SafePointer<PedlSwitchEditor> (this), all] (juce::File chosen) {
                                   if (chosen == juce::File() || safe == nullptr)
                                       return;
                                   if (safe->m_config != nullptr)
                                       safe->m_config->m_mruDirImport = FolderOf (chosen);
                                   safe->ImportLayoutFile (chosen, all);
                               });
}

void PedlSwitchEditor::ImportLayoutFile (const juce::File& file, bool all)
{
    juce::Array<PEDL_LAYOUT> layouts;
    DEVICE_INFO fileDevice;
    const auto read = ReadPedlLayoutFile (m_info, file, layouts, fileDevice);
    if (read.failed())
    {
        Warn (read.getErrorMessage());
        return;
    }
    auto paste = [safe = juce::Component::SafePointer<PedlSwitchEditor> (this), all, layouts] {
        if (safe == nullptr)
            return;
        if (! all && layouts.size() != 1)
        {
            Warn ("The selected layout file is an 'All Layouts' file.\nPlease use \"Import All Layouts...\" to import this file.");
            return;
        }
        if (all && layouts.size() < 2)
        {
            Warn ("The selected layout file contains only 1 layout.\nPlease use \"Import Layout...\" to import this file.");
            return;
        }
        if (auto* ops = safe->Ops())
            ops->PasteLayouts (all ? kAllLayouts : safe->m_currentLayout, layouts);
    };
    if (fileDevice.model != m_info.model)
        Confirm ("The selected layout is from the " + LookupIdName (DEVICE_MODEL_NAMES, fileDevice.model)
                     + " and may not be compatible. Continue ? ",
                 paste);
    else if (IsNewerFirmware (fileDevice, m_info))
        Confirm ("The selected layout was saved from a newer firmware and may not be compatible. Continue?", paste);
    else
        paste();
}

// Dispatch ----------------------------------------------------------------------------------

void PedlSwitchEditor::buttonClicked (juce::Button* button)
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (auto& t : m_widgets.tiles)
        if (t.get() == button)
        {
            if (t->getToggleState())
            {
                SelectSwitch (t->GetSwitchIndex());
                ResetSelectedSwitchRequests();
            }
            return;
        }
    auto& w = m_widgets;
    if (button == w.btnLayoutUp.get())
        ChooseLayout (m_currentLayout + 1);
    else if (button == w.btnLayoutDown.get())
        ChooseLayout (m_currentLayout - 1);
    else if (button == w.layoutEditMenu.get())
        ShowLayoutMenu();
    else if (button == w.btnLayoutMenu.get())
        ShowLayoutQuickMenu();
    else if (button == w.switchEditMenu.get())
        ShowSwitchMenu (button);
    else if (button == w.btnShowEditsHelp.get())
        ShowHelp (0);
    else if (button == w.btnShowAsHelp.get())
        ShowHelp (1);
}

void PedlSwitchEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnWidgetChange (source);
}

void PedlSwitchEditor::OnDeviceEvent (const DeviceEvent& event)
{
    JUCE_ASSERT_MESSAGE_THREAD
    OnDeviceNotification (event.code);
}

bool PedlSwitchEditor::OnFunctionDropDownChange (juce::ChangeBroadcaster* source)
{
    auto* dd = dynamic_cast<Vort3DropDownCtrl*> (source);
    if (dd == nullptr || dd == m_widgets.ddShowAs.get())
        return false;
    const int code = dd->GetChangeCode();
    if (code == kCodeValue)
        SendDropDownValue (*dd);
    else if (code >= 5 && code <= 8)
        SendStep (*dd, code);
    else if (code == kCodeReset)
        SendReset (*dd);
    return true;
}

void PedlSwitchEditor::OnWidgetChange (juce::ChangeBroadcaster* source)
{
    auto& w = m_widgets;
    const int code = ChangeCodeOf (source);
    if (auto* dd = w.ddShowAs.get(); dd != nullptr && source == dd)
    {
        const int shown = dd->GetCurrentItemId();
        int t = shown;
        if (code == kCodeValue)
            t = dd->GetSelectedItemId();
        else if (code >= 5 && code <= 8)
        {
            const int index = dd->GetSelectedIndex() + (code <= 6 ? 1 : -1);
            if (! dd->GetItemId (index, t))
                return;
        }
        else
            return;
        if (t != shown)
            SetShowAs (t);
        return;
    }
    if (OnFunctionDropDownChange (source))
        return;
    if (source == w.editLayoutNumber.get())
    {
        if (code == kCodeTextDone)
            ChooseLayout (w.editLayoutNumber->GetDisplayText().getIntValue() - 1);
        return;
    }
    if (source == w.editLayoutName.get())
    {
        if (code == kCodeTextDone)
            SendLayoutName();
        return;
    }
    if (code != kCodeClick)
        return;
    const auto is = [source] (const auto& member) { return member != nullptr && source == member.get(); };
    if (is (w.btnFSConfig))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenConfigDialog();
    }
    else if (is (w.btnCsMidi))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenCsMidiDialog (m_info.model);
    }
    else if (is (w.btnDevices))
    {
        if (m_services.owner != nullptr)
            m_services.owner->OpenDevicesDialog (m_info.model);
    }
    else if (is (w.btnEZMode))
        SetParamValue (MakeParamSet (kFoot, kEzMode, 9, m_ez.mode.value == 1 ? 0.0f : 1.0f), false, nullptr);
    else if (is (w.btnShow3))
        SetShowAs (0);
    else if (is (w.btnShow6))
        SetShowAs (1);
    else if (is (w.btnShow12))
        SetShowAs (3);
    else if (is (w.btnFunctionLcd))
        SetTileView (0);
    else if (is (w.btnFunctionFuncs))
        SetTileView (1);
    else if (is (w.tap.clear))
        ResetFunction (true);
    else if (is (w.tap.copy))
        CopyFunction (true);
    else if (is (w.tap.paste))
        PasteFunction (true);
    else if (is (w.hold.clear))
        ResetFunction (false);
    else if (is (w.hold.copy))
        CopyFunction (false);
    else if (is (w.hold.paste))
        PasteFunction (false);
    else if (is (w.tap.ppEdit))
        EditPerPresetSwitch (true);
    else if (is (w.hold.ppEdit))
        EditPerPresetSwitch (false);
    else if (is (w.btnLayoutLinks))
        OpenLayoutLinks();
    else if (is (w.btnOverrideEdit))
        EditOverride();
    else if (is (w.btnOverrideClear))
        SetOverride (-1);
    else if (is (w.btnColorDefault))
        SetRingColour (0);
    else if (is (w.btnColorOff))
        SetRingColour (kRingOff);
    else if (is (w.btnPPOverlayDismiss))
    {
        if (auto* overlay = w.labelPPOverlay.get())
        {
            overlay->setVisible (false);
            m_overlayDismissed = true;
        }
    }
    else
    {
        for (int n = 0; n < kLayouts; ++n)
            if (is (w.layoutButtons[(size_t) n]))
                return ChooseLayout (n);
        for (auto& b : w.colourButtons)
            if (is (b))
                return SetRingColour (b->GetSecondaryParamId());
        for (int v = 0; v < 4; ++v)
            if (is (w.btnView[(size_t) v]))
                return ChooseView (v);
        for (auto& b : w.btnShowEdits)
            if (is (b))
                return RebuildFollowers();
    }
}
