#pragma once

#include "footctl/PedlDialogFrame.h"

#include <array>
#include <functional>
#include <memory>

class EffectManager;
class Vort3DropDownCtrl;

/** The layout links of one foot switch: for its tap and its hold function, the layout
    (and, on firmware that has them, the view) each of the four units changes to. The
    sixteen drop-downs come from the skin once; each opening binds them to a layout
    switch (block 199) or a per-preset switch (block 200). Keeps no copy: it polls and
    writes every change at once. Made hidden by the main content's adapter, which owns
    it; message thread only. */
class PedlLayoutLinksDlg final : public PedlDialogFrame, public juce::ChangeListener
{
public:
    struct SERVICES
    {
        const SkinManager* skin = nullptr;
        VORT3_COMM_SERVICES comm;
        /** Whether the firmware has view links, with the reason when not; none: never. */
        std::function<bool (juce::String& reason)> supportsViews;
    };

    static constexpr int kLinks = 4;
    static constexpr int kDropDowns = 4 * kLinks;
    static constexpr uint16_t kUnbound = 0xFFFF;

    explicit PedlLayoutLinksDlg (const SERVICES& services);
    ~PedlLayoutLinksDlg() override;

    /** Binds the switch (layout 0-8 and switch 0-11, or layout -1 and per-preset switch
        0-23) and shows the dialog. */
    void ShowDialog (uint8_t model, int layout, int switchIndex);

    /** The drop-downs in their fixed order: tap layouts, hold layouts, tap views, hold
        views, links 1 to 4 each; null where the skin has none. */
    Vort3DropDownCtrl* GetDropDown (int index) const;
    static int TapLayout (int link) { return link - 1; }
    static int HoldLayout (int link) { return kLinks + link - 1; }
    static int TapView (int link) { return 2 * kLinks + link - 1; }
    static int HoldView (int link) { return 3 * kLinks + link - 1; }

    void OnParamValueEx (const PARAM_VALUE& value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

protected:
    void RequestValues() override;

private:
    void LoadSkin();
    void FillItems();
    void SetFocusOrder();
    void BindSwitch (int layout, int switchIndex);
    Vort3DropDownCtrl* FindControl (int paramId) const;

    SERVICES m_services;
    std::array<std::unique_ptr<Vort3DropDownCtrl>, kDropDowns> m_dropDowns;
    std::vector<std::unique_ptr<juce::Component>> m_labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlLayoutLinksDlg)
};
