#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/picture.h"
#include "engine/core/result.h"

namespace pitwall {

/// A video clip read frame by frame from bytes in memory, and begun again after its last frame.
class VideoReader {
 public:
  /// Safe for outside bytes.
  static Result<std::unique_ptr<VideoReader>> FromBytes(std::string bytes);
  ~VideoReader();

  IVec2 Size() const;
  /// How long each frame is shown.
  float FrameSeconds() const;
  Result<Picture> NextFrame();

 private:
  struct State;
  explicit VideoReader(std::unique_ptr<State> state);
  static Result<std::unique_ptr<VideoReader>> Open(std::unique_ptr<State> state);

  std::unique_ptr<State> _state;
};

/// Writes pictures of one size into an MP4 file.
class VideoWriter {
 public:
  static Result<std::unique_ptr<VideoWriter>> Create(const std::filesystem::path& path, IVec2 size, int framesPerSecond,
                                                     int bitsPerSecond);
  ~VideoWriter();

  Result<> Add(const Picture& picture);
  /// Writes what the encoder still holds and closes the file.
  Result<> Finish();

 private:
  struct State;
  explicit VideoWriter(std::unique_ptr<State> state);
  Result<> Send(bool last);

  std::unique_ptr<State> _state;
};

}  // namespace pitwall
