#pragma once
// ReviewClient: asks the store for an in-app review, in two steps: a review token, then the launch.

#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "services/review_service.h"

namespace Torvane::Dralen {

class ReviewClient final : public engine::Component {
public:
    std::shared_ptr<services::ReviewManager> reviewManager;  // made anew for every request
    std::optional<services::ReviewToken> playReviewInfo;     // held between the two steps only

    // The store review service every client uses; set by the app at start-up, before any request.
    static void Configure(services::ReviewService& service);

    // Starts the review flow as a routine on this component and returns at once. The game never
    // learns whether the dialog appeared. Throws std::logic_error before Configure.
    void StartRequestReview();

    static void Reflect(engine::TypeBuilder<ReviewClient>& t);

private:
    engine::Routine RequestReview();
};

}  // namespace Torvane::Dralen
