#pragma once
// The platform's store review flow as the game sees it: a manager requests a review token, then
// launches the review with it; each step is an asynchronous operation that ends with an error code.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace services {

enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed, StoreNotPresent };
const char* ReviewErrorCodeName(ReviewErrorCode code);
std::optional<ReviewErrorCode> ReviewErrorCodeFromName(std::string_view name);

// Proof that a review may be launched; issued by a successful request.
struct ReviewToken {
    uint64_t id = 0;
};

// One step of the flow, polled until done (main thread).
class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    // Meaningful once done.
    ReviewErrorCode Error() const { return error_; }
    // Set when a request has succeeded.
    const std::optional<ReviewToken>& Token() const { return token_; }
    // Called by the service that made the operation, once.
    void Complete(ReviewErrorCode error, std::optional<ReviewToken> token = std::nullopt);

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<ReviewToken> token_;
};

class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewToken& token) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::unique_ptr<ReviewManager> CreateReviewManager() = 0;
};

}  // namespace services
