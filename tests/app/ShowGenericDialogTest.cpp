#include "app/ShowGenericDialog.h"

#include "app/MainAppWindow.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "widgets/GenericDialogContent.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"

#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
/** The built-in skin with the title-bar buttons the application builds, as the
    default look while it lives. */
struct DefaultBuiltInLook
{
    DefaultBuiltInLook()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive == nullptr || ! LoadSkinFromArchive (store, *archive).wasOk())
            return;
        look.GetTitleBar().SetButtonBuilder (
            [] (const SkinManager& skin, const juce::XmlElement& e,
                const juce::String& name) -> std::unique_ptr<juce::DrawableButton>
            { return CreateDrawableButtonFromSkin (&skin, &e, name, nullptr, false); });
        look.LoadSkinSections (&store);
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
    }
    ~DefaultBuiltInLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
    VexlLookAndFeel look;
};
} // namespace

TEST (ShowGenericDialog, ShowsTheBodyModallyAndEscapeClosesIt)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook skin;
    ASSERT_TRUE (skin.store.IsLoaded());
    ASSERT_TRUE (skin.look.GetGenericDialogSkin().loaded);

    GENERIC_DIALOG_REQUEST request;
    request.title = "About";
    request.message = "Rigwright III\nAn editor for the Vortane III\nVersion 3.00";
    request.linkText = "Read the manual";
    request.url = "file:///usr/share/doc/rigwright/manual.html";
    request.showLogo = true;
    request.icon = GenericDialogContent::ICON_QUESTION;
    request.buttonText = "OK";
    int closed = 0;
    juce::Component::SafePointer<juce::DialogWindow> window (
        ShowGenericDialog (skin.look.GetGenericDialogSkin(), request, nullptr, [&] { ++closed; }));
    ASSERT_NE (window.getComponent(), nullptr);
    EXPECT_TRUE (DispatchUntil ([&] { return window->isShowing(); }));
    EXPECT_TRUE (window->isCurrentlyModal());
    EXPECT_EQ (window->getName(), "About");
    EXPECT_FALSE (window->isResizable());
    auto* body = dynamic_cast<GenericDialogContent*> (window->getContentComponent());
    ASSERT_NE (body, nullptr);
    EXPECT_TRUE (body->GetLinkButton()->isVisible());
    EXPECT_FALSE (body->GetLogoRect().isEmpty());
    lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), "generic-dialog.png");

    EXPECT_TRUE (static_cast<juce::Component&> (*window).keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (DispatchUntil ([&] { return closed == 1 && window == nullptr; }))
        << "closed, and the window deleted itself";
}

TEST (ShowGenericDialog, MainWindowTakesTheSkinnedTitleBarAndItsButtons)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
    DefaultBuiltInLook skin;
    ASSERT_TRUE (skin.store.IsLoaded());
    const auto& bar = skin.look.GetTitleBar();
    ASSERT_NE (bar.GetNetbookButton(), nullptr);
    ASSERT_NE (bar.GetPauseButton(), nullptr);
    ASSERT_NE (bar.GetSettingsButton(), nullptr);

    Vort3SingletonContainer::AllowNewServicesForTests();
    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3SingletonContainer::Options o;
    o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
    o.makePortBackend = [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
    o.deviceManagerLocksDevice = false;
    Vort3SingletonContainer services (std::move (o));
    {
        MainAppWindow window (services);
        EXPECT_EQ (window.getTitleBarHeight(), bar.GetHeight());
        EXPECT_EQ (window.GetDefaultSize().y, 932 + window.getContentComponentBorder().getTopAndBottom());
        EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetPauseButton()->getParentComponent(), &window);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX());
        ASSERT_NE (window.getCloseButton(), nullptr);
        EXPECT_EQ (window.getCloseButton()->getX(), window.getTitleBarArea().getWidth() - 25);
        EXPECT_EQ (window.getCloseButton()->getY(), 6);

        lfrender::KeepForALook (window.createComponentSnapshot ({ 0, 0, window.getWidth(), 60 }), "main-titlebar.png");

        window.setSize (window.getWidth() / 2, window.getHeight() / 2);
        EXPECT_EQ (bar.GetNetbookButton()->getX(), window.getTitleBarArea().getWidth() + bar.GetNetbookOffsetX())
            << "it follows the right edge";
        bar.GetNetbookButton()->triggerClick();
        EXPECT_TRUE (DispatchUntil ([&] { return window.getWidth() == window.GetDefaultSize().x; }))
            << "the normal-size button restores the default size";
        window.setVisible (false);
    }
    EXPECT_EQ (bar.GetNetbookButton()->getParentComponent(), nullptr);
}
