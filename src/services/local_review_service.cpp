#include "services/local_review_service.h"

#include <algorithm>
#include <vector>

namespace services {

struct LocalReviewService::State {
    // Held by reference: a manager that outlives the service still posts here, so the queue must
    // outlive the managers too.
    MainThreadQueue& queue;
    ReviewErrorCode outcome;
    uint64_t nextToken = 1;
    int shownReviews = 0;
};

namespace {

class LocalReviewManager final : public ReviewManager {
public:
    explicit LocalReviewManager(std::shared_ptr<LocalReviewService::State> state) : state_(std::move(state)) {}

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        auto operation = std::make_shared<ReviewOperation>();
        ReviewErrorCode outcome = state_->outcome;
        if (outcome == ReviewErrorCode::RequestFailed || outcome == ReviewErrorCode::StoreNotPresent) {
            Finish(operation, outcome, std::nullopt);
        } else {
            // The counter sits in the shared State, so ids differ between managers: if one takes
            // 1, the next takes 2, and neither finds the other's id in its own issued_.
            ReviewToken token{state_->nextToken++};
            issued_.push_back(token.id);
            Finish(operation, ReviewErrorCode::NoError, token);
        }
        return operation;
    }

    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewToken& token) override {
        auto operation = std::make_shared<ReviewOperation>();
        // A token is good once, and only with the manager that asked for it.
        auto it = std::find(issued_.begin(), issued_.end(), token.id);
        bool valid = it != issued_.end();
        // Erased before the outcome is looked at, so a launch that ends in LaunchFailed uses up
        // its token too, and another try needs a new request.
        if (valid) issued_.erase(it);
        if (!valid || state_->outcome == ReviewErrorCode::LaunchFailed) {
            Finish(operation, ReviewErrorCode::LaunchFailed, std::nullopt);
        } else {
            ++state_->shownReviews;
            Finish(operation, ReviewErrorCode::NoError, std::nullopt);
        }
        return operation;
    }

private:
    void Finish(std::shared_ptr<ReviewOperation> operation, ReviewErrorCode error, std::optional<ReviewToken> token) {
        // The task shares ownership of the operation, so the caller may drop its pointer before
        // the Drain.
        state_->queue.Post([operation = std::move(operation), error, token] { operation->Complete(error, token); });
    }

    std::shared_ptr<LocalReviewService::State> state_;
    std::vector<uint64_t> issued_;
};

}  // namespace

LocalReviewService::LocalReviewService(MainThreadQueue& queue, ReviewErrorCode outcome)
    : state_(std::make_shared<State>(State{queue, outcome})) {}

std::unique_ptr<ReviewManager> LocalReviewService::CreateReviewManager() { return std::make_unique<LocalReviewManager>(state_); }

int LocalReviewService::ShownReviewCount() const { return state_->shownReviews; }

}  // namespace services
