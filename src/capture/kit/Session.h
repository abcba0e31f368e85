#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <array>
#include <memory>
#include <vector>

namespace ncu
{
/** The status of a capture row; the labels are what the rows show. */
enum CAPTURE_STATUS
{
    kNotCaptured = 0,
    kRecording = 1,
    kNotTrained = 2,
    kTraining = 3,
    kTrained = 4,
    kFailed = 5
};

/** "Not captured" ... "Failed"; empty for a code outside 0..5. */
juce::String StatusLabel (int status);

/** The chip and text colours of a recorded capture waiting to be trained: neutral, since
    green read as done. */
constexpr juce::uint32 kNotTrainedChip = 0xff3a3d45;
constexpr juce::uint32 kNotTrainedText = 0xffd6d9e0;

/** The Tone Pack details as they are sent to TONE3000. */
struct PACK_DETAILS
{
    juce::String title;
    juce::String description;
    juce::StringArray makes;
    juce::StringArray tags;
    juce::StringArray links;
    bool isPublic = false;
};

/** What the user gives a Tone Pack on the Tone Pack tab: the session's own, and what is kept
    aside of a new pack while an existing one is loaded (NEW_PACK_DRAFT). A plain value. */
struct NEW_PACK_FIELDS
{
    struct TONE_LINK
    {
        int toneId = 0;
        juce::String title;
    };

    juce::String title;
    bool titleSet = false;
    juce::StringArray makes;
    bool makesEdited = false;
    juce::StringArray tags;
    juce::String description;
    juce::StringArray links;
    std::vector<TONE_LINK> tonesToLink;
    juce::File photoFile;
    bool isPublic = false;

    /** These fields alone, to copy them between a session and a draft. */
    NEW_PACK_FIELDS& NewPackFields() { return *this; }
    const NEW_PACK_FIELDS& NewPackFields() const { return *this; }
};

/** Everything one capture session knows: the Tone Pack being made or edited, the gear, the
    capture rows with their recordings, uploads and trainings, and the pack's captures already
    on TONE3000. The capture view owns one; the tabs and the uploader read and write its
    fields and ask its rules what may happen next. Copies member-wise. Message thread. */
struct SESSION : NEW_PACK_FIELDS
{
    static constexpr int kKnobCount = 8;
    static constexpr int kMaxNameLength = 64;

    /** One capture row. */
    struct CAPTURE
    {
        std::array<juce::String, kKnobCount> knobs; // order of the knob table (GetKnobs)
        juce::String channel;
        juce::String options;
        int input = -1;  // -1 not given, 0 "LO", 1 "HI"
        int bright = -1; // -1 not given, 0 "OFF", 1 "ON"
        juce::String toneType;
        juce::String name; // empty: the automatic name
        int status = kNotCaptured;
        bool expanded = false;
        float peakDb = -120.0f;
        std::shared_ptr<juce::AudioBuffer<float>> recording;
        std::vector<float> waveform;
        float gainDb = 0.0f;
        int trainingId = 0;
        int modelId = 0;
        juce::String statusText;
        juce::String errorCode;
        juce::String modelUrl;
        double esr = -1.0;
        int epoch = 0;
        int epochs = 0;
        std::shared_ptr<juce::AudioBuffer<float>> uploadedRecording;
        juce::String uploadId;
        juce::Time uploadExpiry;
        juce::Time uploadIssued; // when TONE3000 handed out the ticket; 0 when not known

        /** The upload names this very recording (its bytes are what was sent), whatever its
            expiry: the background never sends such a recording again. */
        bool HoldsUpload() const;
        /** HoldsUpload, and the ticket is known to stay usable for the job that re-uses it:
            a quarter of its lifetime left, or 10 minutes, whichever is shorter. */
        bool HasLiveUpload() const;
        /** Failed with a training to retry and its recording kept, for an error that a second
            try may pass ("inconsistent", Train Anyway) or none given (Retry). */
        bool CanTrainAnyway() const;
        /** The knobs, channel, options, input, bright and tone type of another row. */
        void CopyMetadata (const CAPTURE& from);
        /** Empties the knobs, channel and options, input and bright not given; the tone type stays. */
        void ClearMetadata();
        /** The capture's metadata object: Channel, Options, Input, Bright, then the knobs,
            each only when given. */
        juce::var MetadataJson() const;
    };

    /** A capture of the edited pack that is already on TONE3000. */
    struct EXISTING
    {
        int modelId = 0;
        juce::String name;
        juce::String modelUrl;
        double esr = -1.0;
        juce::String newName; // empty: not renamed
        bool removed = false;

        /** The name the rows show: the new one when given. */
        const juce::String& ShownName() const { return newName.isNotEmpty() ? newName : name; }
    };

    int activity = 0;    // 0 new Tone Pack, 1 edit an existing one
    int captureKind = 0; // 0 amp, 1 pedal, 2 outboard, 3 experimental
    bool withPedal = false;
    bool withCab = false;
    bool settingsApplied = false;
    bool deviceSettingsChanged = false;
    int existingToneId = 0;
    juce::String loadedTitle;
    juce::String loadedGear;
    std::vector<EXISTING> existing;
    juce::String savedTitle;
    juce::String savedDescription;
    juce::StringArray savedMakes;
    juce::StringArray savedTags;
    juce::StringArray savedLinks;
    bool savedIsPublic = false;
    juce::String make;
    juce::String model;
    juce::String namePrefix;
    bool namePrefixEdited = false;
    std::vector<CAPTURE> captures = std::vector<CAPTURE> (1);
    int selectedRow = 0;
    float sensitivity = 50.0f;
    bool sceneCheckDismissed = false;
    float gain = 0.0f;
    bool gainSupported = false;
    bool hasRemotePhoto = false;
    bool photoRemoved = false;
    juce::File uploadedPhotoFile;
    juce::Array<int> linkedToneIdsSent;
    juce::String remotePhotoUrl;
    bool tonePackVisited = false;
    int maxEpochs = 400;
    int createdToneId = 0;
    bool trainingsStarted = false;
    bool trainedMovedToPack = false;
    bool uploaderBusy = false;
    std::vector<int> modelsToDelete;
    std::vector<int> discardedTrainings;
    juce::String createdTonePageUrl;

    // Make, model and the pack's details.
    bool HasMakeModel() const;
    /** Make and model joined by one blank, trimmed: a missing half leaves no stray blank. */
    juce::String MakeModel() const;
    /** `title` once the user gave one, else Make and Model. */
    juce::String PackTitle() const;
    /** The Tone Pack tab was shown and make, model and title are given. */
    bool PackDetailsReady() const;
    /** The chips once edited (or when editing a pack), else one entry "Make Model". */
    juce::StringArray MakesModels() const;
    PACK_DETAILS GetPackDetails() const;
    /** The details as TONE3000 now holds them. */
    void SetSavedDetails (const PACK_DETAILS& details);
    /** The editable details start again from the saved ones. */
    void EditSavedDetails();
    /** An edited pack's details differ from those last saved, or tones are to be linked,
        or the photo was picked (a file that exists) or removed. Never for a new pack. */
    bool DetailsChanged() const;

    // What the tabs may do next.
    int CountRecorded() const;
    bool AllRecorded() const;
    bool CanReview() const;
    bool CanUpload() const;
    bool HasStarted() const;
    bool IsEditingPack() const { return activity == 1 && existingToneId != 0; }

    // Names.
    int CountRenamed() const;
    int CountRemoved() const;
    /** The row's own name, else its automatic name once make and model are given; empty
        for a row outside the list. */
    juce::String CaptureName (int row) const;
    /** Rows and kept existing captures that show this name, ignoring case and outer blanks;
        0 for an empty name. */
    int CountName (const juce::String& name) const;
    bool HasDuplicateNames() const;
    /** The phrases describing what a save of the edited pack changes. */
    juce::StringArray ChangeSummary() const;
    /** Gives up a Failed row's TONE3000 ids: its model is queued for deletion and its
        training ignored from now on. Nothing for another row. */
    void ClearFailedRow (int row);

    // Capture types (CaptureTypes.cpp).
    juce::String TypeCode() const;
    juce::String TypeTitle() const;
    juce::String TypeLabel() const;
    /** The Tone Pack's gear code on TONE3000. */
    juce::String PackGear() const;
    /** The training's "gear_type". */
    juce::String GearType() const;
    /** Capture kind and flags from a loaded pack's gear code. */
    void ReadPackGear (const juce::String& gearCode);
    /** The automatic capture name of a row; empty for a row outside the list. */
    juce::String AutoName (int row) const;
};
} // namespace ncu
