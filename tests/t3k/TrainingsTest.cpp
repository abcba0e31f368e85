/*
 * Checks the plain data side of trainings: request bodies and list paths as exact text, replies
 * parsed from JSON, and the choice of the final ESR. No request is sent; each test builds its
 * input in memory and compares the result.
 */
#include "t3k/Trainings.h"

#include "t3k/CaptureBodies.h"

#include <gtest/gtest.h>

TEST (T3kTrainings, TheRequestBodyWritesItsKeysInOrderAndOnlyWhenSet)
{
    t3k::TrainingRequest request;
    request.tone_id = 42;
    // The entry has both a URL and an upload id; only the upload id is written, so the URL must
    // not appear in the text below.
    request.outputs.add ({ "Clean", "https://ignored", "u1", juce::JSON::parse ("{\"k\": 1}") });
    request.type = "sweep-v3";
    request.max_epochs = 200;
    request.input_level = -12.5;
    request.output_level = 3.25;
    EXPECT_EQ (t3k::bodyText (t3k::trainingRequestToJson (request)),
               "{\"tone_id\": 42, \"outputs\": [{\"name\": \"Clean\", \"upload_id\": \"u1\", \"metadata\": {\"k\": 1}}], \"type\": \"sweep-v3\", "
               "\"max_epochs\": 200, \"input_level\": -12.5, \"output_level\": 3.25}");

    t3k::TrainingRequest bare;
    // The tone id and the outputs are written even when unset; the optional keys are left out.
    EXPECT_EQ (t3k::bodyText (t3k::trainingRequestToJson (bare)), "{\"tone_id\": 0, \"outputs\": []}");
    // Without an upload id the url key is written even if empty, and metadata that is not an
    // object, here the number 3, is dropped.
    bare.outputs.add ({ {}, {}, {}, juce::var (3) });
    bare.test = true;
    EXPECT_EQ (t3k::bodyText (t3k::trainingRequestToJson (bare)), "{\"tone_id\": 0, \"outputs\": [{\"name\": \"\", \"url\": \"\"}], \"test\": true}");

    EXPECT_EQ (t3k::bodyText (t3k::retryBodyToJson (false)), "{}");
    EXPECT_EQ (t3k::bodyText (t3k::retryBodyToJson (true)), "{\"skip_consistency_check\": true}");
}

TEST (T3kTrainings, TheListQueryHoldsOnlyWhatIsSet)
{
    EXPECT_EQ (t3k::trainingsPath ({}), "/api/v1/trainings");
    // Zero numbers and an empty status count as unset and leave no parameter behind.
    EXPECT_EQ (t3k::trainingsPath ({ 0, 0, 0, "running" }), "/api/v1/trainings?status=running");
    EXPECT_EQ (t3k::trainingsPath ({ 2, 0, 42, {} }), "/api/v1/trainings?page=2&tone_id=42");
    EXPECT_EQ (t3k::trainingsPath ({ 1, 10, 3, "a b" }), "/api/v1/trainings?page=1&page_size=10&tone_id=3&status=a%20b");
}

TEST (T3kTrainings, RepliesAreReadWithTheirDefaults)
{
    const auto training = t3k::parseTraining (juce::JSON::parse (
        "{\"id\": 7, \"tone_id\": 42, \"model\": {\"id\": 9, \"name\": \"Clean\", \"model_url\": \"https://m/9.nam\"}, \"status\": \"succeeded\", "
        "\"epochs\": 5, \"duration\": 12.5, \"test\": true, \"esrs\": [{\"esr\": 0.02, \"max_value\": 0.5}, {\"esr\": \"0.01\"}, {\"esr\": -1}, "
        "{\"max_value\": 1}, {\"esr\": 0}]}"));
    EXPECT_EQ (training.id, 7);
    EXPECT_EQ (training.model_id, 9);
    EXPECT_EQ (training.model_name, "Clean");
    EXPECT_EQ (training.status, "succeeded");
    EXPECT_EQ (training.epochs, 5);
    EXPECT_DOUBLE_EQ (training.duration, 12.5);
    EXPECT_TRUE (training.test);
    // Five entries come in and two stay. The text "0.01", the negative value and the entry without
    // an esr are dropped, while 0 is a valid esr and its missing max_value reads as 0.
    ASSERT_EQ (training.esrs.size(), 2);
    EXPECT_DOUBLE_EQ (training.esrs[1].first, 0.0);
    EXPECT_DOUBLE_EQ (training.esrs[1].second, 0.0);

    const auto nullModel = t3k::parseTraining (juce::JSON::parse ("{\"model\": null}"));
    EXPECT_EQ (nullModel.model_id, 0);
    EXPECT_EQ (nullModel.model_name, "");
    // A void reply gives a training with defaults instead of failing.
    EXPECT_EQ (t3k::parseTraining ({}).id, 0);

    const auto model = t3k::modelOfTraining (training);
    EXPECT_EQ (model.id, 9);
    EXPECT_EQ (model.tone_id, 42);
    EXPECT_EQ (model.name, "Clean");
    EXPECT_EQ (model.model_url, "https://m/9.nam");
    EXPECT_TRUE (model.size.isEmpty() && model.json.isVoid());

    const auto started = t3k::parseStartedTrainings (
        juce::JSON::parse ("{\"tone_id\": 42, \"trainings\": [{\"id\": 1, \"model_id\": 2, \"model_name\": \"A\", \"status\": \"queued\"}, 5]}"));
    EXPECT_EQ (started.tone_id, 42);
    // The stray 5 is not an object but still yields an entry, with id 0, so positions match the
    // reply.
    ASSERT_EQ (started.trainings.size(), 2);
    EXPECT_EQ (started.trainings[0].model_id, 2);
    EXPECT_EQ (started.trainings[1].id, 0);
    EXPECT_EQ (t3k::parseRetriedTraining (juce::JSON::parse ("{\"id\": 3, \"status\": \"running\"}")).status, "running");
}

TEST (T3kTrainings, TheFullSizeModelsLatestEsrWins)
{
    struct CASE
    {
        // Each pair is the esr followed by its max_value, the order Training keeps them in.
        std::vector<std::pair<double, double>> esrs;
        double expected;
    };
    // The last pair with max_value 1.0 wins, so the first case gives 0.01 although 0.03 comes
    // later. Without such a pair the last one counts, and an empty list gives -1, which cannot be
    // confused with a real esr of 0.
    const CASE cases[] = {
        { { { 0.02, 0.5 }, { 0.01, 1.0 }, { 0.03, 0.75 } }, 0.01 },
        { { { 0.02, 0.5 }, { 0.03, 0.75 } }, 0.03 },
        { { { 0.05, 1.0 }, { 0.04, 1.0 } }, 0.04 },
        { { { 0.0, 2.0 } }, 0.0 },
        { {}, -1.0 },
    };
    for (const auto& c : cases)
    {
        t3k::Training training;
        for (const auto& pair : c.esrs)
            training.esrs.add (pair);
        EXPECT_DOUBLE_EQ (training.finalEsr(), c.expected);
    }
}
