#pragma once

#include "skin/VEXLResizableComponent.h"
#include "tools/preferences/PreferencesServices.h"
#include "widgets/VEXLCircle.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class PreferencesCategory;
class PrefsCacheContent;
class PrefsGeneralContent;
class VEXLDrawableButton;

/** The preferences dialog: a veil over the whole 1280 x 932 main content, and in it a
    title bar, the category list and the page of the selected category. Built from the
    skin the first time it is shown; the block editor listens for its result code, and it
    listens to the device manager to disable its pages while a start-up or refresh
    operation runs. Owned by the main content's slot; message thread only. */
class PreferencesDialog : public juce::Component,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster,
                          private DeviceEvents::Listener,
                          public juce::Button::Listener,
                          public VEXLResizableComponent
{
public:
    static constexpr int kNumCategories = 5;
    static juce::Rectangle<int> PanelBounds() { return { 211, 220, 858, 492 }; }
    static juce::Rectangle<int> BodyBounds() { return { 211, 256, 858, 456 }; }
    static juce::Rectangle<int> PageBounds() { return { 387, 294, 676, 412 }; }
    static juce::Rectangle<int> TitleBarBounds() { return PanelBounds().withHeight (36); }

    explicit PreferencesDialog (const PREFERENCES_SERVICES& services);
    ~PreferencesDialog() override;

    /** Builds the dialog when it has no category yet, reads every page again and shows it
        with the keyboard focus; the selected category stays what it was. */
    void ShowDialog();
    void CloseDialog();
    /** The port check marks and the Refresh page's buttons, after a connection change. */
    void RefreshPages();

    /** Stores the code and tells the listeners asynchronously; any thread. */
    void SetResult (int code);
    int GetResult() const;

    void SelectCategory (int index);
    void SelectAdjacentCategory (bool next);
    /** The list index of the selected category, -1 when none. */
    int GetSelectedCategory() const;

    int GetNumCategories() const { return (int) m_categories.size(); }
    /** The page and label of a table index (0 General ... 4 Cabinet Import); null when the
        skin left it out. */
    PreferencesCategory* GetPage (int tableIndex) const;
    VEXLLabelComponent* GetCategoryLabel (int tableIndex) const;
    VEXLDrawableButton* GetCloseButton() const { return m_btnClose.get(); }
    VEXLLabelComponent* GetTitleLabel() const { return m_labelTitle.get(); }
    PrefsGeneralContent* GetGeneralPage() const { return m_general; }
    PrefsCacheContent* GetCachePage() const { return m_cache; }
    const PREFERENCES_SERVICES& GetServices() const { return m_services; }

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void Rescale (bool applyTransform) override;

protected:
    /** The factory of the General page; tests put a page of their own in its place. */
    virtual std::unique_ptr<PrefsGeneralContent> CreateGeneralPage (const juce::String& name, PreferencesDialog* dialog);

private:
    struct CATEGORY
    {
        VEXLLabelComponent* label = nullptr;
        PreferencesCategory* page = nullptr;
    };

    void InitializeSkinComponents();
    void ReadFrameWidget (const juce::XmlElement& e);
    std::unique_ptr<PreferencesCategory> CreatePage (int tableIndex, const juce::String& name);
    std::unique_ptr<VEXLLabelComponent> CreateCategoryLabel (const juce::String& name, int tableIndex);
    void AddCategory (VEXLLabelComponent* label, PreferencesCategory* page);
    /** Each of the device manager's events, in order, for the dialog's life. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void EnableAll (bool enable);

    PREFERENCES_SERVICES m_services;
    mutable std::mutex m_resultLock;
    int m_result = 0;

    std::vector<CATEGORY> m_categories;
    VEXLControlField::PROPERTIES m_fieldCategory;
    VEXLLabelComponent::PROPERTIES m_labelCategory;
    VEXLCircle::PROPERTIES m_closeCircle;
    bool m_hasCloseCircle = false;

    std::unique_ptr<VEXLDrawableButton> m_btnClose;
    std::unique_ptr<VEXLLabelComponent> m_labelTitle, m_labelDescription;
    std::array<std::unique_ptr<VEXLLabelComponent>, kNumCategories> m_labels;
    std::array<std::unique_ptr<PreferencesCategory>, kNumCategories> m_pages;
    PrefsGeneralContent* m_general = nullptr;
    PrefsCacheContent* m_cache = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesDialog)
};
