#pragma once
// The store review stand-in. On desktop there is no store, so a request ends with StoreNotPresent;
// tests and demos can ask for success or any other failure. Operations end at the queue's next Drain.

#include "services/main_thread_queue.h"
#include "services/review_service.h"

namespace services {

class LocalReviewService final : public ReviewService {
public:
    // `outcome`: NoError runs the whole flow; RequestFailed and StoreNotPresent fail the request;
    // LaunchFailed lets the request succeed and fails the launch. The queue must outlive the service.
    explicit LocalReviewService(MainThreadQueue& queue, ReviewErrorCode outcome = ReviewErrorCode::StoreNotPresent);

    std::unique_ptr<ReviewManager> CreateReviewManager() override;
    // How many review dialogs would have appeared.
    int ShownReviewCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;  // shared with managers and pending operations, which may outlive this
};

}  // namespace services
