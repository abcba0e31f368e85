#include "t3b/flows/ModelDownloadFlow.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Reply = std::function<void (t3k::Result<juce::MemoryBlock>)>;

juce::MemoryBlock NamBytes (const juce::String& tag)
{
    const auto text = "{\"architecture\": \"WaveNet\", \"tag\": \"" + tag + "\"}";
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

t3k::Model MakeModel (const juce::String& name)
{
    t3k::Model model;
    model.name = name;
    return model;
}

struct DownloadRig
{
    DownloadRig()
        : flow ([this] (const t3k::Model& model, Reply reply) {
              names.add (model.name);
              replies.push_back (std::move (reply));
          })
    {
        flow.onProgress = [this] (const juce::String& status, double progress) {
            log.add ("progress " + status.fromFirstOccurrenceOf ("\n", false, false) + " " + juce::String (progress, 2));
        };
        flow.onEnded = [this] { log.add ("ended"); };
        flow.onAlert = [this] (const juce::String& text) { log.add ("alert " + text); };
        flow.onAudition = [this] (const juce::String& name, const juce::MemoryBlock&) { log.add ("audition " + name); };
        flow.onInstall = [this] (const juce::StringArray& got, const juce::Array<juce::MemoryBlock>& data) {
            log.add ("install " + got.joinIntoString (","));
            installed = data;
        };
    }
    void Ok (size_t i, const juce::String& tag) { replies[i] (t3k::Result<juce::MemoryBlock>::success (NamBytes (tag))); }
    void Bytes (size_t i, const char* text) { replies[i] (t3k::Result<juce::MemoryBlock>::success (juce::MemoryBlock (text, strlen (text)))); }

    t3b::ModelDownloadFlow flow;
    juce::StringArray names;
    std::vector<Reply> replies;
    juce::StringArray log;
    juce::Array<juce::MemoryBlock> installed;
};
} // namespace

// Answers arrive in any order: each model keeps its own bytes and the host gets them in the
// order the user picked; a page that is no NAM model counts as a failure.
TEST (ModelDownloadFlow, AnInstallHandsOverWhatArrivedInTheOrderPickedAfterAnyOrderOfAnswers)
{
    DownloadRig rig;
    rig.flow.Install ({ MakeModel ("A"), MakeModel ("B"), MakeModel ("C") });
    ASSERT_EQ (rig.names, juce::StringArray ({ "A", "B", "C" }));
    rig.Ok (2, "C");
    rig.Bytes (1, "<html>Sign in</html>");
    rig.Ok (0, "A");
    juce::StringArray expected { "progress 0 of 3 downloaded 0.00", "progress 1 of 3 downloaded 0.33", "progress 2 of 3 downloaded 0.67", "ended" };
    // issue 158: it did download; it is no NAM model.
    expected.add ("alert \"B\" was downloaded from TONE3000, but it is not a NAM model, so it was not used.");
    expected.add ("install A,C");
    EXPECT_EQ (rig.log, expected);
    ASSERT_EQ (rig.installed.size(), 2);
    EXPECT_EQ (rig.installed[0], NamBytes ("A"));
    EXPECT_EQ (rig.installed[1], NamBytes ("C"));
}

TEST (ModelDownloadFlow, NothingArrivedHandsNothingOverAndCancelDropsLateAnswers)
{
    DownloadRig rig;
    rig.flow.Install ({ MakeModel ("A") });
    rig.Bytes (0, "{\"weights\": [1, 2]}");
    EXPECT_EQ (rig.log[rig.log.size() - 1], "alert " + t3b::ModelDownloadFlow::RefusedText ("A"));
    EXPECT_FALSE (rig.log.joinIntoString ("|").contains ("install"));

    rig.log.clear();
    rig.flow.Audition (MakeModel ("D"));
    rig.flow.Cancel();
    rig.Ok (1, "D");
    EXPECT_EQ (rig.log, juce::StringArray ({ "progress  -1.00" }));
}
