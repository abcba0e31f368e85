/*
 * Fills a message body from the request, hands it to a JUCE dialog window and launches that
 * without waiting. The caller learns of the closing through a modal callback only.
 */
#include "app/ShowGenericDialog.h"

#include "widgets/GenericDialogContent.h"

juce::DialogWindow* ShowGenericDialog (const GENERIC_DIALOG_SKIN& skin, const GENERIC_DIALOG_REQUEST& request,
                                       juce::Component* centreAround, std::function<void()> onClosed)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto body = std::make_unique<GenericDialogContent> (skin);
    body->SetMessage (request.message);
    body->SetButton (request.linkText, request.url);
    body->SetShowLogo (request.showLogo);
    body->SetIcon (request.icon);
    if (request.buttonText.isNotEmpty())
        body->SetToggleText (request.buttonText);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = request.title;
    options.dialogBackgroundColour = juce::Colour (0xffd3d3d3);
    // The options own the body from here on and `body` is null, so its setters have to be called
    // above this line.
    options.content.setOwned (body.release());
    options.componentToCentreAround = centreAround;
    options.escapeKeyTriggersCloseButton = true;
    // The application draws its windows' title bars itself.
    options.useNativeTitleBar = false;
    options.resizable = false;
    auto* window = options.launchAsync();
    // An empty onClosed is not attached, as calling an empty std::function throws. The callback
    // drops the modal result.
    if (window != nullptr && onClosed)
        juce::ModalComponentManager::getInstance()->attachCallback (
            window, juce::ModalCallbackFunction::create ([done = std::move (onClosed)] (int) { done(); }));
    return window;
}
