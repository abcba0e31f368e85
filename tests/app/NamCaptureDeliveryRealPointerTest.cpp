#include "app/capture/NamCaptureListener.h"
#include "capture/kit/FormattedText.h"
#include "capture/upload/SaveUploadPage.h"
#include "capture/upload/YourCapturesPage.h"
#include "capture/view/DownloadBody.h"
#include "t3b/AssetPage.h"
#include "t3b/ModelRow.h"
#include "t3b/ModelsPanel.h"
#include "t3b/ResultRow.h"
#include "t3b/ResultsPage.h"
#include "capture/view/AuditionBody.h"
#include "device/emulator/Vort3Emulator.h"
#include "librarian/picker/PickerWindow.h"
#include "t3k/Client.h"
#include "t3k/Service.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "support/CaptureDeliveryRig.h"
#include "support/T3kClientRig.h"
#include "support/TempFolder.h"

#include "support/CaptureAppRealPointer.h"

namespace
{
/** Every dialog shown so far, one line each, for a failure message. */
juce::String Describe (const ScriptedDialogs& dialogs)
{
    juce::StringArray lines;
    for (const auto& s : dialogs.GetShown())
        lines.add (s.kind + " \"" + s.title + "\": " + s.text.replace ("\n", " "));
    return lines.isEmpty() ? juce::String ("(no dialog shown)") : lines.joinIntoString ("\n");
}

struct NamCaptureDeliveryRealPointer : CaptureAppRealPointer
{
    void SetUp() override
    {
        RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile ("nam/A2.nam"));
        server.SetHandler ([this, files = ModelFiles (gates, TrainedModelBytes())] (const LoopbackHttpServer::Request& r) {
            return Catalogue (r, files);
        });
        // The TONE3000 window makes the client on the capture tool's first opening.
        service = { server.Url() + "/", T3kClientRig::kClientId, "https://www.example.invalid" };
        t3k::Service::install (&service);
        if (! ShowConnected())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        window->GetContent()->postCommandMessage (2556);
        ASSERT_TRUE (DispatchUntil ([&] { return CaptureWindow() != nullptr && CaptureWindow()->isShowing(); }));
        auto* client = t3k::Client::instance();
        ASSERT_NE (client, nullptr);
        client->setTokens ({ "SECRET-access", "SECRET-refresh", juce::Time::currentTimeMillis() + 24 * 3600 * 1000 }, true);
        ASSERT_TRUE (DispatchUntil ([&] { return View().IsSignedIn(); }));
    }

    void TearDown() override
    {
        gates.OpenAll();
        t3k::Service::install (nullptr);
    }

    NamCaptureView& View() const { return CaptureWindow()->GetView(); }

    /** A trained capture on the Save / Upload tab, as the uploader leaves it. */
    void ShowTrainedCapture()
    {
        auto& view = View();
        auto& row = view.GetSession().captures[0];
        row.status = 4;
        row.name = "A2";
        row.modelId = 41;
        row.modelUrl = server.Url() + "/files/a2.nam";
        view.ShowTab (NamCaptureView::SAVE_UPLOAD);
        view.RefreshPages();
    }

    juce::Button& RowButton (const char* text)
    {
        juce::Button* button = nullptr;
        DispatchUntil ([&] { return (button = FindButton (View().GetSaveUploadPage(), text)) != nullptr && button->isShowing(); });
        EXPECT_NE (button, nullptr) << text;
        return *button;
    }

    int Scene() const
    {
        uint32_t scene = 0;
        return services->m_deviceManager->GetCurrentScene (scene) ? (int) scene : -1;
    }

    const NAM_MODEL_RECORD* Written (int slot)
    {
        const NAM_MODEL_RECORD* record = nullptr;
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) {
            const auto it = s.nams.written.find (slot);
            record = it != s.nams.written.end() ? it->second.get() : nullptr;
        });
        return record;
    }

    /** The account's one Tone Pack with its two captures, then the model files. */
    LoopbackHttpServer::Reply Catalogue (const LoopbackHttpServer::Request& r, const LoopbackHttpServer::Handler& files)
    {
        using Reply = LoopbackHttpServer::Reply;
        const std::string tone = "{\"id\": 1, \"title\": \"Brand Amp\", \"gear\": \"amp\", \"format\": \"nam\", "
                                 "\"user\": {\"username\": \"me\"}, \"models_count\": 2}";
        const auto path = r.Path();
        if (path == "/api/v1/tones/created")
            return Reply::Json (200, "{\"data\": [" + tone + "], \"page\": 1, \"page_size\": 25, \"total\": 1}");
        if (path == "/api/v1/tones/1")
            return Reply::Json (200, tone);
        if (path == "/api/v1/models")
        {
            std::string models;
            for (const char* name : { "Clean", "Lead" })
                models += std::string (models.empty() ? "" : ", ") + "{\"id\": " + (name[0] == 'C' ? "7" : "8") + ", \"tone_id\": 1, \"name\": \""
                          + name + "\", \"model_url\": \"" + server.Url().toStdString() + "/files/" + name + ".nam\"}";
            return Reply::Json (200, "{\"data\": [" + models + "], \"page\": 1, \"page_size\": 100, \"total\": 2, \"total_pages\": 1}");
        }
        return files (r);
    }

    /** The slots the device holds written models in, the Scratch Pad left out. */
    int WrittenSlots()
    {
        int n = 0;
        emulator->WithState ([&] (VORT3_EMULATOR_STATE& s) {
            for (const auto& entry : s.nams.written)
                n += entry.first != VORT3_EMULATOR_NAMS::kScratchPad ? 1 : 0;
        });
        return n;
    }

    void ReadSlotNames()
    {
        // As the NAM Player's list reads them.
        auto& dm = *services->m_deviceManager;
        dm.RefreshNamModels(); // false while a read runs already
        ASSERT_TRUE (DispatchUntil ([&] {
            juce::Array<NAM_SLOT_INFO> slots;
            dm.GetNamSlots (slots);
            return slots.size() > 3;
        }, 60000));
    }

    PickerWindow& OpenedPicker()
    {
        auto* picker = dynamic_cast<PickerWindow*> (CaptureWindow()->GetContent());
        EXPECT_NE (picker, nullptr);
        EXPECT_TRUE (DispatchUntil ([&] { return picker->isShowing() && picker->GetList() != nullptr
                                                 && picker->GetList()->GetCell (3) != nullptr; }, 60000))
            << dialogs.LastText();
        return *picker;
    }

    ReplyGates gates; // before the server: its connection threads wait on the gates until it has gone
    LoopbackHttpServer server;
    t3k::Service service;
};
} // namespace

// The guidance opens over the whole view on the device's scene; Scene 6 clicked selects it
// on the emulator at once, Audition writes the trained model into the NAM Scratch Pad.
TEST_F (NamCaptureDeliveryRealPointer, AuditionFromSaveUploadSelectsTheSceneAndFillsTheScratchPad)
{
    ShowTrainedCapture();
    ASSERT_TRUE (DispatchUntil ([&] { return Scene() >= 0; }, 10000));
    const int opening = Scene();
    ASSERT_NE (opening, 5);
    ClickOnce (RowButton ("Audition"));
    ASSERT_TRUE (DispatchUntil ([&] { return View().GetDialogCount() == 1 && View().GetTopDialog()->isShowing(); }));
    auto& dialog = *View().GetTopDialog();
    auto* body = dynamic_cast<NamCaptureView::AuditionBody*> (dialog.GetBody());
    ASSERT_NE (body, nullptr);
    EXPECT_EQ (body->GetSelectedScene(), opening + 1);

    ClickOnce (*body, body->GetSceneButton (1).getCentre());
    ASSERT_TRUE (DispatchUntil ([&] { return Scene() == 5; }));
    EXPECT_EQ (body->GetSelectedScene(), 6);
    lfrender::KeepForALook (CaptureWindow()->createComponentSnapshot (CaptureWindow()->getLocalBounds()),
                            "capture_audition_real_pointer.png");
    // Clicked again: back to the scene the device was on.
    ClickOnce (*body, body->GetSceneButton (1).getCentre());
    ASSERT_TRUE (DispatchUntil ([&] { return Scene() == opening; }));
    ClickOnce (*body, body->GetSceneButton (1).getCentre());
    ASSERT_TRUE (DispatchUntil ([&] { return Scene() == 5; }));

    ClickOnce (*dialog.GetButton (1));
    ASSERT_TRUE (DispatchUntil ([&] { return Written (VORT3_EMULATOR_NAMS::kScratchPad) != nullptr; }, 60000));
    EXPECT_STREQ (Written (VORT3_EMULATOR_NAMS::kScratchPad)->name, "A2");
    EXPECT_EQ (View().GetDialogCount(), 0);
    EXPECT_EQ (server.CountOf ("/files/a2.nam"), 1u);
}

// Download on a trained row whose model file the service answers with a web page, over a
// file the user chose to replace: the file keeps its bytes, and DOWNLOAD says why.
TEST_F (NamCaptureDeliveryRealPointer, DownloadOfAWebPageLeavesTheChosenFileAndSaysWhy)
{
    ShowTrainedCapture();
    View().GetSession().captures[0].modelUrl = server.Url() + "/files/page.nam";
    TempFolder folder;
    const auto target = folder / "target.nam";
    ASSERT_TRUE (target.replaceWithText ("the user's model"));
    dialogs.ChooseNext (target);
    ClickOnce (RowButton ("Download"));
    ASSERT_TRUE (DispatchUntil ([&] { return View().GetDialogCount() == 1 && View().GetTopDialog()->isShowing(); }, 60000))
        << Describe (dialogs);
    auto& dialog = *View().GetTopDialog();
    EXPECT_EQ (dialog.GetTitle(), "DOWNLOAD");
    auto* text = dynamic_cast<ncu::FormattedText*> (dialog.GetBody());
    ASSERT_NE (text, nullptr);
    EXPECT_EQ (text->GetText(), "The capture was downloaded, but it is not a NAM model.\n\n" + juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9c"))
                                    + "target.nam" + juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9d")) + " was left as it was.");
    EXPECT_EQ (server.CountOf ("/files/page.nam"), 1u);
    EXPECT_EQ (target.loadFileAsString(), "the user's model");
    EXPECT_EQ (folder.Get().getNumberOfChildFiles (juce::File::findFiles), 1);
    lfrender::KeepForALook (CaptureWindow()->createComponentSnapshot (CaptureWindow()->getLocalBounds()),
                            "capture_download_not_a_model_real_pointer.png");
    ASSERT_EQ (dialog.GetButtonCount(), 1);
    ClickOnce (*dialog.GetButton (0));
    ASSERT_TRUE (DispatchUntil ([&] { return View().GetDialogCount() == 0; }));
    EXPECT_EQ (target.loadFileAsString(), "the user's model");
}

// Install on a trained row: the model is downloaded and handed to the device's installer,
// whose slot picker opens in the capture window; the slot chosen there receives it.
TEST_F (NamCaptureDeliveryRealPointer, InstallFromSaveUploadWritesTheChosenSlot)
{
    ReadSlotNames();
    ShowTrainedCapture();
    ClickOnce (RowButton ("Install"));
    auto* picker = &OpenedPicker();
    EXPECT_EQ (server.CountOf ("/files/a2.nam"), 1u);
    auto* cell = picker->GetList()->GetCell (2);
    ClickOnce (*cell);
    // The installer's own question about the slot's model.
    dialogs.AnswerNext (true);
    ClickOnce (*picker->GetSaveButton());
    // The install is over when the installer says so: the device takes the model before
    // the installer sees the transfer end, so the slot filled does not mean it is over.
    const juce::String installed = "1 Capture successfully installed.";
    ASSERT_TRUE (DispatchUntil ([&] { return dialogs.LastText() == installed; }, 60000)) << Describe (dialogs);
    ASSERT_EQ (dialogs.GetShown().size(), 2u) << Describe (dialogs);
    EXPECT_EQ (dialogs.GetShown()[0].kind, "question");
    EXPECT_EQ (dialogs.GetShown()[0].title, "Install NAM Model");
    EXPECT_EQ (dialogs.GetShown()[1].title, "Install NAM Model");
    const auto* written = Written (2);
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (juce::String (written->name), "A2");
    EXPECT_EQ (WrittenSlots(), 1);
    EXPECT_EQ (View().GetDialogCount(), 0);
}

// A Tone Pack of Your Captures installed whole: both models download under the INSTALL
// progress, the installer's picker takes a slot for each, and the device holds them.
TEST_F (NamCaptureDeliveryRealPointer, InstallATonePackFromYourCaptures)
{
    ReadSlotNames();
    const int before = WrittenSlots();
    auto& view = View();
    ClickOnce (view.GetTabButton (NamCaptureView::YOUR_CAPTURES));
    auto& yours = view.GetYourCapturesPage();
    ASSERT_TRUE (DispatchUntil ([&] { return yours.GetResults().GetRow (0) != nullptr && yours.GetResults().GetRow (0)->isShowing(); }));
    ClickOnce (*yours.GetResults().GetRow (0));
    ASSERT_TRUE (DispatchUntil ([&] { return yours.GetAsset() != nullptr && yours.GetAsset()->GetModelsPanel().GetNumRows() == 2; }));
    auto& models = yours.GetAsset()->GetModelsPanel();
    ClickOnce (models.GetSelectAll());
    gates.Close ("/files/Lead.nam");
    ClickOnce (models.GetInstallSelectedButton());
    ASSERT_TRUE (DispatchUntil ([&] { return view.GetDialogCount() == 1 && view.GetTopDialog()->GetTitle() == "INSTALL"; }));
    auto* body = dynamic_cast<NamCaptureView::DownloadBody*> (view.GetTopDialog()->GetBody());
    ASSERT_NE (body, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return body->GetStatusText().endsWith ("1 of 2 downloaded"); }));
    lfrender::KeepForALook (CaptureWindow()->createComponentSnapshot (CaptureWindow()->getLocalBounds()),
                            "capture_install_pack_real_pointer.png");
    gates.Open ("/files/Lead.nam");
    auto& picker = OpenedPicker();
    EXPECT_EQ (view.GetDialogCount(), 0);
    ClickOnce (*picker.GetList()->GetCell (2));
    ClickOnce (*picker.GetList()->GetCell (3));
    dialogs.AnswerNext (true);
    ClickOnce (*picker.GetSaveButton());
    ASSERT_TRUE (DispatchUntil ([&] { return WrittenSlots() == before + 2; }, 60000)) << dialogs.LastText();
}
