/*
 * Drives a ReviewClient frame by frame against a local review service and checks how far each
 * request gets. A service is configured first, a request is started, and each frame then drains
 * the queue before stepping the world, so the flow advances only when a test runs frames. The
 * local service is wrapped to count managers and launches, which the tests compare with the number
 * of reviews shown. The last fixture asks through GameManager instead, with the local service
 * unwrapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "game/analytics/review_client.h"
#include "game_manager_rig.h"
#include "services/local_review_service.h"

namespace {
using namespace Torvane::Dralen;
using services::ReviewErrorCode;

// The local store review service, counting the launches it is asked for.
class CountingReviewService final : public services::ReviewService {
public:
    CountingReviewService(services::MainThreadQueue& queue, ReviewErrorCode outcome) : local(queue, outcome) {}

    // Every manager gets a fresh inner one but shares this service's launch counter, so launches
    // add up across overlapping flows.
    std::unique_ptr<services::ReviewManager> CreateReviewManager() override {
        ++managers;
        return std::make_unique<Manager>(local.CreateReviewManager(), launches);
    }

    services::LocalReviewService local;
    int managers = 0;
    int launches = 0;

private:
    class Manager final : public services::ReviewManager {
    public:
        // The counter is held by reference, so no launch may go through a manager once its service
        // is gone.
        Manager(std::unique_ptr<services::ReviewManager> inner, int& launches) : inner_(std::move(inner)), launches_(launches) {}
        std::shared_ptr<services::ReviewOperation> RequestReviewFlow() override { return inner_->RequestReviewFlow(); }
        std::shared_ptr<services::ReviewOperation> LaunchReviewFlow(const services::ReviewToken& token) override {
            // Counted before forwarding, so a launch that fails still counts: LaunchFailed expects
            // one launch and no review shown.
            ++launches_;
            return inner_->LaunchReviewFlow(token);
        }

    private:
        std::unique_ptr<services::ReviewManager> inner_;
        int& launches_;
    };
};

class ReviewClientTest : public testing::Test {
protected:
    void Use(ReviewErrorCode outcome) {
        // A second call destroys the previous service, so no flow that still needs it may be
        // running.
        service = std::make_unique<CountingReviewService>(queue, outcome);
        ReviewClient::Configure(*service);
    }
    // Frames as the app runs them: the services' deliveries, then the world's step. Records whether the
    // client held a review token at the end of any of them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            queue.Drain();
            world.Step(1 / 60.f);
            // Latched over the frames, because the token is gone again by the end of the flow and
            // a look after the last frame would miss it.
            heldToken = heldToken || client->playReviewInfo.has_value();
        }
    }

    services::MainThreadQueue queue;
    std::unique_ptr<CountingReviewService> service;
    engine::World world;
    // Initialised from world, so it must stay declared after it.
    ReviewClient* client = world.CreateObject("GameManager")->AddComponent<ReviewClient>();
    bool heldToken = false;
};

TEST_F(ReviewClientTest, EachOutcomeEndsTheFlowWhereItShouldAndLeavesNoTokenBehind) {
    struct Case {
        ReviewErrorCode outcome;
        bool token;  // the request gave one
        int launches;
        int shown;
    };
    const Case cases[] = {
        {ReviewErrorCode::NoError, true, 1, 1},
        {ReviewErrorCode::LaunchFailed, true, 1, 0},
        {ReviewErrorCode::RequestFailed, false, 0, 0},
        {ReviewErrorCode::StoreNotPresent, false, 0, 0},  // the desktop: no store, so no launch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(services::ReviewErrorCodeName(c.outcome));
        Use(c.outcome);
        // The flag only ever turns true, so without this the token of the NoError case would make
        // RequestFailed look as if it had one too.
        heldToken = false;
        client->StartRequestReview();
        EXPECT_NE(client->reviewManager, nullptr) << "the manager is made at once";
        Frames(10);
        EXPECT_EQ(heldToken, c.token);
        EXPECT_EQ(service->launches, c.launches);
        EXPECT_EQ(service->local.ShownReviewCount(), c.shown);
        EXPECT_FALSE(client->playReviewInfo);
    }
}

TEST_F(ReviewClientTest, EveryRequestRunsItsOwnFlowWithAManagerOfItsOwn) {
    Use(ReviewErrorCode::NoError);
    client->StartRequestReview();
    client->StartRequestReview();  // before the first has ended
    Frames(10);
    EXPECT_EQ(service->managers, 2);
    EXPECT_EQ(service->local.ShownReviewCount(), 2) << "the first flow's launch was not spoiled by the second request";
}

TEST_F(ReviewClientTest, TheFlowStopsWhenItsObjectIsDisabled) {
    Use(ReviewErrorCode::NoError);
    client->StartRequestReview();
    // Off and on again before any frame runs: reactivating the object must not resume the flow, so
    // ten frames later there is still no launch.
    client->gameObject().SetActive(false);
    client->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(service->launches, 0);
}

class GameManagerReviewTest : public GameManagerRig {
protected:
    services::MainThreadQueue queue;
    // Built from the queue, which therefore has to be declared first.
    services::LocalReviewService review{queue, ReviewErrorCode::NoError};
};

TEST_F(GameManagerReviewTest, TheGameManagerAsksThroughTheClientBesideIt) {
    ReviewClient::Configure(review);
    GameManager& manager = StartGame();
    EXPECT_EQ(manager.reviewClient, reviewClient) << "found before the first frame";
    manager.RequestInAppReview();
    for (int i = 0; i < 5; ++i) {
        queue.Drain();
        world.Step(1 / 60.f);
    }
    EXPECT_EQ(review.ShownReviewCount(), 1);
}

}  // namespace
