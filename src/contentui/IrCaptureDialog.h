#pragma once

#include "contentui/IrCaptureSession.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLControlField.h"

#include "contentui/IrCaptureDiagramWords.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

class EffectLayoutManager;
class Era3ControlManager;
class GlobalConfiguration;
class PickerWindow;
class SkinManager;
class VEXLDrawableButton;
class VEXLEffectParam;
class VEXLLabelComponent;
class VEXLPaintedButton;
class VEXLProgressBar;
class Vort3GraphCtrl;
class VortaneReadout;

/** The IR capture window: three steps side by side (the capture settings, the name with
    TEST and CAPTURE, SAVE to a user cab slot or to files), the frequency and time graphs
    of the last sweep and an info button per item. A hidden overlay over the main content,
    built from the skin section "IrCaptureDialog" and the IRCapture layout's "IR Capture"
    variant at every show; its IrCaptureSession talks to the device. Owned by the main
    content's slot; message thread only, ticked by the main window. */
class IrCaptureDialog final : public juce::Component,
                              public juce::Button::Listener,
                              public juce::ChangeListener,
                              public VEXLResizableComponent,
                              private IrCaptureSession::Client
{
public:
    static constexpr int kWidth = 1280, kHeight = 932;
    static constexpr int kCaptureBlock = 36;

    struct SERVICES
    {
        const SkinManager* skin = nullptr;
        EffectLayoutManager* layouts = nullptr;
        Era3ControlManager* controls = nullptr;
        GlobalConfiguration* settings = nullptr;
        IrCaptureDevice* device = nullptr;
        VORT3_COMM_SERVICES comm;
    };

    /** The widgets the skin built; any may be null when the section lacks it. */
    struct WIDGETS
    {
        std::unique_ptr<VEXLLabelComponent> title, exit, mainDescription, nameLabel;
        /** What the last sweep or store did; in the progress bar's place while none runs. */
        std::unique_ptr<VEXLLabelComponent> status;
        std::array<std::unique_ptr<VEXLLabelComponent>, 3> steps, descriptions;
        std::array<std::unique_ptr<VEXLLabelComponent>, 2> methods;
        std::array<std::unique_ptr<IrCaptureDiagramWords>, 2> diagramWords; // children of `methods`
        std::unique_ptr<VEXLPaintedButton> test, capture, save, exportFiles;
        std::unique_ptr<VortaneReadout> name;
        std::unique_ptr<Vort3GraphCtrl> freq, time, timePlenix;
        std::unique_ptr<VEXLProgressBar> progress;
        std::map<juce::String, std::unique_ptr<VEXLDrawableButton>> help;
    };

    explicit IrCaptureDialog (const SERVICES& services);
    ~IrCaptureDialog() override;

    /** Builds the widgets and controls anew and shows the dialog; `picker` (may be null)
        is the shared window the slot choice opens in. */
    void ShowDialog (int model, PickerWindow* picker);
    /** Hides the dialog, deletes its controls and widgets and asks for the cab names again. */
    void CloseDialog();
    /** As CloseDialog, unless a control is editing its text. */
    void CloseIfNotEditing();
    /** The main window's tick: polls while shown, fetches, takes the replies. */
    void PeriodicUpdate();
    /** While not connected: only the replies. */
    void ProcessReplies();

    /** TEST (false) or CAPTURE (true); without a name the name's help shows instead. */
    void RunSweep (bool capture);
    void ShowSlotPicker();
    /** Asks for the ".syx" file and writes it and the ".ir" file beside it. */
    void ExportCapture();
    void UpdateButtonStates();

    IrCaptureSession& GetSession() { return m_session; }
    const WIDGETS& GetWidgets() const { return m_widgets; }
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    VEXLEffectParam* FindParameterControl (int effectId, int paramId) const;
    VEXLEffectParam* GetEditingControl() const;
    juce::Component* GetFocusedControl() const { return m_focused; }
    juce::String GetName() const;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    /** A graph line's request trackers: its source, and the fetch of its curve. */
    static constexpr int kSourceRequest = 0, kCurveRequest = 1;

    struct CIRCLE
    {
        juce::Colour colour;
        juce::Rectangle<float> bounds;
    };

    void InitializeSkinComponents();
    void AddSkinWidget (const juce::XmlElement& e, juce::Point<int> offset);
    void AddDiagramWords (int method, const SkinManager* skin, const juce::XmlElement& e);
    void AddGraph (std::unique_ptr<Vort3GraphCtrl>& slot, const juce::XmlElement& e, int line, juce::Point<int> offset);
    void ClearWidgets();
    void BuildParameterControls();
    void DeleteParameterControls();
    void FocusFirstControl();
    void SetFocusedControl (juce::Component* component);
    void ClosePickers();
    void ShowHelp (const juce::String& buttonName);
    void ShowMethod (int method);
    void ShowTimeGraph (bool plenix);
    void ShowKnownSettings();
    std::vector<Vort3GraphCtrl*> Graphs() const;

    void PollControls() override;
    void OnCaptureParamValue (const PARAM_VALUE& value) override;
    void OnCaptureLineSource (int line, int source) override;
    void OnCaptureLineData (int line, const float* points, int count) override;
    void SetCabBadge (SLC_ITEM& item, int kind) override;

    SERVICES m_services;
    IrCaptureSession m_session;
    /** The source each line's last curve fetch was asked for; the line takes it when the curve comes. */
    std::array<int, 4> m_fetchedSources { { -1, -1, -1, -1 } };
    PickerWindow* m_picker = nullptr;
    juce::Rectangle<int> m_outer { 0, 0, kWidth, kHeight }, m_content { 1, 27, 1278, 904 };
    std::array<VEXLControlField::PROPERTIES, 3> m_frames;
    std::array<CIRCLE, 3> m_circles;
    WIDGETS m_widgets;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    juce::Component* m_focused = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCaptureDialog)
};
