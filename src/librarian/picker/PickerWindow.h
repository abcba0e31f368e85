#pragma once

#include "device/manager/ParamBatchServices.h"
#include "editor/EditorPicker.h"
#include "librarian/picker/PickerAnswer.h"
#include "librarian/picker/PickerChoice.h"
#include "librarian/picker/PickerColourTags.h"
#include "librarian/picker/PickerListExport.h"
#include "librarian/picker/PickerWidgets.h"
#include "skin/VEXLResizableComponent.h"

#include <memory>

class GlobalConfiguration;
class ImageDepot;
class SkinManager;

/** PICKER_RESULT (named with the batch setter's services): the user closed the picker. */
constexpr int PICKER_CLOSED = PICKER_CANCELLED;

/** The one chooser of numbered items: over its whole parent, a box with a searchable
    multi-column list in banks, sorts, filters, colour tags and quick jumps. The caller
    shows it with its items and one listener, configures it, and reads the user's
    decision in the change message (the result is reset on every show and close, and a
    choice always carries ids). What a choice means is its PickerChoice's, the answer its
    PickerAnswer's, the colour tags its PickerColourTags'. Built hidden from one skin
    section; message thread. */
class PickerWindow : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Button::Listener,
                     public juce::AsyncUpdater,
                     public VEXLResizableComponent,
                     public EditorPicker
{
public:
    /** Clicks this soon after ShowPicker choose nothing (the click that opened it). */
    static constexpr juce::uint32 kOpeningClickMs = PickerChoice::kOpeningClickMs;

    PickerWindow (int width, int height, const juce::String& section, SkinManager* skin,
                  GlobalConfiguration* settings = nullptr, ImageDepot* images = nullptr);
    ~PickerWindow() override;

    // EditorPicker
    void ShowPicker (juce::ChangeListener* listener, const std::vector<SLC_ITEM>& items,
                     const std::vector<PICKER_BANK>& banks, int currentValue, bool presetsMode,
                     const juce::String& searchText) override;
    int GetResult (int& firstItem) override { return m_answer.Get (firstItem); }
    int GetResultItems (juce::Array<int32_t>& items) override { return m_answer.GetItems (items); }
    void SelectItem (int id) override;
    void ClosePicker() override;
    juce::String GetSearchText() override;
    void SetSearchPlaceholder (const juce::String& text) override { SetSearchHint (text); }
    void ShowManageButton (bool show) override;
    void SetColorAssignMode (bool enable, int kind) override;
    void ShowColumnDividers (bool show) override;
    void ShowJumpButtons (bool show) override;
    void SetListTitle (const juce::String& title) override;
    void SetPinned (bool pinned) override;
    bool IsPinned() override { return m_pinned; }
    juce::ChangeBroadcaster& GetBroadcaster() override { return *this; }
    void SetAutoColumnLayout (bool on) override;
    void ShowRefreshButton (bool show) override;
    void SetSortFilter (const PICKER_SORT_FILTER& sortFilter) override;
    void ShowSaveCancelButtons (bool show) override;

    void SetResult (int code, const juce::Array<int32_t>& ids) { m_answer.Set (code, ids); }
    void SetResultCode (int code) { SetResult (code, {}); }
    void SetSearchMode (int mode, juce::uint32 markArgb) override;
    void SetMaxSelection (int n) { m_choice.SetMaxSelection (n); }
    void SetMultiSelectEnabled (bool on) override;
    void SetListLayout (int mode, int count);
    /** argb 0: the skin's title colour. The jump group shows exactly when the title does not. */
    void SetTitle (bool show, const juce::String& text, juce::uint32 argb) override;
    void ShowPinButton (bool show);
    void ShowSortAlphaButton (bool show, bool on);
    void ShowPedlBankButton (bool show, bool on);
    bool IsSortAlphaOn() const;
    bool IsPedlBankOn() const;
    void SetSearchHint (const juce::String& text);
    void ClearSelection();
    void SetEnabledAll (bool on);

    bool m_closeOnOutsideClick = true;

    // For tests and the showcase.
    VexlScrollableListCtrl* GetList() const { return m_ui.list.get(); }
    SLCStatusLine* GetStatusLine() const { return m_ui.statusLine.get(); }
    VEXLPaintedButton* GetSaveButton() const { return m_ui.btnSave.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_ui.btnCancel.get(); }
    VEXLPaintedButton* GetManageButton() const { return m_ui.btnManage.get(); }
    VEXLPaintedButton* GetSortAlphaButton() const { return m_ui.btnSortAlpha.get(); }
    VEXLPaintedButton* GetPedlBankButton() const { return m_ui.btnPedlBank.get(); }
    VEXLPaintedButton* GetJumpButton (int index) const;
    VEXLDrawableButton* GetCloseButton() const { return m_ui.btnClose.get(); }
    VEXLDrawableButton* GetRefreshButton() const { return m_ui.btnRefresh.get(); }
    VEXLDrawableButton* GetPinButton() const { return m_ui.btnPushpin.get(); }
    VEXLDrawableButton* GetColourFilterButton() const { return m_ui.btnColorFilter.get(); }
    VEXLDrawableButton* GetMultiSelectButton() const { return m_ui.btnMultiSelection.get(); }
    VortaneReadout* GetSearchField() const { return m_ui.editSearch.get(); }
    juce::ComboBox* GetBankDropDown() const { return m_ui.dropdownBank.get(); }
    juce::ComboBox* GetSortDropDown() const { return m_ui.dropdownSort.get(); }
    juce::ComboBox* GetFilterDropDown() const { return m_ui.dropdownFilter.get(); }
    VEXLLabelComponent* GetTitleLabel() const { return m_ui.labelTitle.get(); }
    const PICKER_SKIN& GetSkin() const { return m_ui.skin; }
    int GetRebuildCount() const { return m_rebuilds; }
    int GetPedlBankSize() const { return m_pedlBankSize; }
    juce::uint32 GetColourFilter() const { return m_tags.GetFilter(); }
    int GetCurrentValue() const { return m_choice.GetCurrentValue(); }
    /** The search text the user entered (as the search field's editor reports it). */
    void EnterSearchText (const juce::String& text);
    /** The colour menus' picks, as the menus report them. */
    void ApplyColourFilter (int paletteIndex);
    void AssignColour (juce::uint32 argb);
    /** Writes every item as "number,name" lines; a failure is reported with the path. */
    juce::Result ExportListItems (const juce::File& file) const { return m_export.Write (file); }
    /** Rebuilds now, as the deferred rebuild would. */
    void RebuildView();

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool setBounds) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void handleAsyncUpdate() override;

private:
    void WireDropDowns();
    void SetDefaultButtons();
    void RequestRebuild();
    void Rebuild (const juce::String& search, juce::uint32 colourFilter);
    void ApplyPedlBankLayout (std::vector<SLC_ITEM>& view, bool allowed);
    void FillBankDropDown (int selected);
    int SelectedBank() const;
    void UpdateQuickJumpButtons();
    void UpdateStatusLine();
    void LayoutStatusLine();
    void UpdateClearButton();
    void CommitSelection (int kind);
    void OnListChange (int code);
    void OnSearchChange (int code);
    void JumpTo (int target);
    void ShowColorFilterMenu();
    void ShowItemMenu();
    void ToggleSortAlpha();
    void TogglePedlBank();
    void ToggleMultiSelect();
    void ShowAlert (const juce::String& text, bool infoIcon) const;
    void FocusList();
    const SLC_ITEM* FindItem (int id) const;
    int CellsWithText() const;
    int PedlBankSizeSetting() const;

    GlobalConfiguration* m_settings = nullptr;
    ImageDepot* m_images = nullptr;
    SkinManager* m_skinStore = nullptr;
    PICKER_WIDGETS m_ui;

    PickerAnswer m_answer { [this] { sendSynchronousChangeMessage(); } };
    PickerChoice m_choice { m_answer };
    PickerColourTags m_tags;

    bool m_rebuildPending = false, m_rebuildRequested = false;
    std::vector<SLC_ITEM> m_items;
    PickerListExport m_export { m_items, m_settings };
    std::vector<PICKER_BANK> m_banks;
    bool m_presetsMode = false;
    bool m_pinned = false;
    int m_searchMode = 0;
    juce::uint32 m_markColor = 0;
    PICKER_SORT_FILTER m_sortFilter;
    int m_pedlBankSize = 0;
    int m_rebuilds = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerWindow)
};
