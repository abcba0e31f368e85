#include "capture/view/NamCaptureView.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "capture/view/PackPickerBody.h"
#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"

namespace
{
constexpr int kPickerWidth = 860;
constexpr int kPackPageSize = 25;
constexpr int kSuggestionPageSize = 16;

t3k::ListQuery FirstPage (int pageSize, const juce::String& query)
{
    t3k::ListQuery request;
    request.page = 1;
    request.page_size = pageSize;
    request.query = query;
    return request;
}

/** The pack's details, its captures on TONE3000 and its gear, as the session keeps them for
    an existing pack. The capture rows, Make and Model stay. */
void ReadPackInto (ncu::SESSION& session, const t3k::ToneWithModels& pack)
{
    const auto& tone = pack.tone;
    session.activity = 1;
    session.trainedMovedToPack = session.trainedMovedToPack && tone.id == session.existingToneId;
    session.existingToneId = tone.id;
    session.loadedTitle = tone.title;
    session.loadedGear = tone.gear;

    ncu::PACK_DETAILS saved;
    saved.title = tone.title;
    saved.description = tone.description;
    for (const auto& make : tone.makes)
        saved.makes.add (make.name);
    for (const auto& tag : tone.tags)
        saved.tags.add (tag.name);
    saved.links = tone.links;
    saved.isPublic = tone.is_public;
    session.SetSavedDetails (saved);
    session.EditSavedDetails();

    session.tonesToLink.clear();
    session.photoFile = juce::File();
    session.hasRemotePhoto = ! tone.images.isEmpty();
    session.remotePhotoUrl = tone.images.isEmpty() ? juce::String() : tone.images[0];
    session.createdTonePageUrl = tone.url;
    session.photoRemoved = false;

    session.existing.clear();
    for (const auto& model : pack.models)
    {
        ncu::SESSION::EXISTING capture;
        capture.modelId = model.id;
        capture.name = model.name;
        capture.modelUrl = model.model_url;
        session.existing.push_back (capture);
    }

    session.ReadPackGear (tone.gear);
    session.settingsApplied = false;
}

juce::Array<ncu::TonePackPage::SUGGESTION> SuggestionsOf (const juce::Array<t3k::Taxonomy>& entries)
{
    juce::Array<ncu::TonePackPage::SUGGESTION> suggestions;
    for (const auto& entry : entries)
        suggestions.add ({ entry.name, entry.id });
    return suggestions;
}
} // namespace

void NamCaptureView::ChooseTonePack()
{
    if (WarnIfCaptureBusy ("CHOOSE TONE PACK"))
        return;
    if (! m_signedIn)
    {
        juce::Array<ncu::DialogPanel::BUTTON> buttons;
        buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
        buttons.add ({ "Sign in", 1, [this] { StartSignIn(); }, false, nullptr });
        ShowDialog (ncu::DialogPanel::CreateWithText (
            "SIGN IN", "You must be signed in to TONE3000 to add captures to an existing Tone Pack.", buttons, 500, true));
        return;
    }

    auto picker = std::make_unique<PackPickerBody>();
    auto* body = picker.get();
    body->loader = [this] (const juce::String& search, PackPickerBody::Answer answer) {
        auto* client = t3k::Client::instance();
        if (client == nullptr)
        {
            answer ({}, t3k::describeError ({}, {}));
            return;
        }
        client->listCreatedTones (FirstPage (kPackPageSize, search),
                                  m_alive.wrap ([answer] (t3k::Result<t3k::Page<t3k::Tone>> result) {
                                      if (result.ok())
                                          answer (PackPickerBody::PacksOf (result.value->data), {});
                                      else
                                          answer ({}, t3k::describeError (result.error, "Loading your Tone Packs"));
                                  }));
    };

    juce::Array<ncu::DialogPanel::BUTTON> buttons;
    buttons.add ({ "Cancel", 0, nullptr, true, nullptr });
    auto panel = std::make_unique<ncu::DialogPanel> ("CHOOSE TONE PACK", std::move (picker), PackPickerBody::kHeight,
                                                      buttons, kPickerWidth, true);
    auto* shown = panel.get();
    body->onChoose = [this, shown] (const PackPickerBody::PACK& pack) {
        // A second click lands on a panel already on its way out.
        if (! shown->isVisible())
            return;
        const int toneId = pack.id;
        shown->PressDefault();
        UsePack (toneId);
    };
    ShowDialog (std::move (panel));
    if (body->isShowing())
        body->GetSearch().grabKeyboardFocus();
    body->Load();
}

void NamCaptureView::CancelPackLoad()
{
    ++m_packLoadGeneration;
}

void NamCaptureView::UsePack (int toneId)
{
    const int generation = ++m_packLoadGeneration;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    ++m_pendingPackLoads;
    // Chosen for an existing pack: once the Setup tab has gone back to a new one, the answer
    // has nothing to fill.
    const bool forExistingPack = m_session.activity == 1;
    client->getToneWithModels (toneId, m_alive.wrap ([this, generation, forExistingPack] (
                                                                t3k::Result<t3k::ToneWithModels> result) {
        --m_pendingPackLoads;
        if (generation != m_packLoadGeneration || (forExistingPack && m_session.activity != 1))
            return;
        if (! result.ok())
        {
            ShowMessage ("CHOOSE TONE PACK",
                         ncu::EscapeMarkup (t3k::describeError (result.error, "Loading the Tone Pack")));
            return;
        }
        if (! m_newPackDraft.valid && m_session.existingToneId == 0)
        {
            m_newPackDraft.title = m_session.title;
            m_newPackDraft.titleSet = m_session.titleSet;
            m_newPackDraft.makes = m_session.makes;
            m_newPackDraft.makesEdited = m_session.makesEdited;
            m_newPackDraft.tags = m_session.tags;
            m_newPackDraft.description = m_session.description;
            m_newPackDraft.links = m_session.links;
            m_newPackDraft.tonesToLink = m_session.tonesToLink;
            m_newPackDraft.photoFile = m_session.photoFile;
            m_newPackDraft.isPublic = m_session.isPublic;
            m_newPackDraft.valid = true;
        }
        ReadPackInto (m_session, *result.value);
        m_uploader->LoadExistingEsrs (m_session.existingToneId);
        RefreshPages();
    }));
}

void NamCaptureView::SuggestTonePack (ncu::TonePackPage::SUGGEST kind, const juce::String& query,
                                      ncu::TonePackPage::Reply reply)
{
    if (! reply)
        return;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
    {
        reply ({});
        return;
    }
    if (kind == ncu::TonePackPage::TONES)
    {
        // Any tone of the account may be linked, IR packs included.
        client->listCreatedTones (FirstPage (kPackPageSize, query),
                                  m_alive.wrap ([reply] (t3k::Result<t3k::Page<t3k::Tone>> result) {
                                      juce::Array<ncu::TonePackPage::SUGGESTION> suggestions;
                                      if (result.ok())
                                          for (const auto& tone : result.value->data)
                                              suggestions.add ({ tone.title, tone.id });
                                      reply (suggestions);
                                  }));
        return;
    }
    auto request = FirstPage (kSuggestionPageSize, query);
    request.sort = "tones";
    auto answer = m_alive.wrap ([reply] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        reply (result.ok() ? SuggestionsOf (result.value->data) : juce::Array<ncu::TonePackPage::SUGGESTION>());
    });
    if (kind == ncu::TonePackPage::TAGS)
        client->listTags (request, std::move (answer));
    else
        client->listMakes (request, std::move (answer));
}

void NamCaptureView::SuggestModels (const juce::String& query, std::function<void (const juce::StringArray&)> done)
{
    if (! done)
        return;
    auto* client = t3k::Client::instance();
    if (client == nullptr)
    {
        done ({});
        return;
    }
    auto request = FirstPage (kPackPageSize, query);
    request.sort = "tones";
    client->listMakes (request, m_alive.wrap ([done] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
                           juce::StringArray names;
                           if (result.ok())
                               for (const auto& make : result.value->data)
                                   names.add (make.name);
                           done (names);
                       }));
}
