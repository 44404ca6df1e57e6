#pragma once

#include <memory>

#include "engine/Core/Enum.h"
#include "engine/Tasks/Task.h"

namespace Client::Runtime {

HEX_ENUM(ReviewErrorCode, int, (None, 0), (StoreNotFound, 1), (NetworkError, 2), (InvalidRequest, 3), (Unknown, 4));

// What the store hands out in advance for one review flow; only the store reads it.
struct ReviewInfo {
    int Id = 0;
};

struct ReviewInfoAnswer {
    ReviewErrorCode Error = ReviewErrorCode::None;
    std::shared_ptr<const ReviewInfo> Info; // set when Error is None
};

// The store's in-app review: the information for a flow asked in advance, then the flow
// launched with it. Whether the store shows its dialog is its own decision.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual Engine::Task<ReviewInfoAnswer> RequestReviewFlow() = 0;
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) = 0;
};

} // namespace Client::Runtime
