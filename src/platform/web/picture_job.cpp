// The browser's build has no threads: the picture is decoded as the job starts.
#include "platform/picture_job.h"

#include <utility>

namespace vx {

void PictureJob::State::run() {
  outcome = decodePicture(bytes, maxSide);
  bytes = {};
  done.store(true, std::memory_order_release);
}

PictureJob::PictureJob(std::vector<std::uint8_t> bytes, int maxSide)
    : state_(std::make_unique<State>()) {
  state_->bytes = std::move(bytes);
  state_->maxSide = maxSide;
  state_->run();
}

PictureJob::~PictureJob() = default;

}  // namespace vx
