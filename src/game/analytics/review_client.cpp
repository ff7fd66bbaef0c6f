#include "game/analytics/review_client.h"

#include <stdexcept>

#include "engine/registry.h"

namespace Torvane::Dralen {
namespace {

services::ReviewService*& Service() {
    static services::ReviewService* service = nullptr;
    return service;
}

}  // namespace

void ReviewClient::Configure(services::ReviewService& service) { Service() = &service; }

void ReviewClient::StartRequestReview() {
    if (!Service()) throw std::logic_error("ReviewClient: call ReviewClient::Configure first");
    StartRoutine(RequestReview());
}

// Failures end the flow silently: the player is never told a review could not be asked for.
engine::Routine ReviewClient::RequestReview() {
    // A second request meanwhile replaces reviewManager; this flow keeps launching with its own,
    // which is the only one that accepts its token.
    auto manager = std::shared_ptr<services::ReviewManager>(Service()->CreateReviewManager());
    reviewManager = manager;
    // The waits are named: g++ 12 mishandles a temporary awaiter whose lambda owns a capture.
    auto request = manager->RequestReviewFlow();
    const engine::WaitUntil requestDone{[request] { return request->IsDone(); }};
    co_await requestDone;
    if (request->Error() != services::ReviewErrorCode::NoError || !request->Token()) co_return;

    playReviewInfo = request->Token();
    auto launch = manager->LaunchReviewFlow(*playReviewInfo);
    const engine::WaitUntil launchDone{[launch] { return launch->IsDone(); }};
    co_await launchDone;
    playReviewInfo.reset();
}

void ReviewClient::Reflect(engine::TypeBuilder<ReviewClient>& t) { t.Method("StartRequestReview", &ReviewClient::StartRequestReview); }

}  // namespace Torvane::Dralen
