#include "game/analytics/review_client.h"

#include <stdexcept>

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
    auto request = manager->RequestReviewFlow();
    co_await engine::WaitUntil{[request] { return request->IsDone(); }};
    if (request->Error() != services::ReviewErrorCode::NoError || !request->Token()) co_return;

    playReviewInfo = request->Token();
    auto launch = manager->LaunchReviewFlow(*playReviewInfo);
    co_await engine::WaitUntil{[launch] { return launch->IsDone(); }};
    playReviewInfo.reset();
}

void ReviewClient::Reflect(engine::TypeBuilder<ReviewClient>& t) { t.Method("StartRequestReview", &ReviewClient::StartRequestReview); }

}  // namespace Torvane::Dralen
