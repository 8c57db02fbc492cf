// A picture decoded away from the game's frames: even a picture within the size limits takes a
// good part of a second to decode on a slow machine, and the frame it started in would stall for
// that long. The job starts at once; the game asks each frame whether it is done. Where the game
// has no threads (the browser), the job decodes as it starts.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/picture_decoder.h"

namespace vx {

class PictureJob {
 public:
  PictureJob(std::vector<std::uint8_t> bytes, int maxSide);
  // Waits for the decoding to end: the decoder works on bytes this job owns.
  ~PictureJob();
  PictureJob(const PictureJob&) = delete;
  PictureJob& operator=(const PictureJob&) = delete;

  bool ready() const { return state_->done.load(std::memory_order_acquire); }
  // The outcome, once ready.
  PictureDecoding take() { return std::move(state_->outcome); }

 private:
  struct State {
    std::vector<std::uint8_t> bytes;
    int maxSide = 0;
    PictureDecoding outcome;
    std::atomic<bool> done{false};
    void run();
  };
  std::unique_ptr<State> state_;
  std::thread worker_;
};

}  // namespace vx
