/*
 * Checks how EditorParamReplies routes one parameter value to the controls that an editor exposes.
 * The rig plays the editor: it hands out its page, type control and watchers through ReplyTargets
 * and logs each callback as text. The tests compare that log, the pending flags of the controls
 * and the results of Find.
 */
#include "editor/block/EditorParamReplies.h"

#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint16_t kBlock = 46, kOther = 47;
constexpr int kTypeParam = 0, kVariantParam = 5;

/** The editor's side: its page, type drop-down and watchers, and what it was asked. */
struct RepliesRig : EditorReplyHost
{
    RepliesRig()
    {
        // Effect id 0 stands for the edited block, so this control must match a reply for block
        // 46.
        Add (page, 0, 3);          // the edited block's, by effect id 0
        Add (page, kOther, 3);     // another block's parameter of the same id
        Add (watchers, kBlock, 9); // a page condition no control shows
        type = VEXLLabelComponent::CreateFromProperties ({});
        type->SetEffectId (kBlock);
        type->SetParamId (kTypeParam);
    }

    // A template because the page and the watchers hold different pointer types. Each control
    // starts with a pending request so that a test can see a reply clear it; the type control is
    // built separately and gets none.
    template <typename List>
    void Add (List& list, uint16_t effectId, uint16_t paramId)
    {
        auto control = VEXLLabelComponent::CreateFromProperties ({});
        control->SetEffectId (effectId);
        control->SetParamId (paramId);
        control->GetValueRequest().pending = true;
        list.push_back (std::move (control));
    }

    EDITOR_REPLY_TARGETS ReplyTargets() const override
    {
        // The targets are plain pointers into the rig, so they are valid only while it lives.
        EDITOR_REPLY_TARGETS t;
        t.blockId = kBlock;
        t.typeParamId = kTypeParam;
        t.variantParamId = kVariantParam;
        t.page = &page;
        t.type = type.get();
        t.watchers = &watchers;
        return t;
    }
    void RebuildPages() override { calls.add ("rebuild"); }
    void OnParamValueShown (VEXLEffectParam& control, const PARAM_VALUE&) override
    {
        // Logs the control's own ids, not those of the reply: a value for 46/3 is logged as "shown
        // 0/3" when the page control with effect id 0 takes it.
        calls.add ("shown " + juce::String (control.GetEffectId()) + "/" + juce::String (control.GetParamId()));
    }
    void OnValueReplied() override { calls.add ("replied"); }

    std::vector<std::unique_ptr<VEXLEffectParam>> page;
    std::vector<std::unique_ptr<VEXLLabelComponent>> watchers;
    std::unique_ptr<VEXLLabelComponent> type;
    juce::StringArray calls;
    EditorServices services;
    // Declared after services, which it is given on construction; members are initialised in
    // declaration order.
    EditorParamReplies replies { services, *this };
};

PARAM_VALUE ValueOf (int effectId, int paramId)
{
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.text = "4.0";
    return v;
}
} // namespace

TEST (EditorParamReplies, AReplyReachesTheControlsBoundToItAndOnlyTheChoosingOnesRebuildThePages)
{
    struct Case
    {
        const char* what;
        int effectId, paramId;
        const char* calls;
    };
    // The order within a log counts too: a control is shown its value before the pages are
    // rebuilt, and "replied" comes last, even when no control matched. The type control carries
    // the real block id, hence "46/0" beside "0/3".
    const Case cases[] = {
        { "the page's control of the edited block", kBlock, 3, "shown 0/3, replied" },
        { "another block's control, by its own id", kOther, 3, "shown 47/3, replied" },
        { "the type parameter", kBlock, kTypeParam, "shown 46/0, rebuild, replied" },
        { "the variant parameter, shown by no control", kBlock, kVariantParam, "rebuild, replied" },
        { "the watcher's parameter: kept, not shown", kBlock, 9, "replied" },
        { "another block's type parameter", kOther, kTypeParam, "replied" },
    };
    for (const auto& c : cases)
    {
        // A fresh rig for each case keeps the log of one from running into the next.
        RepliesRig rig;
        rig.replies.OnParamValue (ValueOf (c.effectId, c.paramId));
        EXPECT_EQ (rig.calls.joinIntoString (", "), c.calls) << c.what;
    }
}

TEST (EditorParamReplies, TheControlsGivenTheValueStopWaitingForIt)
{
    RepliesRig rig;
    rig.replies.OnParamValue (ValueOf (kBlock, 9));
    // Clears page[0] through its effect id 0. page[1] has the same parameter id but belongs to
    // block 47, so it goes on waiting.
    rig.replies.OnParamValue (ValueOf (kBlock, 3));
    EXPECT_FALSE (rig.page[0]->GetValueRequest().pending);
    EXPECT_TRUE (rig.page[1]->GetValueRequest().pending) << "another block's control";
    EXPECT_FALSE (rig.watchers[0]->GetValueRequest().pending);
}

TEST (EditorParamReplies, FindLooksAtThePageThenTheTypeThenTheWatchers)
{
    RepliesRig rig;
    const auto t = rig.ReplyTargets();
    EXPECT_EQ (t.Find (kBlock, 3), rig.page[0].get());
    EXPECT_EQ (t.Find (kOther, 3), rig.page[1].get());
    EXPECT_EQ (t.Find (kBlock, kTypeParam), rig.type.get());
    EXPECT_EQ (t.Find (kBlock, 9), rig.watchers[0].get());
    // Parameter 9 is watched for block 46 alone; a matching parameter id is not enough, and the
    // result is null.
    EXPECT_EQ (t.Find (kOther, 9), nullptr);
}
