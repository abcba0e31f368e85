/*
 * Runs the Sharewell sign-in dialog and its import variant against a loopback HTTP server that
 * records what it receives. LoginRig points the settings' sign-in origin at that server and opens
 * a dialog on an account; a test then types into the editors by name and submits. SignIn works in
 * the background, so tests pump the message loop until the dialog is no longer busy and then read
 * the recorded requests. Layout changes after a click or a passed sign-up also arrive through the
 * loop. Sign-up and reminder are checked to send no request at all.
 */
#include "exchange/SharewellLoginDlg.h"

#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/LoopbackHttpServer.h"
#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLToggleButton.h"

#include <gtest/gtest.h>

namespace
{
using Reply = LoopbackHttpServer::Reply;

// The surroundings a dialog needs. Dialogs receive pointers to the skin store and the settings, so
// a test declares the rig first and the dialog after it, which destroys the dialog before what it
// points to.
struct LoginRig
{
    LoginRig()
    {
        settings.m_sharewellSigninOrigin = server.Url();
        // The default answer is a refusal sent with status 200, so a test that expects no reaction
        // to the answer gets one the dialog could have reacted to.
        server.SetHandler ([] (const LoopbackHttpServer::Request&) {
            return Reply::Json (200, R"({"success": false, "message": "Wrong password"})");
        });
    }
    template <typename DIALOG>
    void Open (DIALOG& dialog, int layout = SHAREWELL_LAYOUT_SIGN_IN)
    {
        // Bounds a request that gets no answer to two seconds; set before the dialog is shown and
        // so before it can send.
        dialog.SetRequestTimeoutMs (2000);
        dialog.ShowDialog (account, layout);
    }
    void Type (SharewellLoginDlg& dialog, const char* editor, const juce::String& text)
    {
        auto* field = dialog.FindEditor (editor);
        // A fatal assertion in a helper leaves only the helper: the test goes on, with the failure
        // recorded under the editor's name.
        ASSERT_NE (field, nullptr) << editor;
        // The false keeps JUCE from notifying the editor's listeners, so the text is simply there
        // when the form is submitted.
        field->setText (text, false);
    }

    LoopbackHttpServer server;
    TempFolder home;
    BuiltInLook skin;
    // Its initialiser reads `home`, which therefore has to be declared above it. The temporary
    // folder keeps the test away from the user's own configuration.
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    SHAREWELL_ACCOUNT account;
};
} // namespace

TEST (SharewellLoginDlg, SignInPostsTheFormAsTypedAndChangesNothingOnTheAnswer)
{
    struct CASE
    {
        bool import;
        size_t requests;
    };
    // The import dialog follows its login with a search, hence two requests, and does so even
    // though the login was answered with success false.
    for (const auto& c : { CASE { false, 1u }, CASE { true, 2u } })
    {
        SCOPED_TRACE (c.import ? "import" : "login");
        LoginRig rig;
        std::unique_ptr<SharewellLoginDlg> dialog = c.import ? std::make_unique<SharewellImportDlg> (&rig.skin.store, &rig.settings)
                                                             : std::make_unique<SharewellLoginDlg> (&rig.skin.store, &rig.settings);
        ASSERT_TRUE (rig.skin.Loaded());
        rig.Open (*dialog);
        // Both values have blanks at each end to show which are kept: the trailing ones, the tab
        // included, are dropped before sending and the leading ones stay. The &, = and + in the
        // password have meanings of their own in a form body and must come through encoding
        // unchanged.
        rig.Type (*dialog, "editUsername", " ann  ");
        rig.Type (*dialog, "editPassword", "  p&s=w+d \t");
        dialog->SignIn();
        // Waits for the count and for the end of the work together: the count alone could be
        // reached while the last answer is still under way.
        ASSERT_TRUE (DispatchUntil ([&] { return rig.server.RequestCount() == c.requests && ! dialog->IsBusy(); }));
        const auto requests = rig.server.Requests();
        const auto& login = requests[0];
        EXPECT_EQ (login.method, "POST");
        EXPECT_EQ (login.Path(), SharewellLoginDlg::kLoginPath);
        EXPECT_EQ (login.Header ("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE (login.HasHeader ("Cookie") || login.HasHeader ("Authorization"));
        // Compared as an ordered list, so an additional field or another order fails as well. The
        // import login leaves out the action field.
        std::vector<std::pair<std::string, std::string>> fields { { "username", " ann" }, { "password", "  p&s=w+d" } };
        if (! c.import)
            fields.push_back ({ "action", "login" });
        EXPECT_EQ (login.FormFields(), fields);
        if (c.import)
        {
            EXPECT_EQ (requests[1].Path(), SharewellLoginDlg::kSearchPath);
            EXPECT_EQ (requests[1].FormField ("searchType"), "preset");
            EXPECT_EQ (requests[1].FormField ("terms"), "");
        }
        // The answer changes nothing.
        EXPECT_EQ (dialog->GetResult(), SHAREWELL_RESULT_SHOWN);
        EXPECT_EQ (dialog->GetLayout(), SHAREWELL_LAYOUT_SIGN_IN);
        // Trimming applies to what is sent; the editor keeps the text as it was typed.
        EXPECT_EQ (dialog->FindEditor ("editPassword")->getText(), "  p&s=w+d \t");
        EXPECT_TRUE (dialog->isVisible());
    }
}

// Issue 75: the password went to any host and followed redirects.
TEST (SharewellLoginDlg, ThePasswordGoesOnlyToAnHttpsHostAndNeverThroughARedirect)
{
    LoginRig rig;
    SharewellLoginDlg dialog (&rig.skin.store, &rig.settings);
    rig.Open (dialog);
    rig.Type (dialog, "editPassword", "secret");
    // Replaces the rig's handler. The redirect leads back to this same server, so following it
    // would show up as a second recorded request.
    rig.server.SetHandler ([&] (const LoopbackHttpServer::Request&) { return Reply::Redirect (302, (rig.server.Url() + "/stolen").toStdString()); });
    dialog.SignIn();
    ASSERT_TRUE (DispatchUntil ([&] { return ! dialog.IsBusy(); }));
    ASSERT_EQ (rig.server.RequestCount(), 1u);
    EXPECT_EQ (rig.server.Requests()[0].Path(), SharewellLoginDlg::kLoginPath);

    // These origins are turned down before a request starts, so the dialog does not become busy
    // and no loop has to run. The ftp entry shows that a loopback host is not enough without an
    // accepted scheme.
    for (const char* origin : { "http://sharewell.example", "ftp://127.0.0.1", "" })
    {
        rig.settings.m_sharewellSigninOrigin = origin;
        dialog.SignIn();
        EXPECT_FALSE (dialog.IsBusy()) << origin;
    }
    // Still the one request from the redirect part above.
    EXPECT_EQ (rig.server.RequestCount(), 1u);
}

TEST (SharewellLoginDlg, SignUpMarksTheFirstFieldThatFails)
{
    struct CASE
    {
        const char* what;
        const char *user, *password, *again, *mail, *mailAgain;
        bool accept;
        const char* marked; // "" for none: the form passes
    };
    // The order of the checks decides the mark. A name of blanks counts as empty and is marked
    // before the empty password; a blank password is marked as missing, not as different from
    // \"x\". Passwords are compared with regard to case but without outer blanks, so \"pw \" and
    // \" pw\" agree while \"Secret\" and \"secret\" do not.
    const CASE cases[] = {
        { "passwords differ in case", "ann", "Secret", "secret", "a@b.c", "a@b.c", true, "labelPassword2" },
        { "empty name and password", "  ", "", "", "a@b.c", "a@b.c", true, "labelUsername" },
        { "empty password", "ann", " ", "x", "a@b.c", "a@b.c", true, "labelPassword" },
        { "addresses differ", "ann", "pw", "pw", "a@b.c", "a@b.d", true, "labelEmail2" },
        { "no address", "ann", "pw", "pw", "", "", true, "labelEmail" },
        { "terms not accepted", "ann", "pw", "pw", "a@b.c", "a@b.c", false, "checkAcceptTerms" },
        { "all well", " ann ", "pw ", " pw", "a@b.c", "a@b.c", true, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        LoginRig rig;
        SharewellLoginDlg dialog (&rig.skin.store, &rig.settings);
        rig.Open (dialog, SHAREWELL_LAYOUT_SIGN_UP);
        ASSERT_NE (dialog.FindWidget ("btnSignUp"), nullptr);
        // Both colours are read before the first submit, since marking a field replaces its
        // colour.
        const auto normal = dialog.FindWidget ("labelEmail")->findColour (juce::Label::textColourId);
        const auto boxNormal = dialog.FindToggle ("checkAcceptTerms")->GetCurrentColour();
        // A first failing try leaves marks that the next one clears.
        dialog.SubmitSignUp();
        rig.Type (dialog, "editUsername", c.user);
        rig.Type (dialog, "editPassword", c.password);
        rig.Type (dialog, "editPassword2", c.again);
        rig.Type (dialog, "editEmail", c.mail);
        rig.Type (dialog, "editEmail2", c.mailAgain);
        dialog.FindToggle ("checkAcceptTerms")->SetToggleState (c.accept, false);
        dialog.SubmitSignUp();
        if (juce::String (c.marked).isEmpty())
        {
            // Passing the form returns to the sign-in layout. The layout value and its widgets
            // need not change at the same moment, so the wait asks for both.
            EXPECT_TRUE (DispatchUntil ([&] { return dialog.GetLayout() == SHAREWELL_LAYOUT_SIGN_IN && dialog.FindWidget ("btnSignIn") != nullptr; }));
            // The account takes the name with its blanks, though the check itself looks past them.
            EXPECT_EQ (dialog.GetAccount().userName, " ann ");
            EXPECT_EQ (rig.server.RequestCount(), 0u);
            continue;
        }
        // Goes over all five labels, not just the expected one, to show that a single field is
        // marked and that the marks of the first try are gone. The terms box follows separately
        // because it reports its colour in another way.
        for (const char* label : { "labelUsername", "labelPassword", "labelPassword2", "labelEmail", "labelEmail2" })
            EXPECT_EQ (dialog.FindWidget (label)->findColour (juce::Label::textColourId),
                       juce::String (label) == c.marked ? juce::Colour (SharewellLoginDlg::kWarningColour) : normal)
                << label;
        EXPECT_EQ (dialog.FindToggle ("checkAcceptTerms")->GetCurrentColour(),
                   juce::String (c.marked) == "checkAcceptTerms" ? SharewellLoginDlg::kWarningColour : boxNormal);
        EXPECT_EQ (dialog.GetLayout(), SHAREWELL_LAYOUT_SIGN_UP);
    }
}

TEST (SharewellLoginDlg, StayLoggedInIsKeptWhileTheBoxShowsItsStartStateAgain)
{
    LoginRig rig;
    SharewellLoginDlg dialog (&rig.skin.store, &rig.settings);
    rig.Open (dialog);
    auto* box = dialog.FindToggle ("checkStayLoggedIn");
    ASSERT_NE (box, nullptr);
    EXPECT_FALSE (box->GetToggleState());
    box->HandleClick (true, false, false);
    // The click reaches the account through the message loop, so the flag is awaited.
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetAccount().stayLoggedIn; }));

    gestures::Click (*dialog.FindWidget ("labelRemindMe"));
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetLayout() == SHAREWELL_LAYOUT_REMINDER && dialog.FindWidget ("btnRemindMe") != nullptr; }));
    // The sign-in layout's editor is gone here, so widgets found before a switch must be looked up
    // again after it; `box` is not used past this point.
    EXPECT_EQ (dialog.FindWidget ("editUsername"), nullptr);
    EXPECT_NE (dialog.FindEditor ("editEmail"), nullptr);
    gestures::Click (*dialog.FindWidget ("btnRemindMe"));
    ASSERT_TRUE (DispatchUntil ([&] { return dialog.GetLayout() == SHAREWELL_LAYOUT_SIGN_IN && dialog.FindToggle ("checkStayLoggedIn") != nullptr; }));
    // The new box starts unticked although the account still holds true: the box shows its start
    // state, and reading it back into the account on a layout change would lose the choice.
    EXPECT_FALSE (dialog.FindToggle ("checkStayLoggedIn")->GetToggleState());
    EXPECT_TRUE (dialog.GetAccount().stayLoggedIn);
    EXPECT_EQ (rig.server.RequestCount(), 0u);
}

TEST (SharewellLoginDlg, EscapeInAnyLayoutCancelsAndDeletesItsWidgets)
{
    // A new rig and dialog per layout, so that the result starts from SHAREWELL_RESULT_NONE each
    // time.
    for (const int layout : { SHAREWELL_LAYOUT_SIGN_IN, SHAREWELL_LAYOUT_REMINDER, SHAREWELL_LAYOUT_SIGN_UP })
    {
        SCOPED_TRACE (layout);
        LoginRig rig;
        SharewellLoginDlg dialog (&rig.skin.store, &rig.settings);
        EXPECT_EQ (dialog.GetResult(), SHAREWELL_RESULT_NONE);
        EXPECT_FALSE (dialog.isVisible());
        rig.Open (dialog, layout);
        EXPECT_EQ (dialog.GetResult(), SHAREWELL_RESULT_SHOWN);
        EXPECT_GT (dialog.GetWidgetCount(), 3);
        EXPECT_TRUE (dialog.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
        // A key the dialog does not use is reported as not handled.
        EXPECT_FALSE (dialog.keyPressed (juce::KeyPress ('a')));
        EXPECT_EQ (dialog.GetResult(), SHAREWELL_RESULT_CANCELLED);
        EXPECT_EQ (dialog.GetWidgetCount(), 0);
        EXPECT_FALSE (dialog.isVisible() || dialog.isEnabled());
        // A cancelled dialog can be opened again: its widgets are built anew, and the later result
        // replaces the cancelled one.
        rig.Open (dialog, layout);
        EXPECT_GT (dialog.GetWidgetCount(), 3);
        dialog.CloseDialog (true);
        EXPECT_EQ (dialog.GetResult(), SHAREWELL_RESULT_ACCEPTED);
    }
}

TEST (SharewellLoginDlg, TheLayoutIsItsSkinSectionCentredWithARoundedHeader)
{
    LoginRig rig;
    SharewellLoginDlg dialog (&rig.skin.store, &rig.settings);
    rig.Open (dialog);
    // The dialog covers the whole area and draws its box inside it. The box is centred: (1024 -
    // 380) / 2 = 322 and (646 - 300) / 2 = 173.
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 0, 1024, 646));
    // A 380 by 300 box in the middle: the title's label sits in its header.
    const juce::Rectangle<int> box (322, 173, 380, 300);
    EXPECT_TRUE (box.contains (dialog.FindWidget ("labelTitle")->getBounds()));
    EXPECT_TRUE (box.contains (dialog.FindWidget ("btnSignIn")->getBounds()));
    EXPECT_EQ (dialog.FindEditor ("editPassword")->getPasswordCharacter(), (juce::juce_wchar) 0x25CF);
    const auto image = lfrender::Render (dialog);
    // The two samples lie 30 and 36 below the box's top and differ in colour, so the header's
    // lower edge is between them.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (box.getX() + 200, box.getY() + 30), juce::Colour (0xFF2E3A4C)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (box.getX() + 200, box.getY() + 36), juce::Colour (0xFFE8E9EA)));
    // The box's outermost corner pixel has the alpha of a point far outside the box, which a
    // square corner would not give.
    EXPECT_EQ (image.getPixelAt (box.getX(), box.getY()).getAlpha(), image.getPixelAt (5, 5).getAlpha()); // a rounded corner
    lfrender::KeepForALook (image, "sharewell_sign_in.png");
    for (const auto& [layout, file] : { std::pair { SHAREWELL_LAYOUT_REMINDER, "sharewell_reminder.png" },
                                        std::pair { SHAREWELL_LAYOUT_SIGN_UP, "sharewell_sign_up.png" } })
    {
        // Switches the layout of the open dialog directly, so the widgets can be rendered at once
        // without running the loop.
        dialog.SetLayout (layout);
        lfrender::KeepForALook (lfrender::Render (dialog), file);
    }
}

TEST (SharewellImportDlg, HasTheSignInLayoutOnly)
{
    LoginRig rig;
    SharewellImportDlg dialog (&rig.skin.store, &rig.settings);
    // A layout the import dialog does not have still opens it, with no widgets in it; the next
    // Open with the sign-in layout fills it.
    rig.Open (dialog, SHAREWELL_LAYOUT_SIGN_UP);
    EXPECT_EQ (dialog.GetWidgetCount(), 0);
    EXPECT_EQ (dialog.GetResult(), SHAREWELL_RESULT_SHOWN);
    rig.Open (dialog, SHAREWELL_LAYOUT_SIGN_IN);
    ASSERT_NE (dialog.FindWidget ("labelSignUp"), nullptr);
    auto* label = dynamic_cast<VEXLEffectParam*> (dialog.FindWidget ("labelSignUp"));
    ASSERT_NE (label, nullptr);
    gestures::Click (*dialog.FindWidget ("labelSignUp"));
    // Makes sure the click did queue a change. Without this the layout check below would also pass
    // if the click had missed the label.
    ASSERT_TRUE (label->IsChangeQueued());
    // Once the click's change has reached the dialog, nothing is left to switch the layout.
    ASSERT_TRUE (DispatchUntil ([&] { return ! label->IsChangeQueued(); }));
    EXPECT_EQ (dialog.GetLayout(), SHAREWELL_LAYOUT_SIGN_IN);
    EXPECT_NE (dialog.FindWidget ("btnSignIn"), nullptr);
}
