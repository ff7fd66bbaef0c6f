/*
 * Takes the review service through its two steps, requesting a flow and launching it with the
 * token received. Operations end on a MainThreadQueue that the tests drain by hand, so a test can
 * look at an operation both before and after it ends. RunFlow holds the usual path; the later
 * tests leave it to try tokens and manager lifetimes.
 */
#include "services/local_review_service.h"

#include <gtest/gtest.h>

namespace services {
namespace {

// The whole two-step flow as the review routine runs it: wait for each operation, stop on failure.
struct FlowResult {
    ReviewErrorCode request;
    std::optional<ReviewErrorCode> launch;  // none when no launch was attempted
};

FlowResult RunFlow(ReviewService& service, MainThreadQueue& queue) {
    auto manager = service.CreateReviewManager();
    auto request = manager->RequestReviewFlow();
    EXPECT_FALSE(request->IsDone()) << "the request ends asynchronously";
    queue.Drain();
    EXPECT_TRUE(request->IsDone());
    if (request->Error() != ReviewErrorCode::NoError) {
        // A failed request leaves no token, so there is nothing to launch with. The empty launch
        // value tells "not tried" apart from a launch that failed.
        EXPECT_FALSE(request->Token());
        return {request->Error(), std::nullopt};
    }
    EXPECT_TRUE(request->Token());
    auto launch = manager->LaunchReviewFlow(*request->Token());
    EXPECT_FALSE(launch->IsDone());
    queue.Drain();
    EXPECT_TRUE(launch->IsDone());
    return {request->Error(), launch->Error()};
}

TEST(ReviewServiceTest, EachConfiguredOutcomeEndsTheFlowWhereItShould) {
    struct Case {
        ReviewErrorCode outcome;
        ReviewErrorCode request;
        std::optional<ReviewErrorCode> launch;
        int shown;
    };
    // The configured outcome decides which step fails. LaunchFailed, for example, lets the request
    // end with NoError, fails the launch and leaves the shown count at 0.
    const Case cases[] = {
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1},
        {ReviewErrorCode::RequestFailed, ReviewErrorCode::RequestFailed, std::nullopt, 0},
        {ReviewErrorCode::LaunchFailed, ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed, 0},
        {ReviewErrorCode::StoreNotPresent, ReviewErrorCode::StoreNotPresent, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ReviewErrorCodeName(c.outcome));
        // A new queue and service for each case, so the shown count starts at zero.
        MainThreadQueue queue;
        LocalReviewService service(queue, c.outcome);
        FlowResult result = RunFlow(service, queue);
        EXPECT_EQ(result.request, c.request);
        EXPECT_EQ(result.launch, c.launch);
        EXPECT_EQ(service.ShownReviewCount(), c.shown);
        EXPECT_EQ(ReviewErrorCodeFromName(ReviewErrorCodeName(c.outcome)), c.outcome);
    }
}

TEST(ReviewServiceTest, OnDesktopThereIsNoStore) {
    MainThreadQueue queue;
    // With no outcome given, the service behaves as if no store were present.
    LocalReviewService service(queue);
    EXPECT_EQ(RunFlow(service, queue).request, ReviewErrorCode::StoreNotPresent);
}

TEST(ReviewServiceTest, ATokenLaunchesOnceAndOnlyWithItsOwnManager) {
    MainThreadQueue queue;
    LocalReviewService service(queue, ReviewErrorCode::NoError);
    auto first = service.CreateReviewManager();
    auto request = first->RequestReviewFlow();
    queue.Drain();
    ASSERT_TRUE(request->Token());
    ReviewToken token = *request->Token();

    auto other = service.CreateReviewManager();
    // Tried before the rightful manager on purpose: the refusal must not use the token up, or the
    // next launch would fail too.
    auto foreign = other->LaunchReviewFlow(token);
    auto own = first->LaunchReviewFlow(token);
    // Asked before the queue is drained, so the first launch has not ended yet; the repeat has to
    // be refused all the same.
    auto again = first->LaunchReviewFlow(token);
    queue.Drain();
    EXPECT_EQ(foreign->Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_EQ(own->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(again->Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_EQ(service.ShownReviewCount(), 1);
}

TEST(ReviewServiceTest, AnOperationEndsEvenWhenItsManagerIsGone) {
    MainThreadQueue queue;
    LocalReviewService service(queue, ReviewErrorCode::NoError);
    // The manager is a temporary that dies at the end of this statement, while its request is
    // still queued. Only the operation is kept.
    std::shared_ptr<ReviewOperation> request = service.CreateReviewManager()->RequestReviewFlow();
    queue.Drain();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
}

}  // namespace
}  // namespace services
